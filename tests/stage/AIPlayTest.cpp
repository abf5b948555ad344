/*
 * Plays a demo stage and checks that the fighters' state machines lead them to the expected
 * behaviour. Fighters are found by the path of their machine, and their current state is looked up
 * under the name of their game object. A test sets off a reaction by changing health, clearing
 * targets or starting a wave, then ticks until the state or effect appears or a tick limit is
 * reached. Limits are in ticks, 30 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stage/BattleStageControl.h"
#include "stage/BreakObjectControl.h"
#include "stage/WaveControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using Game::CharacterControl;

// The demo stage "13": two grunts and the slime king in Wave1 and a villager helping the player, each on the
// machine its spawn point names.
class AIPlayTest : public gc_test::BattlePlayTest {
protected:
    // The stage's fighters whose machine is the asset at that path.
    static std::vector<CharacterControl*> RunnersOf(const std::string& machine) {
        // Fighters without a machine are skipped, and the null check must come before the path is
        // read. The list is built anew on each call, so waiting loops also see fighters that join
        // later.
        std::vector<CharacterControl*> out;
        for (CharacterControl* fighter : Stage()->CharacterMap.Items())
            if (fighter->FSMAIControl && fighter->FSMAIControl->AIContainer.Path() == machine) out.push_back(fighter);
        return out;
    }
    static float DistanceToPlayer(const CharacterControl& fighter) {
        return eng::Vector3::Distance(fighter.transform().position(), MainPlayer()->transform().position());
    }

    // The steps run from left to right and stop at the first failure. The four machines are those
    // of the two grunts, the boss and the villager, and they get 300 ticks, or 10 seconds, to
    // appear.
    bool Start() {
        return EnterStage("13") && TapPastStartPrompt() && TickUntil([] { return AIStates().size() == 4; }, 300);
    }
};

TEST_F(AIPlayTest, GruntsFindThePlayerAndCloseIn) {
    ASSERT_TRUE(Start()) << "the stage did not start with its four machines";
    const std::vector<CharacterControl*> grunts = RunnersOf("AI/MeleeGrunt");
    ASSERT_EQ(grunts.size(), 2u);
    // Distances are noted before the fight runs on, in the same order as the grunts, so each grunt
    // is measured against its own start.
    std::vector<float> before;
    for (CharacterControl* grunt : grunts)
        before.push_back(DistanceToPlayer(*grunt));

    // Four seconds, in which each grunt must come more than 3 units closer.
    Tick(120);

    const std::map<std::string, std::string> states = AIStates();
    for (std::size_t i = 0; i < grunts.size(); ++i) {
        const std::string& state = states.at(grunts[i]->gameObject().name());
        EXPECT_TRUE(state == "Track" || state == "Keep") << grunts[i]->gameObject().name() << " is in " << state;
        EXPECT_LT(DistanceToPlayer(*grunts[i]), before[i] - 3.0f) << grunts[i]->gameObject().name();
        CharacterControl* target = grunts[i]->FSMAIControl->Target_NoAuto();
        ASSERT_NE(target, nullptr);
        // Only the side of the target is checked, not which fighter it is.
        EXPECT_EQ(target->Camp, Game::CampEnum::PLAYER_CAMP);
    }
    const std::vector<CharacterControl*> helpers = RunnersOf("AI/Helper");
    ASSERT_EQ(helpers.size(), 1u);
    EXPECT_EQ(states.at(helpers[0]->gameObject().name()), "Follow");
    EXPECT_FALSE(log.HasError());
}

TEST_F(AIPlayTest, TheBossEnragesOnceBelowHalfHealthAndRaisesItsWaveFlag) {
    ASSERT_TRUE(Start());
    const std::vector<CharacterControl*> bosses = RunnersOf("AI/Boss");
    ASSERT_EQ(bosses.size(), 1u);
    CharacterControl* boss = bosses[0];
    // One second at untouched health, to show that the rage is not simply the boss's opening
    // state.
    Tick(30);
    EXPECT_NE(AIStates().at(boss->gameObject().name()), "Enraged");

    // Two fifths is 40 percent, which lies below the half that sets off the rage.
    boss->CharacterData->DirectSetHP(boss->CharacterData->MaxHP() * 2 / 5);
    ASSERT_TRUE(TickUntil([boss] { return AIStates().at(boss->gameObject().name()) == "Enraged"; }, 60));

    EXPECT_TRUE(Game::FSMAIControl::HasGlobalFlag("Wave1_BossEnraged"));
    // The mark is kept on the fighter itself and is what limits the rage to one time.
    EXPECT_EQ(boss->FSMAIUseOnceFlag, std::vector<std::string>{"BossEnrage"});
    // Five seconds later the test has not raised the boss's health, so low health alone must not
    // bring the state back.
    Tick(150);
    EXPECT_NE(AIStates().at(boss->gameObject().name()), "Enraged") << "the rage passes and comes back no more";
    EXPECT_EQ(boss->FSMAIUseOnceFlag.size(), 1u);
}

TEST_F(AIPlayTest, AGruntFindsChasesAndBitesThePlayer) {
    ASSERT_TRUE(Start());
    CharacterControl* hero = MainPlayer();
    ASSERT_NE(hero, nullptr);
    // Any drop below this value counts as a hit, whatever its size.
    const std::int64_t full = hero->CharacterData->NowHP();
    const std::vector<CharacterControl*> grunts = RunnersOf("AI/MeleeGrunt");
    ASSERT_EQ(grunts.size(), 2u);
    // The villager stands between them; with it gone the player is the nearest enemy.
    for (CharacterControl* helper : RunnersOf("AI/Helper"))
        helper->gameObject().SetActive(false);
    // Drops the targets chosen while the villager was still there, so that the grunts have to
    // search again.
    for (CharacterControl* grunt : grunts)
        grunt->FSMAIControl->SetTarget(nullptr);

    ASSERT_TRUE(TickUntil([&] { return hero->CharacterData->NowHP() < full; }, 600))
        << "no grunt's bite landed within 20 s";
    bool bitten = false;
    // Distance and target must hold for the same grunt. One grunt nearby and another aiming at the
    // player would not do.
    for (CharacterControl* grunt : grunts)
        bitten = bitten || (DistanceToPlayer(*grunt) < 6 && grunt->FSMAIControl->Target_NoAuto() == hero);
    EXPECT_TRUE(bitten) << "a grunt next to the player, aiming at it, did the damage";
    EXPECT_FALSE(log.HasError());
}

TEST_F(AIPlayTest, TheEnragedBossWearsItsHornCallsReinforcementsAndCollapsesAtTheEnd) {
    ASSERT_TRUE(Start());
    // Using at() makes a missing boss throw, which gtest reports as a failure, where plain
    // indexing would be undefined.
    CharacterControl* boss = RunnersOf("AI/Boss").at(0);
    CharacterControl* hero = MainPlayer();
    Game::WaveControl* reinforcements = Stage()->WaveMap().Find("Reinforcements");
    ASSERT_NE(reinforcements, nullptr);
    // The wave must be off at first, or its being on later would say nothing about the boss.
    ASSERT_FALSE(reinforcements->WaveEnable);
    // Looks the horn up afresh on each call, since it comes and goes during the fight. A horn
    // already marked for destruction counts as gone, even if its object can still be found.
    const auto horn = [boss]() -> eng::GameObject* {
        eng::GameObject* head = nullptr;
        for (auto* node : boss->gameObject().GetComponentsInChildren<eng::Transform>(false))
            if (node->gameObject().name() == "Bip_Head") head = &node->gameObject();
        eng::GameObject* found = head ? head->FindChild("RageHorn") : nullptr;
        return found && !found->IsDestroyRequested() ? found : nullptr;
    };

    boss->CharacterData->DirectSetHP(boss->CharacterData->MaxHP() * 2 / 5);
    ASSERT_TRUE(TickUntil([&] { return reinforcements->WaveEnable; }, 300)) << "the rage calls the reinforcements";
    EXPECT_NE(horn(), nullptr) << "the horn sits on the boss's head";
    EXPECT_EQ(reinforcements->BornPositionReference.Get(), &boss->gameObject());
    EXPECT_EQ(hero->CharacterData->StatusMap.count("SLOW"), 1u) << "the boss slowed its target";
    // Other messages may be on screen too, so one match is enough. The expected text comes from
    // its localization key and holds in whatever language is loaded.
    bool toast = false;
    for (auto* message : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
        toast = toast || (message->Message && message->Message->text == Game::LocalizationText::Get("AI_Boss_Rage"));
    EXPECT_TRUE(toast);
    // A reinforcement has to be on the stage before the boss falls, or its death below could not
    // be checked.
    ASSERT_TRUE(TickUntil([] { return !RunnersOf("AI/PatrolGrunt").empty(); }, 120));
    CharacterControl* patrol = RunnersOf("AI/PatrolGrunt")[0];

    // Five percent of full health, low enough for the last stand.
    boss->CharacterData->DirectSetHP(boss->CharacterData->MaxHP() / 20);
    ASSERT_TRUE(TickUntil([boss] { return boss->IsDead(); }, 300)) << "the last stand ends in the boss's collapse";
    EXPECT_FALSE(boss->Visible());
    EXPECT_EQ(horn(), nullptr);
    EXPECT_TRUE(patrol->IsDead()) << "the reinforcements were called off";
    EXPECT_FALSE(Game::FSMAIControl::HasGlobalFlag("Wave1_BossEnraged"));
}

TEST_F(AIPlayTest, ACalledInPatrolGruntSettlesPatrolsAndGoesForTheCrate) {
    ASSERT_TRUE(Start());
    // Starts the wave directly, so this test does not depend on the boss's rage.
    Stage()->WaveMap().Find("Reinforcements")->StartWave();
    ASSERT_TRUE(TickUntil([] { return !RunnersOf("AI/PatrolGrunt").empty(); }, 120));
    CharacterControl* grunt = RunnersOf("AI/PatrolGrunt")[0];
    // The states are keyed by this name, so it is taken once and used in each lookup.
    const std::string name = grunt->gameObject().name();
    ASSERT_TRUE(TickUntil([&] { return AIStates().at(name) == "Patrol"; }, 120))
        << "it settles first; now in " << AIStates().at(name) << " at " << grunt->transform().position().x << ","
        << grunt->transform().position().z;
    const eng::Vector3 settled = grunt->transform().position();
    // One and a half seconds of patrol, kept short because the crate draws the grunt away after 3.
    Tick(45);
    EXPECT_GT(eng::Vector3::Distance(grunt->transform().position(), settled), 1.0f) << "it walks its round";

    ASSERT_TRUE(TickUntil([&] { return AIStates().at(name) == "Smash"; }, 150)) << "the crate draws it after 3 s";
    const Game::BreakObjectControl* crate = Stage()->BreakObjectMap().Find("Crate_AI");
    ASSERT_NE(crate, nullptr);
    // Reaching the state is not enough: the grunt must also walk to within 3 units of the crate.
    EXPECT_TRUE(TickUntil(
        [&] { return eng::Vector3::Distance(grunt->transform().position(), crate->transform().position()) < 3; }, 200));
    EXPECT_FALSE(log.HasError());
}

} // namespace
