/*
 * Checks how HttpLogText::Reply turns a server's text into one log line: secrets become "***",
 * line breaks are escaped and long text is cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/http/HttpLogText.h"

namespace {

using Game::HttpLogText;

struct ReplyCase {
    const char* name;
    std::string text;
    std::string logged;
};

class HttpLogTextReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(HttpLogTextReplyTest, ShowsAServersTextMaskedCutAndOnOneLine) {
    EXPECT_EQ(HttpLogText::Reply(GetParam().text), GetParam().logged);
}

// The long rows are cut after 512 bytes. The masked start {"SessionID":"***","Pad":" takes 26 of
// them, leaving 512 - 26 = 486 letters. The broken JSON also notes its full length, 26 + 600 =
// 626; the whole document ends in dots alone.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpLogTextReplyTest,
    ::testing::Values(ReplyCase{"Json", R"({"AID":"7","SessionID":"s-1","Info":{"Token":"t-1"}})",
                                R"({"AID":"7","SessionID":"***","Info":{"Token":"***"}})"},
                      ReplyCase{"ErrorText", "SessionError_expired", "SessionError_expired"},
                      ReplyCase{"TextWithASecret", "E0001_bad\nSessionID=s-1", "E0001_bad\\nSessionID=***"},
                      // A JSON document cut by the transport is no longer JSON: its secrets are still masked as text.
                      ReplyCase{"LongCutJson", R"({"SessionID":"s-1","Pad":")" + std::string(600, 'p'),
                                R"({"SessionID":"***","Pad":")" + std::string(512 - 26, 'p') + "... (626 bytes)"},
                      ReplyCase{"LongJsonDocument", R"({"SessionID":"s-1","Pad":")" + std::string(600, 'p') + R"("})",
                                R"({"SessionID":"***","Pad":")" + std::string(512 - 26, 'p') + "..."}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
