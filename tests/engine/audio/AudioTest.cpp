/*
 * Steps the engine by a fixed time and checks how far audio sources have played, when they stop
 * and how loud they are. MakeSource gives a source that is already playing, and Step then moves
 * its play head. Pause and volume on AudioListener are static and affect sources together, unless
 * a source opts out.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// An eighth of a second is exact in binary, so repeated steps add up without rounding error.
constexpr float kDt = 0.125f;

class AudioTest : public gc_test::EngineTest {
protected:
    AudioSource* MakeSource(float clipLength, bool loop = false) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = engine->System<AudioSystem>().CreateClip("Voice", clipLength);
        s->loop = loop;
        s->Play();
        return s;
    }
};

TEST_F(AudioTest, SourceStopsAfterItsClipLengthUnlessLooping) {
    auto* once = MakeSource(0.5f);
    auto* looping = MakeSource(0.5f, true);
    Step(3, kDt);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.375f);
    // The fourth step brings the play head to 4 x 0.125 = 0.5 s, the clip's full length, which
    // already counts as finished.
    Step(1, kDt);
    EXPECT_FALSE(once->isPlaying());
    Step(3, kDt);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FLOAT_EQ(looping->time(), 0.375f); // 0.875 s wrapped into the 0.5 s clip
}

TEST_F(AudioTest, PitchTimeScaleAndPausesHoldOrSpeedThePlayHead) {
    auto* s = MakeSource(1.0f);
    s->pitch = 2;
    Step(2, kDt);
    // Two steps of 0.125 s at pitch 2 move the play head 0.5 s.
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    Time::SetTimeScale(0);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    Time::SetTimeScale(1);
    AudioListener::SetPause(true);
    auto* ui = MakeSource(1.0f);
    // Set after MakeSource has already called Play, so the flag must also count for a source that
    // is playing.
    ui->ignoreListenerPause = true;
    Step(1, kDt);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    EXPECT_FLOAT_EQ(ui->time(), kDt);
    AudioListener::SetPause(false);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Time passes while the source is paused, and the play head must still be at 0.5 s after
    // UnPause.
    Step(1, kDt);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
}

TEST_F(AudioTest, OneShotPlaysOverTheClipUntilItsOwnLength) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->PlayOneShot(AudioClip::Make("Hit", 0.25f));
    // No clip is assigned, so the one-shot alone makes the source count as playing.
    EXPECT_TRUE(s->isPlaying());
    Step(2, kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0u);
}

TEST_F(AudioTest, ListenerVolumeScalesSourcesThatDoNotIgnoreIt) {
    auto* s = MakeSource(1);
    s->volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.25f);
    s->ignoreListenerVolume = true;
    EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.5f);
    s->mute = true;
    EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.0f);
    // Volumes above 1 are clamped to 1.
    AudioListener::SetVolume(7);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, StoppingEverySourceInATreeReachesInactiveObjects) {
    auto* root = GameObject::Create("Model");
    auto* deep = GameObject::Create("Deep", GameObject::Create("Hidden", root));
    auto* a = root->AddComponent<AudioSource>();
    deep->AddComponent<AudioSource>();
    root->FindChild("Hidden")->SetActive(false);
    a->clip = AudioClip::Make("Loop", 1);
    a->loop = true;
    a->Play();
    // Both sources are counted, though the one on Deep never played and sits under an inactive
    // parent.
    EXPECT_EQ(AudioSource::StopAllInTree(*root), 2);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioTest, PlayingWithoutAClipOrWhileInactiveIsLoggedAndIgnored) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    log::Capture capture;
    s->Play();
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "no clip"));
    s->clip = AudioClip::Make("C", 1);
    s->gameObject().SetActive(false);
    s->Play();
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "inactive"));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ClipPlayedAtAPointGoesAwayWhenItEnds) {
    auto clip = engine->System<AudioSystem>().CreateClip("Coin", 0.25f);
    EXPECT_EQ(engine->System<AudioSystem>().FindClip("Coin"), clip);
    Ref<AudioSource> s = AudioSource::PlayClipAtPoint(clip, {1, 2, 3});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isPlaying());
    // Two steps cover the 0.25 s clip, and the third leaves time for its object to be removed. The
    // Ref then reads as empty, where a raw pointer would dangle.
    Step(3, kDt);
    EXPECT_FALSE(s);
}

} // namespace
