#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "combat/AIStateContainer.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ShowPanel.h"
#include "stage/StageMissionControl.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeConfirm.h"

namespace {

// What one run of the demo stage ended with.
struct AutoPlayOutcome {
    int frames = 0;
    std::string stars;
    std::string statistics;
    bool operator==(const AutoPlayOutcome&) const = default;
};

// The demo stage "2" ("LD_S1_1") played by the auto-play machine alone, on a fresh client, from the same clocks
// and seed, so that every run replays the same fight.
class AutoPlayPlayTest : public gc_test::BattlePlayTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr std::uint64_t kSeed = 4711;
    // The frame from which every run goes on: the clocks then read the same (the client's start-up takes a
    // number of frames that depends on the machine), and so does the fight, which reads the game time.
    static constexpr std::int64_t kAlignedFrame = 4000;
    // The first run's outcome in this process, which every later run must repeat.
    static inline std::optional<AutoPlayOutcome> firstRun;

    ~AutoPlayPlayTest() override { eng::Resources::ClearMemoryAssets(); }

    static std::string Statistics(const Game::StageMissionControl& mission) {
        return "time " + std::to_string(mission.FinishTime) + ", kills " + mission.KillEnemyMapString() + ", skills " +
               mission.UseSkillMapString() + ", hurt " + std::to_string(mission.Hurt) + " in " +
               std::to_string(mission.AttackTimes) + ", taken " + std::to_string(mission.BeHurt) + ", combo " +
               std::to_string(mission.Hit) + ", dead " + std::to_string(mission.Dead);
    }
};

TEST_P(AutoPlayPlayTest, TheMachineAloneWinsTheDemoStageAndEveryRunOfTheSeedReplaysIt) {
    // The boss wave's story show is read through as a headless run does.
    gc_test::Answer(Game::ShowPanel::PanelName, "next");
    Game::MiscSetting::Instance().AutoPlayAI = "AI/AutoPlay";
    ASSERT_LT(eng::Time::frameCount(), kAlignedFrame);
    while (eng::Time::frameCount() < kAlignedFrame)
        Step(1, 1.0f / 60.0f);
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    // Seeded at the battle's start: what the loading drew depends on what this process loaded before.
    Game::MathHelper::Generator().Seed(kSeed);
    Stage()->DirectStartAutoFight();
    Game::BattleHUDControl::AutoPlay(true);
    ASSERT_TRUE(MainPlayer()->FSMAIControl) << "the main character runs the auto-play machine";

    AutoPlayOutcome run;
    // Within the stage's 300 s limit.
    for (; run.frames < 300 * 30 && !Game::EndGameStarUIControl::IsShow(); ++run.frames)
        Tick(1);
    ASSERT_TRUE(Game::EndGameStarUIControl::IsShow()) << "no victory: " << Statistics(*Stage()->StageMissionControl);
    EXPECT_FALSE(MainPlayer()->IsDead());
    run.stars = StarString();
    run.statistics = Statistics(*Stage()->StageMissionControl);
    EXPECT_EQ(run.stars.size(), 6u);
    EXPECT_NE(run.stars.find('1'), std::string::npos) << "stars earned";

    if (!firstRun) {
        firstRun = run;
        return;
    }
    EXPECT_EQ(run.stars, firstRun->stars);
    EXPECT_EQ(run.statistics, firstRun->statistics);
    EXPECT_EQ(run.frames, firstRun->frames);
}

INSTANTIATE_TEST_SUITE_P(Runs, AutoPlayPlayTest, ::testing::Values(1, 2));

class AutoPlaySwitchTest : public gc_test::BattlePlayTest {};

TEST_F(AutoPlaySwitchTest, TheSwitchGivesTheMainCharacterTheMachineRunsItWhileOnAndStopsTheWalkWhenOff) {
    Game::MiscSetting::Instance().AutoPlayAI = "AI/AutoPlay";
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    ASSERT_EQ(MainPlayer()->FSMAIControl.Get(), nullptr);
    Game::BattleHUDControl::AutoPlay(true);
    Game::FSMAIControl* runner = MainPlayer()->FSMAIControl.Get();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->AIContainer.Path(), "AI/AutoPlay");
    ASSERT_TRUE(runner->AIContainer) << "the shipped machine loads";
    EXPECT_TRUE(runner->enabled());
    ASSERT_TRUE(TickUntil([&] { return runner->NowState && runner->NowState->Name == "Fight"; }, 300))
        << "the machine finds the first wave";

    Game::BattleHUDControl::AutoPlay(false);
    EXPECT_FALSE(runner->enabled());
    Tick(2);
    const eng::Vector3 at = MainPlayer()->transform().position();
    Tick(30);
    EXPECT_LT(eng::Vector3::Distance(at, MainPlayer()->transform().position()), 0.01f) << "off, the fighter stands";

    Game::BattleHUDControl::AutoPlay(true);
    EXPECT_EQ(MainPlayer()->FSMAIControl.Get(), runner) << "the runner is kept";
    EXPECT_TRUE(runner->enabled());
}

} // namespace
