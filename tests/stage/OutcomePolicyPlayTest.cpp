#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevServer.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneData.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/NormalLevelDesignPolicy.h"
#include "stage/WaveControl.h"
#include "support/LocalServerSession.h"
#include "support/client/BattlePlayTest.h"

namespace {

using Game::StageControl;

// Stages played by the known account of the in-process development server.
class OutcomeServerTest : public gc_test::BattlePlayTest {
protected:
    explicit OutcomeServerTest(int endStoryErrors = 0) : session(Options(endStoryErrors)) {
        loggedIn = gc_test::LocalServerSession::LogInKnownAccount(
            *Control().AccountManager, [this](auto done) { return StepUntilReal(done, 30); });
    }
    static devserver::DevServerOptions Options(int endStoryErrors) {
        auto options = gc_test::LocalServerSession::PlainNames();
        options.endStoryErrors = endStoryErrors;
        return options;
    }
    static Game::LevelDesignControl* Design() { return Stage() ? Stage()->LevelDesignControl.Get() : nullptr; }
    // The data of every request of the route the server has answered.
    std::vector<nlohmann::json> Received(const std::string& route) const {
        std::vector<nlohmann::json> out;
        for (const auto& request : session.server.Journal())
            if (request.route == route) out.push_back(nlohmann::json::parse(request.data));
        return out;
    }
    // Steps for the given real seconds (replies that should not come get the time to come).
    void StepFor(double seconds) {
        StepUntilReal([] { return false; }, seconds);
    }
    // The scene being loaded or played, and the panel it asks the lobby to reopen.
    static std::shared_ptr<Game::LoadLevelInfo> Current() { return StageControl::Instance()->CurrentLevelInfo; }
    void MarkSeen(const std::string& sceneId) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = sceneId;
        record->StarString = "100";
        Control().AccountData()->Scenes.push_back(record);
    }
    static Game::StoryEndGameUIControl* StoryEndScreen() {
        return dynamic_cast<Game::StoryEndGameUIControl*>(
            Game::CanvasControl::Instance()->FindPanel(Game::StoryEndGameUIControl::Name));
    }

    gc_test::LocalServerSession session;
    bool loggedIn = false;
};

TEST_F(OutcomeServerTest, ThePlayersDeathSendsOneFailDeadRecordAndOpensTheDefeatScreenAtTheFrameEnd) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Design()->OnPlayerDead();
    EXPECT_TRUE(Stage()->IsEndGame);
    EXPECT_FALSE(Game::EndGameFailUIControl::IsShow()) << "the defeat screen waits for the end of the frame";
    ASSERT_TRUE(TickUntil([] { return Game::EndGameFailUIControl::IsShow(); }, 60));

    Design()->OnPlayerDead();
    ASSERT_TRUE(StepUntilReal([&] { return !Received("StageHandler.FailGameLog").empty(); }, 30));
    StepFor(0.5);
    const auto records = Received("StageHandler.FailGameLog");
    ASSERT_EQ(records.size(), 1u) << "the second death is dropped by the level design";
    EXPECT_EQ(records[0]["StageFightLog"]["ComplateType"], "Fail_Dead");
    EXPECT_EQ(records[0]["SceneData"]["SceneID"], "2");
    EXPECT_EQ(records[0]["GetReward"], 0);
}

TEST_F(OutcomeServerTest, TimeUpFailsTheStageUnlessTheFinalWaveIsOver) {
    ASSERT_TRUE(loggedIn);
    struct Case {
        const char* name;
        bool finalWaveOver;
        bool fails;
    };
    for (const Case c : {Case{"fighting", false, true}, Case{"final wave over", true, false}}) {
        SCOPED_TRACE(c.name);
        session.server.ClearJournal();
        ASSERT_TRUE(EnterStage("2"));
        ASSERT_TRUE(TapPastStartPrompt());
        Design()->IsFinalWaveOver = c.finalWaveOver;
        Design()->OnTimeUp();
        EXPECT_EQ(Stage()->IsEndGame, c.fails);
        StepFor(c.fails ? 0 : 0.5);
        if (c.fails) {
            ASSERT_TRUE(StepUntilReal([&] { return !Received("StageHandler.FailGameLog").empty(); }, 30));
        }
        const auto records = Received("StageHandler.FailGameLog");
        ASSERT_EQ(records.size(), c.fails ? 1u : 0u);
        if (c.fails) {
            EXPECT_EQ(records[0]["StageFightLog"]["ComplateType"], "Fail_Timeout");
        }
    }
}

TEST_F(OutcomeServerTest, ACompletedStageShowsTheStarScreenWhenItHasAFirstStarConditionElseTheRewardScreen) {
    ASSERT_TRUE(loggedIn);
    struct Case {
        const char* scene;
        bool star;
    };
    for (const Case c : {Case{"2", true}, Case{"1", false}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(EnterStage(c.scene));
        ASSERT_TRUE(TapPastStartPrompt());
        Design()->OnWaveCompleted();
        EXPECT_TRUE(Stage()->IsEndGame);
        ASSERT_TRUE(TickUntil(
            [] { return Game::EndGameStarUIControl::IsShow() || Game::EndGameRewardUIControl::IsShow(); }, 600));
        EXPECT_EQ(Game::EndGameStarUIControl::IsShow(), c.star);
    }
}

TEST_F(OutcomeServerTest, TheEndOfAStoryDependsOnWhetherItWasSeenAndWhatFollows) {
    ASSERT_TRUE(loggedIn);
    enum class Then { EndScreen, Lobby };
    struct Case {
        const char* name;
        const char* scene;
        bool seen;
        Then then;
        bool singleButton;
        bool goOn;
        const char* loadedScene; // the scene (id, or the lobby's name) loaded afterwards
        const char* function;
    };
    const Case cases[] = {
        {"seen, with a next scene", "3", true, Then::EndScreen, false, true, "2", "NextStage-2"},
        {"last story", "4", true, Then::EndScreen, true, false, "lobby", "NextStage-4"},
        {"pet story seen", "5", true, Then::Lobby, false, false, "lobby", "PetStory-5"},
        {"first completion", "3", false, Then::EndScreen, false, false, "lobby", "NextStage-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& scenes = Control().AccountData()->Scenes;
        std::erase_if(scenes, [&](const auto& record) { return record->SceneID == c.scene; });
        if (c.seen) MarkSeen(c.scene);
        session.server.ClearJournal();
        ASSERT_TRUE(EnterStage(c.scene));

        if (!c.seen) {
            ASSERT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 30));
            const auto sent = Received("StageHandler.EndStory");
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]["SceneID"], c.scene);
            const auto record = Control().AccountData()->GetSceneData(c.scene);
            ASSERT_NE(record, nullptr);
            EXPECT_GE(record->Star(), 1) << "the reply marks the scene seen";
            Game::ExtraRewardUIControl::HidePanel();
        }
        if (c.then == Then::EndScreen) {
            ASSERT_TRUE(TickUntil([] { return Game::StoryEndGameUIControl::IsShow(); }, 300));
            Game::StoryEndGameUIControl* screen = StoryEndScreen();
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->IsSingleButton, c.singleButton);
            EXPECT_EQ(screen->ContinueButton->gameObject().activeSelf(), !c.singleButton);
            if (c.goOn)
                screen->OnNext();
            else
                screen->OnLobby();
        }
        const std::string expected = c.loadedScene;
        ASSERT_TRUE(TickUntil(
            [&] {
                const auto now = Current();
                return now && (now->SceneStaticID == expected || now->LevelName == expected);
            },
            300));
        EXPECT_EQ(Current()->OpenUIFunction, c.function);
        if (c.seen) {
            EXPECT_TRUE(Received("StageHandler.EndStory").empty());
        }
        ASSERT_TRUE(TickUntil([this] { return StageControl::Instance()->IsLevelLoaded(); }, 900));
    }
}

TEST_F(OutcomeServerTest, DialogsAreSkippedOnlyForAStageSeenBeforeAndEnteredWithTheStorySkipped) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterStage("2"));
    struct Case {
        const char* name;
        const char* stars; // the account's record of the scene, none when empty
        bool skip;
        bool shown;
    };
    const Case cases[] = {{"never played, skipped", "", true, true},
                          {"seen, skipped", "100", true, false},
                          {"seen, not skipped", "100", false, true},
                          {"played without a star, skipped", "000", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& scenes = Control().AccountData()->Scenes;
        std::erase_if(scenes, [](const auto& record) { return record->SceneID == "2"; });
        if (*c.stars) {
            auto record = std::make_shared<Game::SceneData>();
            record->SceneID = "2";
            record->StarString = c.stars;
            scenes.push_back(record);
        }
        Current()->IsSkipStory = c.skip;
        EXPECT_EQ(Game::WaveControl::IsShowBattleStory(), c.shown);
    }
}

TEST_F(OutcomeServerTest, AFriendFightKeepsOnlyTheAccountsOwnRolesAsHelpers) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterStage("2"));
    const auto& roles = Control().AccountData()->RoleMap;
    ASSERT_FALSE(roles.empty());
    ASSERT_FALSE(roles.contains("1003"));
    const auto helper = [](const std::string& id) {
        auto entry = std::make_shared<Game::RoleDataAndPetData>();
        entry->RoleData = std::make_shared<Game::RoleData>();
        entry->RoleData->StaticID = id;
        return entry;
    };
    const std::string own = roles.begin()->first;
    Current()->Helpers = {helper("1003"), helper(own), nullptr};
    Game::NormalLevelDesignPolicy::ProcessEndFriendFight();
    ASSERT_EQ(Current()->Helpers.size(), 1u);
    EXPECT_EQ(Current()->Helpers[0]->RoleData->StaticID, own);
}

class StoryErrorTest : public OutcomeServerTest {
protected:
    StoryErrorTest() : OutcomeServerTest(1) {}
};

TEST_F(StoryErrorTest, AFailedEndOfStoryShowsTheErrorBoxWhoseAnswerReturnsToTheLobby) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterStage("3"));
    ASSERT_TRUE(StepUntilReal([] { return Game::MessageBoxControl::IsShow(); }, 30));
    EXPECT_FALSE(Game::ExtraRewardUIControl::IsShow());
    EXPECT_EQ(Current()->SceneStaticID, "3");
    Game::MessageBoxControl::DestroyAllBox();
    ASSERT_TRUE(TickUntil([] { return Current()->LevelName == StageControl::LobbySceneName; }, 300));
    EXPECT_EQ(Current()->OpenUIFunction, "NextStage-2");
}

} // namespace
