/*
 * Creates effects from small in-memory templates and checks how long they live, where they sit,
 * how they scale and when they are destroyed or handed out again. The fixture registers the
 * templates and a canvas; Process and Prefab step the engine until a template request has
 * answered, and the tests then advance time in 0.02 s steps. Hit effects return to a cache on the
 * fighter's damage control and collect effects stay in a map there, so these tests read both the
 * effect and that container. The show-effects switch is a setting shared by all tests, and the
 * fixture turns it on before and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/CharacterDamageControl.h"
#include "combat/FighterFixture.h"
#include "core/CustomSetting.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/StaticCoroutine.h"

namespace {

using Game::EffectControl;

constexpr float kEffectStep = 0.02f;

// Effects from in-memory "Effect/" templates, with a main canvas for the template cache and fighters of the
// combat fixture.
class EffectControlTest : public combat_test::FighterTest {
protected:
    EffectControlTest() {
        eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
        Game::CustomSetting().SetIsShowEffect(true);
        AddEffect("Life", R"({"LiveTime": 1.5})");
        AddEffect("Hit", R"({"LiveTime": 1.0})");
        AddEffect("Plain", "{}");
        AddEffect("Boned", R"({"BindBoneName": "Bone", "ShiftPosition": [0, 0, 1]})");
        AddEffect("NoBone", R"({"BindBoneName": "Nope", "ShiftPosition": [0, 0, 1]})");
        AddEffect("HpBar", R"({"BindHPBarHeight": true})");
        AddEffect("Burst", R"({"DestroyEffect": "Plain"})");
        AddEffect("Shake",
                  R"({"CameraShakeTime": 0.1, "CameraShakeSetting": {"Vector": [1, 0, 0], "ShakePeriod": 0.4}})");
    }
    // One test turns the switch off. Restoring it here and not in the test body also covers a body
    // that an ASSERT ends early.
    ~EffectControlTest() override { Game::CustomSetting().SetIsShowEffect(true); }

    // Builds an object with an EffectControl and a particle system. The fields text is pasted in
    // as it is and must be a JSON object, with {} for no fields. ProcessEffect takes the bare
    // name, whereas CreateHitEffect is given the full path with Effect/ in front.
    static void AddEffect(const std::string& name, const std::string& fields) {
        eng::Resources::AddDocument("Effect/" + name, R"({"name": ")" + name +
                                                          R"(", "components": [{"type": "EffectControl", "fields": )" +
                                                          fields + R"(}, {"type": "ParticleSystem"}]})");
    }
    // The effect made by name on the target, once the template cache has delivered it.
    EffectControl* Process(const std::string& name, eng::GameObject* target, bool bind) {
        eng::GameObject* made = nullptr;
        // A flag of its own is needed because a null effect is a valid answer and can't be told
        // from no answer by the pointer.
        bool answered = false;
        EffectControl::ProcessEffect(name, target, bind, [&](eng::GameObject* effect) {
            made = effect;
            answered = true;
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }, 30)) << name;
        return made ? made->GetComponent<EffectControl>() : nullptr;
    }
    EffectControl* Prefab(const std::string& name) {
        EffectControl* prefab = nullptr;
        bool answered = false;
        EffectControl::GetPrefab(name, [&](EffectControl* p) {
            prefab = p;
            answered = true;
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }, 30)) << name;
        return prefab;
    }
    // Looks at the top level of the scene alone, so an effect bound to a target isn't found here.
    eng::GameObject* Root(const std::string& name) {
        for (eng::GameObject* root : engine->activeScene().Roots())
            if (root->name() == name) return root;
        return nullptr;
    }
    // Adding 0.5 before the cast rounds to the nearest step, so a quotient just below a whole
    // number doesn't lose one.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kEffectStep + 0.5f), kEffectStep); }
    static bool Shown(const EffectControl* effect) { return effect && effect->gameObject().activeSelf(); }
};

// A life of 1.5 s plus a hand-back wait of 0.2 s. The checks fall at about 1.45 s (alive), 1.55 s
// (waiting) and 1.75 s (gone).
TEST_F(EffectControlTest, ALiveTimeEffectIsGoneAfterItsLifeAndTheHandBackWait) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    // The reference turns false once the effect is destroyed, which a raw pointer could not show.
    eng::Ref<EffectControl> effect(Process("Life", target, true));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->gameObject().name(), "Life");
    Seconds(1.45f);
    EXPECT_FALSE(effect->IsWaitForDestory);
    Seconds(0.1f);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsWaitForDestory) << "its life is over, the hand-back wait runs";
    Seconds(0.2f);
    EXPECT_FALSE(effect) << "nothing caches it: destroyed 1.7 s after its start";
}

// A destroyed hit effect is on its way back for 0.2 s. A request after 0.1 s therefore gets a new
// effect; one after about 0.25 s gets the old one, moved to the new position, shown again and
// taken out of the cache.
TEST_F(EffectControlTest, ADestroyedHitEffectIsHandedOutAgainFromTwoTenthsOfASecondOn) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    Step();
    EffectControl* first = EffectControl::CreateHitEffect("Effect/Hit", {1, 0, 0}, eng::Quaternion::identity, *fighter);
    ASSERT_NE(first, nullptr);
    Step();
    EffectControl::DestoryEffect(first);
    Seconds(0.1f);
    EffectControl* second =
        EffectControl::CreateHitEffect("Effect/Hit", {2, 0, 0}, eng::Quaternion::identity, *fighter);
    EXPECT_NE(second, first) << "not yet back in the cache";
    Seconds(0.15f);
    EXPECT_FALSE(Shown(first));
    // The single entry is the first effect: the second has used up about 0.15 s of its 1.0 s life
    // and is still on show.
    ASSERT_EQ(fighter->CharacterDamageControl->CacheHitEffects.size(), 1u);
    EffectControl* again = EffectControl::CreateHitEffect("Effect/Hit", {3, 0, 0}, eng::Quaternion::identity, *fighter);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(Shown(again));
    EXPECT_EQ(again->transform().position(), (eng::Vector3{3, 0, 0}));
    EXPECT_TRUE(fighter->CharacterDamageControl->CacheHitEffects.empty());
}

// Each start of an effect runs its own life routine, and a reuse must not be ended by the routine
// of an earlier start. Handed out again at about 0.6 s, the effect has to survive the first
// routine's end at 1.0 s and then finish at about 1.6 s, with 0.2 s of waiting on top.
TEST_F(EffectControlTest, AnOldLifeRoutineLeavesAnEffectHandedOutAgainAndNoEffectIsCachedTwice) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    auto& cache = fighter->CharacterDamageControl->CacheHitEffects;
    EffectControl* effect = EffectControl::CreateHitEffect("Effect/Hit", {}, eng::Quaternion::identity, *fighter);
    ASSERT_NE(effect, nullptr);
    Step(1, kEffectStep); // started: its life ends 1.0 s from here
    Seconds(0.3f);
    EffectControl::DestoryEffect(effect);
    // Falls into the hand-back wait of the call before. A second cache entry would let one effect
    // be handed to two hits.
    EffectControl::DestoryEffect(effect);
    Seconds(0.3f);
    ASSERT_EQ(cache.size(), 1u) << "two destructions, one cache entry";
    ASSERT_EQ(EffectControl::CreateHitEffect("Effect/Hit", {}, eng::Quaternion::identity, *fighter), effect);
    Seconds(0.7f); // past the first start's life and its hand-back wait
    EXPECT_TRUE(Shown(effect)) << "the first start's life routine no longer acts";
    EXPECT_TRUE(cache.empty());
    Seconds(0.6f); // past the second start's life and the hand-back wait
    EXPECT_FALSE(Shown(effect));
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(EffectControlTest, WithEffectsOffNothingIsMadeUnlessTheCallerInsists) {
    // Fetched while effects are still on, so the checks below depend on the creation calls and not
    // on loading.
    EffectControl* prefab = Prefab("Plain");
    ASSERT_NE(prefab, nullptr);
    Game::CustomSetting().SetIsShowEffect(false);
    int answers = 0;
    // A marker that is never dereferenced. Starting from a non-null value proves that the callback
    // really delivered null; no step runs either, so the answer must come within the call.
    eng::GameObject* made = reinterpret_cast<eng::GameObject*>(1);
    EffectControl::ProcessEffect("Plain", eng::GameObject::Create("Target"), true, [&](eng::GameObject* e) {
        made = e;
        ++answers;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(EffectControl::CreateEffectByPrefab(prefab, {}, eng::Quaternion::identity, true, nullptr), nullptr);
    // The fourth argument decides whether the switch is obeyed: true gives null while effects are
    // off, false creates the effect regardless.
    EffectControl* insisted =
        EffectControl::CreateEffectByPrefab(prefab, {}, eng::Quaternion::identity, false, nullptr);
    ASSERT_NE(insisted, nullptr);
    EXPECT_EQ(insisted->m_Prefab.Get(), prefab);
    EXPECT_TRUE(insisted->gameObject().activeSelf());
}

struct EffectScaleCase {
    const char* name;
    bool followEffectScale;
    bool byModel;
    // Expected multiple of the starting scale after ScaleParticle(2, 3), where 2 is the effect
    // scale and 3 the model scale.
    float factor;
};

class EffectScaleTest : public EffectControlTest, public ::testing::WithParamInterface<EffectScaleCase> {};

TEST_P(EffectScaleTest, ScalingStartsFromTheRecordedScaleEveryTime) {
    const EffectScaleCase& c = GetParam();
    EffectControl* effect = eng::GameObject::Create("Scaled")->AddComponent<EffectControl>();
    // Set after the component is added, and still the scale that stopping returns to, so the
    // recording must not happen earlier than this.
    effect->transform().localScale = {0.5f, 0.5f, 0.5f};
    effect->IsFollowByEffectScale = c.followEffectScale;
    effect->IsScaleByModel = c.byModel;
    effect->ScaleParticle(2, 3);
    // Repeated on purpose: with a factor of 2 the result must stay 0.5 * 2 = 1.0, whereas scaling
    // the current value again would give 2.0.
    effect->ScaleParticle(2, 3);
    EXPECT_FLOAT_EQ(effect->transform().localScale.x, 0.5f * c.factor);
    effect->StopEffect();
    EXPECT_FLOAT_EQ(effect->transform().localScale.x, 0.5f) << "stopping restores the recorded scale";
}

// The first case has both switches on and expects 2, so following the effect scale wins over the
// model. The case names become test names and may hold letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Switches, EffectScaleTest,
                         ::testing::Values(EffectScaleCase{"FollowsTheEffectScale", true, true, 2},
                                           EffectScaleCase{"ByTheModel", false, true, 3},
                                           EffectScaleCase{"Neither", false, false, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Where a named effect ends on a target standing at (5, 0, 0) with a bone "Bone" at local (0, 1, 0), after its
// first frame and after the target has walked 10 units on.
struct EffectPlacementCase {
    const char* name;
    const char* effect;
    bool bind;
    const char* parent; // "" for none
    // Compared just for effects that have a parent; an unbound one is judged by its world
    // position.
    eng::Vector3 local;
    eng::Vector3 world; // after the walk
};

class EffectPlacementTest : public EffectControlTest, public ::testing::WithParamInterface<EffectPlacementCase> {};

TEST_P(EffectPlacementTest, AnEffectSitsAtItsBoneOrHpBarHeightOrStaysWhereItWasPut) {
    const EffectPlacementCase& c = GetParam();
    Game::CharacterControl* fighter = MakeReadyFighter("Target");
    // Height and bone have to be in place before the effect is made, since its position is worked
    // out from them.
    fighter->BloodUIHeight = 2;
    fighter->transform().SetPosition({5, 0, 0});
    eng::GameObject::Create("Bone", &fighter->gameObject())->transform().localPosition = {0, 1, 0};
    EffectControl* effect = Process(c.effect, &fighter->gameObject(), c.bind);
    ASSERT_NE(effect, nullptr);
    Step();
    // The walk separates bound effects, which move along, from unbound ones, which stay.
    fighter->transform().SetPosition({15, 0, 0});
    eng::GameObject* parent = effect->gameObject().parent();
    EXPECT_EQ(parent ? parent->name() : std::string(), c.parent);
    if (parent) {
        EXPECT_EQ(effect->transform().localPosition, c.local);
    }
    EXPECT_EQ(effect->transform().position(), c.world);
}

// Unbound, the bone and the shift add up: (5, 0, 0) + (0, 1, 0) + (0, 0, 1) = (5, 1, 1), and the
// walk changes nothing. Bound to the bone, the shift is not applied and the walk gives (15, 1, 0).
// With a missing bone the effect hangs on the target itself, and there the shift does count. A
// BloodUIHeight of 2 puts the bar effect at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Targets, EffectPlacementTest,
    ::testing::Values(EffectPlacementCase{"UnboundKeepsTheBoneAndShift", "Boned", false, "", {}, {5, 1, 1}},
                      EffectPlacementCase{"BoundSitsAtTheBone", "Boned", true, "Bone", {}, {15, 1, 0}},
                      EffectPlacementCase{"HpBarHeight", "HpBar", true, "Target", {0, 1.5f, 0}, {15, 1.5f, 0}},
                      EffectPlacementCase{
                          "MissingBoneStaysOnTheTarget", "NoBone", true, "Target", {0, 0, 1}, {15, 0, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

// The follow-up named by DestroyEffect must appear where the burst stood when it was destroyed, so
// the burst is first moved away from its target. The new object carries the (Clone) suffix, while
// effects made through ProcessEffect keep the bare name.
TEST_F(EffectControlTest, ADestroyedEffectLeavesItsFollowUpWhereItStood) {
    EffectControl* burst = Process("Burst", eng::GameObject::Create("Target"), false);
    ASSERT_NE(burst, nullptr);
    burst->transform().SetPosition({4, 0, 2});
    EffectControl::DestoryEffect(burst);
    eng::GameObject* followUp = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (followUp = Root("Plain(Clone)")) != nullptr; }, 30));
    EXPECT_EQ(followUp->transform().position(), (eng::Vector3{4, 0, 2}));
    Seconds(0.3f);
    EXPECT_EQ(Root("Burst"), nullptr);
}

// The shake is due 0.1 s after the effect starts. With no camera on the stage that moment has to
// pass without effect.
TEST_F(EffectControlTest, AShakeStartsAfterItsDelayOnTheBattleCameraAndIsSkippedWithoutOne) {
    Game::BattleStageControl* stage = MakeStage();
    EffectControl* withoutCamera = Process("Shake", eng::GameObject::Create("Target"), false);
    ASSERT_NE(withoutCamera, nullptr);
    // Lets the first effect's delay run out before a camera exists, so a shake seen later can only
    // come from the second effect.
    Seconds(0.2f);

    eng::GameObject* cameraObject = eng::GameObject::Create("Camera");
    cameraObject->AddComponent<eng::Camera>();
    auto* camera = cameraObject->AddComponent<Game::GameCameraControl>();
    stage->GameCameraControl.Reset(camera);
    ASSERT_NE(Process("Shake", eng::GameObject::Create("Target2"), false), nullptr);
    Step(1, kEffectStep);
    EXPECT_FALSE(camera->IsShaking());
    // Past the 0.1 s delay but well inside the 0.4 s shake period, so the shake is caught while it
    // runs.
    Seconds(0.12f);
    EXPECT_TRUE(camera->IsShaking());
}

// Destruction through the static host is put off while the particle system is alive: the effect is
// still there after one step and gone after the 0.1 s wait.
TEST_F(EffectControlTest, TheStaticHostWaitsOnLivingParticlesBeforeDestroyingAnEffect) {
    EffectControl* effect = Process("Plain", eng::GameObject::Create("Target"), false);
    ASSERT_NE(effect, nullptr);
    Step();
    eng::Ref<EffectControl> held(effect);
    Game::StaticCoroutine::DestoryEffect(effect);
    Step(1, kEffectStep);
    EXPECT_TRUE(held) << "its particle system is alive: one wait of 0.1 s";
    Seconds(0.15f);
    EXPECT_FALSE(held);
}

// Collect effects are kept per fighter under their name. Destroying one hides it and leaves its
// map entry, and the next request for that name shows the same object at once, with no step in
// between.
TEST_F(EffectControlTest, ACollectSkillStepShowsTheFightersOwnEffectOfThatNameAgain) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    auto& map = fighter->CharacterDamageControl->CacheCollectSkillEffectMap;
    int emptyAnswers = 0;
    // Adds 1 for a null answer and 10 for an effect, so a total of 1 means one call and a null.
    EffectControl::CreateCollectSkillEffect("", *fighter, [&](eng::GameObject* e) { emptyAnswers += e ? 10 : 1; });
    EXPECT_EQ(emptyAnswers, 1);
    EffectControl::CreateCollectSkillEffect("Plain", *fighter);
    // Uses count and not the index operator, which would insert an empty entry and spoil the size
    // check at the end.
    ASSERT_TRUE(StepUntil([&] { return map.count("Plain") == 1; }, 30));
    eng::Ref<EffectControl> first(map["Plain"].Get());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().parent(), &fighter->gameObject());
    EffectControl::DestoryEffect(first.Get());
    Seconds(0.3f);
    ASSERT_TRUE(first) << "a collect effect is only hidden";
    EXPECT_FALSE(Shown(first.Get()));
    EffectControl::CreateCollectSkillEffect("Plain", *fighter);
    EXPECT_TRUE(Shown(first.Get()));
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(fighter->gameObject().GetComponentsInChildren<EffectControl>(true).size(), 1u) << "no second copy";
}

} // namespace
