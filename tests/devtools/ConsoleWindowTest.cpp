/*
 * Checks how the console window mirrors the log: which messages it takes, how many it keeps and
 * how its text is built. Tests either write to the log and step the screen before reading the
 * window, or call OnLogMessage directly and read the result at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/ui/ConsoleWindow.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::ConsoleWindow;

// The console opened from its shipped template, mirroring the log.
class ConsoleWindowTest : public gc_test::ScreenTest {
protected:
    void SetUp() override {
        ConsoleWindow::ShowPanel();
        console = OpenedPanel<ConsoleWindow>();
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(console->ConsoleText);
        // Drops whatever was logged while the panel opened, so each test starts from an empty
        // window.
        console->Logs.clear();
        console->ConsoleText->text.clear();
    }
    std::string Shown() const { return console->ConsoleText->text; }

    ConsoleWindow* console = nullptr;
};

TEST_F(ConsoleWindowTest, KeepsTheLastSeventyMessagesJoinedByLineBreaks) {
    for (int i = 0; i < 71; ++i)
        eng::log::Info("line {}", i);
    Step();
    ASSERT_EQ(console->Logs.size(), 70U);
    EXPECT_EQ(console->Logs.front(), "line 1");
    EXPECT_EQ(console->Logs.back(), "line 70");
    std::string expected;
    for (int i = 1; i <= 70; ++i)
        expected += (i > 1 ? "\n" : "") + std::string("line ") + std::to_string(i);
    EXPECT_EQ(Shown(), expected);
}

struct MessageCase {
    eng::log::Level level;
    std::size_t length;
    bool taken;
};

class ConsoleMessageTest : public ConsoleWindowTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ConsoleMessageTest, TakesShortNonWarningMessagesOnly) {
    const std::string message(GetParam().length, 'x');
    console->OnLogMessage(GetParam().level, message);
    EXPECT_EQ(console->Logs, GetParam().taken ? std::vector<std::string>{message} : std::vector<std::string>{});
    // A first message is shown with a line break before it, whereas the full window in the test
    // above starts without one.
    EXPECT_EQ(Shown(), GetParam().taken ? "\n" + message : "");
}

// The length limit is inclusive: 100 characters are taken and 101 are not. Warnings are refused
// even when short.
INSTANTIATE_TEST_SUITE_P(Messages, ConsoleMessageTest,
                         ::testing::Values(MessageCase{eng::log::Level::Info, 100, true},
                                           MessageCase{eng::log::Level::Error, 100, true},
                                           MessageCase{eng::log::Level::Info, 101, false},
                                           MessageCase{eng::log::Level::Warning, 5, false},
                                           MessageCase{eng::log::Level::Warning, 100, false}));

TEST_F(ConsoleWindowTest, ADisabledWindowStopsMirroringAndKeepsItsMessages) {
    eng::log::Error("before");
    // Lets the window take the first message while it is still active.
    Step();
    console->gameObject().SetActive(false);
    eng::log::Error("while hidden");
    console->gameObject().SetActive(true);
    // Stepping after the window is active again shows that the message logged meanwhile is not
    // delivered late.
    Step();
    EXPECT_EQ(console->Logs, std::vector<std::string>{"before"});
}

} // namespace
