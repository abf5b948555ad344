// A single-player stage's end reaches the folders of its result screens only through the events the battle
// declares: with recorders in place of progression, challenges and the tutorial, the stage's outcomes are recorded
// events and no result screen of progression opens; an expedition's level design takes the rules the challenges
// attach as its outcome policy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ILevelDesignPolicy.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeBattleLinks.h"

namespace {

class StageEndEventsPlayTest : public gc_test::BattlePlayTest {
protected:
    StageEndEventsPlayTest() : log(gc_test::InstallBattleEventRecorders()) {}
    static Game::LevelDesignControl* Design() { return Stage() ? Stage()->LevelDesignControl.Get() : nullptr; }
    static bool AnyResultScreen() {
        return Game::EndGameFailUIControl::IsShow() || Game::EndGameStarUIControl::IsShow() ||
               Game::EndGameRewardUIControl::IsShow();
    }
    std::shared_ptr<gc_test::BattleEventLog> log;
};

struct StageEndCase {
    const char* name;
    const char* scene;
    const char* end; // "dead", "timeUp" or "completed"
    std::vector<std::string> events;
};

class StageEnds : public StageEndEventsPlayTest, public ::testing::WithParamInterface<StageEndCase> {};

TEST_P(StageEnds, TheOutcomeIsRecordedThroughTheEventsAndNoScreenOpensOfItself) {
    const StageEndCase& c = GetParam();
    ASSERT_TRUE(EnterStage(c.scene));
    ASSERT_TRUE(TapPastStartPrompt());
    log->events.clear();
    const std::string end = c.end;
    if (end == "dead")
        Design()->OnPlayerDead();
    else if (end == "timeUp")
        Design()->OnTimeUp();
    else
        Design()->OnWaveCompleted();
    EXPECT_TRUE(Stage()->IsEndGame);
    // The victory show and the frame-end wait come first.
    ASSERT_TRUE(TickUntil([&] { return log->events.size() >= c.events.size(); }, 900));
    Tick(5);
    EXPECT_EQ(log->events, c.events);
    EXPECT_FALSE(AnyResultScreen()) << "progression's screens open only through its answer to the events";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, StageEnds,
    ::testing::Values(StageEndCase{"TheDeathOfThePlayer", "2", "dead", {"RecordFail Fail_Dead 2", "ShowDefeat"}},
                      StageEndCase{"TheTimeRunningOut", "2", "timeUp", {"RecordFail Fail_Timeout 2", "ShowDefeat"}},
                      StageEndCase{"AStageWithAFirstStarCondition", "2", "completed", {"ShowVictory stars"}},
                      StageEndCase{"AStageWithoutOne", "1", "completed", {"ShowVictory"}}),
    [](const ::testing::TestParamInfo<StageEndCase>& param) { return std::string(param.param.name); });

// The rules the challenges attach: a component that records the stage events it is given.
class RecordingRules final : public eng::Component, public Game::ILevelDesignPolicy {
public:
    std::vector<std::string> events;
    void OnTimeUp() override { events.push_back("TimeUp"); }
    void OnPlayerDead() override { events.push_back("PlayerDead"); }
    void OnWaveFail(Game::MissionComplateType) override { events.push_back("WaveFail"); }
    void OnWaveCompleted() override { events.push_back("WaveCompleted"); }
    std::string_view TypeName() const override { return "RecordingRules"; }
};

TEST_F(StageEndEventsPlayTest, AnExpeditionsLevelDesignSendsItsEndToTheRulesTheChallengesAttach) {
    auto* links =
        dynamic_cast<gc_test::RecordingChallengeLinks*>(&Game::ClientServices::Current().Get<Game::ChallengeLinks>());
    ASSERT_NE(links, nullptr);
    RecordingRules* rules = nullptr;
    links->attach = [&rules](Game::LevelDesignControl& design) {
        rules = design.gameObject().AddComponent<RecordingRules>();
        return Game::ChallengeLinks::Attached{rules, rules};
    };
    // The first expedition stage of the built-in tables, entered as a developer (no entry checks).
    auto info = std::make_shared<Game::LoadLevelInfo>("1980", false);
    info->IsEnterSceneByGM = true;
    ASSERT_TRUE(EnterLevel(info));
    ASSERT_TRUE(TickUntil([&] { return rules != nullptr; }, 600)) << "the level design asked for the rules";
    EXPECT_EQ(log->events.front(), "AttachExpedition");
    Stage()->IsGameStart = true;
    Design()->OnWaveCompleted();
    EXPECT_EQ(rules->events, std::vector<std::string>{"WaveCompleted"});
    EXPECT_FALSE(AnyResultScreen());
}

} // namespace
