/*
 * Opens the activity pages on a local account and checks what they show and where their buttons
 * lead. A test fills the activity and stage tables, sets up the account's records, level or fight
 * value, then opens a page and reads its widgets, since the pages are built from that state. The
 * list of activities leads on to the stage page or to a mode's own page, and the reminder dots
 * judge the same rows without any page. Parameterized suites cover rules that differ only by a row
 * or a flag. The element dungeon tests also fix the game clock, because their stages depend on the
 * weekday.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/PageOpening.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/ElementActivityPanel.h"
#include "activities/ui/ElementActivitySceneUI.h"
#include "activities/ui/widgets/ActivityRemindUI.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/WorldBossManager.h"
#include "challenges/ui/AbyssPanel.h"
#include "challenges/ui/ExpeditionPanel.h"
#include "challenges/ui/PVP1V1Panel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "challenges/ui/WorldBossPanel.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObjects.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/data/GuildBossInfo.h"
#include "progression/StageControl.h"
#include "progression/StageScreenTest.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/towers/UnlimitedTowerPanel.h"
#include "rooms/RoomIPTester.h"
#include "support/client/ActivitySchedule.h"

namespace {

using Game::ActivityPanel;
using Game::ActivityRemindUI;
using Game::ActivityStaticData;
using Game::ActivityUIControl;
using Game::DayActivityPanel;
using Game::DayActivitySceneUI;

// Rows in the tests are positional and follow these two headers, so a new column has to be added
// to every row string below or placed at the end.
constexpr const char* kPagesActivityHeader = "ID,Name,Group,Type,Count,Weeks,PreScene,CanPVE,OpenTime,IsAutoStoreUI\n";
constexpr const char* kPagesSceneHeader = "ID,Name,SceneType,MinLevel,Activity,DefaultOpen,MinFightValue,DropID\n";

// Tests the whole parent chain: an object that is active itself but sits under a hidden parent
// counts as not shown. A null reference counts as not shown too, so an EXPECT_FALSE on it also
// passes when the widget is missing.
bool PageShown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}
// The same test for a component, made on the object that carries it.
template <class T> bool PageShownOf(const eng::Ref<T>& component) {
    return component && component->gameObject().activeInHierarchy();
}

// The activity pages on a local account at level 1 (no server), over the activity and stage rows of each test,
// every activity row scheduled now in a group of its own.
class ActivityPagesTest : public gc_test::StageScreenTest {
protected:
    void SetUp() override { ASSERT_TRUE(ReadyAccount()); }
    // The flag is static and outlives the test, so it goes back to true here. Otherwise a case
    // without a boss would change the tests that run after it.
    void TearDown() override { Game::WorldBossManager::HasWorldBossNow = true; }

    // Replaces both tables and then the schedule, which is built from the rows just loaded. Call
    // it before opening a page. A second call in one test drops the earlier rows, as the region
    // test does on purpose.
    void Tables(const std::string& activityRows, const std::string& sceneRows = "") {
        ActivityStaticData::InitStaticData(kPagesActivityHeader + activityRows, true);
        Game::SceneStaticData::InitStaticData(kPagesSceneHeader + sceneRows, true);
        std::vector<std::shared_ptr<Game::ActivityGroupSetting>> groups;
        for (const auto& row : ActivityStaticData::StaticDataList())
            groups.push_back(gc_test::RunningGroup(row->Group, {row->ID}));
        gc_test::HoldSchedule(Manager().ActivityManager->ActivityGroupSettingContainer, std::move(groups));
    }
    ActivityPanel* OpenList(bool isNet) {
        return gc_test::OpenPage<ActivityPanel>(
            *engine, [isNet](std::function<void(ActivityPanel*)> done) { ActivityPanel::ShowPanel(isNet, done); });
    }
    DayActivityPanel* OpenStages(const std::string& activityId) {
        return gc_test::OpenPage<DayActivityPanel>(*engine, [activityId](std::function<void(DayActivityPanel*)> done) {
            DayActivityPanel::ShowPanel(ActivityStaticData::GetStaticData(activityId), done);
        });
    }
    // The list's entries on show, in list order.
    static std::vector<ActivityUIControl*> Entries(ActivityPanel& list) {
        std::vector<ActivityUIControl*> out;
        // Cells that are switched off or carry no entry component are passed over, so the result
        // can be shorter than ObjectList.
        for (const auto& cell : list.CenterScrollRect->ObjectList)
            if (cell && cell->gameObject().activeSelf())
                if (auto* entry = cell->gameObject().GetComponent<ActivityUIControl>()) out.push_back(entry);
        return out;
    }
    // Builds rows E0, E1 and so on, with the groups 20, 21 and so on, so that no two rows share a
    // group. For k = 1 the row is "E1,N,21,Element,3,,,0,,0".
    static std::string Rows(int count) {
        std::string rows;
        for (int k = 0; k < count; ++k)
            rows += "E" + std::to_string(k) + ",N,2" + std::to_string(k) + ",Element,3,,,0,,0\n";
        return rows;
    }
    // A dot watching one row, made on the canvas.
    ActivityRemindUI* Dot(const std::string& id) {
        eng::GameObject* object = eng::ui::CreateUIObject("Dot", canvasObject);
        eng::GameObject* image = eng::ui::CreateUIObject("Image", object);
        auto* dot = object->AddComponent<ActivityRemindUI>();
        // The image and the watched row are set before the frame step below, so the dot already
        // has both when that frame runs.
        dot->Remind = eng::Ref<eng::ui::Image>(image->AddComponent<eng::ui::Image>());
        dot->CheckActivitys = {id};
        Step(1);
        return dot;
    }
};

// ---- the daily list ----

struct StartCase {
    // The centred value is a zero-based index into EveryDayActivitys: {4, 1} expects the second of
    // four entries and {6, 2} the third of six.
    int entries;
    int centred;
};

class ActivityListStartTest : public ActivityPagesTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ActivityListStartTest, TheListCentresTheSecondEntryBelowFiveAndTheThirdFromFive) {
    Tables(Rows(GetParam().entries));
    ActivityPanel* list = OpenList(false);
    ASSERT_NE(list, nullptr);
    // The size is required first because the expected index reads straight into this list on the
    // next line.
    ASSERT_EQ(list->EveryDayActivitys.size(), static_cast<std::size_t>(GetParam().entries));
    const auto centred = list->EveryDayActivitys[static_cast<std::size_t>(GetParam().centred)];
    int selected = 0;
    for (ActivityUIControl* entry : Entries(*list)) {
        const bool isCentred = entry->GetActivityStaticData() == centred;
        EXPECT_EQ(PageShown(entry->Select), isCentred) << entry->GetActivityStaticData()->ID;
        EXPECT_EQ(PageShown(entry->Mask), !isCentred) << entry->GetActivityStaticData()->ID;
        selected += isCentred ? 1 : 0;
    }
    // The loop alone would also pass if the centred row had no entry on show. The count proves
    // that it was met, and met once.
    EXPECT_EQ(selected, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, ActivityListStartTest, ::testing::Values(StartCase{4, 1}, StartCase{6, 2}));

TEST_F(ActivityPagesTest, TheLocalAndTheOnlineListAreTwoInstancesUnderTheirOwnKeys) {
    Tables(Rows(3));
    ActivityPanel* local = OpenList(false);
    ActivityPanel* online = OpenList(true);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(online, nullptr);
    EXPECT_NE(local, online);
    // Both variants live on one canvas and are told apart by their key alone; the online one adds
    // "_Net".
    EXPECT_EQ(mainCanvas->FindPanel("UI/Activity/ActivityPanel_Nor"), local);
    EXPECT_EQ(mainCanvas->FindPanel("UI/Activity/ActivityPanel_Nor_Net"), online);
    EXPECT_FALSE(local->IsNetActivity);
    EXPECT_TRUE(online->IsNetActivity);
    EXPECT_TRUE(PageShown(local->ActivityText));
    EXPECT_FALSE(PageShown(local->NetText));
    EXPECT_TRUE(PageShown(online->NetText));
    EXPECT_FALSE(PageShown(online->ActivityText));
    EXPECT_EQ(online->EveryDayActivitys, local->EveryDayActivitys);
    // Opening the local list again hands out the same instance.
    EXPECT_EQ(OpenList(false), local);
}

TEST(ActivityEntryTimeTest, TheCountdownReadsWholeHoursMinutesAndSecondsWithoutLeadingZeros) {
    EXPECT_EQ(ActivityUIControl::GetLastTime(eng::TimeSpan::FromHMS(5, 3, 7)), "5:3:7");
    // Hours run past a day instead of wrapping: 26 hours read as 26, not as 2.
    EXPECT_EQ(ActivityUIControl::GetLastTime(eng::TimeSpan::FromHMS(26, 0, 0)), "26:0:0");
    EXPECT_EQ(ActivityUIControl::GetLastTime(eng::TimeSpan::FromHMS(0, 0, 0)), "0:0:0");
}

TEST_F(ActivityPagesTest, AnEntryBehindAnUnpassedSceneIsLockedAndIgnoresTouchesButAnUnknownSceneDoesNotLock) {
    // The two rows differ only in PreScene. P1 is in the stage table but the account has no record
    // of it, so LOCKED stays shut; NOSCENE is in no table, so it can't hold FREE back. Each
    // activity has a stage of its own, which keeps an empty stage list from playing a part.
    Tables("LOCKED,N,21,Element,3,,P1,0,,0\nFREE,N,22,Element,3,,NOSCENE,0,,0\n",
           "P1,UI_Scene_Name_P1,1,1,,0,0,\nS1,S1,1,1,LOCKED,1,0,\nS2,S2,1,1,FREE,1,0,\n");
    ActivityPanel* list = OpenList(false);
    ASSERT_NE(list, nullptr);
    ActivityUIControl* locked = nullptr;
    ActivityUIControl* unlocked = nullptr;
    for (ActivityUIControl* entry : Entries(*list))
        (entry->GetActivityStaticData()->ID == "LOCKED" ? locked : unlocked) = entry;
    ASSERT_TRUE(locked && unlocked);
    EXPECT_TRUE(PageShown(locked->LockObject));
    EXPECT_FALSE(locked->LockTitle->text.empty());
    EXPECT_FALSE(PageShown(unlocked->LockObject));

    // The handler is called directly, so it's the entry itself that must refuse and not a button
    // that happens to be covered. The frames after it give a wrongly opened page time to appear.
    locked->OnEnterActivity();
    Step(5);
    EXPECT_EQ(mainCanvas->FindPanel(DayActivityPanel::Name), nullptr);
    unlocked->OnEnterActivity();
    Step(5);
    auto* stages = dynamic_cast<DayActivityPanel*>(mainCanvas->FindPanel(DayActivityPanel::Name));
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->NowActivity, unlocked->GetActivityStaticData());
}

// Each entry opens its own tower's page, also after the other tower's page was opened (and put away): the canvas
// holds one page of each variant, and the second is not the first handed out under the other name.
TEST_F(ActivityPagesTest, TheTowerEntriesOpenTheRegularAndTheEventTower) {
    Tables("UT,N,3,UnlimitedTower,-1,,,0,,0\nAUT,N,9,Activity UnlimitedTower,-1,,,0,,0\n");
    ActivityPanel* list = OpenList(false);
    ASSERT_NE(list, nullptr);
    // Gathers the distinct pages over both rounds. Four presses insert four times, and two members
    // must remain: more would mean a page was built again, fewer that one page served both towers.
    std::set<eng::Component*> pages;
    for (int round = 0; round < 2; ++round) {
        for (ActivityUIControl* entry : Entries(*list)) {
            const bool regular = entry->GetActivityStaticData()->ID == "UT";
            SCOPED_TRACE(entry->GetActivityStaticData()->ID + " in round " + std::to_string(round));
            ASSERT_TRUE(entry->EnterButton);
            // The list is switched on again before each press, since the page opened in the
            // previous turn may have left it hidden.
            list->gameObject().SetActive(true);
            ASSERT_TRUE(Screen().Press(*entry->EnterButton));
            const std::string name =
                regular ? Game::UnlimitedTowerPanel_Name::Name : Game::UnlimitedTowerPanel_Activity::Name;
            ASSERT_TRUE(StepUntil([&] { return mainCanvas->FindPanel(name) != nullptr; }, 100));
            eng::Component* page = mainCanvas->FindPanel(name);
            // Finding a page under the right key isn't enough, because the wrong variant could be
            // registered there. The type name shows which one was really made.
            EXPECT_EQ(page->TypeName(),
                      std::string_view(regular ? "UnlimitedTowerPanel_Name" : "UnlimitedTowerPanel_Activity"));
            EXPECT_TRUE(page->gameObject().activeInHierarchy());
            // This flag is static and shared by both variants, so it has to follow the page opened
            // last, also when that page already existed.
            EXPECT_EQ(Game::UnlimitedTowerPanel::NowSelectOldTower, regular);
            pages.insert(page);
            // Putting the page away makes the second round prove that a press shows an existing
            // page again.
            page->gameObject().SetActive(false);
        }
    }
    EXPECT_EQ(pages.size(), 2u) << "one page per tower, each opened again as itself";
    EXPECT_EQ(mainCanvas->FindPanel(DayActivityPanel::Name), nullptr);
}

// One row of the table below. The name becomes the test's suffix, the type goes into the activity
// row, and worldBoss sets the flag before the list opens.
struct ModeEntryCase {
    const char* name;
    const char* type;
    bool worldBoss;
    const char* page; // the page the entry opens, or null for none
};

class ActivityModeEntryTest : public ActivityPagesTest, public ::testing::WithParamInterface<ModeEntryCase> {};

TEST_P(ActivityModeEntryTest, AnEntryOpensItsModesOwnPageAndTheWorldBossOnlyWhileOneRuns) {
    const ModeEntryCase& c = GetParam();
    Tables(std::string("M,N,3,") + c.type + ",-1,,,0,,0\n");
    Game::WorldBossManager::HasWorldBossNow = c.worldBoss;
    ActivityPanel* list = OpenList(false);
    ASSERT_NE(list, nullptr);
    const auto entries = Entries(*list);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0]->EnterButton);
    ASSERT_TRUE(Screen().Press(*entries[0]->EnterButton));
    if (c.page) {
        // A page may take several frames to appear, so this waits for it with a limit of 100
        // steps.
        EXPECT_TRUE(StepUntil([&] { return mainCanvas->FindPanel(c.page) != nullptr; }, 100));
    } else {
        // There is no event to wait for when nothing should open, so a fixed number of frames
        // passes before the check.
        Step(10);
        EXPECT_EQ(mainCanvas->FindPanel(Game::WorldBossPanel::Name), nullptr);
    }
    // Unless the stage page is the expected one, it must stay closed, which catches a mode that
    // falls through to the default. The null test comes first because a string_view can't be made
    // from a null pointer, and the string_view compares the text, not the addresses.
    if (!c.page || std::string_view(c.page) != DayActivityPanel::Name) {
        EXPECT_EQ(mainCanvas->FindPanel(DayActivityPanel::Name), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ActivityModeEntryTest,
                         ::testing::Values(ModeEntryCase{"OneVsOne", "1V1PVP", true, Game::PVP1V1Panel::Name},
                                           ModeEntryCase{"KingFight", "NetPVP", true, Game::PVPKingPanel::Name},
                                           ModeEntryCase{"WorldBoss", "WBoss", true, Game::WorldBossPanel::Name},
                                           ModeEntryCase{"NoWorldBoss", "WBoss", false, nullptr},
                                           ModeEntryCase{"Expedition", "Expedition", true, Game::ExpeditionPanel::Name},
                                           ModeEntryCase{"Abyss", "Abyss", true, Game::AbyssPanel::Name},
                                           ModeEntryCase{"OtherMode", "Element", true, DayActivityPanel::Name}),
                         [](const auto& row) { return std::string(row.param.name); });

// The tester component on the client's object is the sign that the region test has begun, so the
// test first requires that it isn't there.
TEST_F(ActivityPagesTest, OnlyAnUnlockedOneVsOneEntryStartsTheRegionTest) {
    Tables("LOCKED,N,21,1V1PVP,-1,,P1,0,,0\nOTHER,N,22,Element,-1,,,0,,0\n", "P1,P1,1,1,,0,0,\n");
    auto* client = Game::GameControl::Existing();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->gameObject().GetComponent<Game::RoomIPTester>(), nullptr);
    ASSERT_NE(OpenList(false), nullptr);
    // The list holds a locked 1V1PVP entry and an open entry of another type. Neither the mode
    // alone nor an unlocked entry alone may start the test.
    EXPECT_EQ(client->gameObject().GetComponent<Game::RoomIPTester>(), nullptr);

    // A record of P1 unlocks the new row. The list is then opened as the online variant, a
    // separate instance, so it is built fresh from the new table and not from the entries made
    // above.
    Record("P1", "100");
    Tables("OPEN,N,21,1V1PVP,-1,,P1,0,,0\n", "P1,P1,1,1,,0,0,\n");
    ASSERT_NE(OpenList(true), nullptr);
    EXPECT_NE(client->gameObject().GetComponent<Game::RoomIPTester>(), nullptr);
    EXPECT_EQ(Game::RoomIPTester::GetRegion(), 1);
}

// ---- reminder dots ----

struct RemindCase {
    const char* name;
    const char* row;
    bool passScene;
    bool worldBoss;
    int playsUsed;
    bool enteredToday;
    bool reminds;
};

class ActivityRemindRuleTest : public ActivityPagesTest, public ::testing::WithParamInterface<RemindCase> {};

TEST_P(ActivityRemindRuleTest, TheDotFollowsSceneBossPlaysHoursAndTodaysEntry) {
    const RemindCase& c = GetParam();
    // Rows without daily plays are unlimited (-1; a cell of "0" reads as the default of 1). The closed-hour rows name
    // only an hour that is never now: 25 is no hour of the day.
    Tables(std::string(c.row) + "\n", "P1,P1,1,1,,0,0,\n");
    // The scene, the boss flag, the plays and today's entry are all in place before the rule is
    // asked once at the end.
    if (c.passScene) Record("P1", "100");
    Game::WorldBossManager::HasWorldBossNow = c.worldBoss;
    const auto row = ActivityStaticData::StaticDataList().front();
    if (c.playsUsed > 0) {
        auto record = std::make_shared<Game::ActivityData>();
        record->Activity = row->ID;
        record->Count = c.playsUsed;
        // Stamping the record with the present game time makes it stand for plays of today.
        record->Time = Game::TimeHelper::NowTime();
        Account().ActivityDatas.push_back(record);
    }
    if (c.enteredToday) Game::StageControl::SetEnterAcitivityToday(row->ID);
    // The rule is a static function of the row and the current state, so no dot or page is needed
    // here.
    EXPECT_EQ(ActivityRemindUI::CheckNeedRemind(*row), c.reminds);
}

// The cases work in pairs. With 3 daily plays, 2 used still reminds even though the activity was
// entered today, and 3 used does not. Without a daily limit, today's entry alone puts the dot out.
// The closed hour 25 silences an Element row but not an Expedition row.
INSTANTIATE_TEST_SUITE_P(
    Rows, ActivityRemindRuleTest,
    ::testing::Values(RemindCase{"Unpassed", "A,N,21,Element,-1,,P1,0,,0", false, true, 0, false, false},
                      RemindCase{"Passed", "A,N,21,Element,-1,,P1,0,,0", true, true, 0, false, true},
                      RemindCase{"NoBoss", "A,N,7,WBoss,1,,,1,,0", false, false, 0, false, false},
                      RemindCase{"Boss", "A,N,7,WBoss,1,,,1,,0", false, true, 0, false, true},
                      RemindCase{"PlaysLeft", "A,N,21,Element,3,,,0,,0", false, true, 2, true, true},
                      RemindCase{"NoPlaysLeft", "A,N,21,Element,3,,,0,,0", false, true, 3, false, false},
                      RemindCase{"ClosedHour", "A,N,21,Element,-1,,,0,25,0", false, true, 0, false, false},
                      RemindCase{"EnteredToday", "A,N,21,Element,-1,,,0,,0", false, true, 0, true, false},
                      RemindCase{"ExpeditionSkipsHours", "A,N,54,Expedition,-1,,,0,25,0", false, true, 0, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ActivityPagesTest, TheDotGoesOutAtTheNextMinutesCheckOnceTheActivityWasEntered) {
    Tables("A,N,21,Element,-1,,,0,,0\n");
    ActivityRemindUI* dot = Dot("A");
    Step(1);
    ASSERT_TRUE(dot->Remind);
    // The dot has to be lit before the entry is recorded, or its going out later would show
    // nothing.
    EXPECT_TRUE(dot->Remind->enabled());
    Game::StageControl::SetEnterAcitivityToday("A");
    // Frames of a third of a second (the longest frame the engine counts): 30 seconds, then 31 more.
    Step(90, 1.0f / 3.0f);
    EXPECT_TRUE(dot->Remind->enabled()) << "the dot waits for its minute";
    // 90 frames make 30 seconds and these 93 make 31, so 61 seconds have passed in all and one
    // check by the minute must have run.
    Step(93, 1.0f / 3.0f);
    EXPECT_FALSE(dot->Remind->enabled());
}

// ---- the stage page ----

TEST_F(ActivityPagesTest, AGuildBossActivitysPageListsEveryBossWhateverTheRaceHeld) {
    // Both bosses belong to activity G, while the race below names only GB. Listing GA as well
    // shows that the race held by the account doesn't narrow the page.
    Tables("G,N,21,Gboss,3,,,0,,0\n", "GA,GA,1,10,G,0,0,\nGB,GB,1,20,G,0,0,\n");
    auto race = std::make_shared<Game::GuildBossContainer>();
    race->Data = std::make_shared<Game::GuildBossData>();
    race->Data->Info = std::make_shared<Game::GuildBossInfo>();
    race->Data->Info->Scene = "GB";
    // The race is given to the account before the page opens, so the page had every chance to use
    // it.
    Account().GuildBossContainer = race;
    DayActivityPanel* page = OpenStages("G");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SceneList.size(), 2u) << "the stages by the version info alone";
    EXPECT_EQ(page->SceneList[0]->ID, "GA");
    EXPECT_EQ(page->SceneList[1]->ID, "GB");
}

TEST_F(ActivityPagesTest, ThePageSelectsTheLastPlayedStageTheAccountMayEnter) {
    // The stages need levels 10, 20 and 30 and the account has 25. SA and SB are within reach and
    // have records, SC is out of reach, so the last one that may be entered is SB at index 1.
    Tables("A,N,21,Element,3,,,0,,0\n", "SA,SA,1,10,A,0,0,\nSB,SB,1,20,A,0,0,\nSC,SC,1,30,A,0,0,\n");
    Account().Info->Level = 25;
    Record("SA", "100");
    // The record text has a digit for each star: "110" lights the first two and leaves the third
    // dark, as the card is checked for below.
    Record("SB", "110");
    DayActivityPanel* page = OpenStages("A");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SceneList.size(), 3u);
    ASSERT_NE(page->NowSelectScene, nullptr);
    EXPECT_EQ(page->NowSelectScene->ID, "SB");
    // The selection sits at index 1, yet the list still starts at its first stage, so opening the
    // page on a later stage doesn't hide the earlier ones here.
    EXPECT_EQ(page->FirstShownIndex, 0);
    EXPECT_EQ(page->nowIndex, 1);
    ASSERT_TRUE(page->NowDayActivitySceneUI);
    EXPECT_EQ(page->NowDayActivitySceneUI->GetSceneStaticData(), page->NowSelectScene);
    EXPECT_TRUE(PageShownOf(page->BattleButton));
    EXPECT_FALSE(PageShownOf(page->StoryButton));
    // The detail card: two stars of the record, not locked.
    DayActivitySceneUI& card = *page->NowDayActivitySceneUI;
    EXPECT_FALSE(PageShown(card.LevelCheckMask));
    ASSERT_EQ(card.GetStar.size(), 3u);
    EXPECT_TRUE(PageShown(card.GetStar[0]));
    EXPECT_TRUE(PageShown(card.GetStar[1]));
    EXPECT_FALSE(PageShown(card.GetStar[2]));
    // The list's cards: the selected one framed and scaled up.
    ASSERT_EQ(page->ObjectMap.size(), 3u);
    // The map's key is the stage's index in SceneList, so exactly the card at index 1 carries the
    // frame and the larger scale.
    for (const auto& [index, shown] : page->ObjectMap) {
        ASSERT_TRUE(shown);
        EXPECT_EQ(PageShown(shown->isSelect), index == 1) << index;
        EXPECT_FLOAT_EQ(shown->gameObject().transform().localScale.x,
                        index == 1 ? DayActivityPanel::SelectScale : 1.0f);
    }
    // Stage C (level 30) has no record: its card is locked and ignores a touch.
    DayActivitySceneUI& third = *page->ObjectMap.at(2);
    EXPECT_TRUE(PageShown(third.LevelCheckMask));
    page->OnSceneSelect(third);
    EXPECT_EQ(page->NowSelectScene->ID, "SB");
    // Stage A may be picked.
    page->OnSceneSelect(*page->ObjectMap.at(0));
    EXPECT_EQ(page->NowSelectScene->ID, "SA");
    EXPECT_EQ(page->nowIndex, 0);
    // Picking a stage has to move the frame as well: the new card gains it and the old one loses
    // it.
    EXPECT_TRUE(PageShown(page->ObjectMap.at(0)->isSelect));
    EXPECT_FALSE(PageShown(page->ObjectMap.at(1)->isSelect));
}

TEST_F(ActivityPagesTest, AStageNeverPlayedIsLockedUnlessOpenByDefault) {
    // Both stages need level 1, which the account has, so the level can't lock either. They differ
    // only in DefaultOpen, 0 for SA and 1 for SB, and that decides the lock.
    Tables("A,N,21,Element,3,,,0,,0\n", "SA,SA,1,1,A,0,0,\nSB,SB,1,1,A,1,0,\n");
    DayActivityPanel* page = OpenStages("A");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ObjectMap.size(), 2u);
    EXPECT_TRUE(PageShown(page->ObjectMap.at(0)->LevelCheckMask));
    EXPECT_FALSE(PageShown(page->ObjectMap.at(1)->LevelCheckMask));
    // Without a record the first stage is selected.
    EXPECT_EQ(page->NowSelectScene->ID, "SA");
}

TEST_F(ActivityPagesTest, AStoryStageOffersTheStoryButtonInPlaceOfTheFight) {
    // SceneType is 4 here where the fight stages of the other tests have 1, and that cell turns
    // the page to its story form.
    Tables("A,N,21,Element,3,,,0,,0\n", "SA,SA,4,1,A,1,0,\n");
    DayActivityPanel* page = OpenStages("A");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(PageShownOf(page->StoryButton));
    EXPECT_FALSE(PageShownOf(page->BattleButton));
    DayActivitySceneUI& card = *page->ObjectMap.at(0);
    EXPECT_TRUE(PageShown(card.Story_Bg));
    EXPECT_FALSE(PageShown(card.Battle_Bg));
}

// The parameter is the CanPVE cell of the activity row, run once as true and once as false.
class DayActivityRoomButtonsTest : public ActivityPagesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DayActivityRoomButtonsTest, ACoOperativeActivitysCardsOfferRoomsInPlaceOfTheSingleStart) {
    const bool canPVE = GetParam();
    Tables(std::string("A,N,21,Element,3,,,") + (canPVE ? "1" : "0") + ",,0\n", "SA,SA,1,1,A,1,0,\n");
    DayActivityPanel* page = OpenStages("A");
    ASSERT_NE(page, nullptr);
    DayActivitySceneUI& card = *page->ObjectMap.at(0);
    // With CanPVE 1 the card shows both room buttons and hides the single start; with 0 it is the
    // other way round.
    EXPECT_EQ(PageShownOf(card.NetButton), canPVE);
    EXPECT_EQ(PageShownOf(card.CreateRoomButton), canPVE);
    EXPECT_EQ(PageShownOf(card.StartButton), !canPVE);
    ASSERT_TRUE(card.StartText);
    // The label is checked in both cases, also while StartButton itself is hidden. Comparing with
    // the localized text of a key keeps the test free of any one language.
    EXPECT_EQ(card.StartText->text, Game::LocalizationText::Get(canPVE ? "UI_Room_SingleBattle" : "UI_Battle_Start"));
}

INSTANTIATE_TEST_SUITE_P(CanPVE, DayActivityRoomButtonsTest, ::testing::Bool());

TEST_F(ActivityPagesTest, AnActivityWithoutStagesFirstOpensOnAnEmptyListWithoutFightOrStory) {
    // No stage rows are given, and the last cell sets IsAutoStoreUI to 1.
    Tables("A,N,21,Element,3,,,0,,1\n");
    DayActivityPanel* page = OpenStages("A");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->SceneList.empty());
    EXPECT_TRUE(page->ObjectMap.empty());
    // With no stage to select, the selection has to stay null and the detail card hidden, so
    // nothing on the page refers to a stage that isn't there.
    EXPECT_EQ(page->NowSelectScene, nullptr);
    EXPECT_FALSE(PageShownOf(page->BattleButton));
    EXPECT_FALSE(PageShownOf(page->StoryButton));
    EXPECT_FALSE(PageShownOf(page->NowDayActivitySceneUI));
    EXPECT_TRUE(PageShownOf(page->StoreButton));
}

// ---- the element dungeons ----

// Element activities on Monday and on Wednesday, each with stages needing 1000, 2000 and 3000 fight value; the
// account has 2500, and the game clock reads Wednesday 30 December 2026, noon.
class ElementPageTest : public ActivityPagesTest {
protected:
    // The base set-up comes first because it readies the account used here. The clock is moved
    // before the tables are loaded, since Tables schedules its rows for the present time.
    void SetUp() override {
        ActivityPagesTest::SetUp();
        // The clock takes UTC while the tests think in game time, so the offset is taken off: with
        // an offset of 8 hours, noon in the game is 04:00 UTC.
        engine->manualClock()->SetUtcNow(
            eng::DateTime::FromYMDHMS(2026, 12, 30, 12, 0, 0)->AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
        // Guards the premise of every test in this group: 3 is Wednesday, the same number that the
        // WED row has in its Weeks cell.
        ASSERT_EQ(Game::TimeHelper::NowTime().DayOfWeek(), 3);
        Tables("MON,N,8,Element,2,1,,0,,0\nWED,N,8,Element,2,3,,0,,0\n",
               "M1,M1,1,1,MON,0,1000,\nM2,M2,1,1,MON,0,2000,\nM3,M3,1,1,MON,0,3000,\n"
               "W1,W1,1,1,WED,0,1000,\nW2,W2,1,1,WED,0,2000,\nW3,W3,1,1,WED,0,3000,\n");
        // 2500 covers the stages asking 1000 and 2000 but not the one asking 3000, so on an open
        // day the last stage within reach is the second.
        Account().Info->FightValue = 2500;
    }
    Game::ElementActivityPanel* Open() {
        return gc_test::OpenPage<Game::ElementActivityPanel>(
            *engine, [](std::function<void(Game::ElementActivityPanel*)> done) {
                Game::ElementActivityPanel::OpenOrNull(Game::PanelCanvas::Main, done);
            });
    }
    // Lists the stage IDs in card order. A card without a stage yields "?", so it shows up in the
    // comparison instead of being dropped or read through a null pointer.
    static std::vector<std::string> Cards(const Game::ElementActivityPanel& page) {
        std::vector<std::string> ids;
        for (const auto& card : page.ElementActivitySceneUIList)
            ids.push_back(card && card->Scene ? card->Scene->ID : "?");
        return ids;
    }
    // Gives the selected stage's ID, or an empty string when no card is selected or the card has
    // no stage.
    static std::string Selected(const Game::ElementActivityPanel& page) {
        return page.NowElementActivitySceneUI && page.NowElementActivitySceneUI->Scene
                   ? page.NowElementActivitySceneUI->Scene->ID
                   : "";
    }
    // Presses a weekday's tab, where the index is the day number: 1 for Monday, 3 for Wednesday.
    // The checked access throws if the page has too few tabs.
    bool Choose(Game::ElementActivityPanel& page, int day) {
        return Screen().Toggle(*page.DayOfWeekToggles.at(static_cast<std::size_t>(day)));
    }
};

TEST_F(ElementPageTest, TodaysTabSelectsTheLastStageTheFightValueReachesAndScrollsToIt) {
    Game::ElementActivityPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->DayOfWeekToggles.size(), 7u);
    EXPECT_TRUE(page->DayOfWeekToggles[3]->isOn());
    EXPECT_EQ(Cards(*page), (std::vector<std::string>{"W1", "W2", "W3"}));
    EXPECT_EQ(Selected(*page), "W2");
    EXPECT_TRUE(PageShownOf(page->StartButton));
    EXPECT_TRUE(PageShown(page->ElementActivitySceneUIList[2]->Lock));
    EXPECT_TRUE(page->ElementActivitySceneUIList[1]->Toggle()->isOn());
    EXPECT_FALSE(page->ElementActivitySceneUIList[0]->Toggle()->isOn());
    // The position counts down from 1: the selected card has index 1 among three, so the value is
    // 1 - 1/3, about 0.667.
    EXPECT_NEAR(page->SceneScrollRect->verticalNormalizedPosition(), 1.0f - 1.0f / 3.0f, 1e-4);
    // The card that serves as the pattern for the others must stay switched off, or it would show
    // as an extra stage.
    EXPECT_FALSE(page->ElementActivitySceneUIPrefab->gameObject().activeSelf());
}

TEST_F(ElementPageTest, AnotherWeekdaysTabListsItsStagesAllLockedByTodaysWeekday) {
    Game::ElementActivityPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Choose(*page, 1));
    // The cards are read only after two more frames, which gives the page time to rebuild its list
    // for the new tab.
    Step(2);
    EXPECT_EQ(Cards(*page), (std::vector<std::string>{"M1", "M2", "M3"}));
    // The fight value of 2500 would be enough for M1 and M2, so their locks can come only from the
    // weekday.
    for (const auto& card : page->ElementActivitySceneUIList)
        EXPECT_TRUE(PageShown(card->Lock)) << card->Scene->ID;
    // With every stage locked the selection falls to the first one, and the start button is
    // withheld.
    EXPECT_EQ(Selected(*page), "M1");
    EXPECT_FALSE(PageShownOf(page->StartButton));

    // Tuesday has no element activity.
    ASSERT_TRUE(Choose(*page, 2));
    Step(2);
    // An empty day must also clear Monday's cards, not just add none of its own.
    EXPECT_TRUE(page->ElementActivitySceneUIList.empty());
}

TEST_F(ElementPageTest, StartingWithoutPlaysLeftShowsTheNoCountBox) {
    auto record = std::make_shared<Game::ActivityData>();
    record->Activity = "WED";
    // WED allows 2 plays and this record has used 2, so none are left. The page still selects W2,
    // which leaves the refusal to the start itself.
    record->Count = 2;
    record->Time = Game::TimeHelper::NowTime();
    Account().ActivityDatas.push_back(record);
    Game::ElementActivityPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Selected(*page), "W2");
    // The start is called directly and has to answer with a message box carrying the no-count
    // text.
    page->OnStart();
    auto* box = OpenedPanel<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->ContentText);
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get("UI_Activity_NoCount"));
}

} // namespace
