/*
 * Opens the stage hub and the item-source panel on a client screen and checks what they show and
 * which panels their buttons open. The scene, chapter and activity tables are short texts typed in
 * below; Ready loads them and then builds the running schedule from the activity rows, so it must
 * succeed before a panel is opened or a localized text is compared. The hub cases record a stage
 * pass or expire an activity first, open the hub, and then press its two entries in turn. The
 * item-source tests add item and drop tables and read the panel's rows back as short strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "engine/core/GameObject.h"
#include "guilds/data/PlayerPVETotalPoint.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/StageScreenTest.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/hub/AllStageUIControl.h"
#include "progression/ui/hub/GetSourceItem.h"
#include "progression/ui/hub/GetSourceUI.h"
#include "support/client/ActivitySchedule.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::AllStageUIControl;
using Game::GetSourceUI;

// P1 opens the activities. Stages 11, 12 and 21 drop the item 7001 (12 through a second drop id); 13 drops
// something else.
constexpr const char* kHubScenes = "ID,ClassID,Name,SceneType,DropID\n"
                                   "P1,1,UI_Scene_Name_P1,1,\n11,1,S11,1,D_A\n12,1,S12,1,D_B\n13,1,S13,1,D_C\n"
                                   "21,2,S21,1,D_A\n";
// ClassID ties a stage to its chapter: stage 12 carries 1 and so belongs to chapter 1, while 21
// belongs to chapter 2.
constexpr const char* kHubChapters = "ClassID,AreaID,TitleKey,SubTitleKey,Bg,StoryBg,VersionControls\n"
                                     "1,,T1,U1,B1,,\n2,,T2,U2,B2,,\n";
// Shared by the tests, which append only rows. A row needs ten fields in this order, empty ones
// included: in "D20,N,20,Element,3,,,0,," Weeks, PreScene, StageEntrance and StoreEndTime are
// empty.
constexpr const char* kHubActivityHeader =
    "ID,Name,Group,Type,Count,Weeks,PreScene,CanPVE,StageEntrance,StoreEndTime\n";

// The hub and the item-source panel over the stages above and the activity rows of the test.
class StageHubTest : public gc_test::StageScreenTest {
protected:
    // Gives false when the account could not be made ready, so callers wrap it in ASSERT_TRUE.
    // With no argument the activity table holds its header alone and the schedule ends up without
    // groups.
    bool Ready(const std::string& activityRows = "") {
        if (!ReadyAccount()) return false;
        Game::SceneStaticData::InitStaticData(kHubScenes, true);
        Game::SceneClassStaticData::InitStaticData(kHubChapters, true);
        // Must be loaded before the loop below, which reads the rows back from the table to make
        // the groups.
        Game::ActivityStaticData::InitStaticData(kHubActivityHeader + activityRows, true);
        // The server schedules every row in a group of its own, running now.
        std::vector<std::shared_ptr<Game::ActivityGroupSetting>> groups;
        // One group is made per row, not per distinct group number, so rows passed to Ready should
        // have different Group values. D20 of group 20 gives a group "20" that holds just D20.
        for (const auto& row : Game::ActivityStaticData::StaticDataList())
            groups.push_back(gc_test::RunningGroup(row->Group, {row->ID}));
        gc_test::HoldSchedule(Schedule(), std::move(groups));
        return true;
    }
    // Returns the manager's own container by reference, so a changed end time is seen by whatever
    // asks that container next.
    Game::ActivityGroupSettingContainer& Schedule() { return Manager().ActivityManager->ActivityGroupSettingContainer; }
    // The panel arrives through a callback, possibly some steps after the call, so the screen is
    // stepped until it is there. The result is null if it never shows, and callers assert on it
    // before use.
    AllStageUIControl* OpenHub() {
        AllStageUIControl* hub = nullptr;
        AllStageUIControl::ShowPanel([&](AllStageUIControl* shown) { hub = shown; });
        StepUntil([&] { return hub != nullptr; }, 100);
        return hub;
    }
    // A reference that is not set counts as hidden, which keeps the expectations from
    // dereferencing null.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    // Reads the name of P1 from the scene table, so it can be called only after Ready. P1 is the
    // PreScene of the rows in the cases that expect this text.
    static std::string SceneLimit() {
        return Game::LocalizationText::GetFormat("UI_Activity_SceneLimit",
                                                 Game::SceneStaticData::GetStaticData("P1")->SceneName());
    }
    static std::string Canplay() { return Game::LocalizationText::Get("UI_Activity_Canplay"); }
};

// ---- the schedule ----

TEST_F(StageHubTest, TheScheduleSortsEverydayActivitiesByGroupAndFindsTheRunningLimitedOne) {
    // The rows differ in one point at a time: SHUT has a Weeks value, NET and GB have their own
    // Type with CanPVE set, and L1 sits in group 10, which the schedule treats as the limited-time
    // one.
    ASSERT_TRUE(Ready("D20,N,20,Element,3,,,0,,\n"
                      "D8,N,8,Element,3,,,0,,\n"
                      "SHUT,N,1,Element,3,7,,0,,\n"
                      "NET,N,2,NetPVE,3,,,1,,\n"
                      "GB,N,3,Gboss,3,,,1,,\n"
                      "L1,N,10,Element,3,,,0,,\n"));
    const auto& schedule = Schedule();
    // Reduces rows to their IDs, so that one comparison covers both the content and the order of a
    // list.
    auto ids = [](const std::vector<std::shared_ptr<Game::ActivityStaticData>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row->ID);
        return out;
    };
    // Groups sort as text ("20" before "8"); the closed weekday, the networked boss and the guild boss stay out.
    EXPECT_EQ(ids(schedule.GetAllEverydayActivitys(false)), (std::vector<std::string>{"D20", "D8"}));
    EXPECT_EQ(ids(schedule.GetAllEverydayActivitys(true)), (std::vector<std::string>{"D20", "D8"}));
    ASSERT_NE(schedule.GetLimitedTimeActivity(), nullptr);
    EXPECT_EQ(schedule.GetLimitedTimeActivity()->ID, "L1");

    // The groups of L1 and D8 have ended: the limited-time group keeps its entry, but outside its window it is no
    // running limited-time activity; D8's group yields nothing.
    for (const auto& group : Schedule().Settings)
        if (group->GroupID == "10" || group->GroupID == "8")
            group->EndTime = Game::TimeHelper::NowTime().AddSeconds(-60);
    EXPECT_EQ(schedule.GetLimitedTimeActivity(), nullptr);
    EXPECT_TRUE(schedule.CheckActivity(Game::ActivityStaticData::GetStaticData("L1")));
    // Group 20 was not touched and still runs, so D20 alone remains.
    EXPECT_EQ(ids(schedule.GetAllEverydayActivitys(false)), (std::vector<std::string>{"D20"}));
}

// ---- the hub ----

struct HubCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and free of spaces
    // and punctuation.
    const char* name;
    std::string activities; // rows after the header
    bool passed;            // P1 passed
    bool everydayLock;
    std::string everydayText; // "limit", "canplay" or "" (left as it was)
    bool everydayOpens;
    bool activityLock;
    std::string lockText; // "limit" or "canplay"
    bool named;           // the limited-time entry shows the activity's name (else an empty name)
    bool activityOpens;
    // Stands last with a default, so rows that do not need it can leave it out. Setting it
    // requires a row L1 among the activities, because the test changes that row directly.
    bool timedOut = false; // the limited-time activity's store end has passed
};

// The fixture is already a GoogleTest test class, so just the parameter interface is added.
class StageHubCaseTest : public StageHubTest, public ::testing::WithParamInterface<HubCase> {};

TEST_P(StageHubCaseTest, TheEntriesFollowTheScheduleAndThePrerequisiteStage) {
    const HubCase& c = GetParam();
    ASSERT_TRUE(Ready(c.activities));
    // One star is enough for P1 to count as passed. The record, like the store end below, is set
    // before the hub opens, so that the entries are first drawn from the finished state.
    if (c.passed) Record("P1", "100");
    if (c.timedOut)
        Game::ActivityStaticData::GetStaticData("L1")->StoreEndTime =
            Game::TimeHelper::NowTime().AddSeconds(-3600).ToString("yyyy/MM/dd HH:mm:ss");
    AllStageUIControl* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    auto expectText = [](const std::string& kind) {
        return kind == "limit" ? SceneLimit() : kind == "canplay" ? Canplay() : std::string();
    };
    EXPECT_EQ(Shown(hub->EverydayLock), c.everydayLock);
    // The rows with an empty kind are those whose everyday lock is hidden, so its text is not
    // compared there.
    if (!c.everydayText.empty()) {
        EXPECT_EQ(hub->EverydayLockText->text, expectText(c.everydayText));
    }
    EXPECT_EQ(Shown(hub->ActivityLock), c.activityLock);
    // The lock text matters only while the lock is visible, so a row that expects the lock must
    // also name its text.
    if (c.activityLock) {
        EXPECT_EQ(hub->LockText->text, expectText(c.lockText));
    }
    // Checked in all cases, even behind a lock: a missed prerequisite still shows the name, while
    // a missing or timed-out activity leaves it empty. G1 uses the same name key as L1, so one
    // expected text serves both.
    EXPECT_EQ(hub->ActivityName->text,
              c.named ? Game::LocalizationText::Get("UI_Activity_Name_LIMIT_1") : std::string());

    ASSERT_TRUE(Screen().Press(*hub->EveryDayButton));
    // The steps are needed for the negative cases too: without them a panel that is still on its
    // way would pass for one that does not open.
    Step(5);
    auto* everyday = engine->FindObjectOfType<Game::ActivityPanel>();
    EXPECT_EQ(everyday != nullptr, c.everydayOpens);
    if (everyday) {
        EXPECT_FALSE(everyday->IsNetActivity);
    }

    ASSERT_TRUE(Screen().Press(*hub->ActivityButton));
    Step(5);
    auto* page = engine->FindObjectOfType<Game::LimitedTimeActivityPanel>();
    EXPECT_EQ(page != nullptr, c.activityOpens);
    if (page) {
        // The page must show the very activity the hub picked, not merely one that looks like it.
        EXPECT_EQ(page->NowActivity, hub->NowLimitedTimeActivity);
    }
}

// Both rows end in a line break, so they can be joined or used alone, and both name P1 as
// PreScene, so a single recorded stage opens both entries.
const std::string kHubEveryday = "D1,UI_Activity_Name_DAY_1,8,Element,3,,P1,0,UI/Activity/Entrance_Day_1,\n";
const std::string kHubLimited = "L1,UI_Activity_Name_LIMIT_1,10,Element,3,,P1,0,UI/Activity/Entrance_Limit_1,\n";

// The values follow the fields of HubCase. In the first row P1 is not passed: both locks show the
// "limit" text, the name is still shown, and neither button opens a panel. In the last row G1 is
// unlocked and named, but its page stays shut because the test sets no total points.
INSTANTIATE_TEST_SUITE_P(
    Hub, StageHubCaseTest,
    ::testing::Values(
        HubCase{"PrerequisiteNotPassedLocksBoth", kHubEveryday + kHubLimited, false, true, "limit", false, true,
                "limit", true, false},
        HubCase{"PrerequisitePassedOpensBoth", kHubEveryday + kHubLimited, true, false, "", true, false, "", true,
                true},
        // Mended: without a current everyday activity the entry shows the nothing-to-play lock and does nothing.
        HubCase{"NoEverydayActivityLocksItsEntry", kHubLimited, true, true, "canplay", false, false, "", true, true},
        HubCase{"NoLimitedActivityShowsCanplay", kHubEveryday, true, false, "", true, true, "canplay", false, false},
        // Past its store end the entry reads as closed, yet its button still opens the page.
        HubCase{"ATimedOutActivityStillOpens", kHubEveryday + kHubLimited, true, false, "", true, true, "canplay",
                false, true, true},
        HubCase{"AGuildBossWaitsForThePoints", kHubEveryday + "G1,UI_Activity_Name_LIMIT_1,10,Gboss,3,,P1,1,E,\n", true,
                false, "", true, false, "", true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StageHubTest, AGuildBossPageOpensOnceThePointsAreKnownAndEachShowingRecordsAReopenEntry) {
    // G1 has no PreScene here, so its entry needs no recorded stage.
    ASSERT_TRUE(Ready(kHubEveryday + "G1,UI_Activity_Name_LIMIT_1,10,Gboss,3,,,1,UI/Activity/Entrance_G,\n"));
    // An empty object is enough: the page waits for the points to be there, not for a certain
    // score.
    Manager().ActivityManager->PlayerPVETotalPoint = std::make_shared<Game::PlayerPVETotalPoint>();
    AllStageUIControl* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // The count rises by one with each panel shown: 1 for the hub, 2 with the limited-time page, 3
    // with the adventure list.
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1u);
    // The picture may be set some steps after the hub is shown. The wait is not asserted; the
    // comparison below then reports the sprite actually found.
    StepUntil([&] { return hub->ActivityImage->sprite == "UI/Activity/Entrance_G"; }, 50);
    EXPECT_EQ(hub->ActivityImage->sprite, "UI/Activity/Entrance_G");
    hub->OnActivityPanel();
    EXPECT_NE(OpenedPanel<Game::LimitedTimeActivityPanel>(), nullptr);
    // The limited-time page records its own reopening on the same activity.
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 2u);

    hub->OnAdventurePanel();
    EXPECT_NE(OpenedPanel<Game::AdventureListUIControl>(), nullptr);
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 3u);
}

// ---- item sources ----

class GetSourceTest : public StageHubTest {
protected:
    bool ReadyWithDrops() {
        if (!Ready()) return false;
        Game::ItemStaticData::InitStaticData("ID,TYPE,Color\n7001,7,1\n7002,7,1\n", true);
        // D_B has two rows under one ID, 7002 before 7001. Stage 12 is therefore found for 7001
        // only if the whole set is searched, not just its first row.
        Game::DropMainStaticData::InitStaticData("ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                                 "D_A,Item,7001,1,1,1,1\nD_B,Item,7002,1,1,1,1\n"
                                                 "D_B,Item,7001,1,1,1,1\nD_C,Item,7002,1,1,1,1\n",
                                                 true);
        return true;
    }
    // The item is set inside the callback, before the pointer is handed over, so a non-null result
    // already shows that item. The ID must be in the item table.
    GetSourceUI* Open(const std::string& itemId) {
        GetSourceUI* panel = nullptr;
        GetSourceUI::Open(Game::PanelCanvas::Main, [&](GetSourceUI& shown) {
            shown.SetData(Game::ItemStaticData::GetStaticData(itemId));
            panel = &shown;
        });
        StepUntil([&] { return panel != nullptr; }, 100);
        return panel;
    }
    // Writes each row as object name, stage name and stars, with "*" for an active star and "."
    // for one that is hidden or not set. A stage 21 held with "110" ends in ":**.".
    static std::vector<std::string> Rows(const GetSourceUI& panel) {
        std::vector<std::string> rows;
        for (const auto& row : panel._Items) {
            std::string stars;
            for (const auto& star : row->Stars)
                stars += star && star->activeSelf() ? "*" : ".";
            rows.push_back(row->gameObject().name() + ":" + row->SceneName->text + ":" + stars);
        }
        return rows;
    }
};

TEST_F(GetSourceTest, TheRowsFollowTheSceneTableAndAStageNotOpenShowsNoStars) {
    ASSERT_TRUE(ReadyWithDrops());
    // Recorded in the reverse of the table order, so the expected 11, 12, 21 cannot come from the
    // order of the records.
    Record("21", "110");
    Record("11", "111");
    GetSourceUI* panel = Open("7001");
    ASSERT_NE(panel, nullptr);
    const auto name = [](const char* id) { return Game::SceneStaticData::GetStaticData(id)->SceneName(); };
    const std::vector<std::string> expected = {"11:" + name("11") + ":***", "12:" + name("12") + ":...",
                                               "21:" + name("21") + ":**."};
    EXPECT_EQ(Rows(*panel), expected);
    EXPECT_EQ(panel->ItemAnchor->Children().size(), 3u);
    // Stage 12 has no record in the account, yet its row carries scene data with three zeros.
    ASSERT_NE(panel->_Items[1]->_SceneData, nullptr);
    EXPECT_EQ(panel->_Items[1]->_SceneData->StarString, "000");

    // Every SetData rebuilds the rows; an item no stage drops leaves the panel empty.
    panel->SetData(Game::ItemStaticData::GetStaticData("7001"));
    // Counting the children as well as the list shows that the earlier rows have left the anchor:
    // three remain, not six.
    Step(2);
    EXPECT_EQ(Rows(*panel), expected);
    EXPECT_EQ(panel->ItemAnchor->Children().size(), 3u);
    // 7003 is a known item that no drop row refers to, so the empty panel comes from the drops and
    // not from a missing item.
    Game::ItemStaticData::InitStaticData("ID,TYPE,Color\n7001,7,1\n7002,7,1\n7003,7,1\n", true);
    panel->SetData(Game::ItemStaticData::GetStaticData("7003"));
    Step(2);
    EXPECT_TRUE(panel->_Items.empty());
    EXPECT_TRUE(panel->ItemAnchor->Children().empty());
}

TEST_F(GetSourceTest, TheGoButtonOfAStageNotOpenOpensTheChapterPanelOnIt) {
    ASSERT_TRUE(ReadyWithDrops());
    Record("11", "111");
    GetSourceUI* panel = Open("7001");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->_Items.size(), 3u);
    // Row 1 is stage 12, which is not recorded; the size is asserted first because the index
    // relies on it.
    ASSERT_TRUE(Screen().Press(*panel->_Items[1]->GoButton));
    auto* list = OpenedPanel<Game::AdventureSubListUIControl>();
    ASSERT_NE(list, nullptr);
    // The selection can settle after the panel opens and may be null until then, hence the check
    // inside the condition.
    ASSERT_TRUE(StepUntil([&] { return list->SelectStaticData && list->SelectStaticData->ID == "12"; }, 100));
    EXPECT_EQ(list->SelectClassID, "1");
    EXPECT_NE(engine->FindObjectOfType<Game::AdventureListUIControl>(true), nullptr);
}

} // namespace
