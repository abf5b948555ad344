#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "activities/BusinessActivityManager.h"
#include "character/RoleData.h"
#include "core/BaseBitData.h"
#include "core/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "items/ItemData.h"
#include "progression/SceneData.h"
#include "quests/TeachingControl.h"
#include "quests/TeachingData.h"
#include "quests/TeachingManager.h"
#include "quests/TeachingStaticData.h"
#include "quests/TeachingUIPanel.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::TeachingStaticData;

// The whole client logged in to the known account (the lobby entered where an overlay must show); the account's
// progress, roles, scenes and items are set by each case, so the checks run against the client's copy alone.
class TeachingControlTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        Game::BusinessActivityManager::FirstFailGameRecord = false;
    }
    void TearDown() override { Game::BusinessActivityManager::FirstFailGameRecord = false; }
    static Game::TeachingControl& Control() { return *Game::GameControl::Existing()->TeachingControl(); }
    static Game::AccountData& Data() { return *Account().AccountData; }
    static void SetDone(const std::vector<int>& done) {
        Game::BaseBitData bits;
        for (int id : done)
            bits.SetIndex(id);
        Data().TeachingData->Progress = bits.BitString();
    }
    static void Own(const std::vector<std::string>& roles, const std::vector<std::string>& items,
                    const std::vector<std::string>& passedScenes) {
        Data().RoleMap.clear();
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

struct CheckCase {
    const char* column; // the one condition column of tutorial 20's first row
    const char* value;
    bool firstFailClaimed;
    bool expected;
};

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

TEST_F(TeachingControlTest, ActiveCheckFailsForUnknownCompleteOrBlockedTutorials) {
    TeachingStaticData::InitStaticData("ID\n20\n21\n", true);
    SetDone({21});
    EXPECT_FALSE(Control().ActiveCheck(22)) << "no rows";
    EXPECT_FALSE(Control().ActiveCheck(21)) << "already complete";
    EXPECT_TRUE(Control().ActiveCheck(20));
    Control().SetNowTeachingID(5);
    EXPECT_FALSE(Control().ActiveCheck(20)) << "a running tutorial blocks";
    Control().ResetNowTeachingID();
    EXPECT_TRUE(Control().ActiveCheck(20));
}

TEST_F(TeachingControlTest, ADisablingCompleteTutorialSavesThisOneAndFails) {
    TeachingStaticData::InitStaticData("ID,Condition_TeachID_Disable\n20,7\n", true);
    SetDone({});
    EXPECT_TRUE(Control().ActiveCheck(20)) << "7 not complete yet";
    SetDone({7});
    EXPECT_FALSE(Control().ActiveCheck(20));
    EXPECT_TRUE(Complete(20)) << "saved as complete at once";
    EXPECT_TRUE(StepUntilReal([&] { return !Received("TeachingHandler.SaveTeaching").empty(); }, 10));
    EXPECT_EQ(Received("TeachingHandler.SaveTeaching").back()["TeachID"], 20);
}

TEST_F(TeachingControlTest, OfTwoLobbyTutorialsTheFirstStartsAndItsEndChainsTheFollowUp) {
    ASSERT_TRUE(EnterLobby());
    TeachingStaticData::InitStaticData("ID,ContinueTeachID,TriggerType\n31,0,1\n31,12,0\n32,0,1\n12,0,0\n", true);
    Control().ResetNowTeachingID();
    SetDone({});
    for (int id : TeachingStaticData::ContinueOnLobbyList())
        Control().StartTeach(id);
    EXPECT_EQ(Control().NowTeachingID(), 31);
    const auto first = TeachingStaticData::GetStaticDataList(31).front();
    ASSERT_TRUE(StepUntilReal(
        [&] { return Control().TeachingUIPanel && Control().TeachingUIPanel->NowTeachingStaticData() == first; }, 10))
        << "the overlay shows the first step";
    Game::TeachingUIPanel* panel = Control().TeachingUIPanel.Get();
    Game::ConnectionUI* connecting = Game::ConnectionUI::Instance();
    ASSERT_NE(connecting, nullptr);
    EXPECT_EQ(std::count(connecting->FlagList.begin(), connecting->FlagList.end(), "Teaching"), 0)
        << "the flag is released once the overlay is there";
    ASSERT_TRUE(panel->onFinish);

    panel->onFinish(TeachingStaticData::GetStaticDataList(31).back());
    EXPECT_EQ(Control().NowTeachingID(), 12) << "the follow-up starts at once";
    panel->onFinish(TeachingStaticData::GetStaticDataList(12).back());
    EXPECT_EQ(Control().NowTeachingID(), 0);
    Control().OnFinish(nullptr);
    EXPECT_EQ(Control().NowTeachingID(), 0);
}

TEST_F(TeachingControlTest, AnOverlayThatCannotOpenLeavesNoTutorialRunning) {
    TeachingStaticData::InitStaticData("ID\n20\n21\n", true);
    SetDone({});
    // No canvas to open the overlay on.
    for (auto* canvas : {Game::CanvasControl::TopCanva(), Game::CanvasControl::Instance()})
        if (canvas) eng::Destroy(&canvas->gameObject());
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
    void SetUp() override {
        TeachingControlTest::SetUp();
        ASSERT_TRUE(EnterLobby());
        Control().ResetNowTeachingID();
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
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        TeachingControlTest::TearDown();
    }
    // Starts the tutorial and waits until the overlay shows its step `index` (0 first).
    Game::TeachingUIPanel* Start(int id) {
        Control().StartTeach(id);
        return Showing(id, 0);
    }
    Game::TeachingUIPanel* Showing(int id, std::size_t index) {
        const auto step = TeachingStaticData::GetStaticDataList(id).at(index);
        const bool shown = StepUntilReal(
            [&] {
                Game::TeachingUIPanel* panel = Control().TeachingUIPanel.Get();
                return panel && panel->gameObject().activeInHierarchy() && panel->NowTeachingStaticData() == step;
            },
            10);
        return shown ? Control().TeachingUIPanel.Get() : nullptr;
    }
};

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

TEST_F(TeachingOverlayTest, AStartSaveHoldsAndTheFollowUpShowsWhole) {
    Game::TeachingUIPanel* panel = Start(43);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Complete(43)) << "saved as the first step starts";
    panel->OnNext();
    panel->OnNext();
    EXPECT_EQ(Control().NowTeachingID(), 44);
    ASSERT_NE(Showing(44, 0), nullptr) << "the follow-up's first step, on a shown overlay";
    StepFor(1);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << "still shown";
}

} // namespace
