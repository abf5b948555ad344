/*
 * Drives the chapter stage list panel and its star strip as a player would, against a local server
 * session and small tables written in the tests. Ready must succeed first: it logs in, then
 * replaces the stage and chapter tables and empties the client's stage records. A test then adds
 * records, opens the panel by chapter or by stage, calls its methods or sets its toggles, steps
 * the engine and reads the panel's fields. Client records and server records are separate, so a
 * test that claims a reward has to prepare both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/StartupRequests.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/StageControl.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/map/ClassStars.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/map/AdventureSubListObject.h"
#include "progression/ui/map/SceneClassStarRewardInfo.h"
#include "progression/ui/widgets/StarConditionControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/LocalServerSession.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::AdventureSubListObject;
using Game::AdventureSubListUIControl;
using Game::SceneStaticData;
using Game::StageControl;
using Type = SceneStaticData::eType;

// Chapter 1 (no area): N1, N2 normal, ST3 story, N4 normal, E1 elite (five a day, resets "20-40"). Chapter 2:
// ten normal stages T0 to T9. Chapter 3: one normal stage and no elite one. Side story A1 (area "A"): SN1
// (101), SE1 (102). The newcomer stage NB and the skill test SK sit in chapter "0".
std::string Scenes() {
    // Row order matters: the default selection and the expected lists follow it. E1 is the one row
    // with a play limit and reset prices, and the limit tests take their numbers from it.
    std::string rows = "ID,ClassID,SceneType,LevelName,MinLevel,PassLimit,ResetCost,Description\n"
                       "NB,0,8,S1_0,1,0,,\n"
                       "SK,0,9,S1_0,1,0,,\n"
                       "N1,1,1,S1_1,1,0,,\n"
                       "N2,1,1,S1_1,1,0,,\n"
                       "ST3,1,4,S1_1,1,0,,D_ST3\n"
                       "N4,1,1,S1_1,1,0,,\n"
                       "E1,1,2,S1_1,1,5,20-40,\n"
                       "C3,3,1,S1_1,1,0,,\n"
                       "SN1,A1,101,S1_1,1,0,,\n"
                       "SE1,A1,102,S1_1,1,0,,\n";
    // Ten rows make chapter 2 long enough for its list to start scrolled; the other chapters have
    // at most four entries on a tab.
    for (int i = 0; i < 10; ++i)
        rows += "T" + std::to_string(i) + ",2,1,S1_1,1,0,,\n";
    return rows;
}

class AdventureSubListTest : public gc_test::ScreenTest {
protected:
    // The session and stored members are already built when this body runs, because members are
    // initialised before the constructor body.
    AdventureSubListTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
        StageControl::Install(services);
        // These names cover the lobby and both LevelName values used in Scenes(). The loader
        // callback just reports success.
        for (const char* name : {"lobby", "S1_0", "S1_1"})
            engine->RegisterScene(name, [](const std::string&) { return true; });
        // With automatic answers off, a box that the panel opens stays up for Boxes() to read.
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }

    // Gives false as soon as one stage fails, so tests wrap it in ASSERT_TRUE. Start-up is waited
    // for in engine steps, but the log-in waits up to ten real seconds because it depends on the
    // server's reply.
    bool Ready() {
        if (!session.started || !Game::GameControl::Instance() ||
            !StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600))
            return false;
        auto& manager = *Game::GameControl::Existing()->AccountManager;
        if (!gc_test::LocalServerSession::LogInKnownAccount(
                manager, [this](auto done) { return StepUntilReal([&] { return done(); }, 10.0); }))
            return false;
        // The tables are set after start-up and log-in, so the panel works on these rows whatever
        // was in the tables before.
        Game::SceneStaticData::InitStaticData(Scenes(), true);
        Game::SceneClassStaticData::InitStaticData("ClassID,AreaID,TitleKey,SubTitleKey\n1,,C_1,S_1\n2,,C_2,S_2\n"
                                                   "3,,C_3,S_3\nA1,A,C_A1,S_A1\n",
                                                   true);
        // Level 5 is above the MinLevel of 1 that each row asks for, so level plays no part in
        // which stages are open.
        Account().Info->Level = 5;
        // Leaves only what a test adds through Record, so a stage without a Record call has no
        // record on the client.
        Account().Scenes.clear();
        return true;
    }
    // Dereferences the game control and its account manager without a check, so call it only after
    // Ready has succeeded.
    static Game::AccountData& Account() { return *Game::GameControl::Existing()->AccountManager->AccountData; }
    // The stage won with three stars on the server as well: it pays a chapter's star step only for the stars its
    // own records hold.
    bool WinOnServer(const std::string& scene) {
        // Turns true only on a reply without an error. A refused request leaves it false, and the
        // method gives false once the ten seconds are up.
        bool won = false;
        Game::GameControl::Existing()->AccountManager->Request(
            "StageHandler.EndGame",
            nlohmann::ordered_json{{"AID", devserver::DevStore::KnownAccountID},
                                   {"SceneData", {{"SceneID", scene}, {"StarString", "111"}}}},
            [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<nlohmann::ordered_json>) { won = !error; });
        return StepUntilReal([&] { return won; }, 10.0);
    }
    // Changes the client's account only and appends without looking for an existing record, so
    // call it once per stage. Each digit of the star string is one star: "110" means the first two
    // are won and the third is not.
    static void Record(const std::string& scene, const std::string& stars, int today = 0, int resets = 0) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = scene;
        record->StarString = stars;
        record->ToDayTimes = today;
        record->ResetTimes = resets;
        Account().Scenes.push_back(record);
    }

    // Opens on the normal tab unless told otherwise. The callback delivers the panel, and the
    // result is null if it has not come within 100 steps, so callers check it before use. The two
    // further steps let the new panel settle.
    AdventureSubListUIControl* OpenChapter(const std::string& classId, bool normal = true) {
        AdventureSubListUIControl* shown = nullptr;
        AdventureSubListUIControl::ShowPanel(
            Game::SceneClassStaticData::GetStaticData(classId),
            [&](AdventureSubListUIControl* panel) { shown = panel; }, normal);
        StepUntil([&] { return shown != nullptr; }, 100);
        Step(2);
        return shown;
    }
    // Passing a stage instead of a chapter lets the panel choose the tab from the stage's type:
    // SE1 opens the elite tab, ST3 the normal one.
    AdventureSubListUIControl* OpenStage(const std::string& sceneId) {
        AdventureSubListUIControl* shown = nullptr;
        AdventureSubListUIControl::ShowPanel(SceneStaticData::GetStaticData(sceneId),
                                             [&](AdventureSubListUIControl* panel) { shown = panel; });
        StepUntil([&] { return shown != nullptr; }, 100);
        Step(2);
        return shown;
    }
    // Keeps the panel's own order, so comparing with a literal list checks the sequence as well as
    // the members.
    static std::vector<std::string> Listed(const AdventureSubListUIControl& panel) {
        std::vector<std::string> ids;
        for (const auto& scene : panel.StaticDataList)
            ids.push_back(scene->ID);
        return ids;
    }
    // A null reference counts as not shown in both overloads. Only the object's own active flag is
    // read.
    static bool Shown(const eng::Component* control) { return control && control->gameObject().activeSelf(); }
    static bool Shown(const eng::GameObject* object) { return object && object->activeSelf(); }
    // Title and content of the boxes shown, and the gold caption when the box is a spending one.
    std::vector<std::string> Boxes() {
        // Both separators are written even when there is no gold caption, so a plain box ends in
        // "|". The caption is read only while the gold button is active.
        std::vector<std::string> out;
        for (auto* box : engine->FindObjectsOfType<Game::MessageBoxControl>())
            out.push_back(box->TitleText->text + "|" + box->ContentText->text + "|" +
                          (box->GoldOKButton && box->GoldOKButton->activeSelf() ? box->GoldText->text : ""));
        return out;
    }

    // Declaration order sets lifetime: the session is built before the stored settings scope and
    // destroyed after it.
    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
    eng::StoredSettings::Scope stored;
};

// One way of opening the panel and the state expected right after. An empty chapter means the
// panel is opened through the stage field. The scroll start is an index into the listed stages,
// counted from 0.
struct ListCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> records; // stage id, star string
    std::string chapter;                                      // opened on the chapter's normal tab when set
    std::string stage;                                        // else opened on this stage
    std::string selected;
    int scrollStart;
    bool battleButton;
    bool eliteTab;
    std::size_t listed;
};
class AdventureSubListOpenTest : public AdventureSubListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AdventureSubListOpenTest, SelectsTheDefaultStageOnTheTabOfItsKind) {
    ASSERT_TRUE(Ready());
    const ListCase& c = GetParam();
    // Records go in before the panel opens, since the default selection is made from them on
    // opening. They keep the order of the case, which may differ from table order.
    for (const auto& [scene, stars] : c.records)
        Record(scene, stars);
    AdventureSubListUIControl* panel = c.chapter.empty() ? OpenStage(c.stage) : OpenChapter(c.chapter);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->SelectStaticData, nullptr);
    EXPECT_EQ(panel->SelectStaticData->ID, c.selected);
    EXPECT_EQ(panel->StaticDataList.size(), c.listed);
    EXPECT_EQ(panel->ScrollStartIndex, c.scrollStart);
    EXPECT_EQ(Shown(panel->BattleButton.Get()), c.battleButton);
    EXPECT_EQ(panel->EliteToggle->isOn(), c.eliteTab);
    EXPECT_EQ(panel->NormalToggle->isOn(), !c.eliteTab);
    EXPECT_TRUE(Shown(panel->TapModeObj.Get()));
}

// T0 to T8 get a record and T9 gets none, so the last open stage is T8 at index 8, not the end of
// the list.
std::vector<std::pair<std::string, std::string>> NineOpen() {
    std::vector<std::pair<std::string, std::string>> records;
    for (int i = 0; i < 9; ++i)
        records.emplace_back("T" + std::to_string(i), "100");
    return records;
}

// Chapter 1's normal tab lists four stages, N1, N2, ST3 and N4: the story stage is included and E1
// is left to the elite tab. With no record at all the first stage is still selected, but its
// battle button is hidden. A record of "000" is enough to open a stage, and so to show the button.
INSTANTIATE_TEST_SUITE_P(
    Lists, AdventureSubListOpenTest,
    ::testing::Values(
        ListCase{"NoRecordsFirstStageWithoutBattleButton", {}, "1", "", "N1", 0, false, false, 4},
        // N2 is open but not passed; N1 is passed: the last open one in table order wins.
        ListCase{"LastOpenStageInTableOrder", {{"N2", "000"}, {"N1", "111"}}, "1", "", "N2", 0, true, false, 4},
        ListCase{"TenStagesDefaultEightRefillsFromSix", NineOpen(), "2", "", "T8", 6, true, false, 10},
        // A story selection does not match the normal type: the last open stage is selected.
        ListCase{"StoryStageFromOutside", {{"N2", "100"}}, "", "ST3", "N2", 0, true, false, 4},
        ListCase{"SideStoryEliteOpensTheEliteTab", {{"SE1", "100"}}, "", "SE1", "SE1", 0, true, true, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdventureSubListTest, EntriesAreNamedBySceneAndLockedWithoutARecord) {
    ASSERT_TRUE(Ready());
    Record("N1", "110");
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);
    // The scroll list needs a few steps before its cells exist and can be read.
    Step(3);
    std::vector<std::string> names;
    for (eng::GameObject* cell : panel->LoopScrollRect->ActiveCells()) {
        auto* entry = cell->GetComponent<AdventureSubListObject>();
        ASSERT_NE(entry, nullptr);
        names.push_back(entry->gameObject().name());
        const bool open = entry->SceneStaticData()->ID == "N1";
        EXPECT_EQ(Shown(entry->HideObj.Get()), !open) << entry->gameObject().name();
        // N1 is the only stage with a record, so it is both the one unlocked entry and the default
        // selection.
        EXPECT_EQ(entry->Select(), open) << entry->gameObject().name();
        if (open) {
            // The record "110" gives the second star the won colour and the third the missing one.
            EXPECT_EQ(entry->Star2->color, entry->StarGetColor);
            EXPECT_EQ(entry->Star3->color, entry->StarNoColor);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SceneID_N1", "SceneID_N2", "SceneID_ST3", "SceneID_N4"}));
}

// Setting the tabs by code keeps the list; a player's tab change lists the other type.
TEST_F(AdventureSubListTest, OnlyAPlayersTabChangeListsTheChapterAgain) {
    ASSERT_TRUE(Ready());
    // The elite stage needs no record to be listed; the record makes it an open one.
    Record("E1", "100");
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);
    const auto normal = Listed(*panel);
    panel->ProcessTapMode("1", Type::Elite);
    EXPECT_TRUE(panel->EliteToggle->isOn());
    EXPECT_EQ(Listed(*panel), normal);
    // ProcessTapMode has already switched the elite toggle on. Going back to the normal tab first
    // makes the next switch a real change, which is what triggers a new listing.
    panel->NormalToggle->SetIsOn(true);
    EXPECT_EQ(Listed(*panel), normal);
    panel->EliteToggle->SetIsOn(true);
    EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"E1"}));
    EXPECT_EQ(panel->SelectStaticData->ID, "E1");
}

TEST_F(AdventureSubListTest, TheNewcomerChapterListsTheNewcomerAndSkillTestStagesWithoutTabs) {
    ASSERT_TRUE(Ready());
    // The chapter table set by Ready has no row for "0", so it is replaced here before the panel
    // opens. The stage table stays as it was.
    Game::SceneClassStaticData::InitStaticData("ClassID,AreaID,TitleKey,SubTitleKey\n0,,C_0,S_0\n1,,C_1,S_1\n", true);
    AdventureSubListUIControl* panel = OpenChapter("0");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"NB", "SK"}));
    // Neither stage has a record, so the first is selected. Its battle button is shown all the
    // same, unlike that of a normal stage without a record.
    EXPECT_EQ(panel->SelectStaticData->ID, "NB");
    EXPECT_FALSE(Shown(panel->TapModeObj.Get()));
    EXPECT_TRUE(Shown(panel->TeachingInfo.Get()));
    EXPECT_TRUE(Shown(panel->BattleButton.Get()));
}

// A chapter without stages of the tab's type lists nothing, selects nothing and offers no way on.
TEST_F(AdventureSubListTest, AChapterWithoutStagesOfTheTabsTypeSelectsNothing) {
    ASSERT_TRUE(Ready());
    // The stage is open but normal, so the empty elite tab cannot be put down to a missing record.
    Record("C3", "100");
    AdventureSubListUIControl* panel = OpenChapter("3", false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->StaticDataList.empty());
    EXPECT_EQ(panel->SelectStaticData, nullptr);
    EXPECT_EQ(panel->LoopScrollRect->totalCount(), 0);
    for (eng::GameObject* section :
         {panel->BattleInfo.Get(), panel->StoryInfo.Get(), panel->TeachingInfo.Get(), panel->TestSkillInfo.Get()})
        EXPECT_FALSE(Shown(section)) << section->name();
    EXPECT_FALSE(Shown(panel->BattleButton.Get()));
    EXPECT_FALSE(Shown(panel->StoryButton.Get()));
    // Both actions are called directly, past their hidden buttons, and must cope with a null
    // selection: no stage is entered and no message box appears.
    panel->OnEnterScene();
    panel->OnLookStory();
    Step(2);
    EXPECT_TRUE(Boxes().empty());
    // The normal tab lists and selects again.
    panel->NormalToggle->SetIsOn(true);
    ASSERT_NE(panel->SelectStaticData, nullptr);
    EXPECT_EQ(panel->SelectStaticData->ID, "C3");
    EXPECT_TRUE(Shown(panel->BattleButton.Get()));
}

// The text goes to the panel's OpenFunction, whose return value is the handled field. The
// selection and the pending text are checked separately, because a text can be refused and still
// be used up.
struct NextStageCase {
    const char* name;
    std::string function;
    bool handled;
    std::string selected; // after the call
    bool cleared;         // the pending function is empty afterwards
};
class AdventureSubListNextStageTest : public AdventureSubListTest,
                                      public ::testing::WithParamInterface<NextStageCase> {};

TEST_P(AdventureSubListNextStageTest, ANextStageTextSelectsItsStage) {
    ASSERT_TRUE(Ready());
    Record("N1", "100");
    Record("N2", "000");
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);
    // N2 is the last open stage and so the default. It is the starting point for telling whether a
    // call moved the selection.
    ASSERT_EQ(panel->SelectStaticData->ID, "N2");
    StageControl* stage = StageControl::Instance();
    ASSERT_NE(stage, nullptr);
    stage->CurrentLevelInfo = std::make_shared<Game::LoadLevelInfo>("lobby", true);
    const NextStageCase& c = GetParam();
    // The same text is stored as pending and passed to the call, so the test can see whether
    // OpenFunction clears the stored one.
    stage->SetOpenUIFunction(c.function);
    EXPECT_EQ(panel->OpenFunction(c.function), c.handled);
    EXPECT_EQ(panel->SelectStaticData->ID, c.selected);
    // A missing value and an empty string both count as cleared.
    EXPECT_EQ(stage->OpenUIFunction().value_or("").empty(), c.cleared);
    if (c.handled) {
        EXPECT_EQ(panel->SelectClassID, "1");
    }
}

// Only the first case moves the selection, from N2 to N1. A known prefix with an unknown stage
// gives false and keeps N2, yet the pending text is cleared. Text without the prefix is left
// pending for something else to handle.
INSTANTIATE_TEST_SUITE_P(NextStage, AdventureSubListNextStageTest,
                         ::testing::Values(NextStageCase{"PassedStage", "NextStage-N1", true, "N1", true},
                                           NextStageCase{"UnpassedStage", "NextStage-N2", true, "N2", true},
                                           NextStageCase{"UnknownStage", "NextStage-XX", false, "N2", true},
                                           NextStageCase{"NoPrefix", "Rune", false, "N2", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The elite stage E1 allows five plays a day and two paid resets at 20 and 40.
struct LimitCase {
    const char* name;
    int today;
    int resets;
    std::string count;
    std::string box; // title|content|gold caption
};
class AdventureSubListLimitTest : public AdventureSubListTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AdventureSubListLimitTest, TheBattleButtonKeepsToTheDailyLimit) {
    ASSERT_TRUE(Ready());
    const LimitCase& c = GetParam();
    Record("E1", "100", c.today, c.resets);
    // Opening by stage brings up the elite tab; OpenChapter would start on the normal one, where
    // E1 is not listed.
    AdventureSubListUIControl* panel = OpenStage("E1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BattleInfo_ToDayCountText->text, c.count);
    panel->OnEnterScene();
    Step(3);
    // "paid" and "used" are short marks expanded here, after Ready, into the localized text in the
    // form Boxes() returns. An empty string means that no box may appear.
    std::string expected = c.box;
    if (expected == "paid")
        expected = Game::LocalizationText::Get("UI_MsgBox_Confirm") + "|" +
                   Game::LocalizationText::GetFormat("UI_MsgBox_TimesNotEnough", "40") + "|40";
    else if (expected == "used")
        expected = Game::LocalizationText::Get("UI_MsgBox_ResetTimesNotEnough") + "|" +
                   Game::LocalizationText::Get("UI_MsgBox_ResetTimesNotEnough") + "|";
    if (expected.empty())
        EXPECT_TRUE(Boxes().empty());
    else
        EXPECT_EQ(Boxes(), std::vector<std::string>{expected});
}

// The count shows plays left over the limit: 5 - 2 gives "3/5" and 5 - 5 gives "0/5". With one
// reset used, the next price is the second in "20-40", so 40. With two used no price is left, and
// the box has no gold caption.
INSTANTIATE_TEST_SUITE_P(Limits, AdventureSubListLimitTest,
                         ::testing::Values(LimitCase{"TwoPlaysLeaveThree", 2, 0, "3/5", ""},
                                           LimitCase{"SecondResetCostsForty", 5, 1, "0/5", "paid"},
                                           LimitCase{"EveryResetUsed", 5, 2, "0/5", "used"}),
                         [](const auto& param) { return std::string(param.param.name); });

// N1 has a PassLimit of 0, which means no limit, so the text is the bare count "4" with no slash.
TEST_F(AdventureSubListTest, AStageWithoutADailyLimitShowsThePlaysMadeToday) {
    ASSERT_TRUE(Ready());
    Record("N1", "100", 4);
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BattleInfo_ToDayCountText->text, "4");
}

// Each showing records one reopen entry, which follows the selection; the entry of the panel below stays.
TEST_F(AdventureSubListTest, TheReopenEntryFollowsTheSelectionAndKeepsThePanelBelow) {
    ASSERT_TRUE(Ready());
    Record("N1", "100");
    Record("N2", "100");
    // Held by reference, so the later size checks see the entries that the panel adds or replaces.
    auto& actions = Game::LobbyToolBar::SaveLoadActions();
    int mapReopened = 0;
    // Plays the part of the panel below. It is added before the chapter opens, so it sits first in
    // the list, and it calls done so that the replay can go on.
    actions.emplace_back([&](std::function<void()> done) {
        ++mapReopened;
        done();
    });
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(actions.size(), 2u);
    // Opening selected N2, the last open stage. Moving to N1 must update the panel's own entry, so
    // the count stays at two.
    panel->ProcessInfo(SceneStaticData::GetStaticData("N1"), false);
    ASSERT_EQ(actions.size(), 2u);
    panel->gameObject().SetActive(false);
    // With the panel hidden and its selection cleared, N1 can only come back from the saved entry.
    panel->SelectStaticData = nullptr;

    bool replayed = false;
    Game::LobbyToolBar::LoadPrePanel([&] { replayed = true; });
    ASSERT_TRUE(StepUntil([&] { return replayed; }, 100));
    EXPECT_EQ(mapReopened, 1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    ASSERT_NE(panel->SelectStaticData, nullptr);
    EXPECT_EQ(panel->SelectStaticData->ID, "N1");
    EXPECT_EQ(actions.size(), 1u) << "the replayed panel records itself again (the stand-in below does not)";
}

// Chapters 1, 2 and 3 share the empty area and A1 belongs to area "A". Right from 3 therefore
// gives 1, not A1, and left from 1 gives 3. Changing chapter replaces the reopen entry, so the
// list still holds one.
TEST_F(AdventureSubListTest, TheChapterArrowsWrapAroundTheArea) {
    ASSERT_TRUE(Ready());
    AdventureSubListUIControl* panel = OpenChapter("3");
    ASSERT_NE(panel, nullptr);
    panel->OnClickChangeClassRight();
    Step(3);
    EXPECT_EQ(panel->SelectClassID, "1");
    panel->OnClickChangeClassLeft();
    Step(3);
    EXPECT_EQ(panel->SelectClassID, "3");
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1u);
}

// Ready is not needed: the row is built by hand with the three controls that the checks read or
// that hold the icon.
TEST_F(AdventureSubListTest, AStarConditionWithoutARewardKeepsTheRewardIcon) {
    auto* object = eng::GameObject::Create("Star");
    auto* row = object->AddComponent<Game::StarConditionControl>();
    row->ConditionText.Reset(eng::ui::AddControl<eng::ui::Text>("ConditionText", object));
    row->FinishIcon.Reset(eng::ui::AddControl<eng::ui::Image>("FinishIcon", object));
    row->RewardIcon.Reset(eng::ui::AddControl<eng::ui::Image>("RewardIcon", object));
    row->RewardIcon->sprite = "Icon/Kept";
    // A new reward icon needs both a name and a count above zero. This call has the name without
    // the count and the next has the count without the name, so neither replaces "Icon/Kept".
    row->SetCondition("C", "", true, false, "Icon/New", 0);
    row->SetCondition("C", "", true, false, "", 3);
    Step(3);
    EXPECT_EQ(row->RewardIcon->sprite, "Icon/Kept");
    EXPECT_FALSE(row->FinishIcon->gameObject().activeSelf()) << "no star shown";
    EXPECT_EQ(row->ConditionText->color, row->FinishColor);
    // The finish icon needs both flags, finished and star shown. The text colour follows the
    // finished flag alone: it was already FinishColor above, when no star was shown.
    row->SetCondition("C", "", true, true, "", 0);
    EXPECT_TRUE(row->FinishIcon->gameObject().activeSelf());
    row->SetCondition("C", "", false, true, "", 0);
    EXPECT_FALSE(row->FinishIcon->gameObject().activeSelf());
    EXPECT_EQ(row->ConditionText->color, row->NoFinishColor);
}

// ---- the chapter star strip ----

// Chapter 1's normal stars (N1, N2, N4: 9 available) pay out at 3, 6 and 12 stars; its elite row has no steps
// worth claiming here.
bool ChapterOneRewards() {
    Game::SceneClassStarRewardStaticData::InitStaticData(
        "ClassID,Type,Step1_Star,Step1_DropIDs,Step1_ShowDropIDs,Step2_Star,Step2_DropIDs,Step2_ShowDropIDs,"
        "Step3_Star,Step3_DropIDs,Step3_ShowDropIDs\n1,1,3,,,6,,,12,,\n",
        true);
    return Game::SceneClassStarRewardStaticData::GetStaticData("1", Type::Normal) != nullptr;
}

// Returns the three steps together, so one comparison covers the whole strip. A null reference
// counts as not shown.
std::vector<bool> Shown3(const eng::Ref<eng::GameObject>& a, const eng::Ref<eng::GameObject>& b,
                         const eng::Ref<eng::GameObject>& c) {
    return {a && a->activeSelf(), b && b->activeSelf(), c && c->activeSelf()};
}

TEST_F(AdventureSubListTest, TheStarStripCountsTheNormalKindAndHidesWithoutARewardRow) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(ChapterOneRewards());
    Record("N1", "111");
    Record("N2", "110");
    Record("ST3", "111"); // a story's stars never count
    Record("E1", "111");
    AdventureSubListUIControl* panel = OpenStage("ST3");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel->ClassStarObj.Get()));
    // N1 gives 3 and N2 gives 2, which makes 5. The total is three stars for each of the three
    // normal stages, N4 included although it has no record.
    EXPECT_EQ(panel->ClassStarText->text, "5/9");
    EXPECT_NEAR(panel->ClassStarBar->fillAmount(), 5.0f / 9.0f, 1e-5);
    EXPECT_EQ(panel->ClassStarStep3_StarText->text, "12");
    EXPECT_EQ(Shown3(panel->ClassStarStep1_lid, panel->ClassStarStep2_lid, panel->ClassStarStep3_lid),
              (std::vector<bool>{true, true, true}));
    // Only step 1 can be opened, since 5 reaches 3 but not 6 or 12. All three lids are still on
    // because nothing has been claimed.
    EXPECT_EQ(Shown3(panel->ClassStarStep1_CanOpen, panel->ClassStarStep2_CanOpen, panel->ClassStarStep3_CanOpen),
              (std::vector<bool>{true, false, false}));

    // The elite tab has no reward row of its kind: no strip, and its chests do nothing.
    panel->EliteToggle->SetIsOn(true);
    ASSERT_EQ(panel->SelectStaticData->ID, "E1");
    EXPECT_FALSE(Shown(panel->ClassStarObj.Get()));
    panel->OnClickClassStar(1);
    Step(3);
    EXPECT_EQ(engine->FindObjectOfType<Game::SceneClassStarRewardInfo>(), nullptr);
}

// A claim goes out under the "ClassStar" overlay; the devserver's reply marks the step, closes the chest, hides
// the reward panel and shows the reward popup.
TEST_F(AdventureSubListTest, AClaimedStepClosesItsChestAndShowsTheRewards) {
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(ChapterOneRewards());
    // The client's record makes the chest look ready, and the server's own record makes it accept
    // the claim, so the win is entered on both sides.
    ASSERT_TRUE(WinOnServer("N1"));
    Record("N1", "111");
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel->ClassStarStep1_CanOpen.Get()));
    panel->OnClickClassStar(0); // not a step
    Step(3);
    EXPECT_EQ(engine->FindObjectOfType<Game::SceneClassStarRewardInfo>(), nullptr);

    ASSERT_TRUE(Screen().Press(*panel->ClassStarStep1_Button));
    auto* reward = OpenedPanel<Game::SceneClassStarRewardInfo>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->NameText->text, Game::LocalizationText::GetFormat("UI_Stage_ClassStarStepReward", 1));
    // The second number is what the step asks for, not the 9 stars available in the chapter.
    EXPECT_EQ(reward->StarCountText->text, "3/3");
    ASSERT_TRUE(Screen().Press(*reward->GetButton));
    // Read straight after the press, before any step, while the claim is still waiting for its
    // reply.
    auto* overlay = Game::ConnectionUI::Live();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->FlagList, std::vector<std::string>{"ClassStar"});

    // The reply comes from the server in real time, so this waits in seconds. The popup marks the
    // end of the claim, and the checks below rely on the reply having been handled.
    ASSERT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 10.0));
    EXPECT_TRUE(overlay->FlagList.empty());
    EXPECT_TRUE(Game::ClassStars::Claimed(Account(), "1", Type::Normal, 1));
    EXPECT_FALSE(Shown(panel->ClassStarStep1_lid.Get()));
    EXPECT_FALSE(Shown(panel->ClassStarStep1_CanOpen.Get()));
    EXPECT_FALSE(reward->gameObject().activeSelf());
}

// The next stage of a battle's end centres the adventure map on its chapter's area and hides the map.
TEST_F(AdventureSubListTest, ANextStageCentresTheHiddenMapOnItsChapter) {
    ASSERT_TRUE(Ready());
    Record("SN1", "100");
    Game::AdventureListUIControl* map = nullptr;
    // The map has to exist before the stage text is handled, because the test looks at how that
    // call changes it. It starts on the empty area.
    Game::AdventureListUIControl::ShowPanel(nullptr, [&](Game::AdventureListUIControl* shown) { map = shown; });
    ASSERT_TRUE(StepUntil([&] { return map != nullptr; }, 100));
    Step(2);
    ASSERT_FALSE(map->ClassDataList.empty());
    EXPECT_EQ(map->ClassDataList.front()->AreaID, "");
    AdventureSubListUIControl* panel = OpenChapter("1");
    ASSERT_NE(panel, nullptr);

    ASSERT_TRUE(panel->OpenFunction("NextStage-SN1"));
    Step(2);
    EXPECT_FALSE(map->gameObject().activeSelf());
    // Area "A" holds the single chapter A1, so the map's list shrinks to one entry and the centred
    // index is 0.
    ASSERT_EQ(map->ClassDataList.size(), 1u);
    EXPECT_EQ(map->ClassDataList.front()->ClassID, "A1");
    EXPECT_EQ(map->GetCenterScrollRect("A")->_NowTargetIndex, 0);
    EXPECT_EQ(map->nowAreaID, "") << "the area buttons are left alone";
    EXPECT_EQ(panel->SelectClassID, "A1");
    EXPECT_EQ(panel->SelectStaticData->ID, "SN1");
}

} // namespace
