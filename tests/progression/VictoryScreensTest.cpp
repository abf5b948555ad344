/*
 * Checks the two screens that follow a won battle, the star screen and the reward screen, from
 * their text rules to the scene load a button starts, and then the experience bar of a single role
 * slot. In the screen tests Ready() must come first, as it ends the start-up and puts in the
 * tables and the account. Record() and Play() then set what the screens read from the account and
 * the stage loader, and ShowPanel opens them. Without statistics the reward screen sends nothing,
 * so a test can hand it a reply through OnEndGameResult. The slot tests need no start-up.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/StartupRequests.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/UIObjects.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWError.h"
#include "progression/LobbyReturn.h"
#include "progression/StageControl.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/EndGameRewardRoleExpObject.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "rooms/ActivityEndGameSetting.h"
#include "rooms/KingFightScoresData.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"
#include "stage/data/StarConditionStaticData.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::EndGameRewardUIControl;
using Game::EndGameStarUIControl;
using VictoryButton = Game::EndGameRewardUIControl::EButtonType;

// ---- pure rules ----

TEST(VictoryTextTest, PlayTimeAndExperienceShareAreWrittenAsShown) {
    // Minutes are not carried into hours: 3725 s is 62 * 60 + 5, which reads "62:05". Both parts
    // are padded to two digits, as 59 and 0 show.
    EXPECT_EQ(EndGameStarUIControl::TimeString(3725), "62:05");
    EXPECT_EQ(EndGameStarUIControl::TimeString(59), "00:59");
    EXPECT_EQ(EndGameStarUIControl::TimeString(0), "00:00");
    // The share is multiplied by 100 and written with at most two decimals and no trailing zeros:
    // 0.25 gives "25%" and not "25.00%", 0.125 gives "12.5%" and a third gives "33.33%".
    EXPECT_EQ(EndGameRewardUIControl::PercentText(0.25f), "25%");
    EXPECT_EQ(EndGameRewardUIControl::PercentText(0.125f), "12.5%");
    EXPECT_EQ(EndGameRewardUIControl::PercentText(1.0f / 3.0f), "33.33%");
    EXPECT_EQ(EndGameRewardUIControl::PercentText(1.0f), "100%");
}

TEST(VictoryTextTest, ARoomMembersShareIsItsScoreOverTheSumAndZeroWithoutOne) {
    Game::KingFightScoresData scores;
    scores.ScoreMap["a"].ScoreData.Score = 30;
    scores.ScoreMap["b"].ScoreData.Score = 90;
    // 30 / (30 + 90) = 0.25. An id that is not in ScoreMap gives 0 and not an error.
    EXPECT_FLOAT_EQ(scores.GetDamageRate("a"), 0.25f);
    EXPECT_FLOAT_EQ(scores.GetDamageRate("x"), 0.0f);
    // The sum becomes 30 - 30 = 0, so the share has to be 0 and not the result of a division by
    // zero.
    scores.ScoreMap["b"].ScoreData.Score = -30;
    EXPECT_FLOAT_EQ(scores.GetDamageRate("a"), 0.0f) << "a sum that is not above 0";
}

// Scenes: 50 a normal stage (next 51, restart, energy group 7, star drops, a first-clear text), 51 a normal stage
// without a next stage or restart, 52 a normal-type stage of an event, 53 the newcomer stage (no normal battle).
constexpr const char* kVictoryScenes =
    "ID,Name,LevelName,LevelDesign,SceneType,Energy,HeroExpGained,CanReStart,NextID,OneStarDropID,TwoStarDropID,"
    "ThreeStarDropID,Activity,EndGameUIText\n"
    "50,UI_Scene_Name_2,S1_1,LD_S1_1,1,7,120,1,51,D_S1,D_S2,D_S3,,UI_Stage_OpenSystem_6\n"
    "51,UI_Scene_Name_2,S1_1,LD_S1_1,1,8,0,0,,,,,,\n"
    "52,UI_Scene_Name_2,S1_1,LD_S1_1,1,7,0,1,51,,,,EV_1,\n"
    "53,UI_Scene_Name_2,S1_1,LD_S1_1,8,0,0,0,51,,,,,\n";

// A client object made ready with its start-up at defaults, the victory tables, an account of level 1 with roles
// 1001 and 1002, and a battle stage whose statistics the star conditions of scene 50 read (time, combo, traps).
class VictoryScreenTest : public gc_test::ScreenTest {
protected:
    VictoryScreenTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        gc_test::UseSetting<Game::NetworkSetting>();
        services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
        Game::StageControl::Install(services);
        // Loading either scene does no more than note its name in `loaded` and report success, so
        // a test can compare the list with the exact loads it expects.
        for (const char* name : {"lobby", "S1_1"})
            engine->RegisterScene(name, [this](const std::string& scene) {
                loaded.push_back(scene);
                return true;
            });
        // No box is answered automatically: it stays open until the test has read its text and
        // pressed its button or hidden it.
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        sprites = gc_test::UseSprites();
        services.Set<Game::LobbyReturn>(std::make_shared<Game::LobbyReturn::Default>());
    }
    ~VictoryScreenTest() override {
        // The engine goes before the tables are replaced, so no screen or stage is still alive
        // when the rows it may have read change.
        engine.reset();
        // Tables without a clear go back to the demo's; the others are emptied, as a fresh start-up finds them.
        gc_test::LoadDemoTables();
    }

    // Returns false when the start-up is not done within 600 frames, so each caller wraps it in
    // ASSERT_TRUE. The tables and the account are put in after that point, so the screens meet
    // these rows and not the ones the start-up ran with.
    bool Ready() {
        Game::GameControl* control = Game::GameControl::Instance();
        if (!control || !StepUntil([] { return Game::GameControl::Existing()->GameReady; }, 600)) return false;
        Game::SceneStaticData::InitStaticData(kVictoryScenes, true);
        // Measured against the statistics Play() sets: 59 s is within 90 and a combo of 12 reaches
        // 10, so stars 1 and 2 are met. Star 3 allows no touched trap. The result is "110", or
        // "111" for a trap-free play.
        Game::StarConditionStaticData::InitStaticData("SceneID,Star,DescKey,FunctionKey,Value,StrValue\n"
                                                      "50,1,UI_Star_Time90,TIME,90,\n"
                                                      "50,2,UI_Star_Hit,HIT,10,\n"
                                                      "50,3,UI_Star_NoTrapHit,NoTrapHit,0,\n",
                                                      true);
        // Group 7 has a price for the first, second and third play: 6, 8 and 10. Group 8, which
        // scene 51 names, has no row here, and its restart energy is shown as "0".
        Game::EnergyCostStaticData::InitStaticData("ID,CostTimes,Cost\n7,1,6\n7,2,8\n7,3,10\n", true);
        // Min equals Max in each row, so the counts are fixed at 2, 3 and 4 and the texts "+2",
        // "+3" and "+4" can be compared exactly.
        Game::DropMainStaticData::InitStaticData("ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                                 "D_S1,Item,7001,1,1,2,2\nD_S2,Item,7002,1,1,3,3\n"
                                                 "D_S3,Item,7003,1,1,4,4\n",
                                                 true);
        Game::ItemStaticData::InitStaticData("ID,TYPE,ICON\n7001,7,I7001\n7002,7,I7002\n7003,7,I7003\n", true);
        Game::ActivityStaticData::InitStaticData("ID,Type,Count\nEV_1,Element,3\n", true);
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->Level = 1;
        // RoleMap is keyed by the static id, while _id has another form ("r-1001"), so mixing up
        // the two ids would find no role.
        for (const char* id : {"1001", "1002"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->_id = std::string("r-") + id;
            role->StaticID = id;
            account->RoleMap[id] = role;
        }
        control->AccountManager->AccountData = account;
        return true;
    }
    static Game::AccountData& Account() { return *Game::GameControl::Existing()->AccountManager->AccountData; }
    static Game::StageControl& Loader() { return *Game::StageControl::Instance(); }
    // The account's stored record of a scene before this play.
    static void Record(const std::string& sceneId, const std::string& stars, int todayTimes = 0) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = sceneId;
        record->StarString = stars;
        record->ToDayTimes = todayTimes;
        Account().Scenes.push_back(record);
    }
    // The scene being played; with statistics, a battle stage that has ended (59 s, best combo 12, a trap touched
    // unless trapFree).
    std::shared_ptr<Game::LoadLevelInfo> Play(const std::string& sceneId, bool withStats, bool trapFree = false) {
        auto info = std::make_shared<Game::LoadLevelInfo>(sceneId, false);
        Loader().CurrentLevelInfo = info;
        auto* stage = eng::GameObject::Create("BattleStage")->AddComponent<Game::BattleStageControl>();
        // The stage of a battle that has ended: its start sequence does not run again.
        stage->SetEnabled(false);
        stage->IsEndGame = true;
        stage->StageMissionControl.reset();
        if (withStats) {
            stage->StageMissionControl = std::make_shared<Game::StageMissionControl>();
            stage->StageMissionControl->FinishTime = 59;
            stage->StageMissionControl->Hit = 12;
            // One entry is enough to lose the third star, because the value of its condition is 0.
            if (!trapFree) stage->StageMissionControl->TrapList.push_back("Spikes");
        }
        return info;
    }
    static std::shared_ptr<Game::RoleDataAndPetData> Member(const std::string& roleId) {
        auto member = std::make_shared<Game::RoleDataAndPetData>();
        member->RoleData = std::make_shared<Game::RoleData>();
        member->RoleData->StaticID = roleId;
        return member;
    }
    // The reward screen opened through its ShowPanel, a few frames on.
    EndGameRewardUIControl* OpenReward() {
        // The screen is opened for the current stage, so Play() must have run before. The `true`
        // below lets the lookup return an inactive panel, which the reward screen is while it has
        // no reply.
        EndGameRewardUIControl::ShowPanel(Game::BattleStageControl::Instance());
        auto* reward = OpenedPanel<EndGameRewardUIControl>(true);
        Step(3);
        return reward;
    }
    // A missing object counts as not shown. activeSelf() reads the object's own flag and not that
    // of its parents, so a button can be Shown while the reward screen around it is still hidden.
    // The button test depends on this.
    static bool Shown(const eng::GameObject* object) { return object && object->activeSelf(); }
    template <class T> static bool Shown(const eng::Ref<T>& control) {
        return control && control->gameObject().activeSelf();
    }
    static std::string BoxText() {
        auto* box = eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>();
        // The marker text makes a comparison fail with a readable message when no box is open,
        // instead of reading through a null pointer.
        return box && box->ContentText ? box->ContentText->text : std::string("(no box)");
    }

    eng::StoredSettings::Scope stored;
    std::vector<std::string> loaded;
    std::shared_ptr<gc_test::FakeSpriteLoader> sprites;
};

// ---- the star screen ----

struct VictoryStarCase {
    const char* name;
    // Decides the third star: false leads to "110", true to "111".
    bool trapFree;
    const char* before; // the stored star string, "" for no record
    const char* stars;
    // True for a star that is met now and was not met in `before`: going from "110" to "111" marks
    // the third star alone.
    std::vector<bool> newMarks;
};

TEST_F(VictoryScreenTest, TheStarScreenShowsTimeComboStarsAndMarksOnlyStarsMetForTheFirstTime) {
    ASSERT_TRUE(Ready());
    for (const VictoryStarCase& c : {VictoryStarCase{"first clear", false, "", "110", {true, true, false}},
                                     VictoryStarCase{"a new third star", true, "110", "111", {false, false, true}},
                                     VictoryStarCase{"a replay", false, "110", "110", {false, false, false}}}) {
        SCOPED_TRACE(c.name);
        // Drops the record of the previous case, so that `before` alone decides which stars are
        // new.
        Account().Scenes.clear();
        // The first character of "" is the terminator, so an empty string stores no record and the
        // play counts as a first clear.
        if (*c.before) Record("50", c.before);
        Play("50", true, c.trapFree);
        EndGameStarUIControl::ShowPanel(Game::BattleStageControl::Instance());
        auto* star = OpenedPanel<EndGameStarUIControl>();
        ASSERT_NE(star, nullptr);
        // The texts and stars are read once the continue button is up, not while the screen is
        // still running its sequence.
        ASSERT_TRUE(StepUntil([&] { return Shown(star->ContinueButton); }, 600));
        EXPECT_EQ(star->TimeText->text, "00:59");
        EXPECT_EQ(star->HitText->text, "12");
        const std::string stars = c.stars;
        EXPECT_EQ(Shown(star->PerfectObj.Get()), stars == "111");
        EXPECT_EQ(Shown(star->ClearObj.Get()), stars != "111");
        // Star i + 1 sits at index i in the string and in the lists. Its amount is i + 2,
        // following the drop rows: star 1 gives 2 items, star 3 gives 4.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(star->StarAnimationList[i].Get()), stars[i] == '1') << "star " << i + 1;
            EXPECT_EQ(Shown(star->DiamondList[i].Get()), c.newMarks[i]) << "star " << i + 1;
            EXPECT_EQ(star->DiamondTextList[i]->text, "+" + std::to_string(i + 2));
            // ItemImage is one flat list with three images per star. Star 2 (i = 1) owns indexes 3
            // to 5, and all three show "I7002".
            for (std::size_t n = 0; n < 3; ++n)
                EXPECT_EQ(star->ItemImage[i * 3 + n]->sprite, "I700" + std::to_string(i + 1));
        }
        // The reward screen waits, hidden, for the continue.
        EXPECT_TRUE(EndGameRewardUIControl::IsShow());
        // IsShow() is already true for the hidden screen, so IsPanelShow() is the call that tells
        // whether the player sees it.
        EXPECT_FALSE(mainCanvas->IsPanelShow(EndGameRewardUIControl::Name));
        star->Hide();
    }
}

TEST_F(VictoryScreenTest, InContinuousFightTheStarScreenContinuesByItselfToTheRewardScreen) {
    ASSERT_TRUE(Ready());
    auto info = Play("50", true);
    // Set before the star screen is opened, so the screen finds the flag from its first frame.
    info->IsContinuousFight = true;
    EndGameStarUIControl::ShowPanel(Game::BattleStageControl::Instance());
    auto* star = OpenedPanel<EndGameStarUIControl>();
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(star->ContinueButton); }, 600));
    // Nothing is sent from here on: the reward screen finds no statistics.
    Game::BattleStageControl::Instance()->StageMissionControl.reset();
    EXPECT_TRUE(star->gameObject().activeSelf());
    // 210 frames are 3.5 s at 60 frames a second, and the screen must close in that time without a
    // click. The check before this one shows that it does not close in the same moment the button
    // appears.
    ASSERT_TRUE(StepUntil([&] { return !star->gameObject().activeSelf(); }, 3 * 60 + 30));
    EXPECT_TRUE(EndGameRewardUIControl::IsShow());
}

// ---- the reward screen: buttons and what they pass on ----

struct VictoryButtonCase {
    const char* name;
    const char* scene;
    const char* before; // stored star string, "" for none
    // Moves the restart price along the cost rows: the play just ended is number todayTimes + 1,
    // so a restart is number todayTimes + 2. With 0 that is the second row, 8, and with 1 the
    // third, 10.
    int todayTimes;
    // Follows whether a record exists and not its stars: "000" shows the button, no record hides
    // it. The event stage hides it in spite of its record and its NextID.
    bool next;
    bool restart;
    const char* energy;
    // Needs both a first pass and a text in EndGameUIText, which scene 50 alone has.
    bool openSystem;
};

TEST_F(VictoryScreenTest, TheButtonsAndRestartEnergyComeFromTheRecordStoredBeforeThisPlay) {
    ASSERT_TRUE(Ready());
    for (const VictoryButtonCase& c :
         {VictoryButtonCase{"first clear", "50", "", 0, false, true, "8", true},
          VictoryButtonCase{"a replay", "50", "100", 1, true, true, "10", false},
          VictoryButtonCase{"a record without stars", "50", "000", 0, true, true, "8", true},
          VictoryButtonCase{"no next stage or restart", "51", "100", 0, true, false, "0", false},
          VictoryButtonCase{"an event stage", "52", "100", 0, false, true, "8", false}}) {
        SCOPED_TRACE(c.name);
        Account().Scenes.clear();
        if (*c.before) Record(c.scene, c.before, c.todayTimes);
        Play(c.scene, false);
        auto* reward = OpenReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_FALSE(reward->gameObject().activeSelf()) << "nothing sent: hidden until an answer";
        EXPECT_EQ(Shown(reward->NextButton), c.next);
        EXPECT_EQ(Shown(reward->ReStartButton), c.restart);
        EXPECT_EQ(reward->ReStartEnergyText->text, c.energy);
        EXPECT_EQ(Shown(reward->OpenSystemObj.Get()), c.openSystem);
        // A stored "000" counts as a first pass just as a missing record does, because no star was
        // met before.
        EXPECT_EQ(reward->FirstPassScene, !*c.before || std::string(c.before) == "000");
    }
}

struct VictoryFunctionCase {
    VictoryButton button;
    const char* scene;
    bool firstPass;
    // The expected name, empty when there is no list to reopen.
    const char* function;
};

TEST_F(VictoryScreenTest, EachButtonNamesTheStageListToReopen) {
    ASSERT_TRUE(Ready());
    // Next names the NextID, or the scene itself when it has none, as 51 does. The lobby button
    // names the next stage on a first pass and the played one on a replay. The event stage 52
    // gives no name for these two buttons but its own id for a restart. Scene 53 gives none,
    // although it has a NextID.
    for (const VictoryFunctionCase& c : {VictoryFunctionCase{VictoryButton::Next, "50", false, "NextStage-51"},
                                         VictoryFunctionCase{VictoryButton::Next, "51", false, "NextStage-51"},
                                         VictoryFunctionCase{VictoryButton::Next, "52", false, ""},
                                         VictoryFunctionCase{VictoryButton::BackLobby, "50", true, "NextStage-51"},
                                         VictoryFunctionCase{VictoryButton::BackLobby, "50", false, "NextStage-50"},
                                         VictoryFunctionCase{VictoryButton::BackLobby, "51", true, "NextStage-51"},
                                         VictoryFunctionCase{VictoryButton::BackLobby, "52", true, ""},
                                         VictoryFunctionCase{VictoryButton::ReStart, "52", false, "NextStage-52"},
                                         VictoryFunctionCase{VictoryButton::ReStart, "53", false, ""},
                                         VictoryFunctionCase{VictoryButton::BackLobby, "53", true, ""}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.button)));
        const auto row = Game::SceneStaticData::GetStaticData(c.scene);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(EndGameRewardUIControl::OpenFunction(c.button, *row, c.firstPass, c.scene), c.function);
    }
}

TEST_F(VictoryScreenTest, TheLobbyButtonOfAFirstClearReturnsToTheNextStagesList) {
    ASSERT_TRUE(Ready());
    // No record is stored, so this is a first pass and the lobby button has to name stage 51 and
    // not 50.
    Play("50", false);
    auto* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    reward->OnClickLobby();
    ASSERT_TRUE(StepUntil([&] { return Loader().IsLevelLoaded(); }, 600));
    // Comparing the whole list also proves that the lobby is loaded once and that the battle scene
    // is not loaded again.
    EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
    EXPECT_EQ(Loader().CurrentLevelInfo->OpenUIFunction, "NextStage-51");
}

TEST_F(VictoryScreenTest, WithoutTheBattlePassContinuousFightOffersItAndAYesGoesToTheLobbyWithNothingToReopen) {
    ASSERT_TRUE(Ready());
    auto info = Play("50", false);
    auto* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    int replayed = 0;
    // The action counts its runs, so the test can tell a list that was dropped from one that was
    // run and then emptied. Accepting the offer must drop it, and the count is still 0 after the
    // lobby has loaded.
    Game::LobbyToolBar::SaveLoadActions().push_back([&replayed](std::function<void()> finish) {
        ++replayed;
        finish();
    });
    reward->OnContinuousFightButton();
    EXPECT_EQ(BoxText(), Game::LocalizationText::Get("UI_battlepass_Nohave"));
    // Without the battle pass the button just opens the offer, and the fight is not marked as
    // continuous.
    EXPECT_FALSE(info->IsContinuousFight);
    auto* box = eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    box->OnOKButtonClick();
    EXPECT_TRUE(Game::GameControl::Existing()->IsShowBattlePass);
    EXPECT_TRUE(Game::LobbyToolBar::SaveLoadActions().empty());
    ASSERT_TRUE(StepUntil([&] { return Loader().IsLevelLoaded(); }, 600));
    EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
    // The plain lobby button would give "NextStage-51" after the same first clear. This way leaves
    // the name empty, and IsShowBattlePass is set instead.
    EXPECT_EQ(Loader().CurrentLevelInfo->OpenUIFunction, "");
    EXPECT_EQ(replayed, 0);
}

// ---- the reward screen: the reply ----

TEST_F(VictoryScreenTest, AFailedReplyKeepsTheRewardsHiddenAndItsBoxLeadsBackToTheLobby) {
    ASSERT_TRUE(Ready());
    struct Case {
        const char* message;
        const char* text;
    };
    // The last case answers its box; the others' boxes are put away unanswered.
    for (const Case c : {Case{"Stage no open", "UI_MsgBox_NetError"}, Case{"DamageError", "UI_Stage_DamageError"}}) {
        SCOPED_TRACE(c.message);
        auto info = Play("50", false);
        info->HelpFriendName = "Ami";
        auto* reward = OpenReward();
        ASSERT_NE(reward, nullptr);
        reward->OnEndGameResult(std::make_shared<Game::WWWError>("StageError", c.message), nullptr);
        // The helping friend's name is cleared after a failure as well as after a good reply.
        EXPECT_TRUE(info->HelpFriendName.empty());
        EXPECT_FALSE(reward->gameObject().activeSelf());
        EXPECT_EQ(BoxText(), Game::LocalizationText::Get(c.text));
        auto* box = eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>();
        ASSERT_NE(box, nullptr);
        if (std::string(c.message) != "DamageError") {
            // Hiding the box does not run its OK action, so this case loads no scene and the next
            // one can expect exactly one entry in `loaded`.
            box->_Hide();
            continue;
        }
        box->OnOKButtonClick();
        ASSERT_TRUE(StepUntil([&] { return Loader().IsLevelLoaded(); }, 600));
        EXPECT_EQ(loaded, std::vector<std::string>{"lobby"});
        EXPECT_EQ(Loader().CurrentLevelInfo->OpenUIFunction, "NextStage-51");
    }
}

TEST_F(VictoryScreenTest, AReplyShowsOnlyTheDropsAndFillsTheSlotsOfOwnedRoles) {
    ASSERT_TRUE(Ready());
    auto info = Play("50", false);
    info->HelpFriendName = "Ami";
    // Slots are filled from Roles first and then from Helpers, in order: 1001 takes slot 0, 9009
    // slot 1 and 1002 slot 2, while slot 3 has nobody. The account's RoleMap holds 1001 and 1002
    // but not 9009.
    info->Roles.push_back(Member("1001"));
    info->Helpers.push_back(Member("9009")); // a friend's role: not owned
    info->Helpers.push_back(Member("1002"));
    auto* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    auto result = std::make_shared<Game::SceneResultData>();
    for (const char* id : {"7001", "7002"}) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = id;
        item->Count = 1;
        result->ItemList.push_back(item);
    }
    // The same item is listed a second time as a star reward. If star rewards were shown with the
    // drops, the list would count 3 and not 2.
    result->OneStarItemList.push_back(result->ItemList.front());
    reward->OnEndGameResult(nullptr, result);
    Step(2);
    EXPECT_TRUE(info->HelpFriendName.empty());
    EXPECT_TRUE(reward->gameObject().activeSelf());
    EXPECT_TRUE(Shown(reward->ButtonObj.Get()));
    EXPECT_EQ(reward->ItemScrollRect->totalCount(), 2) << "star rewards are not listed";
    // A fatal check, because the loop below indexes four slots.
    ASSERT_GE(reward->RoleExpList.size(), 4u);
    std::vector<bool> filled;
    for (std::size_t i = 0; i < 4; ++i)
        filled.push_back(Shown(reward->RoleExpList[i]->MainObj.Get()));
    // A role that is not owned keeps its place empty: 1002 stays in slot 2 and does not move up to
    // slot 1.
    EXPECT_EQ(filled, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(Shown(reward->RoleExpList[1]->NoRoleObj.Get())) << "the friend's slot keeps its placeholder";
}

TEST_F(VictoryScreenTest, ARoomBattleShowsTheReplyItsRoomReceivedAndRunsItsCloseCallback) {
    ASSERT_TRUE(Ready());
    // With statistics present, opening the screen sends its own request. That request gets no
    // answer here, so the screen stays hidden until the room's reply is passed to Show().
    Play("50", true);
    auto* reward = OpenReward();
    ASSERT_NE(reward, nullptr);
    auto setting = std::make_shared<Game::ActivityEndGameSetting>();
    setting->SceneResultData = std::make_shared<Game::SceneResultData>();
    auto item = std::make_shared<Game::ItemData>();
    item->_StaticID = "7003";
    item->Count = 2;
    setting->SceneResultData->ItemList.push_back(item);
    setting->KingFightScoresData = std::make_shared<Game::KingFightScoresData>();
    int closed = 0;
    // No server answers in this fixture: the screen shows only because nothing is sent.
    reward->Show(setting, [&closed] { ++closed; });
    Step(2);
    EXPECT_TRUE(reward->gameObject().activeSelf());
    // Compares the pointers: the screen holds the room's reply itself and not a copy of it.
    EXPECT_EQ(reward->SceneDropData, setting->SceneResultData);
    EXPECT_EQ(reward->ItemScrollRect->totalCount(), 1);
    EXPECT_TRUE(Shown(reward->ButtonObj.Get()));
    reward->OnClickLobby();
    // Exactly 1: the callback had not run when the screen was shown, and one click runs it once.
    EXPECT_EQ(closed, 1);
}

struct VictoryAccountCase {
    const char* name;
    int level;
    int exp;
    const char* text;
    float fill;
};

TEST_F(VictoryScreenTest, TheAccountBarIsFullAtTheTopLevelAndForALevelRowWithoutExperience) {
    ASSERT_TRUE(Ready());
    // The experience needed is read from the row of the next level. Level 1 with 50 uses row 2: 50
    // / 200 = 25%. Level 2 uses row 3, which needs 0, and level 3 has no row after it, so both
    // show a full bar.
    Game::LevelEventStaticData::InitStaticData("Level,NeedExp,RoleLvRestric\n1,0,30\n2,200,30\n3,0,30\n", true);
    for (const VictoryAccountCase& c : {VictoryAccountCase{"halfway", 1, 50, "25%", 0.25f},
                                        VictoryAccountCase{"a row that needs nothing", 2, 10, "100%", 1.0f},
                                        VictoryAccountCase{"the top level", 3, 10, "100%", 1.0f}}) {
        SCOPED_TRACE(c.name);
        Account().Info->Level = c.level;
        Account().Info->Exp = c.exp;
        Play("50", false);
        auto* reward = OpenReward();
        ASSERT_NE(reward, nullptr);
        // An empty reply is enough to show the screen. Level and experience come from the account
        // set above, not from the reply.
        reward->OnEndGameResult(nullptr, std::make_shared<Game::SceneResultData>());
        Step();
        EXPECT_EQ(reward->AccountLevelText->text, std::to_string(c.level));
        EXPECT_EQ(reward->AccountExpText->text, c.text);
        EXPECT_FLOAT_EQ(reward->AccountExpBar->fillAmount(), c.fill);
        EXPECT_TRUE(reward->AccountAddExpText->text.empty()) << "no experience gained";
    }
    // Empties the table again, as the fixture's tear-down does not name it.
    Game::LevelEventStaticData::Clear();
}

// ---- a role's experience bar ----

// A role slot built by hand: its blocks, bar and texts named as its fields.
class VictoryRoleSlotTest : public gc_test::ScreenTest {
protected:
    VictoryRoleSlotTest() {
        // Ties the role ids "G1" and "F1" to the level groups G and F, whose thresholds decide how
        // the bar is divided.
        Game::CharacterClassRefrenceStaticData::InitStaticData("ID,Class,LevelGroup\nG1,1,G\nF1,1,F\n", true);
        // Group G: levels left at 100, 300, 600 and 1000; group F has two equal thresholds.
        Game::CharacterLevelRefrenceStaticData::InitStaticData(
            "Group,Level,Exp\nG,1,100\nG,2,300\nG,3,600\nG,4,1000\nF,1,100\nF,2,100\nF,3,500\nF,4,900\n", true);
    }
    ~VictoryRoleSlotTest() override { engine.reset(); }
    // The children are in place before the component is added, so it can find each of them by name
    // from its first moment.
    Game::EndGameRewardRoleExpObject* MakeSlot() {
        eng::GameObject* root = eng::ui::CreateUIObject("Slot", canvasObject);
        for (const char* name : {"MainObj", "NoRoleObj", "LevelUPAnimator"})
            eng::ui::CreateUIObject(name, root);
        eng::ui::CreateUIObject("ExpBar", root)->AddComponent<eng::ui::Image>();
        eng::ui::CreateUIObject("ExpText", root)->AddComponent<eng::ui::Text>();
        return root->AddComponent<Game::EndGameRewardRoleExpObject>();
    }
};

struct VictoryBarCase {
    const char* name;
    const char* group;
    int level;
    int exp;
    int gained;
    // Measured in the level the bar starts on, which for a role that gains several levels is the
    // one just below the final level.
    float start;  // the fill once the bar starts; below 0 for a bar that passes its level at once
    float target; // where it moves to (after the level is passed, for a level-up)
    bool levelUp;
};

class VictoryRoleBarTest : public VictoryRoleSlotTest, public ::testing::WithParamInterface<VictoryBarCase> {};

TEST_P(VictoryRoleBarTest, TheBarStartsWhereTheRoleStoodAndPassesEachLevelGained) {
    const VictoryBarCase& c = GetParam();
    // The gained experience reaches the slot through the scene row, so each case writes a table
    // with its own HeroExpGained.
    Game::SceneStaticData::InitStaticData(
        std::string("ID,SceneType,HeroExpGained\n50,1,") + std::to_string(c.gained) + "\n", true);
    auto role = std::make_shared<Game::RoleData>();
    // Gives "G1" or "F1", the ids of the class table, and so picks the level group of the case.
    role->StaticID = std::string(c.group) + "1";
    role->Class = 1;
    role->Level = c.level;
    role->Exp = c.exp;
    auto* slot = MakeSlot();
    // The role still holds the experience from before the battle. The slot adds the gain of the
    // scene row to it.
    slot->SetData(Game::SceneStaticData::GetStaticData("50"), role);
    EXPECT_TRUE(slot->MainObj->activeSelf());
    EXPECT_FALSE(slot->NoRoleObj->activeSelf());
    // At 60 frames a second 0.5 s are 30 frames, so frame 31 is the first on which the bar can be
    // moving.
    Step(31); // past the 0.5 s wait
    if (c.start >= 0) {
        // The tolerance covers the small step the bar may already have made since the wait ended.
        EXPECT_NEAR(slot->ExpBar->fillAmount(), c.start, 0.02f);
    }
    if (c.levelUp) {
        // With a negative `start` the level below has no span to fill, so the level-up must
        // already be showing. In the other cases the bar still has to run to its end first.
        EXPECT_EQ(slot->LevelUPAnimator->activeSelf(), c.start < 0) << "a full span is passed at once";
        ASSERT_TRUE(StepUntil([&] { return slot->LevelUPAnimator->activeSelf(); }, 600));
        EXPECT_LT(slot->ExpBar->fillAmount(), 0.02f) << "the final level starts empty";
    }
    // For a level-up this is the target within the final level. It is read after the animator
    // shows, since before that the bar is still heading for the end of the level below.
    EXPECT_NEAR(slot->m_fLerpTarget, c.target, 1e-4f);
    EXPECT_EQ(role->Level, c.level) << "the shown copy levels up, not the role";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, VictoryRoleBarTest,
    ::testing::Values(VictoryBarCase{"no level-up", "G", 2, 150, 50, 0.25f, 0.5f, false},
                      VictoryBarCase{"one level", "G", 1, 50, 100, 0.5f, 0.25f, true},
                      // 50 + 300 = 350 passes 100 and 300: from -0.25 (shown empty) of level 2, then 50 of 300.
                      VictoryBarCase{"two levels", "G", 1, 50, 300, 0.0f, 50.0f / 300.0f, true},
                      // Level 2 of F spans 100 to 100: a full bar instead of a division by zero.
                      VictoryBarCase{"a zero span", "F", 2, 90, 5, 1.0f, 1.0f, false},
                      VictoryBarCase{"a level-up over a zero span", "F", 1, 50, 60, -1.0f, 10.0f / 400.0f, true}),
    [](const ::testing::TestParamInfo<VictoryBarCase>& param) {
        std::string name = param.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "two levels"
        // becomes "two_levels". The names must still differ after the change. The cast is needed
        // because isalnum is undefined for negative values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(VictoryRoleSlotTest, ASlotWithoutARoleShowsItsPlaceholder) {
    auto* slot = MakeSlot();
    // With no role there is no level to look up, so the missing scene row must not matter either.
    slot->SetData(nullptr, nullptr);
    EXPECT_FALSE(slot->MainObj->activeSelf());
    EXPECT_TRUE(slot->NoRoleObj->activeSelf());
}

} // namespace
