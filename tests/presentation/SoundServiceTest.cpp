/*
 * Runs the sound service inside a stepped engine and checks which channels play, which are free
 * and which objects they hang under. Effects borrow a channel from a pool, sit under their source
 * while the clip lasts and then go back, so many tests simply count the free ones. Music, story
 * music and voices have channels of their own. The service builds its channels over several
 * frames, so a test makes its clips first, waits for readiness and only then plays. The last tests
 * cover one-shot sound objects and a fighter's own sound templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/CharacterControl.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/AudioSourceControl.h"
#include "presentation/CharacterSoundControl.h"
#include "presentation/SoundControl.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"

namespace {

using Game::SoundControl;

// A fresh engine with the default build settings; clips made in the engine's audio system before the service
// starts are in its cache from the start.
class SoundServiceTest : public gc_test::ClientTest {
protected:
    // The stored volume outlives an engine, so it is deleted here to make each test start from the
    // default volume.
    SoundServiceTest() {
        eng::RegisterEngineComponents();
        gc_test::UseSetting<Game::MiscSetting>();
        eng::StoredSettings::Instance().DeleteKey(Game::CustomSetting::AudioVolumeKey);
    }
    ~SoundServiceTest() override {
        // The engine goes first, so nothing still running in it can store a volume after the key
        // is deleted.
        engine.reset();
        eng::StoredSettings::Instance().DeleteKey(Game::CustomSetting::AudioVolumeKey);
    }

    std::shared_ptr<eng::AudioClip> Clip(const std::string& name, float length) {
        return engine->System<eng::AudioSystem>().CreateClip(name, length);
    }
    // Asking for the instance creates the service if there is none, and the channels are then
    // built while frames pass. Clips that should be in the service's cache must therefore be made
    // before this call. The wait gives up after 120 frames and fails the test.
    SoundControl* Ready() {
        SoundControl* service = SoundControl::Instance();
        EXPECT_NE(service, nullptr);
        EXPECT_TRUE(StepUntil([&] { return service->Ready; }, 120));
        return service;
    }
    // The list holds only channels that are not lent. A full pool has 11, so 11 minus this count
    // is the number of effects being played.
    static std::size_t Free(const SoundControl& service) { return service.AudioSourceList.size(); }

    eng::log::Capture log;
};

TEST_F(SoundServiceTest, MusicAskedForBeforeReadyPlaysOnceTheChannelsAreBuilt) {
    Clip("music_win", 30);
    SoundControl* service = SoundControl::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->Ready);
    // Before the channels exist a request only stores the name and answers false. The second
    // request overwrites the first, so "music_fail" is never started.
    EXPECT_FALSE(SoundControl::PlayBGM("music_fail"));
    EXPECT_FALSE(SoundControl::PlayBGM("music_win")) << "the last name asked for wins";
    EXPECT_EQ(service->CurrentBGMName, "music_win");
    ASSERT_TRUE(StepUntil([&] { return service->Ready; }, 120));
    EXPECT_EQ(SoundControl::NowBGM(), "music_win");
    EXPECT_EQ(Free(*service), 11u) << "AudioLimitCount + 1 effect channels";
    EXPECT_EQ(service->DialogSounds.size(), 2u);
    ASSERT_TRUE(service->DialogBGM);
    // The story music's channel is built inactive and is switched on only when a story music
    // plays.
    EXPECT_FALSE(service->DialogBGM->gameObject().activeSelf());
}

TEST_F(SoundServiceTest, TheSameMusicGoesOnAndAStoryMusicPausesItUntilTheNextMusicRestartsIt) {
    Clip("music_battle", 100);
    Clip("story", 50);
    SoundControl* service = Ready();
    ASSERT_TRUE(SoundControl::PlayBGM("music_battle"));
    // Half a second at 60 frames a second, enough to tell music that went on from music that
    // started again near 0.
    Step(30);
    const float played = service->BGM->time();
    ASSERT_GT(played, 0.4f);
    EXPECT_TRUE(SoundControl::PlayBGM("music_battle"));
    EXPECT_FLOAT_EQ(service->BGM->time(), played) << "not restarted";

    // Story music pauses the normal channel instead of stopping it, and the next normal music
    // switches the story channel's object off again.
    SoundControl::PlayDialogBGM("story");
    EXPECT_TRUE(service->DialogBGM->isPlaying());
    EXPECT_TRUE(service->BGM->isPaused());
    Step(5);
    SoundControl::PlayBGM("music_battle");
    EXPECT_TRUE(service->BGM->isPlaying());
    EXPECT_LT(service->BGM->time(), 0.01f) << "a paused channel does not count as playing: the music starts over";
    EXPECT_FALSE(service->DialogBGM->gameObject().activeSelf());
}

TEST_F(SoundServiceTest, AMissingMusicLeavesThePlayingOneAndAMissingEffectClipIsLogged) {
    Clip("music_win", 30);
    Ready();
    SoundControl::PlayBGM("music_win");
    // The request for an unknown name must not stop what is playing; ten frames give a late
    // failure time to show.
    SoundControl::PlayBGM("no_such_music");
    Step(10);
    EXPECT_EQ(SoundControl::NowBGM(), "music_win");
    SoundControl::PlaySound("no_such_sound", nullptr);
    // The error comes only after the lookup has failed, some frames after the call, so the test
    // waits for it.
    EXPECT_TRUE(StepUntil([&] { return log.HasError("Sound not found! no_such_sound"); }, 60));
}

TEST_F(SoundServiceTest, TheEleventhOverlappingSoundIsDroppedAndOneChannelStaysInThePool) {
    std::vector<std::shared_ptr<eng::AudioClip>> clips;
    // Eleven different clips, because the replay guard would drop a repeated clip before the pool
    // limit was reached.
    for (int i = 0; i < 11; ++i)
        clips.push_back(Clip("long" + std::to_string(i), 5));
    SoundControl* service = Ready();
    eng::GameObject* source = eng::GameObject::Create("Source");
    for (const auto& clip : clips)
        SoundControl::PlaySound(clip, source);
    // Ten of the 11 channels are lent and the last stays. A lost channel is replaced by copying a
    // free one, so the pool must not run empty.
    EXPECT_EQ(Free(*service), 1u);
    EXPECT_EQ(source->ChildCount(), 10u) << "the lent channels follow their source";
    // 310 frames, a little more than the 5 s the clips last.
    Step(60 * 5 + 10);
    EXPECT_EQ(Free(*service), 11u) << "every channel is back once its clip's time is up";
    EXPECT_EQ(source->ChildCount(), 0u);
}

// The gaps of 0.01 s and 0.03 s lie on either side of the guard time. The last field is the number
// of channels lent after two plays of the same clip.
struct SoundReplayCase {
    const char* name;
    float gap;
    bool ignoreGuard;
    std::size_t lent;
};

class SoundReplayTest : public SoundServiceTest, public ::testing::WithParamInterface<SoundReplayCase> {};

TEST_P(SoundReplayTest, OneClipIsNotStartedAgainWithinTheGuardUnlessAsked) {
    const SoundReplayCase& c = GetParam();
    // The clip lasts 1 s, far longer than any gap, so the first channel is still lent when the
    // count is taken.
    auto clip = Clip("spark", 1);
    SoundControl* service = Ready();
    SoundControl::PlaySound(clip, nullptr, c.ignoreGuard);
    Step(1, c.gap);
    SoundControl::PlaySound(clip, nullptr, c.ignoreGuard);
    EXPECT_EQ(11u - Free(*service), c.lent);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SoundReplayTest,
                         ::testing::Values(SoundReplayCase{"WithinTheGuard", 0.01f, false, 1},
                                           SoundReplayCase{"WithinTheGuardIgnoringIt", 0.01f, true, 2},
                                           SoundReplayCase{"AfterTheGuard", 0.03f, false, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SoundServiceTest, TwoPlaysOfANameWhoseClipIsStillLoadingGiveOneSound) {
    SoundControl* service = Ready();
    // No clip was made under this name, so the first play has to load it and the second one
    // arrives during that load.
    ASSERT_EQ(service->SoundPrefabMap.count("hit_slash"), 0u);
    SoundControl::PlaySound("hit_slash", nullptr);
    SoundControl::PlaySound("hit_slash", nullptr);
    ASSERT_TRUE(StepUntil([&] { return service->SoundPrefabMap.count("hit_slash") == 1; }, 60));
    // The clip enters the map when its load ends; two more frames let the waiting play take its
    // channel. Two sounds would leave 9 free instead of 10.
    Step(2);
    EXPECT_EQ(Free(*service), 10u);
    EXPECT_TRUE(service->LoadingList.empty());
}

TEST_F(SoundServiceTest, ASoundAtAHiddenObjectIsCutAtOnceAndADestroyedSourcesChannelIsReplaced) {
    auto clip = Clip("thud", 0.5f);
    SoundControl* service = Ready();
    eng::GameObject* hidden = eng::GameObject::Create("Hidden");
    hidden->SetActive(false);
    // A channel under an inactive object could not be heard, so it is taken back within the same
    // call.
    SoundControl::PlaySound(clip, hidden);
    EXPECT_EQ(Free(*service), 11u) << "returned at once";
    EXPECT_EQ(hidden->ChildCount(), 0u);

    eng::GameObject* missile = eng::GameObject::Create("Missile");
    // The same clip was asked for a moment ago in this frame, so the guard is ignored to keep it
    // out of this case.
    SoundControl::PlaySound(clip, missile, true);
    ASSERT_EQ(Free(*service), 10u);
    eng::Destroy(missile);
    // The loss is not made good when the missile goes. 3 + 40 frames are about 0.7 s, past the 0.5
    // s clip, and only then is the pool topped up.
    Step(3);
    EXPECT_EQ(Free(*service), 10u) << "the channel went with the missile";
    Step(40);
    EXPECT_EQ(Free(*service), 11u) << "a copy of a free channel took its place once the clip's time was up";
}

TEST_F(SoundServiceTest, AChannelLentBeforeTheChannelsWereBuiltAgainDoesNotGrowTheNewPool) {
    auto clip = Clip("thud", 0.5f);
    SoundControl* service = Ready();
    eng::GameObject* source = eng::GameObject::Create("Source");
    SoundControl::PlaySound(clip, source);
    ASSERT_EQ(Free(*service), 10u);
    // Building the channels again while one is lent leaves that channel belonging to the old set.
    // When its clip ends it must be destroyed, since returning it would make 12 free channels.
    service->InitSound();
    ASSERT_TRUE(StepUntil([&] { return Free(*service) == 11u; }, 120));
    // One second, so the 0.5 s clip of the old channel has run out before the count is checked
    // again.
    Step(60);
    EXPECT_EQ(Free(*service), 11u);
    EXPECT_EQ(source->ChildCount(), 0u) << "the old channel is gone";
}

// What each call does while the listener volume is 0 (music goes on) and with a voice index out of range.
struct SoundSilenceCase {
    const char* name;
    float volume;
    int voiceIndex;
    bool voiceSpeaks;
    bool effectPlays;
    bool oneShotMade;
};

class SoundSilenceTest : public SoundServiceTest, public ::testing::WithParamInterface<SoundSilenceCase> {};

// Makes one call of each kind under the case's volume and voice index, then compares all the
// results, so a change to one rule shows up beside the others.
TEST_P(SoundSilenceTest, CallsAnswerAsTheVolumeAndVoiceIndexAllow) {
    const SoundSilenceCase& c = GetParam();
    auto line = Clip("line", 2.5f);
    auto clip = Clip("effect", 1);
    Clip("music_win", 30);
    SoundControl* service = Ready();
    SoundControl::PlayBGM("music_win");
    // Set after the service is ready, because building the channels sets the listener volume from
    // the stored setting.
    eng::AudioListener::SetVolume(c.volume);

    float length = -1;
    eng::AudioSource* channel = nullptr;
    // Counts the callbacks. A refused voice line must still answer exactly once, with length 0 and
    // no channel, so that a caller waiting for the answer can go on.
    int answers = 0;
    SoundControl::PlayDialogSound("line", c.voiceIndex, [&](float l, eng::AudioSource* s) {
        length = l;
        channel = s;
        ++answers;
    });
    SoundControl::PlaySound(clip, nullptr);
    SoundControl::PlayDialogBGM("line");
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    auto* oneShotTemplate = holder->AddComponent<eng::AudioSource>();
    Game::AudioSourceControl* oneShot = Game::AudioSourceControl::CreateAudioSource(oneShotTemplate, *holder);

    EXPECT_EQ(answers, 1);
    EXPECT_EQ(length, c.voiceSpeaks ? 2.5f : 0.0f);
    EXPECT_EQ(channel != nullptr, c.voiceSpeaks);
    EXPECT_EQ(Free(*service) == 10u, c.effectPlays);
    EXPECT_EQ(service->DialogBGM->isPlaying(), c.effectPlays) << "the story music follows the listener volume";
    EXPECT_EQ(oneShot != nullptr, c.oneShotMade);
    // When heard, the story music has paused the normal music, so no name is reported. At volume 0
    // the story music never starts and "music_win" keeps playing.
    EXPECT_EQ(SoundControl::NowBGM(), c.effectPlays ? "" : "music_win") << "music is paused only by story music";
    // There are two voice channels, indices 0 and 1, so only index 2 gives this message. The
    // silenced case uses index 0 and gives none.
    EXPECT_EQ(log.Contains(eng::log::Level::Debug, "對話 sound 最多兩個"), c.voiceIndex > 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, SoundSilenceTest,
                         ::testing::Values(SoundSilenceCase{"Heard", 1, 0, true, true, true},
                                           SoundSilenceCase{"SecondVoice", 1, 1, true, true, true},
                                           SoundSilenceCase{"ThirdVoice", 1, 2, false, true, true},
                                           SoundSilenceCase{"Silenced", 0, 0, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SoundServiceTest, TheListenerVolumeComesFromTheStoredSettingWithOneAsItsDefault) {
    Ready();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.0f);
    eng::StoredSettings::Instance().SetFloat(Game::CustomSetting::AudioVolumeKey, 0.3f);
    // The stored value is read when the channels are built, so a new value takes effect with the
    // next build and is in force as soon as this call returns.
    SoundControl::Instance()->InitSound();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.3f);
}

TEST_F(SoundServiceTest, TheServiceHangsUnderTheMainCameraOrAtTheSceneRootWithoutOne) {
    SoundControl* rootService = Ready();
    EXPECT_EQ(rootService->gameObject().parent(), nullptr);
    EXPECT_EQ(Free(*rootService), 11u) << "a scene without a camera still gets its channels";
    eng::Destroy(&rootService->gameObject());
    // Destruction takes effect with the frame. Without this step the next request could still find
    // the old service instead of making one under the camera.
    Step();
    // This query only looks; asking for the instance here would create a new service and hide the
    // result.
    ASSERT_EQ(SoundControl::Existing(), nullptr);

    eng::GameObject* camera = eng::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<eng::Camera>();
    SoundControl* service = Ready();
    EXPECT_EQ(service->gameObject().parent(), camera);
    ASSERT_TRUE(service->DialogSounds[0]);
    EXPECT_EQ(service->DialogSounds[0]->gameObject().parent(), camera) << "voices sit beside the service";
    EXPECT_EQ(service->AudioSourceList.front()->gameObject().parent(), &service->gameObject());
}

TEST_F(SoundServiceTest, AOneShotSoundObjectIsGoneAfterItsClipInGameTime) {
    eng::GameObject* holder = eng::GameObject::Create("Templates");
    auto* oneShotTemplate = eng::GameObject::Create("Whoosh", holder)->AddComponent<eng::AudioSource>();
    oneShotTemplate->clip = Clip("whoosh", 0.5f);
    // A looping template would never end by itself, so the made object must have its loop switched
    // off.
    oneShotTemplate->loop = true;
    eng::GameObject* at = eng::GameObject::Create("Missile");
    at->transform().SetPosition({3, 0, 0});
    Game::AudioSourceControl* made = Game::AudioSourceControl::CreateAudioSource(oneShotTemplate, *at);
    ASSERT_NE(made, nullptr);
    // A reference that turns false once the object is destroyed, which makes it usable for the
    // check after the end.
    eng::Ref<eng::GameObject> object(&made->gameObject());
    EXPECT_EQ(object->parent(), nullptr) << "placed at the object, not attached";
    EXPECT_EQ(object->transform().position(), (eng::Vector3{3, 0, 0}));
    Step();
    EXPECT_FALSE(made->AudioSource->loop) << "CantLoop";
    // 26 frames so far, about 0.43 s of the 0.5 s clip, so the object must still exist. Ten more
    // make 0.6 s and it must be gone.
    Step(25);
    EXPECT_TRUE(object);
    Step(10);
    EXPECT_FALSE(object);
    eng::GameObject* silentTemplate = eng::GameObject::Create("Silent", holder);
    silentTemplate->AddComponent<eng::AudioSource>();
    eng::Ref<eng::GameObject> silent(
        &Game::AudioSourceControl::CreateAudioSource(silentTemplate->GetComponent<eng::AudioSource>(), *at)
             ->gameObject());
    Step(2);
    EXPECT_FALSE(silent) << "no clip: removed at start";
}

TEST_F(SoundServiceTest, AFightersSoundTemplatePlaysOnOneInstanceAndAMissingOneFallsBackToTheEffectSound) {
    SoundControl* service = Ready();
    Clip("hit_slash", 1);
    // The clip was made after the service was ready, so it is not in the cache. Entering it by
    // hand lets the fallback at the end find it without a load.
    service->SoundPrefabMap["hit_slash"] = engine->System<eng::AudioSystem>().FindClip("hit_slash");
    eng::GameObject* fighterObject = eng::GameObject::Create("Fighter");
    auto* fighter = fighterObject->AddComponent<Game::CharacterControl>();
    fighter->CharacterSoundControl->Character.Reset(fighter);
    auto* voice = eng::GameObject::Create("Voice")->AddComponent<eng::AudioSource>();
    // With automatic play off, a playing instance proves that the call started it.
    voice->playOnAwake = false;
    voice->clip = Clip("voice", 2);
    fighter->CharacterSoundControl->Play(*voice);
    // The second call reuses the instance made by the first, so the map stays at one entry.
    fighter->CharacterSoundControl->Play(*voice);
    auto& map = fighter->CharacterSoundControl->AudioSourceMap;
    ASSERT_EQ(map.size(), 1u);
    eng::AudioSource* instance = map.begin()->second.Get();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject().parent(), fighterObject);
    EXPECT_TRUE(instance->isPlaying());
    eng::Destroy(&instance->gameObject());
    Step();
    // The entry now refers to a destroyed instance. This call only removes the entry and plays
    // nothing; the call after it makes a new instance.
    fighter->CharacterSoundControl->Play(*voice);
    EXPECT_TRUE(map.empty()) << "a destroyed instance is only forgotten";
    fighter->CharacterSoundControl->Play(*voice);
    EXPECT_EQ(map.size(), 1u);

    // The fighter has no template for this name, so an effect channel is borrowed from the service
    // and the free count drops from 11 to 10.
    service->StartCoroutine(service->CoPlayCharacterSound("hit_slash", eng::Ref<Game::CharacterControl>(fighter)));
    ASSERT_TRUE(StepUntil([&] { return Free(*service) == 10u; }, 60)) << "no template: the effect sound at the fighter";
}

} // namespace
