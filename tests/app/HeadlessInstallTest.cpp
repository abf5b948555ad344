/*
 * These tests check how command-line options become the answers that panels give when no player is
 * present, and what the same panels report when no answers were installed. The parameterised
 * fixture makes fresh services, fills them through InstallHeadlessAnswers, then reads the answers
 * back through the static lookups of each panel. The last two tests stand apart: one parses
 * argument lists, the other queries services that nothing was installed into.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/ui/ContractUIControl.h"
#include "account/ui/PendrixLoginPanel.h"
#include "account/ui/ServerSelectPanel.h"
#include "app/AppOptions.h"
#include "app/HeadlessInstall.h"
#include "core/ClientServices.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"

namespace {

struct CommandLineCase {
    const char* name;
    std::string answer;
    std::string enteredName;
    // What the boxes and the terms get; the server list and the login choice are the same for every run.
    std::string boxes;
    std::string terms;
};

// Members are built in the order written and destroyed in reverse, so the scope begins after the
// services it refers to and ends before them; keep that order.
class HeadlessInstallTest : public ::testing::TestWithParam<CommandLineCase> {
protected:
    Game::ClientServices services;
    Game::ClientServices::Scope scope{services};
};

TEST_P(HeadlessInstallTest, TheCommandLineDecidesEveryPanelsAnswer) {
    app::AppOptions options;
    options.answer = GetParam().answer;
    options.name = GetParam().enteredName;
    app::InstallHeadlessAnswers(services, options);

    using Game::HeadlessConfirm;
    EXPECT_EQ(HeadlessConfirm::For(Game::MessageBoxControl::PanelName), GetParam().boxes);
    EXPECT_EQ(HeadlessConfirm::For(Game::ContractUIControl::PanelName), GetParam().terms);
    EXPECT_EQ(HeadlessConfirm::For(Game::InputBox::PanelName), GetParam().enteredName);
    EXPECT_EQ(Game::ServerSelectPanel::AutoConfirm(), true);
    EXPECT_EQ(Game::PendrixLoginPanel::AutoChoice(), Game::PendrixLoginPanel::Choice::Guest);
    // A name that no panel has must give no answer at all, rather than fall back to the "yes" of
    // the message box.
    EXPECT_EQ(HeadlessConfirm::For("NoSuchPanel"), std::nullopt);
    EXPECT_TRUE(Game::HeadlessAnswers::Enabled());
}

INSTANTIATE_TEST_SUITE_P(Answers, HeadlessInstallTest,
                         ::testing::Values(CommandLineCase{"Yes", "yes", "Hero", "yes", "yes"},
                                           CommandLineCase{"No", "no", "Tester", "no", "no"},
                                           // Anything but "no" answers yes, as the command line documents.
                                           CommandLineCase{"Other", "maybe", "Hero", "yes", "yes"}),
                         [](const ::testing::TestParamInfo<CommandLineCase>& param) {
                             // The returned text ends the test's name, so each case needs its own
                             // name made of letters and digits.
                             return std::string(param.param.name);
                         });

TEST(AppOptionsTest, ADevelopmentRunNeedsTheDeveloperSwitch) {
    // Starting from -1 lets the last check tell that parsing wrote the 0 itself.
    int exitCode = -1;
    // The arguments are held in strings because argv needs writable characters, which a literal
    // does not give.
    std::string program = "game-client";
    std::string developer = "--developer";
    char* plain[] = {program.data()};
    char* withSwitch[] = {program.data(), developer.data()};
    const auto off = app::ParseOptions(1, plain, exitCode);
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->developer);
    const auto on = app::ParseOptions(2, withSwitch, exitCode);
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->developer);
    EXPECT_EQ(exitCode, 0);
}

// InstallHeadlessAnswers is not called here. The message box reports the lack of an answer as the
// mode None, while the terms and the login choice report it as an empty optional.
TEST(HeadlessConfirmTest, WithoutAnswersEveryPanelWaitsForAPlayer) {
    Game::ClientServices services;
    Game::ClientServices::Scope scope{services};
    EXPECT_EQ(Game::HeadlessConfirm::For(Game::MessageBoxControl::PanelName), std::nullopt);
    EXPECT_EQ(Game::MessageBoxControl::AutoAnswer(), Game::MessageBoxControl::AutoAnswerMode::None);
    EXPECT_EQ(Game::ContractUIControl::AutoAnswer(), std::nullopt);
    EXPECT_FALSE(Game::ServerSelectPanel::AutoConfirm());
    EXPECT_EQ(Game::PendrixLoginPanel::AutoChoice(), std::nullopt);
}

} // namespace
