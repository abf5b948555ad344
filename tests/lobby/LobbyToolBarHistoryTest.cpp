/*
 * Plays pushes, Back, Home and device back key presses against a lobby bar and checks which panels
 * stay in its history, which are visible and whether the main screen is back. ShowPanel adds to
 * the history, OnBack takes the top off and OnHome empties it, while the back key first closes
 * what lies in front, such as a box, and turns to the history last. Some changes need further
 * frames, so tests step the engine before reading them. Titles and help follow the enabling and
 * disabling of the same panels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "challenges/ui/PVENetMessageBox.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/DescriptionPanel.h"
#include "quests/TeachingControl.h"
#include "quests/data/TeachingStaticData.h"
#include "quests/ui/TeachingUIPanel.h"
#include "roles/ui/PlayerInfoPanel.h"
#include "social/ui/ChatPanel.h"

namespace {

using lobby_test::LobbyBarTest;
using Names = std::vector<std::string>;

// ---- the history as a table of steps ----

// Steps: "A" pushes panel A hiding the one below, "A~" pushes it over the one below, "back", "home", "+" records a
// reopen action, "xA" destroys panel A. Panels whose name ends in "*" carry an animator.
struct HistoryCase {
    const char* name;
    std::vector<std::string> steps;
    // Panel names from the bottom to the top; "-" stands for an entry whose panel was destroyed.
    Names history;
    Names shown;
    std::size_t actions;
    bool home;
};

class HistoryStepsTest : public LobbyBarTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryStepsTest, LeavesTheHistoryThePanelsAndTheReopenListAsListed) {
    const HistoryCase& c = GetParam();
    MakeLobby();
    for (const char* name : {"A", "B", "C"})
        MakePanel(name);
    // Whole words are compared before first letters, and whatever is left over is a push.
    for (const std::string& step : c.steps) {
        if (step == "back") {
            bar->OnBack();
        } else if (step == "home") {
            bar->OnHome();
        } else if (step == "+") {
            AddActions(1);
        } else if (step[0] == 'x') {
            engine->Destroy(Panel(step.substr(1)));
            // Runs a frame so that the next step of the table meets an entry whose panel is gone.
            Step();
        } else {
            // A trailing ~ becomes false for the hide argument: "B~" ends as ShowPanel with panel
            // B and false.
            const bool over = step.back() == '~';
            bar->ShowPanel(Panel(step.substr(0, 1)), !over);
        }
    }
    Step(3);
    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), c.actions);
    EXPECT_EQ(home->activeSelf(), c.home);
    EXPECT_EQ(Visible("BackButton"), !c.home);
    EXPECT_EQ(Visible("RoleIconButton"), c.home);
    EXPECT_EQ(bar->HasAnyPanelOnMainPanel(), !c.history.empty());
}

// Back drops one reopen action when that list is at least as long as the history: 3 panels with 4
// actions end as 2 and 3, and 2 with 2 end as 1 and 1, while a single action under 3 panels stays.
// Back with one panel goes home, which clears both lists. Back over a destroyed entry removes C
// and stops there: the dead entry keeps its place and A stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Steps, HistoryStepsTest,
    ::testing::Values(
        HistoryCase{"TheTopPushedAgainIsNotPushedTwice", {"A", "A"}, {"A"}, {"A"}, 0, false},
        HistoryCase{"PushingHidesThePanelBelow", {"A", "B"}, {"A", "B"}, {"B"}, 0, false},
        HistoryCase{"PushingOverLeavesThePanelBelowShown", {"A", "B~"}, {"A", "B"}, {"A", "B"}, 0, false},
        HistoryCase{"BackPopsTheTopAndShowsTheOneBelow", {"A", "B~", "back"}, {"A"}, {"A"}, 0, false},
        HistoryCase{"BackWithOnePanelIsHome", {"A", "+", "back"}, {}, {}, 0, true},
        HistoryCase{"ThreePanelsFourActionsBackLeavesTwoAndThree",
                    {"A", "B", "C", "+", "+", "+", "+", "back"},
                    {"A", "B"},
                    {"B"},
                    3,
                    false},
        HistoryCase{"TwoPanelsTwoActionsBackLeavesOneAndOne", {"A", "B", "+", "+", "back"}, {"A"}, {"A"}, 1, false},
        HistoryCase{"BackLeavesAShorterReopenListAlone", {"A", "B", "C", "+", "back"}, {"A", "B"}, {"B"}, 1, false},
        HistoryCase{"HomeHidesEveryPanelAndEmptiesBothLists", {"A", "B~", "+", "+", "home"}, {}, {}, 0, true},
        HistoryCase{"HomeSkipsADestroyedEntry", {"A", "B", "C", "xB", "home"}, {}, {}, 0, true},
        HistoryCase{"BackOverADestroyedEntryKeepsIt", {"A", "B", "C", "xB", "back"}, {"A", "-"}, {}, 0, false},
        HistoryCase{"HomeWithAnEmptyHistoryShowsTheMainScreen", {"home"}, {}, {}, 0, true}),
    [](const ::testing::TestParamInfo<HistoryCase>& param) { return param.param.name; });

TEST_F(LobbyBarTest, TheBarStartsAtHomeAndDrawsInFrontOfEachPushedPanel) {
    MakeLobby();
    EXPECT_TRUE(home->activeSelf());
    EXPECT_FALSE(Visible("BackButton"));
    EXPECT_TRUE(Visible("RoleIconButton"));
    eng::GameObject* a = MakePanel("A");
    bar->ShowPanel(a, true);
    // The last child of the canvas is drawn in front, so a push has to place the panel just below
    // the bar in this order.
    EXPECT_EQ(canvasObject->Children().back(), &bar->gameObject());
    EXPECT_EQ(canvasObject->Children()[canvasObject->ChildCount() - 2], a) << "the panel right under the bar";
    EXPECT_EQ(bar->NowPanel(), a);
}

TEST_F(LobbyBarTest, BackWaitsForTheHideAnimationAndASecondBackMeanwhileIsIgnored) {
    MakeLobby();
    eng::GameObject* a = MakePanel("A");
    eng::GameObject* b = MakePanel("B");
    eng::GameObject* c = MakePanel("C", true);
    for (eng::GameObject* panel : {a, b, c})
        bar->ShowPanel(panel, true);
    bar->OnBack();
    // If this call were queued and not dropped, the history would end at A alone; A and B after
    // five frames show that one entry was popped.
    bar->OnBack();
    EXPECT_EQ(History(), (Names{"A", "B", "C"})) << "the animated top waits a frame for its Hide trigger";
    Step(5);
    EXPECT_EQ(History(), (Names{"A", "B"}));
    EXPECT_TRUE(b->activeSelf());
    bar->OnBack();
    // B has no animator, so a single frame is enough here.
    Step();
    EXPECT_EQ(History(), (Names{"A"})) << "once the first Back is done, the next one runs";
}

TEST_F(LobbyBarTest, HomeEndsTheRunningTutorialAndStartsTheLobbyTutorialsInOrder) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    Game::TeachingControl* teaching = control->TeachingControl();
    ASSERT_NE(teaching, nullptr);
    teaching->SetNowTeachingID(7);
    // Rows 3 and 5 have TriggerType 1 and row 4 has 0, so 3 and 5 are the expected starts, in
    // table order.
    Game::TeachingStaticData::InitStaticData("ID,TriggerType\n3,1\n4,0\n5,1\n", true);
    eng::log::Capture log;
    bar->ShowPanel(MakePanel("A"), true);
    // A is the sole entry, so this Back leads home, and that is what starts the tutorials.
    bar->OnBack();
    EXPECT_EQ(teaching->NowTeachingID(), 3) << "7 ended; the first lobby tutorial that passes runs";
    const auto entries = log.Entries();
    std::vector<std::string> started;
    for (const auto& entry : entries)
        if (entry.message.rfind("StartTeach[", 0) == 0) started.push_back(entry.message);
    // Both starts are logged, yet NowTeachingID is still 3: the start of 5 does not take over from
    // the tutorial already running.
    EXPECT_EQ(started, (Names{"StartTeach[3]", "StartTeach[5]"}));
}

// ---- closing the pop-ups ----

// Closing the pop-ups before another screen opens takes the pet choice and then a LobbyBarPopup (the role screen's
// attribute sheet) off the top of a history of two or more; any other panel stays.
TEST_F(LobbyBarTest, ClosingThePopUpsPopsThePetChoiceAndTheAttributeSheetOnly) {
    // In the second case the pet choice goes first, which brings the sheet to the top for the next
    // check, so A, Sheet, PetSelecting ends as A. In the fourth the sheet lies under A and is not
    // reached.
    const struct {
        const char* name;
        std::vector<std::string> pushed;
        Names history;
    } cases[] = {
        {"the sheet on top", {"A", "Sheet"}, {"A"}},
        {"the pet choice over the sheet", {"A", "Sheet", "PetSelecting"}, {"A"}},
        {"the pet choice alone", {"A", "PetSelecting"}, {"A"}},
        {"a plain panel on top", {"Sheet", "A"}, {"Sheet", "A"}},
        {"a history of one", {"Sheet"}, {"Sheet"}},
    };
    MakeLobby();
    for (const auto& c : cases) {
        // The cases share one bar, so each has to start from an empty history.
        bar->OnHome();
        for (const std::string& name : c.pushed) {
            eng::GameObject* panel = MakePanel(name);
            // The sheet is told by its PlayerInfoPanel component, whereas the pet choice gets no
            // component here, just its name.
            if (name == "Sheet") panel->AddComponent<Game::PlayerInfoPanel>();
            bar->ShowPanel(panel, true);
        }
        bar->ClosePopupUI();
        EXPECT_EQ(History(), c.history) << c.name;
    }
}

// ---- the device back key ----

class BackKeyTest : public LobbyBarTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Ready());
        MakeLobby();
        control->SetCurrentGameState(Game::GameControl::GameState::LobbyState);
    }
    // Opens the chat and steps until it reports itself live; a null result means that it did not
    // appear, so the caller asserts on it.
    Game::ChatPanel* OpenChat() {
        Game::ChatPanel::ShowPanel();
        StepUntil([] { return Game::ChatPanel::Live() != nullptr; });
        return Game::ChatPanel::Live();
    }
};

TEST_F(BackKeyTest, WithABoxAndTheChatOpenOnlyTheBoxesClose) {
    Game::ChatPanel* chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    Game::MessageBoxControl::CheckMessage("t", "c");
    // The box may need some frames to appear, and a press before that would not find it in front
    // of the chat.
    ASSERT_TRUE(StepUntil([] { return Game::MessageBoxControl::IsShow(); }));
    Game::LobbyToolBar::ProcessOnBackEvent();
    Step();
    EXPECT_FALSE(Game::MessageBoxControl::IsShow());
    EXPECT_TRUE(chat->gameObject().activeSelf());
    // With the box gone the chat is next in line. It closes within the call, so no step is needed
    // before the check.
    Game::LobbyToolBar::ProcessOnBackEvent();
    EXPECT_FALSE(chat->gameObject().activeSelf()) << "the next press closes the chat";
    EXPECT_FALSE(control->IsQuitGame);
}

TEST_F(BackKeyTest, ATutorialOverlayInFrontSwallowsTheKey) {
    // Two panels are pushed so that a key press that got past the overlay would show as a pop.
    bar->ShowPanel(MakePanel("A"), true);
    bar->ShowPanel(MakePanel("B"), true);
    eng::GameObject* overlay = eng::ui::CreateUIObject("TeachingUIPanel", top);
    overlay->AddComponent<Game::TeachingUIPanel>();
    Game::LobbyToolBar::ProcessOnBackEvent();
    Step(2);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(History(), (Names{"A", "B"}));
    EXPECT_FALSE(control->IsQuitGame);
}

TEST_F(BackKeyTest, AnOpenPanelOutsideTheHistoryClosesBeforeAnyPop) {
    bar->ShowPanel(MakePanel("A"), true);
    bar->ShowPanel(MakePanel("B"), true);
    eng::GameObject* loose = MakePanel("Loose");
    // Switched on directly and not through ShowPanel, so the bar has no history entry for it.
    loose->SetActive(true);
    EXPECT_TRUE(Game::LobbyToolBar::ProcessGeneralBack());
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_EQ(History(), (Names{"A", "B"}));
    EXPECT_TRUE(Game::LobbyToolBar::ProcessGeneralBack());
    Step();
    EXPECT_EQ(History(), (Names{"A"})) << "with nothing else open the history pops";
    EXPECT_FALSE(home->activeSelf());
}

TEST_F(BackKeyTest, WithNothingOpenAndAnEmptyHistoryTheQuitBoxOpens) {
    // The false result tells that there was nothing to close or pop; ProcessBackspace in the same
    // situation sets IsQuitGame.
    EXPECT_FALSE(Game::LobbyToolBar::ProcessGeneralBack());
    control->ProcessBackspace();
    EXPECT_TRUE(control->IsQuitGame);
}

TEST_F(BackKeyTest, TheCoopBoxClosesBeforeTheHistoryIsTouched) {
    bar->ShowPanel(MakePanel("A"), true);
    bar->ShowPanel(MakePanel("B"), true);
    auto* box = eng::ui::CreateUIObject("PVENetMessageBox", top)->AddComponent<Game::PVENetMessageBox>();
    Game::CanvasControl::TopCanva()->AddPanel(Game::PVENetMessageBox::Name, box);
    Game::LobbyToolBar::ProcessOnBackEvent();
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_EQ(History(), (Names{"A", "B"}));
}

// ---- titles and help ----

TEST_F(LobbyBarTest, TitlesFollowTheEnabledPanelsAndFallBackToThePlayersName) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    eng::GameObject* a = MakePanel("A");
    eng::GameObject* b = MakePanel("B");
    // The titles are set before the panels are first enabled. The bar takes a title over when its
    // panel is enabled, hence the player's name until the first push.
    a->AddComponent<Game::LobbyToolBarTitleControl>()->TitleID = "Title_A";
    b->AddComponent<Game::LobbyToolBarTitleControl>()->TitleID = "Title_B";
    EXPECT_EQ(bar->NowTitle(), "Ivy");
    bar->ShowPanel(a, true);
    EXPECT_EQ(bar->NowTitle(), "Title_A");
    // A stays active below B, so two titled panels are enabled at once and the one enabled last
    // wins.
    bar->ShowPanel(b, false);
    EXPECT_EQ(bar->NowTitle(), "Title_B");
    a->SetActive(false);
    EXPECT_EQ(bar->NowTitle(), "Title_B") << "a panel takes back only its own title";
    b->SetActive(false);
    EXPECT_EQ(bar->NowTitle(), "Ivy");
    // Neither panel has a HelperID, so the help button stays hidden.
    EXPECT_FALSE(Visible("Helper"));
}

// The help of an id shows by itself the first time a panel with that id is enabled, on this device and after a
// restart (a new settings object over the same file); later enables only show the help button.
TEST_F(LobbyBarTest, AHelpShowsByItselfOncePerIdAcrossRestarts) {
    const std::string file = (std::filesystem::temp_directory_path() / "gc_lobby_help_settings.db").string();
    // A file left by an earlier run could mark the ids as seen, so it goes before the first
    // settings object opens it.
    std::remove(file.c_str());
    int shown = 0;
    // Enables a new panel with the given help id twice and adds to shown whenever a description is
    // found. A new id adds 1 and a seen one adds 0, so the count reads 1, 1 and 2 after the three
    // calls.
    const auto enableTwice = [&](const std::string& helpId) {
        eng::GameObject* panel = MakePanel("Help_" + helpId);
        auto* title = panel->AddComponent<Game::LobbyToolBarTitleControl>();
        title->HelperID = helpId;
        for (int i = 0; i < 2; ++i) {
            panel->SetActive(true);
            Step(10);
            if (auto* description = engine->FindObjectOfType<Game::DescriptionPanel>(false)) {
                EXPECT_EQ(description->Description, helpId);
                ++shown;
                // Dismissed before the second round, where a description still open would be
                // counted again.
                description->OnClickOK();
            }
            EXPECT_TRUE(Visible("Helper"));
            panel->SetActive(false);
        }
    };
    {
        eng::StoredSettings::Scope device(std::make_shared<eng::StoredSettings>(file));
        MakeLobby();
        enableTwice("Help_A");
        EXPECT_EQ(shown, 1);
        // The id serves as both the key and the value of the entry that marks its help as seen.
        EXPECT_EQ(device.Settings().GetString("Help_A"), "Help_A");
    }
    {
        // The first scope has ended, so this new settings object has to learn of Help_A from the
        // file. The lobby built in the first block is kept.
        eng::StoredSettings::Scope restarted(std::make_shared<eng::StoredSettings>(file));
        enableTwice("Help_A");
        EXPECT_EQ(shown, 1) << "already seen before the restart";
        enableTwice("Help_B");
        EXPECT_EQ(shown, 2) << "another id shows once";
    }
    std::remove(file.c_str());
}

} // namespace
