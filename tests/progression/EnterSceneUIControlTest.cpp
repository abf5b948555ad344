/*
 * Drives the team-selection screen, the unlimited tower panel and the entry-cost widget against a
 * local server session and small static tables written as CSV text. A test first calls Ready(), or
 * TowerReady() on top of it, which logs in and then overwrites tables and account contents; Open()
 * or OpenTower() brings up the panel, and the checks read the panel's own fields, the message
 * boxes on screen and the server's request journal. The account, the static tables and the stored
 * settings are global state that a panel reads while it opens, so a test changes them first or
 * redraws the panel afterwards. Waits for something to reach the server run on StepUntilReal,
 * while waits for the screens themselves run on stepped frames. Parameterised suites put one table
 * row per case through the same fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/TeamData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/AbyssManager.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/data/ExpeditionData.h"
#include "character/data/BattleBuff.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/MiscSetting.h"
#include "core/StartupRequests.h"
#include "core/TimeHelper.h"
#include "core/client/CoreRegistration.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/NetworkSetting.h"
#include "pets/data/PetData.h"
#include "progression/StageControl.h"
#include "progression/data/ActivityUnlimitedTowerData.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/UnlimitedTowerData.h"
#include "progression/data/UnlimitedTowerFirstKillData.h"
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "progression/ui/team/SceneCostUIControl.h"
#include "progression/ui/towers/UnlimitedTowerLayer.h"
#include "progression/ui/towers/UnlimitedTowerPanel.h"
#include "roles/ui/RoleSettingUIControl.h"
#include "roles/ui/RoleUIControl.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "social/FriendManager.h"
#include "social/data/GameFriendData.h"
#include "stage/LoadLevelInfo.h"
#include "support/LocalServerSession.h"
#include "support/client/AccountServerTest.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::EnterSceneSelectRolePetControl;
using Game::EnterSceneUIControl;
using Game::StageControl;

// Scenes: 10 a normal stage (three a day, resets "10-20", double items, continuous fight, bonus lists), 11 a king
// fight, 12 a stage without helpers, 13 an event stage, 14 a stage that forbids continuous fight, 15 a co-operative
// stage (no friends), 16 a stage from level 9, 20 an expedition stage, 21 an abyss stage. Roles 1001 to 1004 (1001 at
// five stars), pets PET1 and PET2.
constexpr const char* kTeamScenes =
    "ID,SceneType,LevelName,LevelDesign,MinLevel,PassLimit,ResetCost,IsAllCharacter,CanUseDoubleItem,CanContinue,"
    "Activity,ActivityBouns100,ActivityBouns200\n"
    "10,1,S1_1,LD_S1_1,1,3,10-20,1,1,1,,1001-1002,1002\n"
    "11,6,S1_1,LD_S1_1,1,0,,1,0,1,,,\n"
    "12,1,S1_1,LD_S1_1,1,0,,0,0,1,,,1001\n"
    "13,10,S1_1,LD_S1_1,1,0,,1,0,1,EV_1,,\n"
    "14,1,S1_1,LD_S1_1,1,0,,1,0,false,,,\n"
    "15,5,S1_1,LD_S1_1,1,0,,1,0,1,,,\n"
    "16,1,S1_1,LD_S1_1,9,0,,1,0,1,,,\n"
    "20,16,S1_1,LD_S1_1,1,0,,1,0,1,,,\n"
    "21,17,S1_1,LD_S1_1,1,0,,1,0,1,,,\n";

// A logout as the screens see it: the account model and its managers are gone while it lives, handed back after.
struct LoggedOut {
    // Empty until the constructor swaps the live model in. The model is kept alive here rather
    // than destroyed, so the account comes back with the same objects and contents.
    std::unique_ptr<Game::AccountManager> model;
    // Because the member starts out null, the swap leaves GameControl with a null AccountManager.
    // GameControl::Existing() is dereferenced here, so the client has to be up before a LoggedOut
    // is made.
    LoggedOut() { model.swap(Game::GameControl::Existing()->AccountManager); }
    // Swapping a second time restores the model and takes whatever GameControl held meanwhile. If
    // something had installed another manager during the logout, it would be destroyed together
    // with this object.
    ~LoggedOut() { model.swap(Game::GameControl::Existing()->AccountManager); }
    // Declaring the copy operations deleted also keeps the compiler from generating moves. There
    // can thus be no second object whose destructor swaps the model out again.
    LoggedOut(const LoggedOut&) = delete;
    LoggedOut& operator=(const LoggedOut&) = delete;
};

// Base of the suites below. The constructor sets up services and scene loaders, and Ready() does
// the part that can fail, so a failed login shows up as a failed assertion in the test body.
class TeamScreenTest : public gc_test::ScreenTest {
protected:
    // Runs after the base fixture and the members declared below are built, so the engine, the
    // services and the server session already exist. The services have to be in place before
    // Ready() steps the client towards GameReady.
    TeamScreenTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
        StageControl::Install(services);
        // S1_1 is the level named by each row of kTeamScenes and by the tower rows. The loaders
        // build nothing and simply return true, so a confirmed entry can begin its level load
        // without real scene content.
        for (const char* name : {"lobby", "S1_0", "S1_1"})
            engine->RegisterScene(name, [](const std::string&) { return true; });
        // Boxes are left unanswered on screen, which is what lets Boxes() read their texts after a
        // refused entry.
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }

    // The client ready, logged in to the development server, with the tables and the account's roles 1001 to 1004
    // (level 5), presets 0 ({1002, 1003}) and 1 ({1001, "", 1004}), two pets and two money doubles.
    bool Ready() {
        // The order of the conditions matters: the wait dereferences GameControl::Existing(), so a
        // failed session or a missing GameControl must end the expression before the wait starts.
        if (!session.started || !Game::GameControl::Instance() ||
            !StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600))
            return false;
        auto& manager = *Game::GameControl::Existing()->AccountManager;
        // The login needs answers from the server, so its completion check is polled on real time,
        // for at most ten seconds. A failed login returns false here, before any table or account
        // field is touched.
        if (!gc_test::LocalServerSession::LogInKnownAccount(
                manager, [this](auto done) { return StepUntilReal([&] { return done(); }, 10.0); }))
            return false;
        // The tables are replaced after startup and login have finished, so neither step can still
        // be reading or filling them while the tests' own rows go in.
        Game::SceneStaticData::InitStaticData(kTeamScenes, true);
        Game::CharacterStaticData::InitStaticData("ID,StarLimit,Image,Tags\n1001,5,R1,\n1002,5,R2,\n1003,5,R3,\n"
                                                  "1004,5,R4,\n",
                                                  true);
        // NowStars is looked up by role and Class. Role 1001 gets Class 2 below and so has 4
        // stars, one short of its StarLimit of 5, while 1002 with Class 1 has 1 star.
        Game::CharacterClassRefrenceStaticData::InitStaticData(
            "ID,Class,NowStars,PassiveInfo\n1001,1,3,P_1001_D\n1001,2,4,P_1001_5\n1001,3,5,P_1001_M\n"
            "1002,1,1,P_1002_D\n1002,2,4,P_1002_5\n1002,3,5,P_1002_M\n",
            true);
        // Rows 90 and 91 name their pet in the Value column. Of the other three, just 56 is put
        // into the bag further down, so 55 and 57 are items the account has no count of from here.
        Game::ItemStaticData::InitStaticData("ID,TYPE,Value,ICON\n56,7,,I56\n57,7,,I57\n55,7,,I55\n90,4,PET1,IP1\n"
                                             "91,4,PET2,IP2\n",
                                             true);
        auto& account = manager.AccountData;
        // Level 5 lies between the two requirements used in the tables: scenes with MinLevel 1 are
        // open, while scene 16 and tower floor 10, both at MinLevel 9, are out of reach.
        account->Info->Level = 5;
        account->Info->AddBagCount = 50;
        // The known account's own roles are dropped first. Several tests rely on 1001 being the
        // first owned role and on the picker listing exactly these four.
        account->RoleMap.clear();
        for (const char* id : {"1001", "1002", "1003", "1004"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->_id = std::string("r-") + id;
            role->StaticID = id;
            // Class selects the star row in the class table above: 2 gives role 1001 its 4 stars,
            // and 1 leaves the other roles at the bottom class.
            role->Class = std::string(id) == "1001" ? 2 : 1;
            account->RoleMap[id] = role;
        }
        account->Team = std::make_shared<Game::TeamData>();
        // Preset 0 is written with its blanks up to six entries, while preset 1 stops after three.
        // The short one lets tests check that slots and saved lists are filled up to six. No
        // preset "2" is set here, which the arrow test also passes through.
        account->Team->TeamMap["0"] = {"1002", "1003", "", "", "", ""};
        account->Team->TeamMap["1"] = {"1001", "", "1004"};
        // Item uids follow the order of the list: u1 is the money double 56, u2 is PET1's item 90
        // and u3 is PET2's item 91. The pet tests look for "u2" by name.
        int uid = 1;
        for (const auto& [id, count] : std::vector<std::pair<const char*, int>>{{"56", 2}, {"90", 1}, {"91", 1}}) {
            auto item = std::make_shared<Game::ItemData>();
            item->_id = "u" + std::to_string(uid++);
            item->_StaticID = id;
            item->Count = count;
            if (std::string(id) == "90" || std::string(id) == "91") {
                // The pet record has to carry the same PetID as the Value column of the item's
                // static row, since tests address pets by that id and expect the item's uid back.
                item->PetData = std::make_shared<Game::PetData>();
                item->PetData->PetID = std::string(id) == "90" ? "PET1" : "PET2";
            }
            account->Items.push_back(item);
        }
        // The items were pushed straight into the account's list, past the manager, so its map has
        // to be built again before a screen looks anything up.
        manager.ItemManager->InitItemsMap();
        // Without scene records no scene has entries or resets used today. A test that needs some
        // adds them with Record().
        account->Scenes.clear();
        // Drops the login traffic, so SavedTeams() and the searches through the journal see just
        // what the test itself causes.
        session.server.ClearJournal();
        return true;
    }
    // Dereferences the live manager on each call, so it must not be used while a LoggedOut object
    // holds the model. Tests that log out read the panel instead during that time.
    Game::AccountData& Account() { return *Game::GameControl::Existing()->AccountManager->AccountData; }
    // Adds a record of entries made today and paid resets already bought. It appends without
    // looking for an earlier record of the same scene, so a test calls it once per scene, and
    // before the panel opens.
    void Record(const std::string& scene, int today, int resets) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = scene;
        record->StarString = "100";
        record->ToDayTimes = today;
        record->ResetTimes = resets;
        Account().Scenes.push_back(record);
    }

    // Opens the screen for the scene (a developer entry with `gm`) and waits for it.
    EnterSceneUIControl* Open(const std::string& scene, bool gm = false) {
        const auto row = Game::SceneStaticData::GetStaticData(scene);
        if (gm)
            EnterSceneUIControl::ShowForGmTool(row);
        else
            EnterSceneUIControl::ShowForScene(row);
        // The panel object is reused between openings, so finding one is not enough. Comparing the
        // row as well turns a panel still showing another scene into a null result, which the
        // caller's assertion then reports.
        EnterSceneUIControl* panel = OpenedPanel<EnterSceneUIControl>();
        return panel && panel->EnterSceneStaticData == row ? panel : nullptr;
    }
    // The index is not checked: it has to be 0 to 5, the six slots the screen lays out. Slot 0
    // holds the leading role and the later ones the helpers.
    static EnterSceneSelectRolePetControl& SlotOf(EnterSceneUIControl& panel, int index) {
        return *panel.RoleUIs[static_cast<std::size_t>(index)];
    }
    // An empty slot contributes an empty string, so the result keeps its length and positions.
    // Comparing it with std::vector<std::string>(6) therefore checks both that there are six slots
    // and that they are empty.
    static std::vector<std::string> Roles(EnterSceneUIControl& panel) {
        std::vector<std::string> out;
        for (const auto& slot : panel.RoleUIs)
            out.push_back(slot->RoleGenre());
        return out;
    }
    // The texts of the boxes shown (title, content and the gold caption).
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        // Each box becomes title, content and gold caption joined by bars. The caption is added
        // just when the gold button exists and is active, so a paid offer ends in "|10", while a
        // plain box ends in a bare bar.
        for (auto* box : engine->FindObjectsOfType<Game::MessageBoxControl>())
            out.push_back(box->TitleText->text + "|" + box->ContentText->text + "|" +
                          (box->GoldOKButton && box->GoldOKButton->activeSelf() ? box->GoldText->text : ""));
        return out;
    }

    // The preset lists the server was sent, in order.
    std::vector<std::string> SavedTeams() const {
        std::vector<std::string> out;
        // Reads the journal afresh on each call, which is why tests can poll it until the first
        // save arrives. The strings are the raw request bodies, so callers search them for the
        // expected list.
        for (const auto& request : session.server.Journal())
            if (request.route == "RoleHandler.SaveTeam") out.push_back(request.data);
        return out;
    }

    // Declared ahead of the stored settings and therefore destroyed after them. Ready() looks at
    // session.started before anything else, because the rest of the setup depends on the server.
    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
    eng::StoredSettings::Scope stored;
};

TEST_F(TeamScreenTest, AConfirmWithoutARoleAsksForOne) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("12");
    ASSERT_NE(panel, nullptr);
    // The account has no preset "5", so Reset() finds nothing to fill in and draws six empty
    // slots. It is set after opening because Open() has already filled the slots from preset 0.
    eng::StoredSettings::Instance().SetInt(StageControl::TeamUseKey, 5);
    panel->Reset();
    EXPECT_EQ(Roles(*panel), std::vector<std::string>(6));
    panel->OnEnterScene();
    Step(2);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_MsgBox_Confirm|UI_EnterScene_NoSelectMsg|"});
    // Checked besides the box: the message alone would not show that the entry was stopped before
    // the level load began.
    EXPECT_FALSE(StageControl::Instance()->IsLoadLevelAsync);
}

TEST_F(TeamScreenTest, OnlyTheSecondRoleSlotFilledEntersWithTheFirstOwnedRoleInFront) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("12");
    ASSERT_NE(panel, nullptr);
    // SetRole also accepts a friend's record, so the explicit std::string{} picks the overload
    // that takes a role id. An empty id clears the slot, which removes 1002 from the front of
    // preset 0.
    SlotOf(*panel, 0).SetRole(std::string{});
    SlotOf(*panel, 1).SetRole("1003");
    panel->OnEnterScene();
    Step(2);
    EXPECT_TRUE(Boxes().empty());
    const auto& info = StageControl::Instance()->CurrentLevelInfo;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->SceneStaticID, "12");
    // Roles holds the leading role and Helpers the rest. With slot 0 empty, 1001 is supplied as
    // the first owned role and 1003 stays a helper; 1002 appears in neither, since its slot was
    // cleared.
    ASSERT_EQ(info->Roles.size(), 1u);
    EXPECT_EQ(info->Roles[0]->RoleData->StaticID, "1001");
    ASSERT_EQ(info->Helpers.size(), 1u);
    EXPECT_EQ(info->Helpers[0]->RoleData->StaticID, "1003");
    EXPECT_EQ(StageControl::LastSceneID(), "12");
}

// One day's state of scene 10: entries made, paid resets bought, and the box expected in the
// format of Boxes(). An empty box text means that the entry must go through.
struct PassCase {
    const char* name;
    int today;
    int resets;
    const char* box;
};
class TeamPassLimitTest : public TeamScreenTest, public ::testing::WithParamInterface<PassCase> {};

// Three entries a day with the reset prices 10 and 20: the next paid reset is offered for its price until both
// are used; a day with entries left enters.
TEST_P(TeamPassLimitTest, TheDailyLimitOffersTheNextPaidReset) {
    ASSERT_TRUE(Ready());
    // Has to come before the opening, so that the screen and the confirm both see the day's
    // counts.
    Record("10", GetParam().today, GetParam().resets);
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    panel->OnEnterScene();
    Step(2);
    const std::string box = GetParam().box;
    if (box.empty()) {
        EXPECT_TRUE(Boxes().empty());
        EXPECT_NE(StageControl::Instance()->CurrentLevelInfo, nullptr);
    } else {
        EXPECT_EQ(Boxes(), std::vector<std::string>{box});
    }
}

// PassLimit is 3, so two entries today still leave one. From three on, the number of resets used
// picks the price from "10-20": none used gives 10, one used gives 20, and two used runs past the
// list, which brings the refusal box without a gold caption.
INSTANTIATE_TEST_SUITE_P(
    Passes, TeamPassLimitTest,
    ::testing::Values(PassCase{"EntriesLeft", 2, 0, ""},
                      PassCase{"FirstResetFor10", 3, 0, "UI_MsgBox_Confirm|UI_MsgBox_TimesNotEnough|10"},
                      PassCase{"SecondResetFor20", 3, 1, "UI_MsgBox_Confirm|UI_MsgBox_TimesNotEnough|20"},
                      PassCase{"NoResetLeft", 3, 2, "UI_MsgBox_ResetTimesNotEnough|UI_MsgBox_ResetTimesNotEnough|"}),
    [](const auto& param) { return std::string(param.param.name); });

// Scene 16 asks for level 9 and the account stands at 5, while no other limit applies to that row,
// so the level box is the single one expected.
TEST_F(TeamScreenTest, ALowLevelIsRefusedWithTheLevelNeeded) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("16");
    ASSERT_NE(panel, nullptr);
    panel->OnEnterScene();
    Step(2);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // A substring search, because the test pins the message key and leaves open what else the
    // box's texts contain.
    EXPECT_NE(boxes[0].find("UI_MsgBox_LevelNotEnoughArg"), std::string::npos);
}

// The pre-fight opener hears true once on confirm; hiding the screen afterwards tells it nothing more. A second
// opening hidden without a confirm (the lobby's Back) hears false once.
TEST_F(TeamScreenTest, ThePreFightCallbackHearsTrueOnConfirmAndFalseOnBack) {
    ASSERT_TRUE(Ready());
    std::vector<bool> heard;
    const auto row = Game::SceneStaticData::GetStaticData("15");
    // The callback takes the place of an entry: confirming in this mode answers the opener and
    // starts no level load, as the IsLoadLevelAsync check below shows.
    EnterSceneUIControl::ShowSelectUIByPreFight(row, [&](bool ok) { heard.push_back(ok); });
    EnterSceneUIControl* panel = OpenedPanel<EnterSceneUIControl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->TeamButton->gameObject().activeSelf());
    panel->OnEnterScene();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(StageControl::Instance()->IsLoadLevelAsync);
    panel->Hide();
    // The confirm used up the callback, so hiding the screen cannot add a false to the list.
    EXPECT_EQ(heard, std::vector<bool>{true});

    EnterSceneUIControl::ShowSelectUIByPreFight(row, [&](bool ok) { heard.push_back(ok); });
    // The second opening reuses the same panel object, which was hidden above, so its active state
    // tells when it is open again.
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject().activeSelf(); }, 100));
    Step(1);
    panel->Hide();
    // Hiding twice shows that the answer is dropped once it has been delivered; otherwise the list
    // would end in two false entries.
    panel->Hide();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// A room that takes the team over drops the pending pre-fight answer unheard, hands the slots' pets to their roles
// and hides the screen.
TEST_F(TeamScreenTest, ARoomTakingTheTeamDropsThePreFightAnswerAndAssignsThePets) {
    ASSERT_TRUE(Ready());
    std::vector<bool> heard;
    EnterSceneUIControl::ShowSelectUIByPreFight(Game::SceneStaticData::GetStaticData("15"),
                                                [&](bool ok) { heard.push_back(ok); });
    EnterSceneUIControl* panel = OpenedPanel<EnterSceneUIControl>();
    ASSERT_NE(panel, nullptr);
    // PET1 is the second item pushed by Ready() and so has the uid "u2". Setting it on slot 0
    // gives the role there, 1002 from preset 0, a pet to be assigned.
    SlotOf(*panel, 0).SetPet("PET1");
    EXPECT_EQ(panel->GetPetItemUID("PET1"), "u2");
    // A pet the account does not own yields an empty uid rather than a failure.
    EXPECT_EQ(panel->GetPetItemUID("PET9"), "");
    EnterSceneUIControl::ProcessPVE();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(heard.empty());
    // The assignment goes to the server, so its arrival is waited for on real time. The uid is
    // searched together with its quotes, so that a longer uid beginning with u2 could not match.
    ASSERT_TRUE(StepUntilReal(
        [&] {
            for (const auto& request : session.server.Journal())
                if (request.data.find("\"u2\"") != std::string::npos) return true;
            return false;
        },
        10.0));
}

// A developer entry skips the entry checks for that entry only: the next opening of the same screen enters with
// the checks.
TEST_F(TeamScreenTest, AnEntryAfterADeveloperEntryRunsTheEntryChecks) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("12", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->CreateLoadLevelInfo()->IsEnterSceneByGM);
    panel->Hide();
    // The second opening must return the same object for this test to mean anything: the flag
    // lives in the panel, and it is the reopening that has to clear it.
    ASSERT_EQ(Open("12"), panel);
    EXPECT_FALSE(panel->IsFromGmTool);
    EXPECT_FALSE(panel->CreateLoadLevelInfo()->IsEnterSceneByGM);
}

TEST_F(TeamScreenTest, AFriendInSlotThreeIsAHelperWithItsAccountAndIsLeftOutOfThePreset) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    Game::GameFriendFightData helper;
    helper.isFriend = true;
    Game::RoleData lent;
    // The lent role shares its StaticID with the player's own 1004, so the record's _id is what
    // later proves that the helper is the friend's role and not the owned one.
    lent._id = "f-2001";
    lent.StaticID = "1004";
    helper.SetRole(lent);
    helper.FightAccountData->Info = std::make_shared<Game::AccountInfo>();
    helper.FightAccountData->Info->_id = "F1";
    helper.FightAccountData->Info->Name = "Fern";
    SlotOf(*panel, 2).SetRole("1001");
    SlotOf(*panel, 3).SetRole(helper);

    const auto info = panel->CreateLoadLevelInfo();
    EXPECT_EQ(info->HelpFriendName, "Fern");
    // Preset 0 fills slots 0 and 1, then 1001 goes into slot 2 and the friend into slot 3. Slot 0
    // leads, so the helpers are slots 1 to 3 in order: 1003, 1001 and the friend's role.
    ASSERT_EQ(info->Helpers.size(), 3u);
    EXPECT_EQ(info->Helpers[0]->RoleData->StaticID, "1003");
    EXPECT_EQ(info->Helpers[1]->RoleData->StaticID, "1001");
    EXPECT_EQ(info->Helpers[2]->RoleData->_id, "f-2001");
    ASSERT_TRUE(StepUntilReal([&] { return !SavedTeams().empty(); }, 10.0));
    // Building the level information also sends the preset. The friend's slot is written as a
    // blank and the list keeps six entries, so a borrowed role does not end up in the saved team.
    EXPECT_NE(SavedTeams()[0].find(R"(["1002","1003","1001","","",""])"), std::string::npos) << SavedTeams()[0];
}

// A helper record lent by the account `aid` named `name`, offering role 1004.
Game::GameFriendFightData Lent(const std::string& aid, const std::string& name) {
    Game::GameFriendFightData helper;
    helper.isFriend = true;
    Game::RoleData lent;
    lent._id = "f-" + aid;
    // Each lender offers the same role, so two records made here differ in the lender's account
    // and in the role's _id, and a change in how the slot looks comes from who lends it.
    lent.StaticID = "1004";
    helper.SetRole(lent);
    helper.FightAccountData->Info = std::make_shared<Game::AccountInfo>();
    helper.FightAccountData->Info->_id = aid;
    helper.FightAccountData->Info->Name = name;
    return helper;
}

// A lender among the player's in-game friends shows in the slot's first custom colour; the next lender, who is not
// a friend, gets the template's plain colour back.
TEST_F(TeamScreenTest, AFriendsNameTakesTheFirstCustomColourAndAStrangersThePlainOne) {
    ASSERT_TRUE(Ready());
    auto& friends = *Game::GameControl::Existing()->AccountManager->FriendManager;
    friends.GameFriendData = std::make_shared<Game::NetGameFriendData>();
    auto fern = std::make_shared<Game::GameFriendData>();
    fern->Info = std::make_shared<Game::AccountSubInfo>();
    // The friend is matched by account id: F1 is the lender used first below, while G1 is on no
    // list.
    fern->Info->AID = "F1";
    friends.GameFriendData->Friends.push_back(fern);
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    auto& slot = SlotOf(*panel, 3);
    ASSERT_NE(slot.FriendName, nullptr);
    // Read before a lender is set, while the text still has the colour it was created with. Taken
    // later, it could already be the friend's colour.
    const eng::Color plain = slot.FriendName->color;
    const auto* colours = slot.FriendName->gameObject().GetComponent<Game::CustomColor>();
    ASSERT_TRUE(colours && !colours->ColorList.empty());

    slot.SetRole(Lent("F1", "Fern"));
    EXPECT_EQ(slot.FriendName->text, "Fern");
    EXPECT_EQ(slot.FriendName->color, colours->ColorList.front());
    // The same slot is filled again on purpose: the colour set for the friend has to be undone,
    // not merely left unset.
    slot.SetRole(Lent("G1", "Gale"));
    EXPECT_EQ(slot.FriendName->text, "Gale");
    EXPECT_EQ(slot.FriendName->color, plain);
}

// The rates are damage, not health: 100 means no health left, 37 means still standing, and a role
// missing from the map is unhurt. The "-" key is a marker for the test alone and is not written
// into a record.
struct CarriedHPCase {
    const char* name;
    const char* scene;
    std::map<std::string, int> expedition; // damage rates of the day's run; "-" alone: no run known
    std::map<std::string, int> abyss;      // the abyss record's; "-" alone: no record
    std::vector<std::string> roles;
};
class TeamCarriedHPTest : public TeamScreenTest, public ::testing::WithParamInterface<CarriedHPCase> {};

// A scene that keeps role HP starts an empty team with the first owned role (1001) beside the preset's second
// (1003), then drops every role without health left in that mode; a mode without its record drops them all.
TEST_P(TeamCarriedHPTest, RolesWithoutHealthLeftAreTakenOutOfTheTeam) {
    ASSERT_TRUE(Ready());
    auto& manager = *Game::GameControl::Existing()->AccountManager;
    const auto& param = GetParam();
    // With the marker present, the manager's data is left as the login left it, so the screen
    // opens without a known run.
    if (!param.expedition.contains("-")) {
        manager.ExpeditionManager->ExpeditionData = std::make_shared<Game::ExpeditionData>();
        manager.ExpeditionManager->ExpeditionData->Info->PlayerHpMap = param.expedition;
    }
    if (!param.abyss.contains("-")) {
        manager.AbyssManager->MyPlayerData = std::make_shared<Game::AbyssPlayerData>();
        manager.AbyssManager->MyPlayerData->PlayerHpMap = param.abyss;
    }
    // Opened after the maps are in place, because the screen drops the fallen roles while it fills
    // its slots.
    EnterSceneUIControl* panel = Open(param.scene);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Roles(*panel), param.roles);
}

// The first case starts from 1001 and 1003: 1001 at 100 is taken out and 1003 at 37 stays in slot
// 1, without moving up. An empty map leaves both in. The last case has a run of the expedition but
// no abyss record and ends empty, so expedition data does not count for an abyss scene.
INSTANTIATE_TEST_SUITE_P(
    CarriedHP, TeamCarriedHPTest,
    ::testing::Values(
        CarriedHPCase{
            "ExpeditionWithAFallenRole", "20", {{"1001", 100}, {"1003", 37}}, {{"-", 0}}, {"", "1003", "", "", "", ""}},
        CarriedHPCase{"ExpeditionUnhurt", "20", {}, {{"-", 0}}, {"1001", "1003", "", "", "", ""}},
        CarriedHPCase{"ExpeditionNotYetAskedFor", "20", {{"-", 0}}, {{"-", 0}}, {"", "", "", "", "", ""}},
        CarriedHPCase{"AbyssReadsItsOwnRecord", "21", {{"1003", 100}}, {{"1003", 100}}, {"1001", "", "", "", "", ""}},
        CarriedHPCase{"AbyssWithoutARecord", "21", {}, {{"-", 0}}, {"", "", "", "", "", ""}}),
    [](const auto& param) { return std::string(param.param.name); });

// The role picker on the team screen's picker object; none when the object holds none.
Game::RoleSettingUIControl* PickerOf(const EnterSceneUIControl& panel) {
    // The panel's field is a game object that carries the same name as the component type, so the
    // component has to be fetched from it. A panel without that object gives null as well.
    return panel.RoleSettingUIControl ? panel.RoleSettingUIControl->GetComponent<Game::RoleSettingUIControl>()
                                      : nullptr;
}

// The picker's entries, in list order: the role's static id, "+" for a borrowed one, "#" when locked.
std::vector<std::string> PickerRows(const Game::RoleSettingUIControl& picker) {
    std::vector<std::string> out;
    for (const auto& row : picker.RoleDataList) {
        const auto& record = row->GameFriendFightData;
        out.push_back(record->Role()->StaticID + (record->isFriend ? "+" : "") + (row->IsLock ? "#" : ""));
    }
    return out;
}

// A slot that may take a friend lists the owned roles, and the two helpers the server offers once the helper switch
// is on; pressing a cell puts its role into the slot.
TEST_F(TeamScreenTest, ThePickerListsOwnRolesOrTheOfferedHelpersAndAPressedCellFillsTheSlot) {
    ASSERT_TRUE(Ready());
    Account().VersionControlInfo = gc_test::Switches({160});
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    // A precondition of what follows: the helper list is of use just for a slot that may take a
    // friend.
    ASSERT_TRUE(SlotOf(*panel, 2).CanUseFriend);
    panel->OnClickSelectRole(SlotOf(*panel, 2));
    Game::RoleSettingUIControl* found = PickerOf(*panel);
    ASSERT_NE(found, nullptr);
    auto& picker = *found;
    EXPECT_EQ(PickerRows(picker), (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
    picker.OnSwithFriendRole(true);
    // The helpers come from the server, so the list changes some time after the switch. Waiting
    // for exactly two rows cannot end early on the old list, which has four.
    ASSERT_TRUE(StepUntilReal([&] { return PickerRows(picker).size() == 2; }, 10.0)) << PickerRows(picker).size();
    EXPECT_EQ(PickerRows(picker), (std::vector<std::string>{"1003+", "1004+"}));
    // Going back to the owned roles needs no request, so the four rows are expected at once.
    picker.OnSwithOwnedRole(true);
    ASSERT_EQ(PickerRows(picker).size(), 4u);

    Step(2);
    Game::RoleSettingItem* first = nullptr;
    // The list shows its rows through cells, which need a few steps to be filled. Passing false
    // leaves out inactive cells, so the one found is on screen and can be pressed.
    for (auto* item : picker.gameObject().GetComponentsInChildren<Game::RoleSettingItem>(false))
        if (item->Info.GameFriendFightData && item->Info.GameFriendFightData->Role()->StaticID == "1001") first = item;
    ASSERT_NE(first, nullptr) << "the first entry has a cell in view";
    ASSERT_TRUE(Screen().Press(*first->Button));
    // Slot 2 was chosen when the picker opened and stays the target through both switches of the
    // list; the press puts 1001 there and leaves the preset's two roles alone.
    EXPECT_EQ(Roles(*panel), (std::vector<std::string>{"1002", "1003", "1001", "", "", ""}));
}

// In an expedition the picker shows each owned role locked when it has no health left.
TEST_F(TeamScreenTest, TheExpeditionPickerLocksTheFallenRoles) {
    ASSERT_TRUE(Ready());
    auto& manager = *Game::GameControl::Existing()->AccountManager;
    manager.ExpeditionManager->ExpeditionData = std::make_shared<Game::ExpeditionData>();
    // Two roles are at full damage and two are missing from the map, hence unhurt. Unlike the team
    // slots, which drop a fallen role, the picker keeps it in the list and locks it.
    manager.ExpeditionManager->ExpeditionData->Info->PlayerHpMap = {{"1002", 100}, {"1004", 100}};
    EnterSceneUIControl* panel = Open("20");
    ASSERT_NE(panel, nullptr);
    panel->OnClickSelectRole(SlotOf(*panel, 0));
    Game::RoleSettingUIControl* found = PickerOf(*panel);
    ASSERT_NE(found, nullptr);
    auto& picker = *found;
    EXPECT_EQ(PickerRows(picker), (std::vector<std::string>{"1001", "1002#", "1003", "1004#"}));
}

// The team button opens the role screen on the account's first role.
TEST_F(TeamScreenTest, TheTeamButtonOpensTheRoleScreenOnTheFirstRole) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    panel->OnTeamUI();
    Game::RoleUIControl* screen = OpenedPanel<Game::RoleUIControl>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !screen->NowRoleID.empty(); }, 10));
    EXPECT_EQ(screen->NowRoleID, "1001");
    EXPECT_EQ(screen->NowSelectMode, Game::RoleUIControl::eSelectMode::Role);
}

// The stored setting and whether the toggle is then pressed are the inputs. The last two fields
// are the results: the toggle's state right after opening, and the flag that ends up in the level
// information.
struct FightCase {
    const char* name;
    const char* scene;
    int stored;
    bool press;
    bool shown;
    bool built;
};
class TeamContinuousFightTest : public TeamScreenTest, public ::testing::WithParamInterface<FightCase> {};

// The stored choice counts only for event stages; a stage that forbids continuous fight never builds it, whatever
// the toggle says.
TEST_P(TeamContinuousFightTest, TheToggleFollowsTheStoredChoiceOnlyForEventStages) {
    ASSERT_TRUE(Ready());
    // Written before the opening, because the toggle takes its first state from the stored choice
    // as the panel opens.
    eng::StoredSettings::Instance().SetInt(EnterSceneUIControl::ContinuousFightKey, GetParam().stored);
    EnterSceneUIControl* panel = Open(GetParam().scene);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ContinuousFightToggle->isOn(), GetParam().shown);
    if (GetParam().press) panel->ContinuousFightToggle->SetIsOn(true);
    const auto info = panel->CreateLoadLevelInfo();
    EXPECT_EQ(info->IsContinuousFight, GetParam().built);
    EXPECT_EQ(EnterSceneUIControl::s_LastIsContinuousFight, GetParam().built);
    // The press on scene 14 passes through here too: IsSkipStory is expected there although
    // IsContinuousFight is false, so the two flags do not simply mirror each other.
    if (GetParam().press) {
        EXPECT_TRUE(info->IsSkipStory) << "continuous fight skips the story too";
    }
}

// The same stored 1 leaves the toggle off on scene 10, which has no Activity, and turns it on for
// event scene 13. Pressing works on scene 10 without a stored choice, while on scene 14, whose
// CanContinue is false, the press still builds no continuous fight.
INSTANTIATE_TEST_SUITE_P(Fights, TeamContinuousFightTest,
                         ::testing::Values(FightCase{"StoredOnAStageWithoutAnEvent", "10", 1, false, false, false},
                                           FightCase{"StoredOnAnEventStage", "13", 1, false, true, true},
                                           FightCase{"StoredOffOnAnEventStage", "13", 0, false, false, false},
                                           FightCase{"PressedOnAStage", "10", 0, true, false, true},
                                           FightCase{"PressedWhereItIsForbidden", "14", 1, true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// The room builders deactivate the screen before building: no preset save goes out, the preset number is stored.
TEST_F(TeamScreenTest, ADeactivatedScreenStoresThePresetNumberWithoutSaving) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    // Moves from preset 0 to preset 1, which gives a number other than the default 0 to look for
    // in the settings. Its three stored entries fill the slots with blanks up to six.
    panel->OnChangeRole(true);
    EXPECT_EQ(Roles(*panel), (std::vector<std::string>{"1001", "", "1004", "", "", ""}));
    panel->gameObject().SetActive(false);
    const auto info = panel->CreateLoadLevelInfo();
    EXPECT_EQ(info->Roles[0]->RoleData->StaticID, "1001");
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(StageControl::TeamUseKey, 0), 1);
    // Building once more on the active screen gives the test a save to wait for. One request in
    // total then means that the first build sent none, instead of one that had merely not arrived
    // yet.
    panel->gameObject().SetActive(true);
    panel->CreateLoadLevelInfo();
    ASSERT_TRUE(StepUntilReal([&] { return !SavedTeams().empty(); }, 10.0));
    EXPECT_EQ(SavedTeams().size(), 1u) << "only the active screen saved";
}

// A preset that repeats a role id fills two slots through the blank account record; the level information fields
// the role once, and a pet stands with one role only.
TEST_F(TeamScreenTest, APresetRepeatingARoleFieldsItOnce) {
    ASSERT_TRUE(Ready());
    // Ready() fills presets 0 and 1, so key "2" is free. The stored preset number below makes the
    // opening screen start on it.
    Account().Team->TeamMap["2"] = {"1002", "1002", "1003"};
    eng::StoredSettings::Instance().SetInt(StageControl::TeamUseKey, 2);
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Roles(*panel), (std::vector<std::string>{"1002", "1002", "1003", "", "", ""}));
    SlotOf(*panel, 0).SetPet("PET1");
    SlotOf(*panel, 2).SetPet("PET1");
    const auto info = panel->CreateLoadLevelInfo();
    // Building the level information changes the slots themselves: the second 1002 is removed from
    // the screen, and 1003 keeps its place in slot 2.
    EXPECT_EQ(Roles(*panel), (std::vector<std::string>{"1002", "", "1003", "", "", ""}));
    ASSERT_EQ(info->Helpers.size(), 1u);
    EXPECT_EQ(info->Helpers[0]->RoleData->StaticID, "1003");
    // The earlier slot wins. PET1 was set on slots 0 and 2 and stays with slot 0.
    EXPECT_EQ(SlotOf(*panel, 2).PetID(), "");
    EXPECT_EQ(SlotOf(*panel, 0).PetID(), "PET1");
}

// The double-reward items: an unowned one shows "X0" under its cover and cannot be chosen; an owned one toggles
// and goes into the battle items.
TEST_F(TeamScreenTest, AnUnownedDoubleItemCannotBeChosenAndAnOwnedOneGoesIntoTheBattle) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ExpDoubleItemCount->text, "X0");
    EXPECT_TRUE(panel->ExpDoubleDisable->activeSelf());
    EXPECT_EQ(panel->MoneyDoubleItemCount->text, "X2");
    EXPECT_FALSE(panel->MoneyDoubleDisable->activeSelf());
    // Both presses are expected to reach their button, the unowned item's included. It is
    // therefore the handling of the press that refuses the choice, which the selection mark below
    // confirms.
    EXPECT_TRUE(Screen().Press(*panel->ExpDoubleButton));
    EXPECT_TRUE(Screen().Press(*panel->MoneyDoubleButton));
    EXPECT_FALSE(panel->ExpDoubleSelect->activeSelf());
    EXPECT_TRUE(panel->MoneyDoubleSelect->activeSelf());
    const auto info = panel->CreateLoadLevelInfo();
    EXPECT_TRUE(info->BattleBuff->UseMoneyDoubleItem);
    EXPECT_FALSE(info->BattleBuff->UseExpDoubleItem);
}

// A role put into slot 0 of a scene, with the marks expected on the slot. When fiveStar is false,
// the object for the missing ability must show in its place.
struct SlotCase {
    const char* name;
    const char* scene;
    const char* role;
    bool fiveStar;
    bool hundred;
    bool twoHundred;
};
class TeamSlotWidgetTest : public TeamScreenTest, public ::testing::WithParamInterface<SlotCase> {};

// Scene 10 lists 1001 and 1002 at 100 percent and 1002 at 200; scene 12 has no 100 percent list. Role 1001 stands
// one star below its limit (five-star state), 1002 below that.
TEST_P(TeamSlotWidgetTest, ShowsTheFiveStarStateAndTheDropBonus) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open(GetParam().scene);
    ASSERT_NE(panel, nullptr);
    auto& slot = SlotOf(*panel, 0);
    slot.SetRole(std::string(GetParam().role));
    // The bonus marks depend on the scene row as well as on the role, so they are set by a call of
    // their own after the role is in the slot.
    slot.SetDropBonus(GetParam().role, panel->EnterSceneStaticData);
    EXPECT_EQ(slot.RoleFiveStarObj->activeSelf(), GetParam().fiveStar);
    EXPECT_EQ(slot.RoleFiveStarAbilityNotEnoughObj->activeSelf(), !GetParam().fiveStar);
    EXPECT_EQ(slot.BonusOneHundredPercent->activeSelf(), GetParam().hundred);
    EXPECT_EQ(slot.BonusTwoHundredPercent->activeSelf(), GetParam().twoHundred);
    EXPECT_TRUE(slot.RoleObj->activeSelf());
}

// Role 1002 is in both lists of scene 10 and shows just the 200 mark. Scene 12 does name 1001 in
// its 200 list, yet with the 100 list blank neither mark is shown.
INSTANTIATE_TEST_SUITE_P(Slots, TeamSlotWidgetTest,
                         ::testing::Values(SlotCase{"FiveStarAtHundred", "10", "1001", true, true, false},
                                           SlotCase{"InBothListsShowsTwoHundred", "10", "1002", false, false, true},
                                           SlotCase{"NoHundredListShowsNeither", "12", "1001", true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

struct TapCase {
    const char* name;
    // "R<slot>" presses a slot's role, "P<slot>" its pet; "pick:<role>" taps a picker entry (F and G are friends'
    // roles 2001 and 2002); "pet:<id>" taps a pet of the list.
    std::vector<std::string> taps;
    // The slots expected after the last tap, by position, for roles and likewise for pets; the
    // final number is the panel's own count of friends in the team.
    std::vector<std::string> roles;
    std::vector<std::string> pets;
    int friends;
};
class TeamCompositionTest : public TeamScreenTest, public ::testing::WithParamInterface<TapCase> {
protected:
    // A picker entry for an own role (from the account) or a friend's ("F", "G").
    Game::RoleSettingItem& Entry(const std::string& role) {
        // The entry is a component on a new game object owned by the engine, so the returned
        // reference stays usable after this helper ends. Only its Info is filled, which is what
        // the panel's callback is given to work with.
        auto* item = eng::GameObject::Create("Entry")->AddComponent<Game::RoleSettingItem>();
        auto record = std::make_shared<Game::GameFriendFightData>();
        record->FightAccountData = std::make_shared<Game::AccountData>();
        record->FightAccountData->Info = std::make_shared<Game::AccountInfo>();
        if (role == "F" || role == "G") {
            record->isFriend = true;
            Game::RoleData lent;
            lent._id = "f-" + role;
            lent.StaticID = role == "F" ? "2001" : "2002";
            record->SetRole(lent);
            record->FightAccountData->Info->_id = "friend-" + role;
        } else {
            // An id the account does not own leaves the record without a role. The account id set
            // below marks the entry as the player's own, in contrast to the friends' ids.
            if (const auto owned = Account().GetRoleDataByID(role)) record->SetRole(*owned);
            record->FightAccountData->Info->_id = Account().ID();
        }
        item->Info.GameFriendFightData = record;
        return *item;
    }
};

// Starting from preset 0 ({1002, 1003}) on a stage with helpers.
TEST_P(TeamCompositionTest, TapsPutEachRoleAndPetInOneSlotWithAtMostOneFriend) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    for (const std::string& tap : GetParam().taps) {
        // The capital letters R and P cannot collide with the lower-case "pick:" and "pet:"
        // entries, so each tap matches one branch. The slot is a single digit, turned into a
        // number by subtracting '0'.
        if (tap[0] == 'R') panel->OnClickSelectRole(SlotOf(*panel, tap[1] - '0'));
        if (tap[0] == 'P') panel->OnClickSelectPet(SlotOf(*panel, tap[1] - '0'));
        // rfind with position 0 can match just at the start, which makes it a prefix test.
        // "pick:1002" then gives "1002" after its five characters are cut off.
        if (tap.rfind("pick:", 0) == 0) panel->OnChangeRoleCallBack(Entry(tap.substr(5)));
        if (tap.rfind("pet:", 0) == 0) {
            Game::PetData pet;
            pet.PetID = tap.substr(4);
            panel->PetSelectListControl->OnClickPet(pet);
        }
    }
    EXPECT_EQ(Roles(*panel), GetParam().roles);
    std::vector<std::string> pets;
    for (const auto& slot : panel->RoleUIs)
        pets.push_back(slot->PetID());
    EXPECT_EQ(pets, GetParam().pets);
    EXPECT_EQ(panel->_NowSelectFriendCount, GetParam().friends);
    // The picker must be closed after the taps, also in the cases that press pets.
    EXPECT_FALSE(panel->RoleSettingUIControl->activeSelf());
}

const std::vector<std::string> kNoPets(6);

// With F in slot 2, picking G for slot 4 empties slot 2, so the count stays 1. An own role put
// over the friend brings it back to 0. Picking 1003 for slot 2 clears slot 1, where it was, and
// tapping a slot's own role or pet again removes it.
INSTANTIATE_TEST_SUITE_P(
    Taps, TeamCompositionTest,
    ::testing::Values(
        TapCase{"ASlotsOwnRoleEmptiesIt", {"R0", "pick:1002"}, {"", "1003", "", "", "", ""}, kNoPets, 0},
        TapCase{"ARoleFromAnotherSlotMoves", {"R2", "pick:1003"}, {"1002", "", "1003", "", "", ""}, kNoPets, 0},
        TapCase{"AnOwnRoleIntoAnEmptySlot", {"R4", "pick:1004"}, {"1002", "1003", "", "", "1004", ""}, kNoPets, 0},
        TapCase{"FriendGReplacesFriendF",
                {"R2", "pick:F", "R4", "pick:G"},
                {"1002", "1003", "", "", "2002", ""},
                kNoPets,
                1},
        TapCase{"AnOwnRoleReplacesTheFriend",
                {"R2", "pick:F", "R2", "pick:1004"},
                {"1002", "1003", "1004", "", "", ""},
                kNoPets,
                0},
        TapCase{"APetMovesToTheNewSlot",
                {"P0", "pet:PET1", "P1", "pet:PET1"},
                {"1002", "1003", "", "", "", ""},
                {"", "PET1", "", "", "", ""},
                0},
        TapCase{"TheSlotsOwnPetAgainRemovesIt",
                {"P0", "pet:PET1", "P0", "P0", "pet:PET1"},
                {"1002", "1003", "", "", "", ""},
                kNoPets,
                0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TeamScreenTest, AKingFightFillsOnlyTheFirstSlotAndClosesTheSecond) {
    ASSERT_TRUE(Ready());
    // Clears the role remembered from an earlier king fight, so that the first slot falls back to
    // the first owned role, 1001, and not to preset 0's 1002.
    StageControl::SetLastPVPP1Genre("");
    EnterSceneUIControl* panel = Open("11");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Roles(*panel), (std::vector<std::string>{"1001", "", "", "", "", ""}));
    // Slot 1 alone is closed between its neighbours: slot 2 must still be enabled.
    EXPECT_FALSE(SlotOf(*panel, 1).Enable());
    EXPECT_TRUE(SlotOf(*panel, 2).Enable());
    panel->OnEnterScene();
    EXPECT_NE(StageControl::Instance()->CurrentLevelInfo, nullptr);
}

TEST_F(TeamScreenTest, ThePresetArrowsWrapAroundTheMarkers) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("12");
    ASSERT_NE(panel, nullptr);
    // Three markers make the presets 0, 1 and 2. One step back from 0 therefore lands on 2, and
    // one step forward from there returns to 0 with its two roles.
    ASSERT_EQ(panel->NowSelectTeamBar.size(), 3u);
    panel->OnChangeRole(false);
    EXPECT_EQ(panel->_NowSelectTeam, 2);
    EXPECT_TRUE(panel->NowSelectTeamBar[2]->activeSelf());
    EXPECT_FALSE(panel->NowSelectTeamBar[0]->activeSelf());
    panel->OnChangeRole(true);
    EXPECT_EQ(panel->_NowSelectTeam, 0);
    EXPECT_EQ(Roles(*panel), (std::vector<std::string>{"1002", "1003", "", "", "", ""}));
}

// The lobby's team editor saves the preset shown, six entries long, and confirms it.
TEST_F(TeamScreenTest, TheTeamEditorSavesSixEntriesAndConfirms) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl::ShowTeamSetting();
    EnterSceneUIControl* panel = OpenedPanel<EnterSceneUIControl>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->SaveTeamButton->gameObject().activeSelf());
    EXPECT_FALSE(panel->EnterButton->gameObject().activeSelf());
    // Preset 1 is stored three entries long, so saving it shows the filling up to six both in the
    // request and in the account's own copy.
    panel->OnChangeRole(true);
    EXPECT_TRUE(Screen().Press(*panel->SaveTeamButton));
    // The confirmation is waited for on real time, since the save goes through the server. By then
    // the request is in the journal and can be read without another wait.
    ASSERT_TRUE(StepUntilReal([&] { return !Boxes().empty(); }, 10.0));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_MsgBox_Confirm|UI_EnterScene_EditTeamOK|"});
    ASSERT_EQ(SavedTeams().size(), 1u);
    EXPECT_NE(SavedTeams()[0].find(R"(["1001","","1004","","",""])"), std::string::npos) << SavedTeams()[0];
    EXPECT_EQ(Account().TeamMap().at("1"), (std::vector<std::string>{"1001", "", "1004", "", "", ""}));
}

// Drawn again after a logout (the fixture fails on a screen asking for a missing manager) the screen holds no pet,
// item or preset of the gone account, and its confirm saves no team.
TEST_F(TeamScreenTest, AfterALogoutTheScreenDrawnAgainIsEmptySilentAndSavesNoTeam) {
    ASSERT_TRUE(Ready());
    EnterSceneUIControl* panel = Open("10");
    ASSERT_NE(panel, nullptr);
    // Establishes that the pets, the item count and the preset are on screen, so that finding them
    // gone below is a real change and not a panel that was empty from the start.
    ASSERT_EQ(panel->_PetDataList.size(), 2u);
    ASSERT_EQ(panel->MoneyDoubleItemCount->text, "X2");
    ASSERT_EQ(Roles(*panel)[0], "1002");
    Step(2);
    // Steps come first, to let anything caused by the opening go out; the journal is then emptied,
    // and a save found at the end must stem from the logged-out screen.
    session.server.ClearJournal();
    {
        // Lives until the end of this block, so the drawing, the confirm and the steps inside run
        // without a model, and the steps after it run with the account back.
        LoggedOut aside;
        panel->gameObject().SetActive(false);
        panel->gameObject().SetActive(true);
        panel->Reset();
        EXPECT_TRUE(panel->_PetDataList.empty());
        EXPECT_EQ(panel->MoneyDoubleItemCount->text, "X0");
        EXPECT_TRUE(panel->MoneyDoubleDisable->activeSelf());
        EXPECT_EQ(Roles(*panel), std::vector<std::string>(6));
        // A role is put in by hand so that the confirm has a team to build. Without it, the
        // missing save could be explained by the empty slots.
        SlotOf(*panel, 0).SetRole("1002");
        panel->CreateLoadLevelInfo();
        Step(2);
    }
    // Stepping again with the account restored gives a postponed save the chance to show itself
    // before the journal is checked.
    Step(2);
    EXPECT_TRUE(SavedTeams().empty());
}

// Ten regular floors T1 to T10 (level 1, floor 10 at level 9) and ten event floors E1 to E10 of the running event
// tower "EVT", on the team fixture's logged-in account (level 5).
class TowerPanelTest : public TeamScreenTest {
protected:
    bool TowerReady() {
        if (!Ready()) return false;
        std::string rows = "ID,ClassID,SceneType,LevelName,MinLevel,Activity,BossType\n";
        for (int layer = 1; layer <= 10; ++layer) {
            const std::string n = std::to_string(layer);
            // ClassID carries the floor number, which Layer() returns. Floor 10 alone asks for
            // level 9, above the account's 5, so it can be reached in the tower and still not be
            // entered.
            rows += "T" + n + "," + n + ",12,S1_1," + (layer == 10 ? "9" : "1") + ",,11\n";
            rows += "E" + n + "," + n + ",18,S1_1,1,EVT,\n";
        }
        Game::SceneStaticData::InitStaticData(rows, true);
        Game::ActivityStaticData::InitStaticData("ID,Type\nEVT,Activity UnlimitedTower\n", true);
        // A static flag that outlives a test. The logout test further down turns it on, so it is
        // reset here for each tower test.
        Game::UnlimitedTowerPanel::GmRefresh = false;
        return true;
    }
    // The activity table is static as well, so it is emptied for the tests of other fixtures that
    // follow.
    ~TowerPanelTest() override { Game::ActivityStaticData::Clear(); }

    Game::UnlimitedTowerPanel* OpenTower(bool regular) {
        if (regular)
            Game::UnlimitedTowerPanel::ShowPanel();
        else
            Game::UnlimitedTowerPanel::ActivityShowPanel();
        Game::UnlimitedTowerPanel* panel = OpenedPanel<Game::UnlimitedTowerPanel>();
        // The selected floor is null until the list has been built. Waiting for it means that
        // callers can read the selection without a check of their own.
        if (!panel || !StepUntil([&] { return panel->SelectSceneStaticData != nullptr; }, 100)) return nullptr;
        // The list built at creation is built again for the variant opened.
        Step(3);
        return panel;
    }
    // A row filled for list position `index`.
    Game::UnlimitedTowerLayer& Row(Game::UnlimitedTowerPanel& panel, int index) {
        // A new copy of the template is made on each call and stays under the panel, so the tests
        // need not depend on which rows the list happens to show.
        eng::GameObject* row = eng::Instantiate(*panel.LayerTemplate, &panel.gameObject());
        row->SetActive(true);
        panel.TowerDisplayItem(*row, index);
        return *row->GetComponent<Game::UnlimitedTowerLayer>();
    }
    std::vector<int> LockedFloors(Game::UnlimitedTowerPanel& panel) {
        std::vector<int> locked;
        // Positions run from the top of the tower, so the result is in falling order, such as 10,
        // 9, 8 for a tower locked from floor 8.
        for (int i = 0; i < static_cast<int>(panel.TowerStaticDataList.size()); ++i)
            if (Row(panel, i).LockObj->activeSelf()) locked.push_back(panel.TowerStaticDataList[i]->Layer());
        return locked;
    }
};

struct TowerCase {
    const char* name;
    int layer; // -1: no record
    // Expected first row in view, floor selected, whether the battle button shows, and the lowest
    // locked floor. A value of 11 lies above the tower and so means that no floor is locked.
    int firstRow;
    int shownFloor;
    bool battle;
    int lockedFrom;
};
class TowerProgressTest : public TowerPanelTest, public ::testing::WithParamInterface<TowerCase> {};

TEST_P(TowerProgressTest, TheNextFloorIsShownUnlockedAndEnterable) {
    ASSERT_TRUE(TowerReady());
    if (GetParam().layer >= 0) {
        Account().UnlimitedTowerData = std::make_shared<Game::UnlimitedTowerData>();
        Account().UnlimitedTowerData->Layer = GetParam().layer;
    } else {
        Account().UnlimitedTowerData.reset();
    }
    Game::UnlimitedTowerPanel* panel = OpenTower(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->TowerStaticDataList.size(), 10u);
    EXPECT_EQ(panel->TowerStaticDataList.front()->Layer(), 10);
    EXPECT_EQ(panel->FirstShownRow, GetParam().firstRow);
    EXPECT_EQ(panel->SelectSceneStaticData->Layer(), GetParam().shownFloor);
    EXPECT_EQ(panel->BattleButton->gameObject().activeSelf(), GetParam().battle);
    std::vector<int> locked;
    // Builds the expected list in the same falling order as LockedFloors(). Starting from 2 gives
    // 10 down to 2; starting from 11 the loop does not run and the list stays empty.
    for (int floor = 10; floor >= GetParam().lockedFrom; --floor)
        locked.push_back(floor);
    EXPECT_EQ(LockedFloors(*panel), locked);
    // Position 0 is floor 10 and position 9 is floor 1, so these two carry the roof and the ground
    // decoration.
    EXPECT_TRUE(Row(*panel, 0).TopObj->activeSelf());
    EXPECT_TRUE(Row(*panel, 9).GroundObj->activeSelf());
}

// Three cleared floors select floor 4, which is position 10 - 4 = 6, and lock from 5. Without a
// record floor 1 at position 9 is selected, yet the view still starts at 6. Nine cleared floors
// unlock floor 10, but its level 9 is above 5, so the button is hidden; ten cleared floors leave
// nothing further to enter.
INSTANTIATE_TEST_SUITE_P(Towers, TowerProgressTest,
                         ::testing::Values(TowerCase{"NoRecord", -1, 6, 1, true, 2},
                                           TowerCase{"ThreeFloorsCleared", 3, 6, 4, true, 5},
                                           TowerCase{"NineFloorsClearedTopFloorAboveTheLevel", 9, 0, 10, false, 11},
                                           TowerCase{"EveryFloorCleared", 10, 0, 10, false, 11}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TowerPanelTest, ALowerFloorShowsItsDetailsWithoutTheBattleButton) {
    ASSERT_TRUE(TowerReady());
    Account().UnlimitedTowerData = std::make_shared<Game::UnlimitedTowerData>();
    Account().UnlimitedTowerData->Layer = 3;
    Game::UnlimitedTowerPanel* panel = OpenTower(true);
    ASSERT_NE(panel, nullptr);
    // Position 8 is floor 10 - 8 = 2, which lies below the next floor 4 and is therefore cleared
    // already.
    auto& row = Row(*panel, 8);
    row.OnClick();
    EXPECT_EQ(panel->SelectSceneStaticData->Layer(), 2);
    EXPECT_TRUE(row.SelectObj->activeSelf());
    EXPECT_FALSE(panel->BattleButton->gameObject().activeSelf());
    // Called directly, past the hidden button: the entry itself has to refuse a floor that is not
    // the next one.
    panel->OnEnterScene();
    EXPECT_FALSE(EnterSceneUIControl::IsShow());
}

TEST_F(TowerPanelTest, TheBattleButtonOpensTheTeamScreenForTheNextFloor) {
    ASSERT_TRUE(TowerReady());
    Account().UnlimitedTowerData.reset();
    Game::UnlimitedTowerPanel* panel = OpenTower(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Screen().Press(*panel->BattleButton));
    EnterSceneUIControl* team = OpenedPanel<EnterSceneUIControl>();
    ASSERT_NE(team, nullptr);
    ASSERT_NE(team->EnterSceneStaticData, nullptr);
    EXPECT_EQ(team->EnterSceneStaticData->ID, "T1");
}

// Opening a tower records one reopen action; the lobby's replay after a battle opens the variant again (recording
// it again, so the list does not grow) before it calls back. A pop trims the list to the history, home empties it.
TEST_F(TowerPanelTest, ATowerIsReopenedByTheLobbysReplayAndTheListFollowsTheHistory) {
    ASSERT_TRUE(TowerReady());
    auto& actions = Game::LobbyToolBar::SaveLoadActions();
    // The list is static and may hold actions from the login or from earlier tests. It is emptied
    // so that the one counted next is the tower's.
    actions.clear();
    Game::UnlimitedTowerPanel* panel = OpenTower(false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(actions.size(), 1u);
    panel->gameObject().SetActive(false);
    // The panel is hidden and its selection wiped, so the replay has to bring back both by itself
    // for the checks after it to pass.
    Game::UnlimitedTowerPanel::NowSelectTower.clear();

    bool replayed = false;
    Game::LobbyToolBar::LoadPrePanel([&] { replayed = true; });
    ASSERT_TRUE(StepUntil([&] { return replayed; }, 100));
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Game::UnlimitedTowerPanel::NowSelectTower, Game::UnlimitedTowerPanel_Activity::Name);
    EXPECT_FALSE(Game::UnlimitedTowerPanel::NowSelectOldTower);
    EXPECT_EQ(actions.size(), 1u) << "the reopened tower records itself again";

    auto* toolBar = eng::GameObject::Create("LobbyToolBar")->AddComponent<Game::LobbyToolBar>();
    toolBar->ShowPanel(eng::GameObject::Create("First")->AddComponent<Game::CustomColor>(), true);
    toolBar->ShowPanel(eng::GameObject::Create("Second")->AddComponent<Game::CustomColor>(), true);
    // Makes the list longer than the single panel left in the history after the back press, so
    // there is something to trim. The action calls done at once, as a replay would wait for that
    // call.
    actions.emplace_back([](std::function<void()> done) { done(); });
    toolBar->OnBack();
    EXPECT_EQ(actions.size(), 1u) << "one panel left in the history keeps one action";
    toolBar->OnHome();
    EXPECT_TRUE(actions.empty());
}

// Both towers read the one first-clear list.
TEST_F(TowerPanelTest, AFirstClearOnFloorSevenShowsInBothTowers) {
    ASSERT_TRUE(TowerReady());
    auto kill = std::make_shared<Game::UnlimitedTowerFirstKillData>();
    kill->Layer = 7;
    kill->Name = "Ivy";
    Account().UnlimitedTowerFirstKillList = {kill};
    for (bool regular : {true, false}) {
        Game::UnlimitedTowerPanel* panel = OpenTower(regular);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->TowerStaticDataList.size(), 10u) << regular;
        // Floor 7 is at position 10 - 7 = 3 in either tower. Position 4, floor 6, has no first
        // clear and shows the text for an empty entry.
        EXPECT_EQ(panel->TowerStaticDataList[3]->ID, regular ? "T7" : "E7");
        EXPECT_EQ(Row(*panel, 3).FirstKillText->text, "Ivy");
        EXPECT_EQ(Row(*panel, 4).FirstKillText->text, "UI_Stage_Empty");
        panel->Hide();
    }
}

TEST_F(TowerPanelTest, TheCountdownReadsOneSecondBeforeTheMonthEnds) {
    ASSERT_TRUE(TowerReady());
    Game::UnlimitedTowerPanel* panel = OpenTower(true);
    ASSERT_NE(panel, nullptr);
    auto* clock = engine->manualClock();
    const eng::DateTime target = *eng::DateTime::FromYMDHMS(2026, 1, 31, 23, 59, 59);
    // Moves the UTC clock by the distance between the wanted time and the game's own current time.
    // The game time then reads 23:59:59 on the last day of January whatever its offset from UTC,
    // which leaves one second.
    clock->SetUtcNow(clock->UtcNow() + (target - Game::TimeHelper::NowTime()));
    EXPECT_EQ(Game::UnlimitedTowerPanel::ResetTimeString(), "00:01");
    // The panel's countdown, refreshed every second, reaches it from two seconds before.
    clock->SetUtcNow(clock->UtcNow() - eng::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(StepUntil([&] { return panel->ResetTimeText->text == "00:01"; }, 120));
    EXPECT_EQ(panel->ResetTimeText->text, "00:01");
}

TEST_F(TowerPanelTest, AfterALogoutTheTowerListedAgainHasNoFloorsAndLogsNoMissingManager) {
    ASSERT_TRUE(TowerReady());
    Game::UnlimitedTowerPanel* panel = OpenTower(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->TowerStaticDataList.size(), 10u);
    // Stays in force to the end of the test body and hands the account back before the fixture is
    // torn down.
    LoggedOut aside;
    Game::UnlimitedTowerPanel::GmRefresh = true;
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    Step(3);
    EXPECT_TRUE(panel->TowerStaticDataList.empty());
}

// The entry-cost widget over an event stage "C1" (cost group 7: the second entry of the day costs 8 energy and
// two of item 56) and an unlimited event stage "C2" without energy.
class SceneCostTest : public TeamScreenTest {
protected:
    Game::SceneCostUIControl* MakeWidget() {
        eng::GameObject* root = eng::GameObject::Create("SceneCost");
        // The object is kept inactive while the widget and its five texts are put together, so the
        // widget first becomes active with each text in place.
        root->SetActive(false);
        auto* widget = root->AddComponent<Game::SceneCostUIControl>();
        auto text = [root](const char* name) {
            return eng::Ref<eng::ui::Text>(eng::GameObject::Create(name, root)->AddComponent<eng::ui::Text>());
        };
        widget->EnergyCountText = text("Energy");
        widget->ItemCountText = text("ItemCount");
        widget->ItemNameText = text("ItemName");
        widget->ActivityCountText = text("Plays");
        widget->ResetGoldText = text("Reset");
        root->SetActive(true);
        return widget;
    }
};

TEST_F(SceneCostTest, ShowsTheNextEntrysCostThePlaysLeftAndTheResetPriceOnlyOnceThePlaysAreUsedUp) {
    ASSERT_TRUE(Ready());
    Game::SceneStaticData::InitStaticData("ID,SceneType,Energy,Activity\nC1,10,7,EV_C\nC2,10,,EV_U\n", true);
    Game::EnergyCostStaticData::InitStaticData("ID,CostTimes,Cost,ItemID,ItemCount\n7,1,5,,0\n7,2,8,56,2\n", true);
    Game::ActivityStaticData::InitStaticData("ID,Type,Count,ResetCosts\nEV_C,Element,3,30-60\nEV_U,Element,-1,\n",
                                             true);
    Game::SceneCostUIControl* widget = MakeWidget();
    EXPECT_FALSE(widget->ResetGoldText->gameObject().activeSelf()) << "hidden until a scene is set";

    // One entry today makes the next one the second. Cost group 7 then uses its CostTimes 2 row: 8
    // energy and two of item 56, not the 5 energy of the first entry.
    Record("C1", 1, 0);
    auto played = std::make_shared<Game::ActivityData>();
    played->Activity = "EV_C";
    // One play used of the activity's Count of 3 leaves "2/3". The plays are counted in the
    // activity's record, separately from the scene record that decides the cost.
    played->Count = 1;
    Account().ActivityDatas.push_back(played);
    widget->SetSceneStaticData(Game::SceneStaticData::GetStaticData("C1"));
    EXPECT_EQ(widget->EnergyCountText->text, "8");
    EXPECT_EQ(widget->ItemCountText->text, "2");
    EXPECT_EQ(widget->ActivityCountText->text, "2/3");
    EXPECT_FALSE(widget->ResetGoldText->gameObject().activeSelf()) << "plays are left";

    // The account shares this record, so changing it here is enough; the scene still has to be set
    // again for the widget to redraw. No reset has been bought, so the first price of "30-60" is
    // shown.
    played->Count = 3;
    widget->SetSceneStaticData(Game::SceneStaticData::GetStaticData("C1"));
    EXPECT_EQ(widget->ActivityCountText->text, "0/3");
    EXPECT_TRUE(widget->ResetGoldText->gameObject().activeSelf());
    EXPECT_EQ(widget->ResetGoldText->text, "30");

    // C2 has no cost group and its activity's Count is -1. Going straight from C1 to it also shows
    // that the old costs and the reset price are cleared, not just left out on a fresh widget.
    widget->SetSceneStaticData(Game::SceneStaticData::GetStaticData("C2"));
    EXPECT_EQ(widget->EnergyCountText->text, "");
    EXPECT_EQ(widget->ItemCountText->text, "");
    EXPECT_EQ(widget->ActivityCountText->text, Game::SceneCostUIControl::UnLimitKey);
    EXPECT_FALSE(widget->ResetGoldText->gameObject().activeSelf());

    // A null row is accepted and blanks the plays text, so the unlimited label of C2 does not
    // linger.
    widget->SetSceneStaticData(nullptr);
    EXPECT_EQ(widget->ActivityCountText->text, "");
}

} // namespace
