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
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "low 0.2"));
    EXPECT_TRUE(capture.HasError("a.txt"));
    EXPECT_FALSE(capture.HasError("b.txt"));
    EXPECT_EQ(capture.Count(log::Level::Info), 0u);
}

TEST_F(LogTest, CaptureSeesMessagesBelowTheConsoleLevel) {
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
    EXPECT_EQ(outer.Count(log::Level::Info), 3u);
}

TEST_F(LogTest, AListenerThatLogsDoesNotHearItself) {
    int calls = 0;
    const int id = log::AddListener([&calls](log::Level, std::string_view) {
        ++calls;
        log::Error("from the listener");
    });
    log::Info("once");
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
    log::SetLevel(log::Level::Error);
    EXPECT_EQ(log::SetLevel(GetParam().text), GetParam().accepted);
    EXPECT_EQ(log::GetLevel(), GetParam().level);
    log::SetLevel(saved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelNameTest,
    ::testing::Values(LevelCase{"trace", true, log::Level::Trace}, LevelCase{"debug", true, log::Level::Debug},
                      LevelCase{"INFO", true, log::Level::Info}, LevelCase{"warn", true, log::Level::Warning},
                      LevelCase{"off", true, log::Level::Off}, LevelCase{"verbose", false, log::Level::Error},
                      LevelCase{"", false, log::Level::Error}));

} // namespace
} // namespace eng
