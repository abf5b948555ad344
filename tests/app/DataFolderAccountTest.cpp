#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ClientProcess.h"

namespace app_test {

namespace {

// The account id of the first devserver line of the route that names one, or empty.
std::string AccountIdSentTo(const ClientRun& run, const std::string& route) {
    static const std::regex aid(R"re("AID":\s*"([0-9]+)")re");
    for (const auto& line : run.LinesWith({"devserver: " + route + " "})) {
        std::smatch found;
        if (std::regex_search(line, found, aid)) return found[1].str();
    }
    return {};
}

} // namespace

// The embedded server keeps its accounts in the data folder: a second run on the folder logs the account of the
// first in, and is not asked for a name again.
TEST(DataFolderAccountTest, ASecondRunOnTheDataFolderFindsTheSameAccount) {
    ScratchFolder scratch;
    const std::string data = (scratch.path() / "data").string();
    const std::vector<std::string> args{"--until", "ready", "--fast", "--timeout", "60", "--data", data};
    const ClientRun first = RunClient(args, scratch.path());
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const std::string named = AccountIdSentTo(first, "AccountHandler.SetName");
    ASSERT_FALSE(named.empty()) << first.log;

    const ClientRun second = RunClient(args, scratch.path());
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(AccountIdSentTo(second, "AccountHandler.Login"), named) << second.log;
    EXPECT_TRUE(second.LinesWith({"devserver: AccountHandler.SetName"}).empty()) << second.log;
    EXPECT_TRUE(second.LinesWith({"input box", "answered automatically"}).empty()) << second.log;
    EXPECT_TRUE(second.LinesWith({"[error]"}).empty()) << second.log;
}

} // namespace app_test
