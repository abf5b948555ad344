/*
 * Exercises the recorder that appends each received message as one JSON line to a text file named
 * after its sender's id. The tests send messages through OnDataReceive, read the file back with
 * Lines and parse the lines. Ids come from FreshID because the recorder's state lasts as long as
 * the process, and the files are deleted before the assertions on their content. The last tests
 * cover which ids are accepted at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "devtools/RoomServerTestHelper.h"

namespace {

using Game::RoomServerTestHelper;
using Json = nlohmann::ordered_json;

// A file that cannot be opened yields an empty list, so a missing record shows up as a failed size
// check.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// An id of this run only: the recorder keeps its files open for the process, so ids are not reused.
std::string FreshID(const std::string& stem) {
    // The process id separates runs and the counter separates calls within one, giving for example
    // "Peer-4321_1". Only "-", "_" and digits are added, which the recorder accepts in an id.
    static int serial = 0;
    return stem + "-" + std::to_string(::getpid()) + "_" + std::to_string(++serial);
}

TEST(RoomServerTestHelperTest, WritesOneLinePerMessageWithTheSecondsSinceTheIdsPreviousMessage) {
    const std::string id = FreshID("Peer");
    const std::string path = RoomServerTestHelper::RecordFileName(id);
    EXPECT_EQ(path, id + "_RoomTestCmd.txt");
    ASSERT_TRUE(RoomServerTestHelper::OnDataReceive(id, Json{{"Serial", 1}}));
    // sleep_for lasts at least this long, which is what lets the second line's Time be checked
    // against 0.5 from below.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(RoomServerTestHelper::OnDataReceive(id, Json{{"Serial", 2}}));

    const std::vector<std::string> lines = Lines(path); // readable at once: every line is written through
    // Removed before the assertions, so a failing ASSERT does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 2U);
    const Json first = Json::parse(lines[0]);
    const Json second = Json::parse(lines[1]);
    // ordered_json keeps the keys as they stand in the text, so this list checks their order too.
    std::vector<std::string> keys;
    for (const auto& item : second.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"NID", "Cmd", "Time"}));
    EXPECT_EQ(second["NID"], id);
    EXPECT_EQ(first["Cmd"], (Json{{"Serial", 1}}));
    EXPECT_EQ(second["Cmd"], (Json{{"Serial", 2}}));
    // The first message of an id has no predecessor, so its time stays near zero; 0.4 is below the
    // pause, which must not be counted here.
    EXPECT_LT(first["Time"].get<double>(), 0.4);
    EXPECT_GE(second["Time"].get<double>(), 0.5);
    EXPECT_LT(second["Time"].get<double>(), 5.0); // generous: a loaded machine may stall the test
}

TEST(RoomServerTestHelperTest, KeepsEachIdsMessagesInItsOwnFile) {
    const std::string a = FreshID("A");
    const std::string b = FreshID("B");
    ASSERT_TRUE(RoomServerTestHelper::OnDataReceive(a, Json{{"n", 1}}));
    ASSERT_TRUE(RoomServerTestHelper::OnDataReceive(b, Json{{"n", 2}}));
    // Comes back to the first id after the second was written, so a recorder that only knew its
    // latest file would fail.
    ASSERT_TRUE(RoomServerTestHelper::OnDataReceive(a, Json{{"n", 3}}));
    const std::vector<std::string> linesA = Lines(RoomServerTestHelper::RecordFileName(a));
    const std::vector<std::string> linesB = Lines(RoomServerTestHelper::RecordFileName(b));
    std::filesystem::remove(RoomServerTestHelper::RecordFileName(a));
    std::filesystem::remove(RoomServerTestHelper::RecordFileName(b));
    ASSERT_EQ(linesA.size(), 2U);
    ASSERT_EQ(linesB.size(), 1U);
    EXPECT_EQ(Json::parse(linesA[1])["Cmd"]["n"], 3);
    EXPECT_EQ(Json::parse(linesB[0])["Cmd"]["n"], 2);
}

class UnsafeIDTest : public ::testing::TestWithParam<std::string> {};

// An id that is not plain letters, digits, "_" and "-" writes nothing anywhere.
TEST_P(UnsafeIDTest, IsRefusedAndWritesNoFile) {
    const std::string& id = GetParam();
    EXPECT_FALSE(RoomServerTestHelper::IsRecordableID(id));
    EXPECT_FALSE(RoomServerTestHelper::OnDataReceive(id, Json{{"n", 1}}));
    // RecordFileName still builds a path for a refused id, which gives the test a place to look.
    EXPECT_FALSE(std::filesystem::exists(RoomServerTestHelper::RecordFileName(id)));
}

// The last value passes its length because a plain literal would end at the zero byte and become
// the acceptable id "a".
INSTANTIATE_TEST_SUITE_P(Ids, UnsafeIDTest,
                         ::testing::Values("../x", "", "a/b", "a\\b", "..", "x.y", "a b", "/tmp/x", "caf\xc3\xa9",
                                           std::string("a\0b", 3)));

// "Az09_-" touches the ends of the digit range and both punctuation marks.
TEST(RoomServerTestHelperTest, AcceptsLettersDigitsUnderscoreAndDash) {
    EXPECT_TRUE(RoomServerTestHelper::IsRecordableID("Az09_-"));
    EXPECT_TRUE(RoomServerTestHelper::IsRecordableID("7"));
}

} // namespace
