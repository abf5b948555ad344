#include "net/socket/LogMask.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

TEST(LogMask, HidesTheSessionIdAndItsRegisteredShortKeyAtEveryDepth) {
    Net::LogMask::AddMaskedKey("sk9");
    const Json message = {{"SessionID", "secret-1"},
                          {"p", {{"sk9", "secret-2"}, {"Name", "kept"}}},
                          {"#sd", Json::array({{{"SessionID", "secret-3"}}})}};
    const std::string text = Net::LogMask::ToLogText(message);
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_NE(text.find("\"SessionID\":\"***\""), std::string::npos);
}

TEST(LogMask, CutsLongMessages) {
    const Json message = {{"Text", std::string(5000, 'x')}};
    EXPECT_LE(Net::LogMask::ToLogText(message, 100).size(), 103u);
}

} // namespace
