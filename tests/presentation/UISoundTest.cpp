/*
 * Checks when a control's show and click sounds are heard and how long the playing copies live.
 * The copies sit in the static map UISound::_Audios, keyed by the template source, so the tests
 * look up a sound by its template and then read its playing state. Since that map outlives a
 * single test, the fixture empties it on both sides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/UiRoutineHost.h"
#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "presentation/UISound.h"
#include "support/client/ClientTest.h"

namespace {

using Game::UISound;

// A control whose show and click sound templates are children of its own object (as templates reference them).
class UISoundTest : public gc_test::ClientTest {
protected:
    UISoundTest() {
        eng::RegisterEngineComponents();
        UISound::_Audios.clear();
    }
    ~UISoundTest() override {
        // Emptied while the engine still exists, so no entry of the static map refers into an
        // engine that is gone.
        UISound::_Audios.clear();
        engine.reset();
    }

    static eng::AudioSource* Template(eng::GameObject& owner, const char* name, float length) {
        eng::GameObject* holder = eng::GameObject::Create(name, &owner);
        auto* source = holder->AddComponent<eng::AudioSource>();
        // The template itself must stay silent, so that a playing source can only be the instance.
        source->playOnAwake = false;
        source->clip = eng::AudioClip::Make(name, length);
        return source;
    }
    UISound* MakeControl(bool inGame) {
        eng::GameObject* control = eng::GameObject::Create("Button");
        // Kept inactive until both templates and the flag are set, so that activation finds them
        // filled in.
        control->SetActive(false);
        auto* sound = control->AddComponent<UISound>();
        sound->SoundName_OnShow.Reset(Template(*control, "Show", 0.5f));
        sound->SoundName_OnClick.Reset(Template(*control, "Click", 0.2f));
        sound->IsInGameControl = inGame;
        control->SetActive(true);
        return sound;
    }
};

TEST_F(UISoundTest, TheShowSoundPlaysOnTheFirstStartFromOneSharedInstance) {
    UISound* first = MakeControl(false);
    Step();
    eng::AudioSource* shown = UISound::_Audios[first->SoundName_OnShow.Get()].Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isPlaying());
    // The click template was not looked up above, so its entry was made by the control itself,
    // although no click happened.
    EXPECT_EQ(UISound::_Audios.size(), 2u) << "one instance per template";
}

TEST_F(UISoundTest, AnInGameClickPlaysOnEveryPressAlsoAfterItsInstanceWasDestroyed) {
    UISound* control = MakeControl(true);
    Step();
    eng::ui::PointerEventData press;
    control->OnPointerDown(press);
    eng::Ref<eng::AudioSource> first(UISound::_Audios[control->SoundName_OnClick.Get()].Get());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->gameObject().parent(), &Game::UiRoutineHost::Get().gameObject()) << "it outlives the control";
    ASSERT_TRUE(StepUntil([&] { return !first; }, 60)) << "destroyed once it has finished";
    control->OnClick();
    eng::AudioSource* second = UISound::_Audios[control->SoundName_OnClick.Get()].Get();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isPlaying());
    // Taken before the control is destroyed; afterwards the pointer serves only as a map key and
    // is not followed.
    const eng::AudioSource* clickTemplate = control->SoundName_OnClick.Get();
    eng::Destroy(&control->gameObject());
    Step();
    EXPECT_EQ(UISound::_Audios.count(clickTemplate), 0u);
}

} // namespace
