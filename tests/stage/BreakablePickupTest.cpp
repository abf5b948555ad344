/*
 * Moves bodies on chosen layers into the trigger volumes of breakable objects and health pickups,
 * then reads the blood count, layers, animator, mission break list or hit points that result. Both
 * fixtures stand on the shared stage fixture, whose main player, stage and engine the tests use,
 * and the pickup fixture derives from the breakable one and so shares its cleanup. Components do
 * their setup during the first step, so whatever they need is assigned before it. A body has to
 * leave a volume before it can enter it again, which is why the tests move it away between
 * contacts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/MissileControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "stage/BloodObjectControl.h"
#include "stage/BreakObjectControl.h"
#include "stage/StageMissionControl.h"
#include "stage/StageObjectFixture.h"
#include "support/client/BattleBars.h"

namespace stage_objects_test {

using Game::BloodObjectControl;
using Game::BreakObjectControl;
using Game::CampEnum;

// A break animator that rests in "Normal" and goes to "Broken" on the trigger "Break"; the broken clip sends
// "OnEffectLink" with the spark's asset path at its start.
constexpr const char* kBreakController = R"({
  "parameters": [{"name": "Break", "type": "Trigger"}],
  "clips": [{"name": "broken", "length": 1,
             "events": [{"time": 0, "function": "OnEffectLink", "string": "Effect/BreakSpark"}]}],
  "layers": [{"name": "Base Layer", "default": "Normal", "states": [
    {"name": "Normal", "transitions": [{"to": "Broken", "conditions": [{"parameter": "Break", "mode": "If"}]}]},
    {"name": "Broken", "clip": "broken"}]}]})";

class BreakablePickupTest : public StageObjectTest {
protected:
    // Documents added by a test go into a store that outlives it, so they are dropped here before
    // a later test can find them.
    ~BreakablePickupTest() override { eng::Resources::ClearMemoryAssets(); }

    // A breakable volume on layer 0 with a visible part whose model child carries the break animator.
    BreakObjectControl* Breakable(const std::string& name, eng::Vector3 at, int blood = 1) {
        // Layer 0 is neither of the component's own two layers, so a test can see the component
        // move the object to BreakLayer by itself.
        eng::GameObject* object = Volume(name, at, 0);
        eng::GameObject* part = eng::GameObject::Create("Crate", object);
        // The animator sits two levels below the volume, so a search of the part alone, without
        // its descendants, would miss it.
        eng::GameObject* model = eng::GameObject::Create("Model", part);
        EXPECT_TRUE(model->AddComponent<eng::Animator>()->SetControllerJson(kBreakController));
        auto* breakable = object->AddComponent<BreakObjectControl>();
        // Assigned before any step, because the animator is looked up below this part when the
        // component starts.
        breakable->BreakObject.Reset(part);
        breakable->Blood = blood;
        return breakable;
    }
    // One hit: the body enters the breakable's volume, then leaves it again.
    void Hit(eng::GameObject& body, const BreakObjectControl& breakable) {
        MoveTo(body, breakable.transform().position());
        // This spot is off the line z = 0 on which the tests place their objects, so the waiting
        // body touches none of them.
        MoveTo(body, {0, 0, 50});
    }
    static eng::Animator* BreakAnimatorOf(const BreakObjectControl& breakable) { return breakable.BreakAnimator.Get(); }
};

TEST_F(BreakablePickupTest, ABreakableOfThreeHitsShakesOnEachAndBreaksOnTheThirdReportingItsNameOnce) {
    eng::Resources::AddDocument("Effect/BreakSpark", R"({"name": "BreakSpark"})");
    BreakObjectControl* crate = Breakable("Crate_1", {10, 0, 0}, 3);
    // The component starts in this step: it finds its animator, adds the event relay beside it,
    // switches it off and sets the layers. The checks below read those results.
    Step();
    eng::Animator* animator = BreakAnimatorOf(*crate);
    ASSERT_NE(animator, nullptr) << "found among the visible part's descendants";
    EXPECT_NE(animator->gameObject().GetComponent<Game::AnimationEventUtility>(), nullptr);
    EXPECT_FALSE(animator->enabled()) << "off until it breaks";
    EXPECT_EQ(crate->gameObject().layer(), BreakObjectControl::BreakLayer);
    EXPECT_EQ(animator->gameObject().layer(), BreakObjectControl::BreakLayer);

    eng::GameObject* missile = Body("Missile", 10);
    const eng::Vector3 rest = crate->transform().position();
    // Placed by hand rather than through Hit, because the shake has to be seen a few frames after
    // the contact, while the missile is still inside.
    missile->transform().SetPosition(rest);
    Step(2);
    EXPECT_EQ(crate->Blood, 2);
    EXPECT_FALSE(crate->IsBreaking) << "a hit it survives lets the next one count at once";
    EXPECT_NE(crate->transform().position(), rest) << "it shakes";
    MoveTo(*missile, {0, 0, 50});
    // Ten frames are enough for the shake to end. An offset left over here would let the crate
    // drift with every hit it survives.
    Step(10);
    EXPECT_EQ(crate->transform().position(), rest) << "and comes back to rest";

    // The second hit takes the blood from 2 to 1 and must not start the animation; the third takes
    // it to 0 and does.
    Hit(*missile, *crate);
    EXPECT_EQ(crate->Blood, 1);
    EXPECT_FALSE(animator->enabled());
    Hit(*missile, *crate);
    EXPECT_EQ(crate->Blood, 0);
    EXPECT_TRUE(crate->IsBreaking);
    // These frames let the whole chain run: the animator is switched on, the trigger "Break" leads
    // from "Normal" to "Broken", and the event at time 0 of that clip reaches the relay, which
    // creates the spark.
    Step(10);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Broken"));
    EXPECT_NE(engine->FindObject("BreakSpark(Clone)"), nullptr) << "the break animation's effect, through the relay";
    // A fourth hit must neither take the blood to -1 nor add the name to the break list again.
    Hit(*missile, *crate);
    EXPECT_EQ(crate->Blood, 0) << "a broken object takes no more hits";
    EXPECT_EQ(stage->StageMissionControl->BreakList, (std::vector<std::string>{"Crate_1"}));

    // The two checks bracket the 5 s delay. 280 frames of 1/60 s are 4.67 s, to which the ten
    // frames and the extra hit above add a little; the next 20 frames add 0.33 s and pass 5 s.
    Step(280); // about 4.9 s since the break
    EXPECT_TRUE(crate->gameObject().activeSelf());
    Step(20);
    EXPECT_FALSE(crate->gameObject().activeSelf()) << "out 5 s after breaking";
}

TEST_F(BreakablePickupTest, AMissileOfTheMainPlayerLeavesItsExplosionTowardTheCameraAndPausesThePlayer) {
    eng::Resources::AddDocument("Effect/CrateHit", R"({"name": "CrateHit"})");
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    // The camera differs from the crate in z alone, so a shift of 1 toward it turns the crate's z
    // of 0 into the -1 expected below.
    camera->transform().SetPosition({10, 0, -10});
    stage->GameCameraControl.Reset(camera->AddComponent<Game::GameCameraControl>());
    // With two hits to take, the crate survives this one, and the remaining 1 shows that the
    // contact counted once.
    BreakObjectControl* crate = Breakable("Crate", {10, 0, 0}, 2);
    eng::GameObject* shot = Body("Shot", 10);
    auto* missile = shot->AddComponent<Game::MissileControl>();
    missile->ExplosionEffectPrefab = "Effect/CrateHit";
    // The pause checked below depends on this source: it applies to a hit that comes from the main
    // player.
    missile->m_SourceCharacter.Reset(main);
    Step();

    MoveTo(*shot, {10, 0, 0});
    eng::GameObject* effect = engine->FindObject("CrateHit(Clone)");
    ASSERT_NE(effect, nullptr);
    // Moved from the crate toward the camera by 1, the crate having no mesh of its own.
    EXPECT_NEAR(effect->transform().position().z, -1, 0.01f);
    EXPECT_TRUE(main->CharacterAnimatorControl()->IsAnimationPause()) << "the main player's hit pause";
    EXPECT_EQ(crate->Blood, 1);
}

TEST_F(BreakablePickupTest, TheHitFilterReadsTheHittersCampFromItsLayer) {
    // With NONE both missile layers break the object, while 9 and 11 do not. With PLAYER_CAMP
    // layer 10 breaks it, while 11 and 12 do not. With ENEMY_CAMP the layers 9, 11 and 12 break it
    // and 10 does not.
    struct Case {
        CampEnum canBreak;
        int layer;
        bool breaks;
    };
    // The main player is in the player camp; 10 and 12 are the two missile layers.
    const Case cases[] = {
        {CampEnum::NONE, 10, true},         {CampEnum::NONE, 12, true},        {CampEnum::NONE, 11, false},
        {CampEnum::NONE, 9, false},         {CampEnum::PLAYER_CAMP, 10, true}, {CampEnum::PLAYER_CAMP, 12, false},
        {CampEnum::PLAYER_CAMP, 11, false}, {CampEnum::ENEMY_CAMP, 12, true},  {CampEnum::ENEMY_CAMP, 9, true},
        {CampEnum::ENEMY_CAMP, 11, true},   {CampEnum::ENEMY_CAMP, 10, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camp " << static_cast<int>(c.canBreak) << ", layer " << c.layer);
        // Breakables of earlier cases stay in the scene, so each case gets its own place 10
        // further along x, out of reach of the next hitter.
        x += 10;
        BreakObjectControl* breakable = Breakable("Breakable", {x, 0, 0});
        breakable->CanBreakCamp = c.canBreak;
        Hit(*Body("Hitter", c.layer), *breakable);
        // Breakable gives a blood of 1 by default, so one hit that counts brings it to 0 and one
        // that is filtered out leaves it at 1.
        EXPECT_EQ(breakable->Blood == 0, c.breaks);
    }
}

TEST_F(BreakablePickupTest, ABreakableOnTheEnemyMissileLayerKeepsItAndItsHpBarAndOneWithoutAVisiblePartStillBreaks) {
    auto* hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
    stage->BattleHUDControl.Reset(hud);
    // The canvas is in place before the first step, in which the breakable starts and asks for its
    // bar.
    Game::BattleHPBarCanvas* bars = gc_test::AddBarCanvas(*stage, *hud);
    BreakObjectControl* kept = Breakable("Kept", {10, 0, 0});
    kept->gameObject().SetLayer(BreakObjectControl::BreakByEnemyMissileLayer);
    kept->IsHPBar = true;
    // No BreakObject is assigned, so there is nothing to search for an animator. Breaking and
    // reporting the name must work with that reference null.
    auto* bare = Volume("Bare", {20, 0, 0}, 0)->AddComponent<BreakObjectControl>();
    Step();
    EXPECT_EQ(kept->gameObject().layer(), BreakObjectControl::BreakByEnemyMissileLayer);
    EXPECT_EQ(bare->BreakAnimator.Get(), nullptr);
    EXPECT_EQ(bars->HPBarRoot->Children().size(), 1u) << "one HP bar, for the breakable that asks for it";
    Hit(*Body("Missile", 12), *bare);
    Step(20);
    EXPECT_EQ(bare->Blood, 0);
    EXPECT_EQ(stage->StageMissionControl->BreakList, (std::vector<std::string>{"Bare"}));
}

// ---- health pickups ----

class PickupTest : public BreakablePickupTest {
protected:
    PickupTest() {
        eng::GameObject* object = eng::GameObject::Create("Pickup");
        object->transform().SetPosition({10, 0, 0});
        auto* volume = object->AddComponent<eng::SphereCollider>();
        volume->SetCenter({0, 1.5f, 0});
        // A trigger reports the fighter that walks in instead of blocking it.
        volume->SetTrigger(true);
        animator = object->AddComponent<eng::Animator>();
        // Both triggers are declared but no transition uses them up, so a trigger once set stays
        // set and IsTriggerSet can still be read many frames later.
        EXPECT_TRUE(animator->SetControllerJson(
            R"({"parameters": [{"name": "use", "type": "Trigger"}, {"name": "recover", "type": "Trigger"}],
                "layers": [{"name": "Base Layer", "states": [{"name": "Ready"}]}]})"));
        effect = eng::GameObject::Create("Glow", object);
        pickup = object->AddComponent<BloodObjectControl>();
        pickup->BloodObjectEffect.Reset(effect);
        pickup->RecoverTime = 2;
        // The maximum is odd so that half of it, 500.5, shows the rounding. ResetHP comes second
        // so that it fills up to this new maximum, and every test starts with a main player at
        // full HP.
        main->CharacterData->DirectSetDynamicMaxHP(1001);
        main->CharacterData->ResetHP();
        // The component starts here, with its effect and recovery time already assigned.
        Step();
    }
    bool VolumeEnabled() const { return pickup->gameObject().GetComponent<eng::SphereCollider>()->enabled(); }

    BloodObjectControl* pickup = nullptr;
    eng::Animator* animator = nullptr;
    eng::GameObject* effect = nullptr;
};

TEST_F(PickupTest, AtFullHpOrForAnybodyElseThePickupStaysAvailable) {
    MoveTo(main->gameObject(), {10, 0, 0});
    EXPECT_FALSE(pickup->IsUsed) << "full HP";
    // The main player leaves first, so the contact that follows can only be the helper's.
    MoveTo(main->gameObject(), {0, 0, -50});

    Game::CharacterControl* helper = MakeReadyFighter("Helper", "STILL");
    // The helper is hurt, so full HP cannot be the reason why the pickup ignores it.
    helper->CharacterData->DirectSetHP(10);
    MoveTo(helper->gameObject(), {10, 0, 0});
    EXPECT_FALSE(pickup->IsUsed) << "not the main player";
    EXPECT_EQ(helper->CharacterData->HP, 10);
    EXPECT_TRUE(VolumeEnabled());
}

TEST_F(PickupTest, AHurtMainPlayerIsHealedHalfOfItsMaximumAndThePickupRestsUntilItRecovers) {
    // 100 plus the heal of 500 gives 600, far enough below 1001 that the upper limit plays no
    // part.
    main->CharacterData->DirectSetHP(100);
    MoveTo(main->gameObject(), {10, 0, 0});
    ASSERT_TRUE(pickup->IsUsed);
    EXPECT_EQ(main->CharacterData->HP, 600) << "0.5 of 1001 heals 500";
    EXPECT_FALSE(VolumeEnabled());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(animator->IsTriggerSet("use"));

    // Hurt again and entering anew, the player meets every condition for a heal except that the
    // pickup is resting.
    main->CharacterData->DirectSetHP(100);
    MoveTo(main->gameObject(), {0, 0, -50});
    MoveTo(main->gameObject(), {10, 0, 0});
    EXPECT_EQ(main->CharacterData->HP, 100) << "resting";

    MoveTo(main->gameObject(), {0, 0, -50});
    // 120 frames of 1/60 s are the 2 s of RecoverTime, and the moves since the use add a few more.
    // The player waits outside, so the recovered pickup is not used again before the checks.
    Step(2 * 60);
    EXPECT_FALSE(pickup->IsUsed);
    EXPECT_TRUE(VolumeEnabled());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(animator->IsTriggerSet("recover"));
    MoveTo(main->gameObject(), {10, 0, 0});
    EXPECT_EQ(main->CharacterData->HP, 600) << "usable again";
}

TEST_F(PickupTest, TheHealIsAShareOfMaximumHpTowardZeroIn64Bits) {
    struct Case {
        float rate;
        std::int64_t maxHP;
        std::int64_t heal;
    };
    // 0.7f lies slightly below 0.7, so its product with 10 cut off in double precision would give
    // 6; 7 is expected. Half of 10,000,000,001 drops the remaining 0.5, and the last two heals do
    // not fit into 32 bits.
    const Case cases[] = {
        {0.5f, 1001, 500}, {0.7f, 10, 7}, {0.5f, 10'000'000'001, 5'000'000'000}, {1.0f, 4'000'000'000, 4'000'000'000}};
    for (const Case& c : cases) {
        // The field holds a share in which 1.0 is the whole maximum, not a number out of a
        // hundred.
        pickup->AddHP_percent = c.rate;
        EXPECT_EQ(pickup->HealFor(c.maxHP), c.heal) << c.rate << " of " << c.maxHP;
    }
}

} // namespace stage_objects_test
