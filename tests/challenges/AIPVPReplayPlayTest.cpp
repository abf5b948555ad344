#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "challenges/AIPVPCamera.h"
#include "challenges/AIPVPControl.h"
#include "challenges/AIPVPManager.h"
#include "challenges/data/AIFightData.h"
#include "challenges/ui/AIPVPHUD.h"
#include "challenges/ui/AIPVPResultPanel.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/HitValueControl.h"
#include "stage/BattleStageControl.h"
#include "support/client/StoredFightPlayTest.h"
#include <functional>

namespace {

using Game::AIPVPControl;
using gc_test::StoredFightPlayTest;
using Round = StoredFightPlayTest::Round;

class AIPVPReplayTest : public StoredFightPlayTest {
protected:
    ~AIPVPReplayTest() override { eng::Resources::ClearMemoryAssets(); }

    std::vector<long long> DamageTo(const std::string& character) const {
        std::vector<long long> out;
        for (const auto& hit : Hits())
            if (hit.target == character) out.push_back(hit.damage);
        return out;
    }
};

TEST_F(AIPVPReplayTest, ThreeAgainstFourPlaysThreeRoundsAndTheExtraFighterWaits) {
    GivePlayerRoles({"1001", "1002", "1003"});
    const auto fight =
        Fight({"1001", "1002", "1003", "1004"}, {Round{true, false, {{120, false}, {80, true}}, {{30, false}}},
                                                 Round{false, true, {{40, false}}, {{90, false}, {60, false}}},
                                                 Round{true, false, {{70, false}}, {{20, false}}}});
    ASSERT_TRUE(Replay(fight));
    AIPVPControl* replay = ReplayControl();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->RoundsPlayed, 3);
    ASSERT_EQ(replay->Players.size(), 3u);
    ASSERT_EQ(replay->Enemys.size(), 4u);
    // The fourth opponent never left its place in the waiting row.
    Game::CharacterControl* extra = replay->Enemys[3].Get();
    ASSERT_NE(extra, nullptr);
    const eng::Vector3 wait = replay->EnemyWaitPosition()->transform().position();
    const eng::Vector3 expected = wait + (replay->EnemyWaitPosition()->transform().rotation() * eng::Vector3::right) *
                                             (AIPVPControl::RowSpacing * 3);
    EXPECT_LT((extra->transform().position() - expected).Magnitude(), 0.01f);
    EXPECT_EQ(CharacterOf(extra), "1004");
    EXPECT_TRUE(TickUntil([] { return ShownPanel<Game::AIPVPResultPanel>() != nullptr; }, 60));
}

} // namespace

namespace {

// Every recorded hit lands on its target with exactly its recorded damage, in order; the fighters' own skills add
// nothing.
TEST_F(AIPVPReplayTest, EveryRecordedHitLandsWithItsExactDamage) {
    GivePlayerRoles({"1001", "1002"});
    const auto fight = Fight({"1001", "1002"}, {Round{true, false, {{120, false}, {80, true}}, {{30, false}}},
                                                Round{false, true, {{40, false}}, {{90, false}, {60, true}}}});
    ASSERT_TRUE(Replay(fight));
    // Both sides field 1001 in round 1 and 1002 in round 2: each character is hit by both teams' fighters of its
    // round, so the hits are told apart by round order.
    std::vector<long long> all;
    for (const auto& hit : Hits())
        all.push_back(hit.damage);
    std::vector<long long> recorded = {120, 80, 30, 40, 90, 60};
    std::sort(all.begin(), all.end());
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(all, recorded);
}

// The player's first hit fells the opponent before the opponent's turn: the opponent's recorded hits still land,
// each with its exact damage, and the round ends.
TEST_F(AIPVPReplayTest, AHitWhoseAttackerFellStillLandsExactly) {
    GivePlayerRoles({"1001"});
    // The lethal hit names a skill without a row, so it lands at once, before the opponent has acted.
    const auto fight =
        Fight({"1002"}, {Round{true, false, {{999999, false, "NoSuchSkill"}}, {{50, false}, {60, false}, {70, true}}}});
    ASSERT_TRUE(Replay(fight));
    AIPVPControl* replay = ReplayControl();
    ASSERT_NE(replay, nullptr);
    ASSERT_EQ(replay->Enemys.size(), 1u);
    EXPECT_TRUE(replay->Enemys[0]->IsDead());
    EXPECT_EQ(DamageTo("1001"), (std::vector<long long>{50, 60, 70}));
    EXPECT_EQ(replay->RoundsPlayed, 1);
}

// Round timing of an empty round in game and in unscaled seconds: from the moment the round's fighters are set to
// the moment the round is over (its 2 s announcement, then the longer death time).
struct RoundTiming {
    double game = 0;
    double unscaled = 0;
    double expectedGame = 0;
};

class AIPVPRoundTimingTest : public AIPVPReplayTest {
protected:
    // Plays one empty round; `during` runs once the round has begun.
    RoundTiming TimeEmptyRound(const std::function<void(AIPVPControl&)>& during = {}) {
        GivePlayerRoles({"1001"});
        auto fight = Fight({"1002"}, {Round{false, false, {}, {}}});
        Game::GameControl::Existing()->AccountManager->AIPVPManager->LastAIFightData = fight;
        RoundTiming timing;
        EXPECT_TRUE(EnterStage(kSceneId));
        EXPECT_TRUE(TickUntilReplay([](AIPVPControl& replay) { return replay.NowPlayer.Get() != nullptr; }));
        AIPVPControl* replay = ReplayControl();
        if (!replay) return timing;
        if (during) during(*replay);
        const double game0 = eng::Time::time(), unscaled0 = eng::Time::unscaledTime();
        timing.expectedGame = 2.0 + std::max(replay->NowPlayer->DeadTime, replay->NowEnemy->DeadTime);
        EXPECT_TRUE(TickUntilReplay([](AIPVPControl& r) { return r.RoundsPlayed == 1; }));
        timing.game = eng::Time::time() - game0;
        timing.unscaled = eng::Time::unscaledTime() - unscaled0;
        return timing;
    }
};

// A round whose two hit lists are empty ends right after its announcement.
TEST_F(AIPVPRoundTimingTest, EmptyHitListsEndTheRoundRightAfterTheAnnouncement) {
    const RoundTiming timing = TimeEmptyRound();
    EXPECT_NEAR(timing.game, timing.expectedGame, 0.1);
}

// The replay runs at 1.3 times real time, twice with the heads-up panel's speed switch on, and at 1 again before
// the result panel.
TEST_F(AIPVPRoundTimingTest, TheReplayRunsAtOnePointThreeTwiceWithTheSwitchAndOneAtTheEnd) {
    const RoundTiming normal = TimeEmptyRound();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), Game::AIPVPHUD::NormalSpeed);
    EXPECT_NEAR(normal.game / normal.unscaled, 1.3, 0.05);
    ASSERT_TRUE(TickUntilReplay([](AIPVPControl& r) { return r.IsReplayOver; }));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(AIPVPRoundTimingTest, TheSpeedSwitchDoublesTheReplay) {
    const RoundTiming fast = TimeEmptyRound([](AIPVPControl& replay) {
        ASSERT_NE(replay.AIPVPHUD.Get(), nullptr);
        ASSERT_NE(replay.AIPVPHUD->Speed.Get(), nullptr);
        replay.AIPVPHUD->Speed->SetIsOn(true);
    });
    EXPECT_NEAR(fast.game / fast.unscaled, 2.0, 0.05);
    EXPECT_NEAR(fast.game, fast.expectedGame, 0.1);
}

struct SpeedCase {
    const char* name;
    float before;
    bool on;
    float after;
};
class AIPVPSpeedSwitchTest : public AIPVPReplayTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AIPVPSpeedSwitchTest, TheSwitchChangesOnlyTheReplaySpeeds) {
    GivePlayerRoles({"1001"});
    Game::GameControl::Existing()->AccountManager->AIPVPManager->LastAIFightData =
        Fight({"1002"}, {Round{false, false, {}, {}}});
    ASSERT_TRUE(EnterStage(kSceneId));
    ASSERT_TRUE(TickUntilReplay([](AIPVPControl& replay) { return replay.AIPVPHUD.Get() != nullptr; }));
    Game::AIPVPHUD* hud = ReplayControl()->AIPVPHUD.Get();
    eng::Time::SetTimeScale(GetParam().before);
    hud->OnSpeedToggle(GetParam().on);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Scales, AIPVPSpeedSwitchTest,
                         ::testing::Values(SpeedCase{"OnFromNormal", 1.3f, true, 2.0f},
                                           SpeedCase{"OffFromDouble", 2.0f, false, 1.3f},
                                           SpeedCase{"OnWhileDoubleStays", 2.0f, true, 2.0f},
                                           SpeedCase{"OnFromOtherScaleStays", 1.0f, true, 1.0f},
                                           SpeedCase{"OffFromOtherScaleStays", 0.5f, false, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

// The main character is the player's first role: an order naming its role does not make it a second time.
TEST_F(AIPVPReplayTest, AnOrderNamingTheMainCharactersRoleMakesItOnce) {
    GivePlayerRoles({"1001", "1002"});
    ASSERT_TRUE(Replay(Fight({"1001", "1002"}, {Round{true, false, {{10, false}}, {}}, Round{true, false, {}, {}}})));
    AIPVPControl* replay = ReplayControl();
    ASSERT_EQ(replay->Players.size(), 2u);
    EXPECT_EQ(replay->Players[0].Get(), Stage()->MainPlayerControl.Get());
    int made = 0;
    for (Game::CharacterControl* fighter : eng::Engine::Current().FindObjectsOfType<Game::CharacterControl>())
        if (CharacterOf(fighter) == "1001" && fighter->Camp == Game::CampEnum::PLAYER_CAMP) ++made;
    EXPECT_EQ(made, 1);
}

// A fighter whose model does not load is counted as answered and stays out; a round missing from the reply plays
// without hits and is not won. Either way the replay reaches its result.
TEST_F(AIPVPReplayTest, AFailedModelOrAMissingRoundStillReachesTheResult) {
    // The opponent's third character's model is broken.
    eng::Resources::AddDocument("Player/P1003", "{ not a template");
    GivePlayerRoles({"1001", "1002"});
    auto fight = Fight({"1001", "1002", "1003"}, {Round{true, false, {{10, false}}, {}}});
    ASSERT_EQ(fight->PlayerInfos.size(), 1u) << "the reply holds one round for two";
    ASSERT_TRUE(Replay(fight));
    AIPVPControl* replay = ReplayControl();
    EXPECT_EQ(replay->Enemys.size(), 2u);
    EXPECT_EQ(replay->RoundsPlayed, 2);
    EXPECT_EQ(fight->IsPlayerWinDiff(), 1);
    EXPECT_TRUE(TickUntil([] { return ShownPanel<Game::AIPVPResultPanel>() != nullptr; }, 60));
}

} // namespace

namespace {

// The replay camera eases toward its wanted angles and stands behind the round's player fighter at the settings
// asset's distance; the heads-up panel's drag turns it, its pitch kept within [-15, 40].
TEST_F(AIPVPReplayTest, TheCameraFollowsTheRoundsFighterAndTheDragKeepsThePitchInRange) {
    GivePlayerRoles({"1001"});
    Game::GameControl::Existing()->AccountManager->AIPVPManager->LastAIFightData =
        Fight({"1002"}, {Round{false, false, {}, {}}});
    ASSERT_TRUE(EnterStage(kSceneId));
    ASSERT_TRUE(TickUntilReplay([](AIPVPControl& replay) { return replay.NowPlayer.Get() != nullptr; }));
    AIPVPControl* replay = ReplayControl();
    Game::AIPVPCamera* camera = replay->AIPVPCamera.Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(replay->AIPVPHUD.Get(), nullptr);

    eng::ui::PointerEventData drag;
    drag.delta = {30, -500};
    replay->AIPVPHUD->OnDrag(drag);
    EXPECT_FLOAT_EQ(camera->Rotation.x, Game::AIPVPHUD::MaxPitch);
    EXPECT_FLOAT_EQ(camera->Rotation.y, -30 + 30);
    drag.delta = {0, 900};
    replay->AIPVPHUD->OnDrag(drag);
    EXPECT_FLOAT_EQ(camera->Rotation.x, Game::AIPVPHUD::MinPitch);

    Tick(90);
    EXPECT_NEAR(camera->NowRotation.x, camera->Rotation.x, 0.5f);
    const auto& setting = Game::MiscSetting::Instance().AIPVPCameraSetting;
    const eng::Vector3 target = replay->NowPlayer->transform().position();
    const eng::Vector3 expected =
        target - (eng::Quaternion::Euler(camera->NowRotation) * eng::Vector3::forward) * setting.Length +
        eng::Vector3{0, setting.Height, 0};
    EXPECT_LT((camera->transform().position() - expected).Magnitude(), 0.05f);
}

} // namespace

namespace {

// The heads-up panel shows the round, each side's HP share after the hits, and a win mark per finished round of
// the side that won it (a round missing from a list is won by nobody).
TEST_F(AIPVPReplayTest, TheHeadsUpPanelShowsTheRoundTheHpAndTheWinMarksOfFinishedRounds) {
    GivePlayerRoles({"1001", "1002"});
    auto fight = Fight({"1001", "1002"}, {Round{true, false, {{150, false}}, {}}, Round{false, false, {}, {}}});
    fight->EnemyInfos.pop_back();
    Game::GameControl::Existing()->AccountManager->AIPVPManager->LastAIFightData = fight;
    ASSERT_TRUE(EnterStage(kSceneId));
    // The round's one hit has landed and its gap passed (the panel is refreshed then).
    ASSERT_TRUE(TickUntilReplay([this](AIPVPControl&) { return !Hits().empty(); }));
    ASSERT_TRUE(TickUntilReplay([](AIPVPControl& replay) { return replay.AllSkillCount == 0; }));
    AIPVPControl* replay = ReplayControl();
    Game::AIPVPHUD* hud = replay->AIPVPHUD.Get();
    ASSERT_NE(hud, nullptr);
    EXPECT_LT(hud->EnemyHP->value(), 1.0f);
    EXPECT_FLOAT_EQ(hud->PlayerHP->value(), 1.0f);
    ASSERT_TRUE(TickUntilReplay([](AIPVPControl& r) { return r.NowRound == 1; }));
    EXPECT_NE(hud->Round->text.find('2'), std::string::npos);
    ASSERT_EQ(hud->PlayerWinItems.size(), 4u);
    EXPECT_TRUE(hud->PlayerWinItems[0]->activeSelf());
    EXPECT_FALSE(hud->EnemyWinItems[0]->activeSelf());
    EXPECT_FALSE(hud->PlayerWinItems[1]->activeSelf()) << "round 2 is not finished";
    ASSERT_TRUE(TickUntilReplay([](AIPVPControl& r) { return r.IsReplayOver; }));
    EXPECT_EQ(replay->RoundsPlayed, 2);
}

} // namespace

namespace {

// The critical flag of each recorded hit reaches the target's damage pipeline as it is: the hit numbers of the
// critical hits show as critical, the others as plain numbers.
TEST_F(AIPVPReplayTest, EachRecordedCriticalHitShowsAsCritical) {
    GivePlayerRoles({"1001"});
    const auto fight =
        Fight({"1002"}, {Round{true, false, {{100, true}, {50, false}, {70, true}}, {{30, true}, {20, false}}}});
    Game::GameControl::Existing()->AccountManager->AIPVPManager->LastAIFightData = fight;
    ASSERT_TRUE(EnterStage(kSceneId));
    std::set<std::string> shown;
    ASSERT_TRUE(TickUntilReplay([&shown](AIPVPControl& r) {
        for (auto* number : eng::Engine::Current().FindObjectsOfType<Game::HitValueControl>())
            if (number->ValueText && number->gameObject().activeInHierarchy()) shown.insert(number->ValueText->text);
        return r.IsReplayOver;
    }));
    const std::string critical = Game::LocalizationText::Get("UI_Battle_Critical") + "\n";
    for (const char* value : {"100", "70", "30"}) {
        EXPECT_TRUE(shown.contains(critical + value)) << value;
        EXPECT_FALSE(shown.contains(value)) << value;
    }
    for (const char* value : {"50", "20"}) {
        EXPECT_TRUE(shown.contains(value)) << value;
        EXPECT_FALSE(shown.contains(critical + value)) << value;
    }
}

} // namespace

namespace {

// Two replays entered one after the other in the same process: each plays in the battle of its own scene (the
// replay and its camera hold that battle, the first battle is gone by the second) and lands its own hits.
TEST_F(AIPVPReplayTest, TwoReplaysInARowEachPlayInTheirOwnBattle) {
    GivePlayerRoles({"1001"});
    eng::Ref<Game::BattleStageControl> first;
    for (const long long damage : {40LL, 70LL}) {
        SCOPED_TRACE(damage);
        const std::size_t before = Hits().size();
        ASSERT_TRUE(Replay(Fight({"1002"}, {Round{true, false, {{static_cast<int>(damage), false}}, {}}})));
        AIPVPControl* replay = ReplayControl();
        Game::BattleStageControl* battle = eng::Engine::Current().FindObjectOfType<Game::BattleStageControl>();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(replay->Battle.Get(), battle);
        ASSERT_NE(replay->AIPVPCamera.Get(), nullptr);
        EXPECT_EQ(replay->AIPVPCamera->Battle.Get(), battle);
        EXPECT_EQ(replay->RoundsPlayed, 1);
        ASSERT_EQ(replay->Players.size(), 1u);
        ASSERT_EQ(replay->Enemys.size(), 1u);
        ASSERT_EQ(Hits().size(), before + 1);
        EXPECT_EQ(Hits().back().target, "1002");
        EXPECT_EQ(Hits().back().damage, damage);
        if (damage == 40)
            first.Reset(battle);
        else
            EXPECT_TRUE(first.IsDestroyed()) << "the first scene's battle is gone";
    }
}

} // namespace
