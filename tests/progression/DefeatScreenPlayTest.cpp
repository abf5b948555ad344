#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/BusinessActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/RewardItems.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/FirstFailGameControl.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "devtools/ui/GmCmdUIControl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/WWWManager.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "roles/ui/RoleSelectUIControl.h"
#include "shops/ui/NewStoreUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"
#include "support/client/KnownAccountPlayTest.h"

namespace {

using Game::EndGameFailUIControl;
using Game::ReviveUIControl;
using Game::StageControl;

// The demo stage "2" (a normal battle) played by the known account of the in-process development server, which
// holds 300 gems. Each test sets the stage row's revive price and count; the server reads the same row.
class DefeatPlayTest : public gc_test::KnownAccountPlayTest {
protected:
    DefeatPlayTest() {
        Game::BusinessActivityManager::FirstFailGameRecord = true;
        if (const auto row = Game::SceneStaticData::GetStaticData("2")) kept = {row->ReviveCost, row->ReviveCount};
    }
    ~DefeatPlayTest() override {
        Game::BusinessActivityManager::FirstFailGameRecord = false;
        if (const auto row = Game::SceneStaticData::GetStaticData("2")) {
            row->ReviveCost = kept.first;
            row->ReviveCount = kept.second;
        }
    }

    // Enters stage "2" with the revive price and count, `used` revives spent.
    bool EnterWithRevives(int cost, int count, int used) {
        const auto row = Game::SceneStaticData::GetStaticData("2");
        if (!row) return false;
        row->ReviveCost = cost;
        row->ReviveCount = count;
        if (!EnterStage("2") || !TapPastStartPrompt()) return false;
        Stage()->StageMissionControl->Revive = used;
        return true;
    }
    // Kills the main character (and its partner) so that its death asks for a revive.
    static void KillMainCharacter() {
        if (Game::CharacterControl* partner = Stage()->HelperControl.Get()) partner->CharacterData->DirectSetHP(0);
        Game::CharacterControl* main = MainPlayer();
        main->CharacterData->DirectSetHP(0);
        main->StartDeadProcess();
    }
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            out.push_back(box->ContentText->text);
        return out;
    }
    static Game::FirstFailGameControl* FindPopup() {
        return eng::Engine::Current().FindObjectOfType<Game::FirstFailGameControl>();
    }
    // Steps on real time until every request has its answer.
    bool Settle() {
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    std::size_t ReviveRequests() const { return Received("StageHandler.Revive").size(); }
    // Opens the defeat screen as the outcome policy does and waits for it.
    bool OpenDefeatScreen() {
        EndGameFailUIControl::ShowPanel(Game::BattleStageControl::Instance(), nullptr);
        if (!TickUntil([] { return EndGameFailUIControl::IsShow(); }, 60)) return false;
        Tick(2);
        return true;
    }

    // Stage "2"'s own revive price and count, given back after the test.
    std::pair<int, int> kept;
};

TEST_F(DefeatPlayTest, TheReviveOffersFollowTheRowsPriceAndTheRevivesLeft) {
    ASSERT_TRUE(loggedIn);
    struct Case {
        const char* name;
        int cost, count, used;
        bool offered;
        const char* remain;
    };
    for (const Case c : {Case{"no price", 0, 2, 0, false, ""}, Case{"two of two used", 50, 2, 2, false, ""},
                         Case{"one of three used", 50, 3, 1, true, "Revives left: 2"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterWithRevives(c.cost, c.count, c.used));
        ASSERT_TRUE(OpenDefeatScreen());
        EXPECT_EQ(PanelOf<EndGameFailUIControl>()->ReviveButton->activeSelf(), c.offered);

        ReviveUIControl::ShowPanel(Game::BattleStageControl::Instance());
        Tick(5);
        // The revive panel fills itself only for a scene that can be revived; the count is checked by its openers.
        EXPECT_EQ(ReviveUIControl::IsShow(), c.cost > 0);
        if (*c.remain) {
            EXPECT_EQ(PanelOf<ReviveUIControl>()->CanReviveCount->text, c.remain);
        }
        EXPECT_EQ(ReviveRequests(), 0u);
    }
}

TEST_F(DefeatPlayTest, TheDefeatScreenPausesAfterOneAndAHalfSecondsAndItsButtonsResume) {
    ASSERT_TRUE(loggedIn);
    struct Case {
        const char* scene;
        const char* reopen;
    };
    // "2" is a normal battle; "301" an event stage, entered past its checks.
    for (const Case c : {Case{"2", "NextStage-2"}, Case{"301", ""}}) {
        SCOPED_TRACE(c.scene);
        auto info = std::make_shared<Game::LoadLevelInfo>(c.scene, false);
        info->IsEnterSceneByGM = true;
        ASSERT_TRUE(EnterLevel(info));
        ASSERT_TRUE(TapPastStartPrompt());
        ASSERT_TRUE(OpenDefeatScreen());
        Tick(30);
        EXPECT_FALSE(Game::GameControl::IsPauseGame()) << "one second in";
        Tick(30);
        EXPECT_TRUE(Game::GameControl::IsPauseGame());

        PanelOf<EndGameFailUIControl>()->OnClickLobby();
        EXPECT_FALSE(Game::GameControl::IsPauseGame());
        EXPECT_FALSE(EndGameFailUIControl::IsShow());
        EXPECT_EQ(StageControl::Instance()->OpenUIFunction(), std::optional<std::string>(c.reopen));
        ASSERT_TRUE(TickUntil([] { return StageControl::Instance()->IsLevelLoaded(); }));
        EXPECT_EQ(ActiveScene(), "lobby");
    }
}

TEST_F(DefeatPlayTest, AMultiPlayerStageInContinuousFightOffersItsNextMatchOnceTheScreenPauses) {
    ASSERT_TRUE(loggedIn);
    struct Case {
        const char* scene;
        bool continuous;
        bool offered;
    };
    // "304" is a stage of the co-operative event; "2" a normal battle.
    const auto countdown = [] { return eng::Engine::Current().FindObjectOfType<Game::ContinueFightPanel>(false); };
    for (const Case c : {Case{"304", true, true}, Case{"304", false, false}, Case{"2", true, false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.continuous ? " in continuous fight" : ""));
        auto info = std::make_shared<Game::LoadLevelInfo>(c.scene, false);
        info->IsEnterSceneByGM = true;
        ASSERT_TRUE(EnterLevel(info));
        ASSERT_TRUE(TapPastStartPrompt());
        // Continuous fight as a battle-pass member has it (the HUD turns it off for the account without one).
        info->IsContinuousFight = c.continuous;
        ASSERT_TRUE(OpenDefeatScreen());
        Tick(30);
        EXPECT_EQ(countdown(), nullptr) << "not before the pause";
        Tick(30);
        ASSERT_TRUE(Game::GameControl::IsPauseGame());
        Tick(5);
        EXPECT_EQ(countdown() != nullptr, c.offered);
        if (Game::ContinueFightPanel* shown = countdown()) shown->Hide();
        PanelOf<EndGameFailUIControl>()->OnClickLobby();
        ASSERT_TRUE(TickUntil([] { return StageControl::Instance()->IsLevelLoaded(); }));
    }
}

// Reviving from the defeat screen with gems exactly equal to the price: the server takes them, both screens go and
// the battle goes on.
TEST_F(DefeatPlayTest, GemsEqualToThePriceReviveFromTheDefeatScreen) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(static_cast<int>(Info().Gold()), 2, 0));
    ASSERT_EQ(Info().Gold(), 300);
    Stage()->LevelDesignControl->OnPlayerDead();
    ASSERT_TRUE(TickUntil([] { return EndGameFailUIControl::IsShow(); }, 60));
    Tick(2);
    auto* defeat = PanelOf<EndGameFailUIControl>();
    ASSERT_TRUE(defeat->ReviveButton->activeSelf());
    ASSERT_TRUE(defeat->ReviveButton->GetComponent<eng::ui::Button>()->Press());
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 60));

    ASSERT_TRUE(PanelOf<ReviveUIControl>()->ReviveButton->Press());
    ASSERT_TRUE(StepUntilReal([] { return !ReviveUIControl::IsShow(); }, 30));
    StepFor(0.5);
    EXPECT_EQ(ReviveRequests(), 1u);
    EXPECT_EQ(Info().Gold(), 0);
    EXPECT_FALSE(EndGameFailUIControl::IsShow());
    EXPECT_FALSE(Game::GameControl::IsPauseGame());
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_EQ(Stage()->StageMissionControl->Revive, 1);
    EXPECT_FALSE(Stage()->IsEndGame);
}

TEST_F(DefeatPlayTest, TooFewGemsAreCaughtBeforeAnyRequestAndGiveTheDeathBack) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(static_cast<int>(Info().Gold()) + 1, 2, 0));
    KillMainCharacter();
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 200));
    EXPECT_TRUE(Game::GameControl::IsPauseGame()) << "the revive panel pauses the game";
    ASSERT_TRUE(PanelOf<ReviveUIControl>()->ReviveButton->Press());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Not enough gems"});
    EXPECT_FALSE(Stage()->IsEndGame) << "the death waits for the box";
    eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>()->OnOKButtonClick();
    EXPECT_FALSE(ReviveUIControl::IsShow());
    EXPECT_TRUE(Stage()->IsEndGame);
    EXPECT_TRUE(TickUntil([] { return EndGameFailUIControl::IsShow(); }, 60));
    EXPECT_EQ(ReviveRequests(), 0u);
}

// The client believes it has the gems, the server does not: the refusal leaves everything as it was.
TEST_F(DefeatPlayTest, ARefusedReviveKeepsThePanelTheGemsAndThePause) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(500, 2, 0));
    Info().SetFreeGold(1000);
    KillMainCharacter();
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 200));
    ASSERT_TRUE(PanelOf<ReviveUIControl>()->ReviveButton->Press());
    ASSERT_TRUE(StepUntilReal([&] { return ReviveRequests() == 1; }, 30));
    StepFor(0.5);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(ReviveUIControl::IsShow());
    EXPECT_TRUE(Game::GameControl::IsPauseGame());
    EXPECT_EQ(Info().Gold(), 1000);
    EXPECT_EQ(Stage()->StageMissionControl->Revive, 0);
    EXPECT_FALSE(Stage()->IsEndGame);
    EXPECT_TRUE(MainPlayer()->IsDead());
}

// A hint naming both the gear and the summon screen reopens only the role menu once the lobby has loaded.
TEST_F(DefeatPlayTest, AHintButtonReopensTheFirstScreenItNamesInTheLobby) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(50, 2, 0));
    ASSERT_TRUE(OpenDefeatScreen());
    PanelOf<EndGameFailUIControl>()->OnClickHelp("Store_Equip");
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1u);
    ASSERT_TRUE(TickUntil([] { return StageControl::Instance()->IsLevelLoaded(); }));
    EXPECT_EQ(ActiveScene(), "lobby");
    EXPECT_EQ(StageControl::Instance()->OpenUIFunction(), std::optional<std::string>("Store_Equip"));
    // The lobby's entry reopens it after its own requests: a wait on real time.
    ASSERT_TRUE(StepUntilReal(
        [] { return Game::CanvasControl::Instance()->IsPanelShow(Game::RoleSelectUIControl::Name); }, 10));
    Tick(10);
    EXPECT_FALSE(Game::CanvasControl::Instance()->IsPanelShow(Game::NewStoreUIControl::Name));
    // The replay used up the hint's action; the reopened role menu recorded its own again, as every opened panel
    // does.
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1u);
}

// "Rune" reopens the online activity panel and, when the account has one, the first co-operative activity's scenes.
TEST_F(DefeatPlayTest, ARuneHintWithoutACoOperativeActivityReopensOnlyTheActivityPanel) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(50, 2, 0));
    const auto coop = Game::ActivityStaticData::GetStaticData("ACT_COOP_1");
    ASSERT_NE(coop, nullptr);
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "with the co-operative activity" : "without one");
        coop->CanPVE = open;
        EndGameFailUIControl::SetFailbackUI("Rune");
        auto actions = Game::LobbyToolBar::SaveLoadActions();
        ASSERT_EQ(actions.size(), open ? 2u : 1u);
        int finished = 0;
        for (const auto& action : actions)
            action([&finished] { ++finished; });
        ASSERT_TRUE(TickUntil([&] { return finished == static_cast<int>(actions.size()); }, 60));
        // The online list is registered under its own key.
        Game::CanvasControl* canvas = Game::CanvasControl::Instance();
        auto* activities =
            canvas ? dynamic_cast<Game::ActivityPanel*>(canvas->FindPanel(Game::ActivityPanel::PanelKey(true)))
                   : nullptr;
        ASSERT_NE(activities, nullptr);
        EXPECT_TRUE(activities->IsNetActivity);
        if (open) {
            auto* scenes = PanelOf<Game::DayActivityPanel>();
            ASSERT_NE(scenes, nullptr);
            EXPECT_EQ(scenes->NowActivity, coop);
        }
    }
    coop->CanPVE = true;
    EndGameFailUIControl::SetFailbackUI("Shop");
    EXPECT_TRUE(Game::LobbyToolBar::SaveLoadActions().empty());
}

// The first-defeat popup shows only while the reward is untaken and its cached table lists a reward.
TEST_F(DefeatPlayTest, TheFirstDefeatPopupNeedsAnUntakenRewardWithRows) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(50, 2, 0));
    auto& tables = Game::GameControl::HeldAccountManager()->BusinessActivityManager->ActivityRweardTables;
    const std::string key(Game::VersionControlManager::FirstFailGame);
    auto withRow = std::make_shared<Game::RewardItems>();
    Game::RewardItem row;
    row.ID = "1";
    row.Count = 100;
    withRow->AllRewardItems.push_back(row);
    struct Case {
        const char* name;
        bool taken;
        std::shared_ptr<Game::RewardItems> table;
        bool popup;
    };
    for (const Case& c :
         {Case{"no table", false, nullptr, false},
          Case{"an empty table", false, std::make_shared<Game::RewardItems>(), false},
          Case{"a reward to take", false, withRow, true}, Case{"already taken", true, withRow, false}}) {
        SCOPED_TRACE(c.name);
        Game::BusinessActivityManager::FirstFailGameRecord = c.taken;
        tables.erase(key);
        if (c.table) tables[key] = c.table;
        ASSERT_TRUE(OpenDefeatScreen());
        Tick(10);
        auto* popup = eng::Engine::Current().FindObjectOfType<Game::FirstFailGameControl>();
        EXPECT_EQ(popup != nullptr, c.popup);
        if (popup) {
            EXPECT_EQ(popup->gameObject().parent(), &Game::CanvasControl::TopCanva()->gameObject());
            popup->OnOK();
            EXPECT_TRUE(StepUntilReal([] { return !FindPopup(); }, 10));
        }
        EndGameFailUIControl::Hide();
        Tick(2);
    }
}

// Over the development server: the claim pays the table once; a defeat shown before the record said the reward was
// taken offers it again, the refused claim closes the popup and keeps the flag; a GM restart offers it at the next
// defeat.
TEST_F(DefeatPlayTest, TheFirstDefeatClaimPaysOnceARefusalClosesThePopupAndAGmRestartOffersItAgain) {
    ASSERT_TRUE(loggedIn);
    auto& events = *Game::GameControl::HeldAccountManager()->BusinessActivityManager;
    events.RestartFirstFailGameRecord();
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(Game::BusinessActivityManager::FirstFailGameRecord);
    events.QueryFirstFailGameRewardTable(nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(EnterWithRevives(50, 2, 0));

    const auto defeatAndClaim = [&](bool expectPaid) {
        const int money = Info().Money;
        ASSERT_TRUE(OpenDefeatScreen());
        Tick(10);
        Game::FirstFailGameControl* popup = FindPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->List);
        EXPECT_EQ(popup->List->totalCount(), 2) << "the two rows of the server's table";
        popup->OnOK();
        popup->OnOK();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(StepUntilReal([] { return !FindPopup(); }, 10)) << "the popup closes either way";
        EXPECT_EQ(Game::BusinessActivityManager::FirstFailGameRecord, expectPaid);
        EXPECT_EQ(Info().Money - money, expectPaid ? 500 : 0);
        EndGameFailUIControl::Hide();
        Tick(2);
    };
    const std::size_t claimsBefore = Received(Game::BusinessActivityManager::FirstFailGameRewardRoute).size();
    defeatAndClaim(true);
    EXPECT_EQ(Received(Game::BusinessActivityManager::FirstFailGameRewardRoute).size(), claimsBefore + 1)
        << "a second press while the claim is out sends nothing";

    ASSERT_TRUE(OpenDefeatScreen());
    Tick(10);
    EXPECT_EQ(FindPopup(), nullptr) << "taken";
    EndGameFailUIControl::Hide();
    Tick(2);

    // As if this login's record reply had not come yet: the server refuses.
    Game::BusinessActivityManager::FirstFailGameRecord = false;
    defeatAndClaim(false);

    events.QueryFirstFailGameRecord();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Game::BusinessActivityManager::FirstFailGameRecord) << "the record follows the server";
    events.RestartFirstFailGameRecord();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Game::BusinessActivityManager::FirstFailGameRecord);
    defeatAndClaim(true);
}

// The GM panel's restart button restarts the account's first-defeat record on the server, and the flag follows it.
TEST_F(DefeatPlayTest, TheGmPanelsRestartButtonMakesTheFirstDefeatRewardAvailableAgain) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithRevives(50, 2, 0));
    ASSERT_TRUE(Game::BusinessActivityManager::FirstFailGameRecord);
    Game::GmCmdUIControl::ShowPanel();
    Game::GmCmdUIControl* gm = nullptr;
    ASSERT_TRUE(StepUntilReal(
        [&] {
            gm = PanelOf<Game::GmCmdUIControl>();
            return gm && gm->gameObject().activeInHierarchy();
        },
        10));
    eng::GameObject* restart = gm->gameObject().Find("OnRestartFirstFailGame");
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(restart->GetComponent<eng::ui::Button>(), nullptr);
    const std::size_t before = Received(Game::BusinessActivityManager::RestartFirstFailGameRecordRoute).size();
    ASSERT_TRUE(restart->GetComponent<eng::ui::Button>()->Press());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Received(Game::BusinessActivityManager::RestartFirstFailGameRecordRoute).size(), before + 1);
    EXPECT_FALSE(Game::BusinessActivityManager::FirstFailGameRecord);
}

} // namespace
