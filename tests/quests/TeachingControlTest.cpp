/*
 * Runs the tutorial runner and its overlay inside a logged-in client and checks what a player
 * would see and what gets saved. Cases build a small CSV table, set the account's progress
 * directly, start a tutorial by number and step frames until the overlay holds the expected table
 * row. The fixtures build on one another: account state first, then the lobby with a shown
 * overlay, then an element to focus, then the overlay's visual parts. They share the static
 * tutorial table, the current tutorial number and the completed bits, so a case sets the table
 * before it starts anything and clears the other two between runs. Time is counted in manual
 * frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "activities/BusinessActivityManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/BaseBitData.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/widgets/ButtonControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "items/data/ItemData.h"
#include "progression/StageControl.h"
#include "progression/data/SceneData.h"
#include "quests/TeachingControl.h"
#include "quests/TeachingManager.h"
#include "quests/data/TeachingData.h"
#include "quests/data/TeachingStaticData.h"
#include "quests/ui/TeachingUIPanel.h"
#include "shops/ui/CustomStoreADUIControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/SourceDir.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::TeachingStaticData;

// The whole client logged in to the known account (the lobby entered where an overlay must show); the account's
// progress, roles, scenes and items are set by each case, so the checks run against the client's copy alone.
class TeachingControlTest : public gc_test::LobbyTest {
protected:
    // The claimed flag is static and outlives a test, so it is cleared here as well as in
    // TearDown. A value left by another test would change the result of the FisrtFail condition.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        Game::BusinessActivityManager::FirstFailGameRecord = false;
    }
    void TearDown() override { Game::BusinessActivityManager::FirstFailGameRecord = false; }
    static Game::TeachingControl& Control() { return *Game::GameControl::Existing()->TeachingControl(); }
    // The overlay the runner holds; null before it opened one.
    static Game::TeachingUIPanel* HeldOverlay() {
        // The runner's reference is cast dynamically, so an empty reference gives null and callers
        // can poll this while the overlay is still loading.
        return dynamic_cast<Game::TeachingUIPanel*>(Control().TeachingUIPanel.Get());
    }
    static Game::AccountData& Data() { return *Account().AccountData; }
    // Replaces the whole progress string with one bit per listed id. Nothing is merged with the
    // earlier progress, so SetDone({}) marks all tutorials as not complete.
    static void SetDone(const std::vector<int>& done) {
        Game::BaseBitData bits;
        for (int id : done)
            bits.SetIndex(id);
        Data().TeachingData->Progress = bits.BitString();
    }
    // Replaces roles, items and scenes together, so nothing the known account came with can
    // satisfy or break a condition. An empty list means that the account owns none of that kind.
    static void Own(const std::vector<std::string>& roles, const std::vector<std::string>& items,
                    const std::vector<std::string>& passedScenes) {
        Data().RoleMap.clear();
        // The id is only the map key here. The RoleData itself keeps its defaults.
        for (const auto& id : roles)
            Data().RoleMap[id] = std::make_shared<Game::RoleData>();
        Data().Items.clear();
        for (const auto& id : items) {
            auto item = std::make_shared<Game::ItemData>();
            item->ChangeStaticID(id);
            Data().Items.push_back(item);
        }
        Data().Scenes.clear();
        for (const auto& id : passedScenes) {
            auto scene = std::make_shared<Game::SceneData>();
            scene->SceneID = id;
            scene->StarString = "100";
            Data().Scenes.push_back(scene);
        }
    }
    static bool Complete(int id) { return Account().TeachingManager->IsComplated(id); }
};

// One condition and its expected verdict. All other condition columns are absent from the table,
// so the result depends on this column alone.
struct CheckCase {
    const char* column; // the one condition column of tutorial 20's first row
    const char* value;
    bool firstFailClaimed;
    bool expected;
};

// Lists are split at "-". A required list needs all its ids, so "R1-R3" fails for the missing R3,
// while a forbidden list fails on one owned id, so "R3-R2" fails for R2. Empty parts are ignored:
// "R1--" asks for R1 alone, and a forbidden list of "-" forbids nothing.
TEST_F(TeachingControlTest, ActiveCheckPassesOnlyWhenEveryConditionHolds) {
    // Done: 1 and 2. Owned: roles R1 and R2, items I1 and I2; scene S1 passed.
    const std::vector<CheckCase> cases = {
        {"Info", "no condition", false, true},
        {"Condition_TeachID", "2", false, true},
        {"Condition_TeachID", "3", false, false},
        {"FisrtFail", "1", false, false},
        {"FisrtFail", "1", true, true},
        {"Condition_Stage", "S1", false, true},
        {"Condition_Stage", "S2", false, false},
        {"Condition_Role", "R1-R2", false, true},
        {"Condition_Role", "R1-R3", false, false},
        {"Condition_Role", "R1--", false, true},
        {"Condition_NoRole", "R3-R2", false, false},
        {"Condition_NoRole", "R3", false, true},
        {"Condition_Item", "I1-I2", false, true},
        {"Condition_Item", "I3", false, false},
        {"Condition_Item", "-I1", false, true},
        {"Condition_NoItem", "I9-I1", false, false},
        {"Condition_NoItem", "-", false, true},
        {"Version", "9999", false, false},
    };
    // For "Condition_Role" with "R1-R3" the table becomes a header, the row "20,R1-R3,0" and the
    // row "20,,1". If the second row were read, its disabling tutorial 1, which is complete, would
    // save 20 and fail the check, so the passing cases prove that the first row decides.
    for (const auto& c : cases) {
        const std::string name = std::string(c.column) + " " + c.value;
        // The second row's conditions are never read (its disabling tutorial 1 is complete).
        TeachingStaticData::InitStaticData(
            std::string("ID,") + c.column + ",Condition_TeachID_Disable\n20," + c.value + ",0\n20,,1\n", true);
        SetDone({1, 2});
        Own({"R1", "R2"}, {"I1", "I2"}, {"S1"});
        Game::BusinessActivityManager::FirstFailGameRecord = c.firstFailClaimed;
        EXPECT_EQ(Control().ActiveCheck(20), c.expected) << name;
        EXPECT_FALSE(Complete(20)) << name << ": a check alone saves nothing";
    }
}

// Three separate reasons for refusal, with a passing check on tutorial 20 before and after the
// block to show that the table itself is not the cause.
TEST_F(TeachingControlTest, ActiveCheckFailsForUnknownCompleteOrBlockedTutorials) {
    TeachingStaticData::InitStaticData("ID\n20\n21\n", true);
    SetDone({21});
    EXPECT_FALSE(Control().ActiveCheck(22)) << "no rows";
    EXPECT_FALSE(Control().ActiveCheck(21)) << "already complete";
    EXPECT_TRUE(Control().ActiveCheck(20));
    // Tutorial 5 has no row in this table. The number alone is enough to block others, until the
    // reset takes it away.
    Control().SetNowTeachingID(5);
    EXPECT_FALSE(Control().ActiveCheck(20)) << "a running tutorial blocks";
    Control().ResetNowTeachingID();
    EXPECT_TRUE(Control().ActiveCheck(20));
}

// Here the check has a side effect: finding 7 complete marks 20 as complete too. Completion is
// therefore read after the second ActiveCheck, and the first one, with 7 still open, must pass.
TEST_F(TeachingControlTest, ADisablingCompleteTutorialSavesThisOneAndFails) {
    TeachingStaticData::InitStaticData("ID,Condition_TeachID_Disable\n20,7\n", true);
    SetDone({});
    EXPECT_TRUE(Control().ActiveCheck(20)) << "7 not complete yet";
    SetDone({7});
    EXPECT_FALSE(Control().ActiveCheck(20));
    EXPECT_TRUE(Complete(20)) << "saved as complete at once";
    // The local bit is set at once, but the save request shows up only after some stepping, so it
    // is polled for.
    EXPECT_TRUE(StepUntilReal([&] { return !Received("TeachingHandler.SaveTeaching").empty(); }, 10));
    EXPECT_EQ(Received("TeachingHandler.SaveTeaching").back()["TeachID"], 20);
}

// 31 and 32 carry TriggerType 1 and compete for the start. 12 does not, and is reached through the
// ContinueTeachID in the last row of 31.
TEST_F(TeachingControlTest, OfTwoLobbyTutorialsTheFirstStartsAndItsEndChainsTheFollowUp) {
    ASSERT_TRUE(EnterLobby());
    TeachingStaticData::InitStaticData("ID,ContinueTeachID,TriggerType\n31,0,1\n31,12,0\n32,0,1\n12,0,0\n", true);
    // Clears any tutorial number set while the lobby was entered, which would otherwise make
    // StartTeach refuse 31.
    Control().ResetNowTeachingID();
    SetDone({});
    for (int id : TeachingStaticData::ContinueOnLobbyList())
        Control().StartTeach(id);
    // The loop asked for 31 and then for 32. The second request met a running tutorial and was
    // dropped, so the number is still 31.
    EXPECT_EQ(Control().NowTeachingID(), 31);
    const auto first = TeachingStaticData::GetStaticDataList(31).front();
    // The number is set at once but the overlay opens later, so the wait is for the overlay to
    // hold the very row object of the table.
    ASSERT_TRUE(StepUntilReal([&] { return HeldOverlay() && HeldOverlay()->NowTeachingStaticData() == first; }, 10))
        << "the overlay shows the first step";
    Game::TeachingUIPanel* panel = HeldOverlay();
    Game::ConnectionUI* connecting = Game::ConnectionUI::Live();
    ASSERT_NE(connecting, nullptr);
    EXPECT_EQ(std::count(connecting->FlagList.begin(), connecting->FlagList.end(), "Teaching"), 0)
        << "the flag is released once the overlay is there";
    ASSERT_TRUE(panel->onFinish);

    // Calls the overlay's finish callback directly with the last row, which skips the steps in
    // between. That row names 12 as the follow-up, so the number goes from 31 to 12 without
    // passing through the lobby list again.
    panel->onFinish(TeachingStaticData::GetStaticDataList(31).back());
    EXPECT_EQ(Control().NowTeachingID(), 12) << "the follow-up starts at once";
    panel->onFinish(TeachingStaticData::GetStaticDataList(12).back());
    // The row of 12 has ContinueTeachID 0, so nothing follows and the number returns to 0, which
    // means that no tutorial runs.
    EXPECT_EQ(Control().NowTeachingID(), 0);
    // A finish without a row, while nothing runs, must be accepted and must leave the number at 0.
    Control().OnFinish(nullptr);
    EXPECT_EQ(Control().NowTeachingID(), 0);
}

// A failed opening must undo all that the start did: the tutorial number, the connection display
// and the block on other tutorials. If the number stayed at 20, no later tutorial could start.
TEST_F(TeachingControlTest, AnOverlayThatCannotOpenLeavesNoTutorialRunning) {
    TeachingStaticData::InitStaticData("ID\n20\n21\n", true);
    SetDone({});
    // No canvas to open the overlay on.
    for (auto* canvas : {Game::CanvasControl::TopCanva(), Game::CanvasControl::Instance()})
        if (canvas) eng::Destroy(&canvas->gameObject());
    // A frame runs between Destroy and the start, so that the start meets a scene without the
    // canvases.
    Step();
    Control().StartTeach(20);
    ASSERT_TRUE(StepUntilReal([&] { return Control().NowTeachingID() == 0; }, 10));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    bool logged = false;
    for (const auto& entry : log.Entries())
        logged = logged || entry.message.find("could not be opened") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(Control().ActiveCheck(21)) << "the next tutorial is not blocked";
}

} // namespace

namespace {

// The overlay's steps in the lobby: tutorials whose steps have no focused element, advanced by the overlay's own
// continue control.
class TeachingOverlayTest : public TeachingControlTest {
protected:
    // The order matters. Entering the lobby may start tutorials of its own, so the number is reset
    // and the table and progress are replaced after it.
    void SetUp() override {
        TeachingControlTest::SetUp();
        ASSERT_TRUE(EnterLobby());
        Control().ResetNowTeachingID();
        // Tutorial 40 has three steps, the first freezing time and the middle one of the kind that
        // is passed over. 42 is one freezing step without automatic save. 43 saves as its first
        // step starts, and its second step names 44 as the follow-up.
        TeachingStaticData::InitStaticData("ID,ShowType,SetComplated_OnStart,NoAutoSave,TimePause,ContinueTeachID\n"
                                           "40,1,0,0,1,0\n"
                                           "40,2,0,0,0,0\n"
                                           "40,1,0,0,0,0\n"
                                           "42,1,0,1,1,0\n"
                                           "43,1,1,1,0,0\n"
                                           "43,1,0,1,0,44\n"
                                           "44,1,0,0,0,0\n",
                                           true);
        SetDone({});
    }
    // The time scale is global. A case that stops on a freezing step would leave it changed for
    // the next test, so it is set back to 1 before the base teardown.
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        TeachingControlTest::TearDown();
    }
    // Starts the tutorial and waits until the overlay shows its step `index` (0 first).
    Game::TeachingUIPanel* Start(int id) {
        Control().StartTeach(id);
        return Showing(id, 0);
    }
    // The step is matched by its row object, not by its contents, so two rows with equal columns
    // are still told apart. A hidden overlay does not count as showing.
    Game::TeachingUIPanel* Showing(int id, std::size_t index) {
        const auto step = TeachingStaticData::GetStaticDataList(id).at(index);
        const bool shown = StepUntilReal(
            [&] {
                Game::TeachingUIPanel* panel = HeldOverlay();
                return panel && panel->gameObject().activeInHierarchy() && panel->NowTeachingStaticData() == step;
            },
            10);
        // Returns null on a timeout and leaves the fatal assertion to the test, because Google
        // Test allows ASSERT macros only in functions that return void.
        return shown ? HeldOverlay() : nullptr;
    }
};

// A single OnNext goes from row 0 to row 2, because row 1 has ShowType 2 and is passed without
// waiting for input. The second OnNext ends the tutorial.
TEST_F(TeachingOverlayTest, StepsRunInTableOrderAndTheEndSavesAndHides) {
    Game::TeachingUIPanel* panel = Start(40);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), Game::TeachingUIPanel::FrozenTimeScale) << "a TimePause step freezes";
    panel->OnNext();
    EXPECT_EQ(panel->NowTeachingStaticData(), TeachingStaticData::GetStaticDataList(40).at(2)) << "Ignore passes";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "leaving the freezing step lets game time run";
    EXPECT_FALSE(Complete(40));
    panel->OnNext();
    EXPECT_TRUE(Complete(40));
    EXPECT_EQ(Control().NowTeachingID(), 0);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(StepUntilReal([&] { return !Received("TeachingHandler.SaveTeaching").empty(); }, 10));
}

// Freezing belongs to the shown step: a pause lets game time run, the end of the pause shows the
// step and freezes again, and the end of the tutorial restores the scale although nothing is
// saved.
TEST_F(TeachingOverlayTest, NoAutoSaveKeepsTheTutorialOpenAndTheEndOfAFreezingStepRestoresTime) {
    Game::TeachingUIPanel* panel = Start(42);
    ASSERT_NE(panel, nullptr);
    panel->TeachPause();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "paused";
    panel->TeachPauseCancel();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), Game::TeachingUIPanel::FrozenTimeScale) << "the step shown again";
    panel->OnNext();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(Complete(42));
    EXPECT_EQ(Control().NowTeachingID(), 0);
}

// Both rows of 43 have NoAutoSave, so its completion can come only from the first row's
// SetComplated_OnStart. That is why it is checked before the first OnNext.
TEST_F(TeachingOverlayTest, AStartSaveHoldsAndTheFollowUpShowsWhole) {
    Game::TeachingUIPanel* panel = Start(43);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Complete(43)) << "saved as the first step starts";
    panel->OnNext();
    // The first OnNext moved to the second row of 43. This one ends 43 and starts 44 from the same
    // call, on the same overlay.
    panel->OnNext();
    EXPECT_EQ(Control().NowTeachingID(), 44);
    ASSERT_NE(Showing(44, 0), nullptr) << "the follow-up's first step, on a shown overlay";
    // Runs on for a while, so that a hide still due from the end of 43 would be noticed on the
    // overlay that now shows 44.
    StepFor(1);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << "still shown";
}

} // namespace

namespace {

// Steps that focus an element of the lobby: a button under the lobby's main panel, made by each case so that
// it can show late or not at all. Frames are stepped by hand; seconds are the manual clock's real seconds.
class TeachingFocusTest : public TeachingOverlayTest {
protected:
    static constexpr const char* TargetPath = "Canvas/LobbyMain/TeachTarget";

    void SetUp() override {
        TeachingOverlayTest::SetUp();
        // 50 focuses the same button in both steps, so the change of listeners can be seen. 51
        // does not save, 52 is a Directions step, 53 points at the top bar, 54 freezes time and 55
        // has no focus.
        TeachingStaticData::InitStaticData("ID,ShowType,Focus,NoAutoSave,TimePause\n"
                                           "50,0,Canvas/LobbyMain/TeachTarget,0,0\n"
                                           "50,0,Canvas/LobbyMain/TeachTarget,0,0\n"
                                           "51,0,Canvas/LobbyMain/TeachTarget,1,0\n"
                                           "52,1,Canvas/LobbyMain/TeachTarget,0,0\n"
                                           "53,0,Canvas/LobbyToolBar/OnBuyEnergy,0,0\n"
                                           "54,0,Canvas/LobbyMain/TeachTarget,0,1\n"
                                           "55,1,,0,0\n",
                                           true);
        // The store advert the lobby defers while a tutorial runs would open between cases.
        if (Game::LobbyToolBar* bar = Game::LobbyToolBar::Live()) bar->dontShowAD = true;
        // The gift-store advert the lobby entry asked for arrives and is closed with the other entry popups.
        StepUntilReal([] { return eng::Engine::Current().FindObjectOfType<Game::CustomStoreADUIControl>(); }, 2);
        // Runs after the wait above, so that an advert arriving in that time is closed too. One
        // left open would count as a screen over the lobby and pause the steps.
        CloseLobbyPopups();
    }
    // Closes the popups the lobby opened on entry, so that only each case's screen covers it.
    static void CloseLobbyPopups() {
        for (eng::GameObject* child : Game::CanvasControl::Instance()->gameObject().Children())
            if (child->name() != "EventSystem" && child->name() != "LobbyMain" && child->name() != "LobbyToolBar")
                child->SetActive(false);
    }
    // The lobby's main panel, under which the focused element lives.
    static eng::GameObject& LobbyMain() {
        eng::GameObject* main = Game::CanvasControl::Instance()->gameObject().FindChild("LobbyMain");
        EXPECT_NE(main, nullptr);
        return *main;
    }
    // An inactive target stands for an element that is not there yet: it exists at the path, but
    // the overlay does not take it as the focus until it is active.
    eng::ui::Button* MakeTarget(bool active) {
        eng::GameObject* target = eng::GameObject::Create("TeachTarget", &LobbyMain());
        target->SetActive(active);
        return target->AddComponent<eng::ui::Button>();
    }
    // A screen opened over the lobby on the main (or top) canvas.
    static eng::GameObject* Cover(const std::string& name, bool onTop) {
        Game::CanvasControl* canvas = onTop ? Game::CanvasControl::TopCanva() : Game::CanvasControl::Instance();
        eng::GameObject* cover = eng::GameObject::Create(name, &canvas->gameObject());
        // Placed last among the canvas's children, so that it comes after the lobby's panels and
        // lies over them.
        cover->SetAsLastSibling();
        return cover;
    }
    // Starts the tutorial; true once the overlay holds its first step.
    bool Begin(int id) {
        // Unlike Showing, this does not ask for a visible overlay: the row is held from the start,
        // while the focused element may still be missing.
        Control().StartTeach(id);
        const auto step = TeachingStaticData::GetStaticDataList(id).front();
        const bool shown = StepUntilReal([&] {
            Game::TeachingUIPanel* panel = HeldOverlay();
            return panel && panel->NowTeachingStaticData() == step;
        });
        return shown;
    }
    Game::TeachingUIPanel& Overlay() { return *HeldOverlay(); }
    // Frames of the manual clock until the condition holds; -1 when it does not within `limit`.
    int FramesUntil(const std::function<bool()>& condition, int limit = 120) {
        // The condition is tested before the first step, so 0 means that it held already. The
        // default limit of 120 frames is two seconds.
        for (int frames = 0; frames <= limit; ++frames) {
            if (condition()) return frames;
            Step();
        }
        return -1;
    }
    // Searches all entries collected so far, not just those since the last call.
    bool Logged(const std::string& part) const {
        for (const auto& entry : log.Entries())
            if (entry.message.find(part) != std::string::npos) return true;
        return false;
    }
};

// One timing of the focused element and the state expected after more than three seconds.
struct LateCase {
    int tutorial;
    int shownAfterFrames; // -1: never shown
    bool shown;           // the step is shown with its element
    bool complete;        // the tutorial is marked complete
};

TEST_F(TeachingFocusTest, AMissingElementIsWaitedForThreeSecondsThenTheTutorialEnds) {
    // The cases whose element shows come first. The loop does not clear the log, so once a missing
    // element's path is logged, a later case that expects no such entry would fail.
    const std::vector<LateCase> cases = {
        {50, 0, true, false},
        {50, 120, true, false}, // active at 2 s
        {50, -1, false, true},  // still missing at 3 s: ended and saved
        {51, -1, false, false}, // NoAutoSave: ended, not saved
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.tutorial) + " after " + std::to_string(c.shownAfterFrames);
        SetDone({});
        Control().ResetNowTeachingID();
        // Active from the start only when the delay is 0. With 120 or -1 the button is created
        // hidden.
        eng::ui::Button* button = MakeTarget(c.shownAfterFrames == 0);
        ASSERT_TRUE(Begin(c.tutorial)) << name;
        if (c.shownAfterFrames > 0) {
            Step(c.shownAfterFrames);
            EXPECT_EQ(Overlay().GetFocus(), nullptr) << name;
            button->gameObject().SetActive(true);
        }
        // 200 frames are about 3.3 s, past the limit even when counted from the start. In the case
        // shown at 120 frames the total is 320, so finding the element must have stopped the
        // countdown.
        Step(200); // past 3 s
        EXPECT_EQ(Overlay().GetFocus() == &button->gameObject(), c.shown) << name;
        EXPECT_EQ(Control().NowTeachingID() == c.tutorial, c.shown) << name;
        EXPECT_EQ(Complete(c.tutorial), c.complete) << name;
        EXPECT_EQ(Logged("TeachTarget"), !c.shown) << name << ": the missing element's path is logged";
        // The next case creates a target with the same name. The old one must be gone by then, or
        // the path could lead to it.
        engine->DestroyImmediate(&button->gameObject());
        Overlay().StopAndSave("case over");
    }
}

// Counts are compared with the number before the start, so the test also notices if a listener
// that is not the tutorial's is removed.
TEST_F(TeachingFocusTest, OnlyTheFocusedElementAdvancesAndItsListenersGoAgain) {
    eng::ui::Button* button = MakeTarget(true);
    const std::size_t before = button->onClick.ListenerCount();
    ASSERT_TRUE(Begin(50));
    const auto& steps = TeachingStaticData::GetStaticDataList(50);
    EXPECT_EQ(button->onClick.ListenerCount(), before + 1);
    Overlay().OnClick("OnQuest");
    EXPECT_EQ(Overlay().NowTeachingStaticData(), steps.at(0)) << "another name does not advance";
    // Both steps focus this button. If the first step's listener stayed, the count would be before
    // + 2, and the next press would be heard twice.
    button->onClick.Invoke();
    EXPECT_EQ(Overlay().NowTeachingStaticData(), steps.at(1)) << "one press, one step";
    EXPECT_EQ(button->onClick.ListenerCount(), before + 1) << "the first step's listener is gone";
    button->onClick.Invoke();
    EXPECT_EQ(Control().NowTeachingID(), 0);
    EXPECT_TRUE(Complete(50));
    EXPECT_EQ(button->onClick.ListenerCount(), before) << "exactly the tutorial's listeners are removed";
}

// The press-down already advances, so the release and click of the same press arrive when step 2
// is current. If they counted, the two-step tutorial would end on one tap and the number would be
// 0 instead of 50.
TEST_F(TeachingFocusTest, APressAndReleaseAdvanceOnceWhenTwoStepsFocusOneElement) {
    eng::ui::Button* button = MakeTarget(true);
    auto* control = button->gameObject().AddComponent<Game::ButtonControl>();
    ASSERT_TRUE(Begin(50));
    const auto& steps = TeachingStaticData::GetStaticDataList(50);
    control->OnButtonDown.Invoke();
    EXPECT_EQ(Overlay().NowTeachingStaticData(), steps.at(1));
    control->OnButtonUp.Invoke();
    button->onClick.Invoke(); // the click that comes with the release
    EXPECT_EQ(Overlay().NowTeachingStaticData(), steps.at(1)) << "the release belongs to the first press";
    EXPECT_EQ(Control().NowTeachingID(), 50);
    control->OnButtonDown.Invoke();
    EXPECT_EQ(Control().NowTeachingID(), 0) << "a second press ends it";
}

// One covering screen and whether the runner must pause for it.
struct CoverCase {
    const char* name;
    int tutorial;
    const char* cover; // the covering screen's object name
    bool onTop;        // on the top canvas instead of the main one
    bool holdsFocusName;
    bool paused;
};

TEST_F(TeachingFocusTest, TheCoverCheckPausesOnlyForAScreenOverTheFocusedElement) {
    // The pausing cases differ in the canvas. The others each change one thing that lifts the
    // pause: a toast's name, a child named like the element, a Directions step, or a focus on the
    // top bar instead of the main panel.
    const std::vector<CoverCase> cases = {
        {"a screen over the lobby", 50, "BagPanel", false, false, true},
        {"a box on the top canvas", 50, "MessageBox", true, false, true},
        {"a toast", 50, "FloatingUpMessage(Clone)", false, false, false},
        {"the screen holds the element's name", 50, "BagPanel", false, true, false},
        {"a Directions step", 52, "BagPanel", false, false, false},
        {"a step on the top bar", 53, "BagPanel", false, false, false},
    };
    for (const auto& c : cases) {
        SetDone({});
        Control().ResetNowTeachingID();
        eng::ui::Button* button = MakeTarget(true);
        ASSERT_TRUE(Begin(c.tutorial)) << c.name;
        eng::GameObject* cover = Cover(c.cover, c.onTop);
        // The child has the last name of the focus path, which is enough for the screen not to
        // count as a cover.
        if (c.holdsFocusName) eng::GameObject::Create("TeachTarget", cover)->AddComponent<eng::ui::Button>();
        // A check comes every 30 frames, so 31 frames contain one wherever the interval stood when
        // the cover appeared.
        Step(31); // one check at least
        EXPECT_EQ(Control().IsPause(), c.paused) << c.name;
        EXPECT_EQ(Overlay().gameObject().activeSelf(), !c.paused) << c.name;
        engine->DestroyImmediate(cover);
        Step(31);
        EXPECT_FALSE(Control().IsPause()) << c.name << ": the cover went";
        EXPECT_TRUE(Overlay().gameObject().activeSelf()) << c.name;
        Overlay().StopAndSave("case over");
        engine->DestroyImmediate(&button->gameObject());
    }
}

// Three intervals are measured: to the first pause, to the resume, and to a second pause while
// time is frozen. The clock is real time, because a freezing step would otherwise slow down the
// very check that has to pause it.
TEST_F(TeachingFocusTest, TheCoverCheckRunsEveryHalfSecondOfRealTimeWhileGameTimeIsFrozen) {
    eng::ui::Button* button = MakeTarget(true);
    ASSERT_TRUE(Begin(54));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), Game::TeachingUIPanel::FrozenTimeScale);
    eng::GameObject* cover = Cover("BagPanel", false);
    // The cover appears at an unknown point of the running interval, so this first measure has
    // only an upper bound of 31.
    const int toPause = FramesUntil([&] { return Control().IsPause(); });
    EXPECT_GE(toPause, 0);
    EXPECT_LE(toPause, 31) << "within half a second of real time";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "paused: game time runs";
    EXPECT_EQ(button->onClick.ListenerCount(), 0u) << "paused: the step's listeners are gone";
    engine->DestroyImmediate(cover);
    // Measured from the check that paused, so a full interval of 30 frames is expected, with one
    // frame of tolerance each way.
    const int toResume = FramesUntil([&] { return !Control().IsPause(); });

    EXPECT_GE(toResume, 29);
    EXPECT_LE(toResume, 31) << "the next check, half a second later";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), Game::TeachingUIPanel::FrozenTimeScale) << "the step shows again";
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    cover = Cover("BagPanel", false);
    // Counted from the resuming check with time frozen again. If the check used game time, the
    // wait would go past 31 frames.
    const int frozenToPause = FramesUntil([&] { return Control().IsPause(); });
    EXPECT_GE(frozenToPause, 29) << "checks keep their half second while game time is frozen";
    EXPECT_LE(frozenToPause, 31);
    engine->DestroyImmediate(cover);
}

// One waiting time and whether the skip control must be visible after it.
struct SkipCase {
    int tutorial;
    bool pressControl; // the element also carries a press control
    int afterFrames;
    bool skipShown;
};

// At 60 frames a second, 234 frames are 3.9 s and 246 are 4.1 s, one on each side of the limit.
// Tutorial 55 waits 5 s and still gets no skip, because there is no element for the skip to press.
TEST_F(TeachingFocusTest, SkipShowsAfterFourSecondsOnAFocusedStepAndPressesTheElementOnce) {
    const std::vector<SkipCase> cases = {
        {50, false, 234, false},                         // 3.9 s
        {50, false, 246, true},                          // 4.1 s
        {50, true, 246, true},   {52, false, 246, true}, // a Directions step with an element
        {55, false, 300, false},                         // no focused element
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.tutorial) + " after " + std::to_string(c.afterFrames);
        SetDone({});
        Control().ResetNowTeachingID();
        eng::ui::Button* button = MakeTarget(true);
        if (c.pressControl) button->gameObject().AddComponent<Game::ButtonControl>();
        ASSERT_TRUE(Begin(c.tutorial)) << name;
        ASSERT_NE(Overlay().SkipButton.Get(), nullptr);
        const eng::GameObject& skip = Overlay().SkipButton->gameObject();
        Step(c.afterFrames);
        EXPECT_EQ(skip.activeInHierarchy(), c.skipShown) << name;
        if (c.skipShown) {
            // Skipping presses the focused element. With a press control on it, both the press and
            // the click could advance, so the two-step tutorial must stand at row 1 and not have
            // ended.
            Overlay().SkipButton->onClick.Invoke();
            const auto& steps = TeachingStaticData::GetStaticDataList(c.tutorial);
            // Tutorial 50 has a second step to move to. 52 has one step, so the skip ends it.
            if (steps.size() > 1)
                EXPECT_EQ(Overlay().NowTeachingStaticData(), steps.at(1)) << name << ": one step, once";
            else
                EXPECT_EQ(Control().NowTeachingID(), 0) << name;
            // Holds for 50 too, although its second step is still open: skipping saves at once,
            // not at the end.
            EXPECT_TRUE(Complete(c.tutorial)) << name << ": a skipped tutorial is not shown again";
            EXPECT_FALSE(skip.activeSelf()) << name << ": the next step waits its own 4 s";
        }
        Overlay().StopAndSave("case over");
        engine->DestroyImmediate(&button->gameObject());
    }
}

} // namespace

namespace {

// The overlay's parts around the focused element: which show on each kind of step, the bands and finger, the
// Prefab step's object, the newbie scene, and the cover check's showing a hidden overlay again.
class TeachingOverlayPartsTest : public TeachingFocusTest {
protected:
    // Reads the part's own active flag, so a hidden overlay above it does not change the answer.
    // An empty reference counts as not shown.
    static bool Shown(const eng::Ref<eng::GameObject>& part) { return part && part->activeSelf(); }
    static eng::Rect ScreenRectOf(const eng::GameObject& object) {
        const eng::ui::RectTransform* rect = eng::ui::RectTransform::Find(object);
        EXPECT_NE(rect, nullptr) << object.name();
        return rect ? rect->ScreenRect() : eng::Rect{};
    }
    // The focused element with a rectangle: 100 x 60 canvas units at (200, 100) from the lobby's lower left.
    eng::ui::Button* MakePlacedTarget() {
        eng::ui::Button* button = MakeTarget(true);
        eng::ui::RectTransform& rect = eng::ui::RectTransform::Of(button->gameObject());
        // Both anchors lie on the same corner, so sizeDelta is the full size and not a difference
        // to the parent's size.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = {200, 100};
        rect.sizeDelta = {100, 60};
        return button;
    }
};

// One table row and the parts expected on it. In the row, TARGET stands for the path of the
// focused element.
struct PartsCase {
    const char* row; // ShowType,Focus,Info,Info2,Prefab
    bool pet, alphaMask, masks, finger, info, direction, next;
};

// The masks need a focused element, and the finger also needs ShowType 0. The overlay's own
// control shows where no press on the element is awaited: on steps without a focus and on ShowType
// 1 and 3.
TEST_F(TeachingOverlayPartsTest, EachKindOfStepShowsItsParts) {
    const std::string target = TargetPath;
    const std::vector<PartsCase> cases = {
        {"0,TARGET,UI_Teaching_31_3_Pet,UI_Teaching_31_3,", true, false, true, true, true, false, false},
        {"0,TARGET,,,", false, false, true, true, false, false, false},
        {"0,,UI_Teaching_31_3_Pet,UI_Teaching_31_3,", true, false, false, false, true, false, true},
        {"1,TARGET,,UI_Teaching_32_1,", false, true, true, false, false, true, true},
        {"1,,,UI_Teaching_32_1,", false, true, false, false, false, true, true},
        {"3,,,,UI/Teahcing/TeachingPrefab_Map", false, true, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        // "0,TARGET,,," becomes "0,Canvas/LobbyMain/TeachTarget,,,", and with its id in front it
        // is the single row of tutorial 60.
        std::string row = c.row;
        if (const auto at = row.find("TARGET"); at != std::string::npos) row.replace(at, 6, target);
        TeachingStaticData::InitStaticData("ID,ShowType,Focus,Info,Info2,Prefab\n60," + row + "\n", true);
        SetDone({});
        Control().ResetNowTeachingID();
        eng::ui::Button* button = MakeTarget(true);
        ASSERT_TRUE(Begin(60)) << row;
        Step();
        Game::TeachingUIPanel& overlay = Overlay();
        EXPECT_EQ(Shown(overlay.PetDilaog), c.pet) << row;
        EXPECT_EQ(Shown(overlay.AlphaMask), c.alphaMask) << row;
        EXPECT_EQ(Shown(overlay.MaskObjects), c.masks) << row;
        EXPECT_EQ(Shown(overlay.FingerImage), c.finger) << row;
        EXPECT_EQ(Shown(overlay.InfoObject), c.info) << row;
        EXPECT_EQ(Shown(overlay.DirectionObject), c.direction) << row;
        ASSERT_TRUE(overlay.NextButton);
        EXPECT_EQ(overlay.NextButton->gameObject().activeSelf(), c.next) << row << ": the overlay's own control";
        const auto& step = *TeachingStaticData::GetStaticDataList(60).front();
        // The texts are compared only where their part is shown. The pet's dialog takes Info,
        // while the info box and the directions both take Info2.
        if (c.pet) {
            EXPECT_EQ(overlay.PetDialogInfo->text, Game::LocalizationText::Get(step.Info)) << row;
        }
        if (c.info) {
            EXPECT_EQ(overlay.Info->text, Game::LocalizationText::Get(step.Info2)) << row;
        }
        if (c.direction) {
            EXPECT_EQ(overlay.DirectionText->text, Game::LocalizationText::Get(step.Info2)) << row;
        }
        if (c.next) {
            overlay.NextButton->Press();
            EXPECT_EQ(Control().NowTeachingID(), 0) << row << ": the control ends the one-step tutorial";
        }
        // Ends the rows that have no control of their own and would otherwise keep tutorial 60
        // running into the next row.
        Overlay().StopAndSave("case over");
        engine->DestroyImmediate(&button->gameObject());
    }
}

// With a scale other than 1, canvas units and pixels differ, so a band placed in the wrong unit
// misses the element's edge. The scale is changed before the overlay lays itself out, and the old
// values are kept for the end.
TEST_F(TeachingOverlayPartsTest, TheBandsSurroundTheFocusedElementAtScaleOneAndAHalf) {
    std::vector<std::pair<eng::ui::Canvas*, float>> scales;
    for (auto* canvas : {Game::CanvasControl::Instance(), Game::CanvasControl::TopCanva()}) {
        auto* surface = canvas->gameObject().GetComponent<eng::ui::Canvas>();
        ASSERT_NE(surface, nullptr);
        scales.emplace_back(surface, surface->scaleFactor);
        surface->scaleFactor = 1.5f;
    }
    eng::ui::Button* button = MakePlacedTarget();
    ASSERT_TRUE(Begin(50));
    Step();
    Game::TeachingUIPanel& overlay = Overlay();
    const eng::Rect element = ScreenRectOf(button->gameObject());
    const eng::Vector2 screen = scales.front().first->screenSize();
    // 100 units times 1.5 are 150 pixels. Without the scale the element would be 100 wide and the
    // comparisons below would prove little.
    ASSERT_GT(element.width, 149.0f) << "the element is 150 pixels wide at this scale";
    // Mask1 and Mask2 fill the sides, from the screen's edge to the element. Mask3 and Mask4 are
    // only as wide as the element, so the four leave exactly its rectangle free, and MaskCenter
    // covers that.
    const eng::Rect left = ScreenRectOf(*overlay.Mask1), right = ScreenRectOf(*overlay.Mask2);
    const eng::Rect above = ScreenRectOf(*overlay.Mask3), below = ScreenRectOf(*overlay.Mask4);
    const eng::Rect hole = ScreenRectOf(*overlay.MaskCenter);
    constexpr float near = 0.01f;
    EXPECT_NEAR(left.XMin(), 0, near);
    EXPECT_NEAR(left.XMax(), element.XMin(), near);
    EXPECT_NEAR(left.height, screen.y, near);
    EXPECT_NEAR(right.XMin(), element.XMax(), near);
    EXPECT_NEAR(right.XMax(), screen.x, near);
    for (const eng::Rect& band : {above, below, hole}) {
        EXPECT_NEAR(band.XMin(), element.XMin(), near);
        EXPECT_NEAR(band.XMax(), element.XMax(), near);
    }
    EXPECT_NEAR(above.YMin(), element.YMax(), near);
    EXPECT_NEAR(above.YMax(), screen.y, near);
    EXPECT_NEAR(below.YMin(), 0, near);
    EXPECT_NEAR(below.YMax(), element.YMin(), near);
    EXPECT_NEAR(hole.YMin(), element.YMin(), near);
    EXPECT_NEAR(hole.YMax(), element.YMax(), near);
    // The element is in the lower left: the finger stands right of and above it, unturned.
    const eng::Rect finger = ScreenRectOf(*overlay.FingerImage);
    EXPECT_GT(finger.Center().x, element.XMax());
    EXPECT_GT(finger.Center().y, element.YMax());
    EXPECT_EQ(overlay.FingerImage->transform().localEulerAngles().z, 0);
    // Both canvases get their own former scale back, as other code in the same client goes on
    // using them.
    for (auto& [surface, scale] : scales)
        surface->scaleFactor = scale;
    Overlay().StopAndSave("case over");
    engine->DestroyImmediate(&button->gameObject());
}

// The object is loaded after the step starts, so there are two cases: advancing once it is there,
// and advancing while it is still on its way.
TEST_F(TeachingOverlayPartsTest, APrefabStepShowsItsObjectOnlyWhileItIsCurrent) {
    TeachingStaticData::InitStaticData("ID,ShowType,Prefab\n66,3,UI/Teahcing/TeachingPrefab_Map\n66,1,\n", true);
    const auto& steps = TeachingStaticData::GetStaticDataList(66);
    ASSERT_TRUE(Begin(66));
    ASSERT_TRUE(StepUntilReal([&] { return Overlay().PrefabInstance.Get() != nullptr; }, 10));
    EXPECT_TRUE(Overlay().PrefabInstance->IsChildOf(&Overlay().gameObject()));
    Overlay().OnNext();
    EXPECT_EQ(Overlay().NowTeachingStaticData(), steps.at(1));
    // One frame lets the removal take effect before the reference is read.
    Step();
    EXPECT_EQ(Overlay().PrefabInstance.Get(), nullptr) << "gone with its step";
    // Searches by name as well, which would find an object that stayed in the overlay after the
    // reference was cleared.
    EXPECT_EQ(Overlay().gameObject().FindChild("TeachingPrefab_Map(Clone)"), nullptr);
    Overlay().StopAndSave("case over");

    // Advanced before the object arrives: it is not shown.
    SetDone({});
    ASSERT_TRUE(Begin(66));
    Overlay().OnNext();
    // Ten frames give the late object time to arrive. It must then be dropped, because its step is
    // no longer current.
    Step(10);
    EXPECT_EQ(Overlay().PrefabInstance.Get(), nullptr);
    EXPECT_EQ(Overlay().gameObject().FindChild("TeachingPrefab_Map(Clone)"), nullptr);
    Overlay().StopAndSave("case over");
}

// The overlay is hidden from outside, without a pause. The periodic check must show it again
// within 31 frames and keep the step and its focus, not start the tutorial anew.
TEST_F(TeachingOverlayPartsTest, AnOverlayHiddenWhileATutorialRunsIsShownByTheNextCheck) {
    eng::ui::Button* button = MakeTarget(true);
    ASSERT_TRUE(Begin(50));
    Overlay().gameObject().SetActive(false);
    Step(31);
    EXPECT_TRUE(Overlay().gameObject().activeSelf());
    EXPECT_FALSE(Control().IsPause());
    EXPECT_EQ(Overlay().GetFocus(), &button->gameObject()) << "the step itself goes on";
    Overlay().StopAndSave("case over");
    engine->DestroyImmediate(&button->gameObject());
}

// The scene's skip control sits inside the overlay, so in the newbie scene the overlay has to stay
// active after the tutorial ends, with the parts in HideInS_1 turned off. In another scene the
// whole overlay is hidden.
TEST_F(TeachingOverlayPartsTest, InTheNewbieSceneOnlyTheSceneSkipStaysAfterATutorial) {
    Game::StageControl* stage = Game::StageControl::Instance();
    ASSERT_NE(stage, nullptr);
    // The level info belongs to the shared stage control, so it is kept and put back after both
    // rounds.
    const auto before = stage->CurrentLevelInfo;
    for (const bool newbie : {false, true}) {
        auto level = std::make_shared<Game::LoadLevelInfo>();
        level->SceneStaticID = newbie ? "1" : "2"; // stage 1 of the demo tables is the newbie scene
        stage->CurrentLevelInfo = level;
        // Makes sure that the changed level info really switches the scene kind before anything is
        // concluded from it.
        ASSERT_EQ(stage->IsFristScene(), newbie);
        SetDone({});
        Control().ResetNowTeachingID();
        ASSERT_TRUE(Begin(55)) << newbie;
        Game::TeachingUIPanel& overlay = Overlay();
        ASSERT_TRUE(overlay.SkipInS_1);
        EXPECT_EQ(overlay.SkipInS_1->gameObject().activeSelf(), newbie);
        ASSERT_FALSE(overlay.HideInS_1.empty());
        overlay.OnNext();
        EXPECT_EQ(Control().NowTeachingID(), 0);
        EXPECT_EQ(overlay.gameObject().activeSelf(), newbie) << newbie;
        if (newbie) {
            EXPECT_TRUE(overlay.SkipInS_1->gameObject().activeInHierarchy());
            for (const auto& part : overlay.HideInS_1)
                EXPECT_FALSE(Shown(part)) << part->name();
        }
    }
    stage->CurrentLevelInfo = before;
}

// Checks the real table against the real lobby, so that renaming a lobby element without changing
// the table fails here. The path is printed for each step that has no visible element.
TEST_F(TeachingOverlayPartsTest, TheShippedTutorialsPointAtElementsOfTheLobby) {
    std::ifstream file(gc_test::SourceDir() / "resources/StaticData/Teaching.txt");
    std::stringstream text;
    text << file.rdbuf();
    TeachingStaticData::InitStaticData(text.str(), true);
    std::set<TeachingStaticData::eType> kinds;
    int focused = 0;
    for (int id : TeachingStaticData::GetIDs())
        for (const auto& step : TeachingStaticData::GetStaticDataList(id)) {
            kinds.insert(step->ShowType);
            // Steps without a focus have nothing to look up, but their kind has already been
            // counted.
            if (step->Focus.empty()) continue;
            ++focused;
            eng::GameObject* element = engine->FindObject(step->Focus);
            EXPECT_TRUE(element && element->activeInHierarchy()) << step->Focus;
        }
    // Guards against an empty or cut table, with which the loop above would pass without checking
    // anything.
    EXPECT_EQ(kinds.size(), 4u) << "every kind of step";
    EXPECT_GE(focused, 1);
    EXPECT_FALSE(TeachingStaticData::ContinueOnLobbyList().empty());
    EXPECT_FALSE(TeachingStaticData::GetStaticDataList_IsBattle().empty());
}

} // namespace
