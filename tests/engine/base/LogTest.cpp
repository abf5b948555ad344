/*
 * Covers the engine's log: levels, captures, listeners, and the cleaning and cutting of text
 * before it is recorded. Most tests open a Capture, log through the ordinary functions and then
 * inspect the recorded entries, so they see messages after formatting and escaping. The level
 * belongs to the whole process, so tests that change it put it back. Two tables hold the level
 * names and the escaping rules.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// Restores the process log level after each test.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override { log::SetLevel(saved_); }

private:
    // Read while the fixture is being built, before the test body can change the level.
    log::Level saved_ = log::GetLevel();
};

TEST_F(LogTest, CaptureRecordsFormattedMessagesWithTheirLevel) {
    log::Capture capture;
    log::Error("file {} is {} bytes", "a.txt", 12);
    log::Warning("low {:.1f}", 0.25);
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, log::Level::Error);
    EXPECT_EQ(entries[0].message, "file a.txt is 12 bytes");
    // The value 0.25 lies exactly between 0.2 and 0.3, and formatting to one decimal picks the
    // even digit, 0.2.
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "low 0.2"));
    EXPECT_TRUE(capture.HasError("a.txt"));
    EXPECT_FALSE(capture.HasError("b.txt"));
    EXPECT_EQ(capture.Count(log::Level::Info), 0u);
}

TEST_F(LogTest, CaptureSeesMessagesBelowTheConsoleLevel) {
    // With the level at off the console shows nothing, yet the capture must still receive a debug
    // message.
    ASSERT_TRUE(log::SetLevel("off"));
    log::Capture capture;
    log::Debug("quiet {}", 1);
    EXPECT_TRUE(capture.Contains(log::Level::Debug, "quiet 1"));
}

TEST_F(LogTest, NestedCapturesEachSeeTheirOwnLifetime) {
    log::Capture outer;
    log::Info("first");
    {
        log::Capture inner;
        log::Info("second");
        EXPECT_EQ(inner.Count(log::Level::Info), 1u);
    }
    log::Info("third");
    // The outer capture also gets "second", as an inner one does not take messages away from it.
    EXPECT_EQ(outer.Count(log::Level::Info), 3u);
}

TEST_F(LogTest, AListenerThatLogsDoesNotHearItself) {
    int calls = 0;
    // Logging from inside a listener would call it again without end unless its own messages are
    // withheld from it. One outside message must therefore give one call.
    const int id = log::AddListener([&calls](log::Level, std::string_view) {
        ++calls;
        log::Error("from the listener");
    });
    log::Info("once");
    // The listener holds a reference to the local counter, so it has to be removed before the test
    // returns.
    log::RemoveListener(id);
    log::Info("after removal");
    EXPECT_EQ(calls, 1);
}

struct LevelCase {
    std::string text;
    bool accepted;
    log::Level level;
};

class LevelNameTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelNameTest, SetsTheLevelFromItsName) {
    const log::Level saved = log::GetLevel();
    // Starting from a known level shows that a refused name changes nothing: "verbose" and empty
    // text must leave Error in place.
    log::SetLevel(log::Level::Error);
    EXPECT_EQ(log::SetLevel(GetParam().text), GetParam().accepted);
    EXPECT_EQ(log::GetLevel(), GetParam().level);
    // This suite does not use the fixture that restores the level, so it does so by hand.
    log::SetLevel(saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelNameTest,
    ::testing::Values(LevelCase{"trace", true, log::Level::Trace}, LevelCase{"debug", true, log::Level::Debug},
                      LevelCase{"INFO", true, log::Level::Info}, LevelCase{"warn", true, log::Level::Warning},
                      LevelCase{"off", true, log::Level::Off}, LevelCase{"verbose", false, log::Level::Error},
                      LevelCase{"", false, log::Level::Error}));

struct EscapeCase {
    const char* name;
    std::string text;
    std::string logged;
};

class LogEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LogEscapeTest, EveryMessageIsOneLineWithItsControlsEscaped) {
    log::Capture capture;
    log::Warning("reply: {}", GetParam().text);
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, "reply: " + GetParam().logged);
}

// Valid UTF-8 passes, but controls and the Unicode line breaks are written out, so a line break
// inside a value cannot start a new log line. Bytes that form no valid sequence are escaped
// singly: C3 followed by '(' gives \xc3 and keeps the bracket. The literals in UnicodeLineBreaks
// are split because "b" and "c" would otherwise be read as further hex digits.
INSTANTIATE_TEST_SUITE_P(
    Table, LogEscapeTest,
    ::testing::Values(EscapeCase{"PlainTextStays", "ok 100 %", "ok 100 %"},
                      EscapeCase{"Utf8Stays", "\xe8\xb2\xbb\xe7\x94\xa8 \xc3\xa9", "\xe8\xb2\xbb\xe7\x94\xa8 \xc3\xa9"},
                      EscapeCase{"ForgedLine", "x\n[info] reached \"ready\"", "x\\n[info] reached \"ready\""},
                      EscapeCase{"CarriageReturnAndTab", "a\rb\tc", "a\\rb\\tc"},
                      EscapeCase{"TerminalEscapes", "\x1b[2K\x1b[31mred\x07\x7f", "\\x1b[2K\\x1b[31mred\\x07\\x7f"},
                      EscapeCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      EscapeCase{"UnicodeLineBreaks",
                                 "a\xe2\x80\xa8"
                                 "b\xc2\x85"
                                 "c",
                                 "a\\u2028b\\u0085c"},
                      EscapeCase{"BytesThatAreNotUtf8", "\xff\xc3(\xe2\x82", "\\xff\\xc3(\\xe2\\x82"},
                      EscapeCase{"OwnTrailingLineBreakIsDropped", "done\n", "done"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(LogTest, OutsideTextIsCutAt512BytesWithItsLengthNoted) {
    // The euro sign takes bytes 512 to 514, so the whole is 511 + 3 + 100000 = 100514 bytes, the
    // length that must be noted.
    const std::string reply = std::string(511, 'a') + "\xe2\x82\xac" + std::string(100000, 'b');
    const std::string shown = log::Outside(reply);
    // The euro sign would be split at byte 512: the cut falls before it.
    EXPECT_EQ(shown, std::string(511, 'a') + "... (100514 bytes)");
    // Here the final line break is kept in escaped form, whereas a logged message drops its own.
    EXPECT_EQ(log::Outside("short\n"), "short\\n");
    // The second argument is the limit in bytes.
    EXPECT_EQ(log::Outside(std::string(600, 'c'), 10), "cccccccccc... (600 bytes)");
    // The third argument gives the full length when the caller holds only the start: five bytes
    // are within the limit, yet the note appears because 9000 is larger.
    EXPECT_EQ(log::Outside("start", 512, 9000), "start... (9000 bytes)");
}

TEST_F(LogTest, AMessageIsCutAtItsLimit) {
    log::Capture capture;
    log::Error("{}", std::string(log::MaxMessageLength * 10, 'z'));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The 32 spare bytes leave room for the note; "... (40960 bytes)" takes 17.
    EXPECT_LE(entries[0].message.size(), log::MaxMessageLength + 32);
    // Ten times the limit is 40960, so this text holds only while MaxMessageLength is 4096.
    EXPECT_NE(entries[0].message.find("(40960 bytes)"), std::string::npos);
}

} // namespace
} // namespace eng
