/*
 * Checks when a trap hurts, whom it hurts and by how much, by moving fighters into trigger volumes
 * and reading the HP they have lost. Trap puts the component under test on a trigger box, MoveTo
 * steps the physics so that the contact is found, and further steps let delays and periods run
 * out. Time is counted in frames of 1/60 s, so the step counts are chosen to fall clearly before
 * or after each expected hit. Hits on the main player also enter the mission's trap list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "stage/StageMissionControl.h"
#include "stage/StageObjectFixture.h"
#include "stage/TrapControl.h"

namespace stage_objects_test {

using Game::CampEnum;
using Game::CharacterControl;
using Game::TrapControl;

// A spike animator that rests in "Normal" and is out for one second on the trigger "ATK".
constexpr const char* kSpikeController = R"({
  "parameters": [{"name": "ATK", "type": "Trigger"}],
  "clips": [{"name": "out", "length": 1}],
  "layers": [{"name": "Base Layer", "default": "Normal", "states": [
    {"name": "Normal", "transitions": [{"to": "Out", "conditions": [{"parameter": "ATK", "mode": "If"}]}]},
    {"name": "Out", "clip": "out", "transitions": [{"to": "Normal", "exitTime": 1}]}]}]})";

class TrapTest : public StageObjectTest {
protected:
    // The type parameter lets the same helper build the spike and timed traps. With a fixed damage
    // of 10 and no share set by the test, the HP lost divided by 10 is the number of hits.
    template <class T = TrapControl> T* Trap(const std::string& name, eng::Vector3 at = {10, 0, 0}) {
        auto* trap = Volume(name, at)->AddComponent<T>();
        trap->DamageValue = 10;
        return trap;
    }
    // Initialised in the enemy camp and parked at z 60, outside the traps, so it takes damage only
    // after a test moves it in.
    CharacterControl* Monster(const std::string& name) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->Init(Data("STILL"), CampEnum::ENEMY_CAMP, true);
        fighter->transform().SetPosition({0, 0, 60});
        return fighter;
    }
    // HP lost since full.
    static std::int64_t Lost(const CharacterControl& fighter) {
        return fighter.CharacterData->MaxHP() - fighter.CharacterData->HP;
    }
};

TEST_F(TrapTest, AFighterStandingInTheTrapIsHurtAfterTheDelayThenOncePerPeriod) {
    TrapControl* trap = Trap("Trap_Fire");
    trap->DamageFrequency = 1;
    trap->DamageDelayTime = 0.5f;
    Step();
    MoveTo(main->gameObject(), {10, 0, 0});
    // The steps add up: 25 frames are short of the 30-frame delay, 33 are past it, 83 are short of
    // the second hit near frame 90 and 93 are past it. MoveTo's two frames fit within these
    // margins.
    struct Check {
        int frames; // after the previous check
        std::int64_t lost;
    };
    // Entered within the last two frames: first damage 0.5 s later, then each second.
    for (const Check c : {Check{25, 0}, Check{8, 10}, Check{50, 10}, Check{10, 20}, Check{50, 20}, Check{10, 30}}) {
        Step(c.frames);
        EXPECT_EQ(Lost(*main), c.lost) << "at frame " << eng::Time::frameCount();
    }
    EXPECT_EQ(stage->StageMissionControl->TrapList, (std::vector<std::string>{"Trap_Fire"})) << "listed once";
}

TEST_F(TrapTest, TheCampRuleDecidesByLayerWhomTheTrapHurts) {
    struct Case {
        const char* name;
        CampEnum camp;
        bool hurtsMain;
        bool hurtsMonster;
    };
    const Case cases[] = {{"Trap_Enemy", CampEnum::ENEMY_CAMP, true, false},
                          {"Trap_Player", CampEnum::PLAYER_CAMP, false, true},
                          {"Trap_Anybody", CampEnum::NONE, true, true}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier traps stay in the scene, so each new one stands 10 units further along x, well
        // clear of their boxes of size 2.
        x += 10;
        TrapControl* trap = Trap(c.name, {x, 0, 0});
        trap->Camp = c.camp;
        CharacterControl* monster = Monster("Monster");
        // Refilled for each case, because damage from an earlier trap would otherwise count as a
        // hit by this one.
        main->CharacterData->ResetHP();
        Step();
        MoveTo(main->gameObject(), {x, 0, 0});
        MoveTo(monster->gameObject(), {x, 0, 0});
        EXPECT_EQ(Lost(*main) > 0, c.hurtsMain);
        EXPECT_EQ(Lost(*monster) > 0, c.hurtsMonster);
        // The player leaves and the monster is destroyed before the next case, so neither can be
        // hurt by this trap while the next one is checked.
        MoveTo(main->gameObject(), {0, 0, -50});
        eng::Destroy(&monster->gameObject());
    }
    EXPECT_EQ(stage->StageMissionControl->TrapList, (std::vector<std::string>{"Trap_Enemy", "Trap_Anybody"}))
        << "only the traps that hurt the main player";
}

TEST_F(TrapTest, TheDamageIsTheFixedAmountPlusTheFloorOfTheShareOfMaximumHpIn64Bits) {
    TrapControl* trap = Trap("Trap");
    struct Case {
        int value;
        float rate;
        std::int64_t maxHP;
        std::int64_t damage;
    };
    // The share is rounded down before the fixed part is added: 0.1 of 5005 is 500.5, so 100 + 500
    // = 600. The second case guards against rounding error, as 0.7f lies slightly below 0.7 and
    // yet must give 7 of 10, not 6. The last result does not fit in 32 bits.
    const Case cases[] = {
        {100, 0.1f, 5005, 600}, {0, 0.7f, 10, 7}, {5, 0, 1000, 5}, {1, 0.5f, 10'000'000'001, 5'000'000'001}};
    for (const Case& c : cases) {
        trap->DamageValue = c.value;
        trap->DamageRate = c.rate;
        EXPECT_EQ(trap->DamageFor(c.maxHP), c.damage) << c.value << " + " << c.rate << " of " << c.maxHP;
    }

    // On a fighter: 100 + 0.1 x 5005.
    trap->DamageValue = 100;
    trap->DamageRate = 0.1f;
    main->CharacterData->DirectSetDynamicMaxHP(5005);
    // Raising the maximum leaves a gap to the current HP, which Lost would count as damage, so the
    // HP is refilled first.
    main->CharacterData->ResetHP();
    MoveTo(main->gameObject(), {10, 0, 0});
    EXPECT_EQ(Lost(*main), 600);
}

TEST_F(TrapTest, ASpikeTrapHurtsOnlyWhileItsSpikesAreOut) {
    auto* spikes = Trap<Game::SpikeTrapControl>("Spikes");
    auto* animator = spikes->gameObject().AddComponent<eng::Animator>();
    ASSERT_TRUE(animator->SetControllerJson(kSpikeController));
    spikes->AttackAnimator.Reset(animator);
    spikes->ChangeTime = 3;
    // One hit per showing: a victim hurt again as the spikes come back would fire them once more.
    spikes->DamageFrequency = 5;
    auto* volume = spikes->gameObject().GetComponent<eng::BoxCollider>();
    // The trap switches this collider on and off with its spikes, and it is the same box that
    // detects the victims.
    spikes->DamageCollider.Reset(volume);
    Step(2);
    MoveTo(main->gameObject(), {10, 0, 0});
    Step(2 * 60);
    EXPECT_EQ(Lost(*main), 0) << "retracted";
    EXPECT_FALSE(volume->enabled());

    // About 124 frames have passed so far, less than the 180 of ChangeTime; these 60 take it past
    // that point. The next 70 outlast the one-second "out" clip, after which the box is off again.
    Step(60);
    EXPECT_TRUE(volume->enabled()) << "out after ChangeTime";
    EXPECT_EQ(Lost(*main), 10);
    Step(70);
    EXPECT_FALSE(volume->enabled()) << "back at rest";
    EXPECT_EQ(Lost(*main), 10);
}

TEST_F(TrapTest, AOnceTimedTrapHurtsOnlyThoseInsideWhileShownAndIsGoneAfterBothWaits) {
    auto* trap = Trap<Game::TimeTrapControl>("Timed");
    trap->StartWaitTime = 1;
    trap->EndWaitTime = 1.5f;
    trap->IsOnceDestory = true;
    eng::GameObject* visible = eng::GameObject::Create("Flames", &trap->gameObject());
    trap->ShowHideObject.Reset(visible);
    CharacterControl* passer = MakeReadyFighter("Passer", "STILL");
    passer->transform().SetPosition({0, 0, 60});
    Step();
    EXPECT_FALSE(visible->activeSelf());

    MoveTo(main->gameObject(), {10, 0, 0});
    MoveTo(passer->gameObject(), {10, 0, 0});
    // The passer enters and leaves within the first second, so having once touched the box must
    // not be enough to be hurt when the trap shows.
    Step(20);
    MoveTo(passer->gameObject(), {0, 0, 60});
    EXPECT_EQ(Lost(*main), 0) << "dormant until shown";
    Step(40);
    EXPECT_TRUE(visible->activeSelf());
    EXPECT_TRUE(trap->IsShow);
    EXPECT_EQ(Lost(*main), 10) << "inside while shown";
    EXPECT_EQ(Lost(*passer), 0) << "left before it showed";

    // The reference turns false once its object is destroyed, whereas the raw pointer would
    // dangle. About 67 frames have run, and 100 more go past the 150 frames of both waits
    // together.
    const eng::Ref<TrapControl> held(trap);
    Step(100);
    EXPECT_FALSE(held) << "destroyed after StartWaitTime plus EndWaitTime";
    EXPECT_EQ(Lost(*main), 20) << "hurt once per second while shown";
}

} // namespace stage_objects_test
