/*
 * Tests the behaviours that controller states carry, by driving an animator into and out of those
 * states and checking the fighter, renderers or audio source they act on. Timing matters
 * throughout: the tests step frames of a fixed length and compare what holds just before and just
 * after a wait or a state ends. The sound callback keeps its source in a static that outlives a
 * test, so the fixture clears it on both sides of each one. Small controllers are written as JSON
 * in the tests, with the callback's type or fields spliced in.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../combat/FighterFixture.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/AnimatorStateCallbacks.h"
#include "stage/BreakObjectControl.h"

namespace {

constexpr float kCallbackFrame = 0.02f;

// The demo fighter controller carries the callbacks: OnIdle on "Idle", OnMove on "Move", PauseOnEnd (0.1 s) on
// "Enter", HideRenderer on "Leave", Sound on "Victor.Victor". Smaller controllers stand in where a test needs a
// state the fighters do not have.
class StateCallbacks : public combat_test::FighterTest {
protected:
    StateCallbacks() { Game::Sound::AudioSourceInstance.Reset(); }
    ~StateCallbacks() override {
        Game::Sound::AudioSourceInstance.Reset();
        eng::Resources::ClearMemoryAssets();
    }
    // One frame has already run when the fighter is returned, so callers start from a running
    // animator and not from a freshly created one.
    Game::CharacterControl* MakeCallbackFighter() {
        Game::CharacterControl* fighter = MakeFighter();
        fighter->Init(Data("RUNNER", "9001"), Game::CampEnum::PLAYER_CAMP, true);
        Step();
        return fighter;
    }
    // Rounds and does not truncate: a quotient that lands just under a whole number would
    // otherwise lose a frame. 0.9 s gives 45 frames and 0.12 s gives 6.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kCallbackFrame)), kCallbackFrame); }
    // Returns a copy of the name on the base layer, so the result stays valid after the animator
    // moves on.
    static std::string CallbackState(Game::CharacterControl* f) {
        return std::string(AnimatorOf(f)->GetCurrentAnimatorStateInfo(0).name);
    }
};

TEST_F(StateCallbacks, TheFighterControllerNamesOnlyRegisteredCallbacks) {
    // Starts before the fighter is made, because an unregistered callback would be reported while
    // its controller is loaded.
    eng::log::Capture log;
    MakeCallbackFighter();
    EXPECT_FALSE(log.HasError("is not registered"));
    // Asked by name as well, since FadeOutRenderer is not among the callbacks of the demo
    // controller and the log check alone would miss it.
    for (const char* type : {"OnIdle", "OnMove", "PauseOnEnd", "HideRenderer", "FadeOutRenderer", "Sound"})
        EXPECT_TRUE(eng::StateBehaviour::IsRegistered(type)) << type;
}

TEST_F(StateCallbacks, EnteringAnIdleOrMoveStateForgetsTheLightHitsAskedBefore) {
    for (const char* type : {"OnIdle", "OnMove"}) {
        SCOPED_TRACE(type);
        Game::CharacterControl* fighter = MakeCallbackFighter();
        eng::Animator* animator = AnimatorOf(fighter);
        // "Busy" ignores the hit triggers; "Go" leads into the state under test.
        ASSERT_TRUE(animator->SetControllerJson(std::string(R"({
          "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Hit_front", "type": "Trigger"},
                         {"name": "Hit_back", "type": "Trigger"}],
          "layers": [{"name": "Base Layer", "default": "Busy", "states": [
            {"name": "Busy", "transitions": [{"to": "Calm", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
            {"name": "Calm", "behaviours": [{"type": ")") +
                                                    type + R"("}]}]}]})",
                                                "calm.json"));
        Step();
        // No transition of this controller uses the two hit triggers, so nothing but the callback
        // on "Calm" can clear them.
        animator->SetTrigger("Hit_front");
        animator->SetTrigger("Hit_back");
        Step();
        EXPECT_TRUE(animator->IsTriggerSet("Hit_front")) << "kept outside the state";
        animator->SetTrigger("Go");
        Step(2);
        EXPECT_EQ(CallbackState(fighter), "Calm");
        EXPECT_FALSE(animator->IsTriggerSet("Hit_front"));
        EXPECT_FALSE(animator->IsTriggerSet("Hit_back"));
    }
}

TEST_F(StateCallbacks, TheEndOfAnEntranceHoldsTheFighterInAShortHitPause) {
    Game::CharacterControl* fighter = MakeCallbackFighter();
    Game::CharacterAnimatorControl* control = fighter->CharacterAnimatorControl();
    control->Enter();
    Step(1, kCallbackFrame);
    ASSERT_EQ(CallbackState(fighter), "Enter");
    EXPECT_FALSE(control->IsAnimationPause());
    float leftAt = -1;
    // Gives the entrance at most 100 frames, which is 2 s, and notes the time of the first frame
    // outside "Enter". The -1 marks that it has not ended yet, so a stuck entrance fails below and
    // does not loop for ever.
    for (int i = 0; i < 100 && leftAt < 0; ++i) {
        Step(1, kCallbackFrame);
        if (CallbackState(fighter) != "Enter") leftAt = static_cast<float>(eng::Time::time());
    }
    ASSERT_GT(leftAt, 0) << "the entrance ends";
    // AnimationPauseTime is the moment the pause ends, not its length: an entrance left at 1.50 s
    // gives 1.60.
    EXPECT_NEAR(control->AnimationPauseTime, leftAt + 0.1f, 1e-3f);
    Step(1, kCallbackFrame);
    EXPECT_TRUE(control->IsAnimationPause());
    EXPECT_FLOAT_EQ(AnimatorOf(fighter)->speed(), 0.05f);
    // Together with the frame before, 0.14 s have passed since the entrance ended, which is past
    // the pause of 0.1 s.
    Run(0.12f);
    EXPECT_FALSE(control->IsAnimationPause());
    EXPECT_FLOAT_EQ(AnimatorOf(fighter)->speed(), 1.0f);
}

TEST_F(StateCallbacks, AFighterIsHiddenWhileItsLeaveStatePlays) {
    Game::CharacterControl* fighter = MakeCallbackFighter();
    fighter->CharacterAnimatorControl()->Leave();
    Step(1, kCallbackFrame);
    ASSERT_EQ(CallbackState(fighter), "Leave");
    EXPECT_FALSE(fighter->Visible());
    // At 0.92 s the state is still playing and the fighter must still be hidden. The next run
    // reaches 1.12 s, by which time the animator is back in "Idle" and has to have shown the
    // fighter again.
    Run(0.9f);
    EXPECT_FALSE(fighter->Visible());
    Run(0.2f);
    EXPECT_EQ(CallbackState(fighter), "Idle");
    EXPECT_TRUE(fighter->Visible());
}

TEST_F(StateCallbacks, AFadeDissolvesTheRenderersButTheExceptionAndRemovesTheBreakableOrTheAnimator) {
    struct Case {
        const char* exception;
        bool underBreakable;
        bool breakableGone, animatorGone, shadowFades;
    };
    // Without an exception the breakable is removed if there is one, otherwise the animator. With
    // an exception both stay and the animator is merely switched off.
    for (const Case& c : {Case{"", true, true, false, true}, Case{"", false, false, true, true},
                          Case{"Shadow", true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "exception \"" << c.exception << "\", breakable " << c.underBreakable);
        eng::GameObject* root = eng::GameObject::Create("Crate");
        // Held as a Ref and not as a plain pointer, because the component may be destroyed during
        // the fade and is tested afterwards.
        eng::Ref<Game::BreakObjectControl> breakable(c.underBreakable ? root->AddComponent<Game::BreakObjectControl>()
                                                                      : nullptr);
        eng::GameObject* model = eng::GameObject::Create("Model", root);
        const auto texture = std::make_shared<eng::Texture2D>(4, 4);
        const auto original = eng::Material::Make("Standard", "Wood");
        original->SetMainTexture(texture);
        std::vector<eng::Ref<eng::Renderer>> renderers;
        for (const char* part : {"Body", "Lid", "Shadow"}) {
            auto* renderer = eng::GameObject::Create(part, model)->AddComponent<eng::MeshRenderer>();
            // Both slots share one material on purpose, so that a fade making one copy per
            // renderer can be told from one making a copy per slot.
            renderer->SetSharedMaterials({original, original});
            renderers.emplace_back(renderer);
        }
        // The lid already went through a fade of its own that hid it.
        auto* earlier = renderers[1]->gameObject().AddComponent<eng::Dissolve>();
        earlier->time = 1;
        Step();
        ASSERT_FALSE(renderers[1]->enabled());
        eng::Ref<eng::Animator> animator(model->AddComponent<eng::Animator>());
        ASSERT_TRUE(animator->SetControllerJson(std::string(R"({"layers": [{"name": "Base Layer", "states": [
            {"name": "Broken", "behaviours": [{"type": "FadeOutRenderer", "fields": {"WaitTime": 0.5,
              "FadeoutMaterial": "Standard", "FadeoutSpeed": 2, "ExceptionName": ")") +
                                                    c.exception + R"("}}]}]}]})",
                                                "fade.json"));
        // The wait is 0.5 s: at 0.4 s no part may have a dissolve yet, and at 0.6 s the fade has
        // been running for about 0.1 s.
        Run(0.4f);
        EXPECT_EQ(renderers[0]->gameObject().GetComponent<eng::Dissolve>(), nullptr) << "not before the wait";
        Run(0.2f);
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            // Body and Lid fade in each case; Shadow, the third part, stays out when it is named
            // as the exception.
            const bool fades = i < 2 || c.shadowFades;
            SCOPED_TRACE(renderers[i]->gameObject().name());
            auto* dissolve = renderers[i]->gameObject().GetComponent<eng::Dissolve>();
            ASSERT_EQ(dissolve != nullptr, fades);
            const auto& slots = renderers[i]->sharedMaterials();
            ASSERT_EQ(slots.size(), 2u);
            if (!fades) {
                // An excepted part keeps the very material it had, not an equal copy.
                EXPECT_EQ(slots[0], original);
                continue;
            }
            EXPECT_FLOAT_EQ(dissolve->speed, 2);
            EXPECT_NE(slots[0], original);
            EXPECT_NE(slots[0], slots[1]) << "each slot its own copy";
            EXPECT_EQ(slots[1]->mainTexture(), texture);
            EXPECT_GT(slots[1]->GetFloat(eng::Dissolve::AmountProperty), 0) << "the fade runs on the new copies";
            // This matters most for the lid, which its earlier fade had switched off: the new fade
            // has to show it again first.
            EXPECT_TRUE(renderers[i]->enabled());
        }
        // The Ref is also empty when the case never had a breakable, hence the second half of the
        // condition.
        EXPECT_EQ(!breakable, c.breakableGone || !c.underBreakable);
        EXPECT_EQ(!animator, c.animatorGone);
        if (animator) {
            EXPECT_FALSE(animator->enabled());
        }
        Run(0.4f);
        EXPECT_FALSE(renderers[0]->enabled()) << "dissolved at 0.65";
        // Removes the crate and runs a frame, so the next case starts without the parts of this
        // one.
        eng::Destroy(*root);
        Step();
    }
}

TEST_F(StateCallbacks, EverySoundCallbackPlaysTheOneSourceMadeFromTheFirstTemplate) {
    for (const char* name : {"FirstSource", "SecondSource"})
        eng::Resources::AddDocument(std::string("Sound/") + name, std::string(R"({"name": ")") + name +
                                                                      R"(", "components": [{"type": "AudioSource"}]})");
    eng::GameObject* holder = eng::GameObject::Create("Stage");
    eng::Animator* animator = holder->AddComponent<eng::Animator>();
    ASSERT_TRUE(animator->SetControllerJson(R"({"parameters": [{"name": "Next", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "states": [
        {"name": "A", "behaviours": [{"type": "Sound", "fields": {"AudioSourcePrefab": "Sound/FirstSource"}}],
         "transitions": [{"to": "B", "conditions": [{"parameter": "Next", "mode": "If"}]}]},
        {"name": "B", "behaviours": [{"type": "Sound", "fields": {"AudioSourcePrefab": "Sound/SecondSource"}}],
         "transitions": [{"to": "A", "conditions": [{"parameter": "Next", "mode": "If"}]}]}]}]})",
                                            "sounds.json"));
    Step();
    // Keeps its own handle on the source, to compare with the static later and to destroy it
    // below.
    eng::Ref<eng::AudioSource> first = Game::Sound::AudioSourceInstance;
    ASSERT_TRUE(first);
    EXPECT_NE(first->gameObject().name().find("FirstSource"), std::string::npos);
    // The template names no clip, so the source gets one here; isPlaying can then show that the
    // second state started it.
    first->clip = engine->System<eng::AudioSystem>().CreateClip("callback_hum", 1);
    animator->SetTrigger("Next");
    Step(2);
    // "B" names the other template, yet the source must stay the same object: an existing source
    // takes precedence over the state's own template.
    EXPECT_EQ(Game::Sound::AudioSourceInstance.Get(), first.Get());
    EXPECT_TRUE(first->isPlaying()) << "the second state plays the shared source";

    // Once the source is gone (its scene unloaded), the next callback makes it again from its own template.
    animator->SetTrigger("Next");
    // Leads back to "A" before the source is destroyed, so that the next trigger enters "B" and
    // the new source can be told apart by the name SecondSource.
    Step(2);
    eng::Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(Game::Sound::AudioSourceInstance);
    animator->SetTrigger("Next");
    Step(2);
    ASSERT_TRUE(Game::Sound::AudioSourceInstance);
    EXPECT_NE(Game::Sound::AudioSourceInstance->gameObject().name().find("SecondSource"), std::string::npos);
}

} // namespace
