/*
 * Checks how CustomSetting keeps player choices in the stored settings and carries them to the
 * screen, the frame rate, the battle camera and the effects. Tests plant raw keys through Stored()
 * or go through the setters, then read the result back from the accessors or from the objects the
 * settings act on. The level under GLevel governs other choices: level 0 keeps them, while the
 * preset levels overwrite eight of them. Several answers also depend on a running battle, the
 * lobby tool bar or a panel, so those tests build that scene first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameStateFixture.h"
#include "combat/CharacterControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/core/Time.h"
#include "lobby/ui/LobbyToolBar.h"
#include "lobby/ui/SettingsUIControl.h"
#include "presentation/PostProcessingControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "stage/ShowPanel.h"
#include "support/client/FakeAccountProgress.h"

using Game::CustomSetting;

namespace {

class CustomSettingTest : public core_test::GameStateTest {
protected:
    // Reaches the store beneath CustomSetting, so a test can plant or inspect a raw key without
    // passing through a setter or a cache.
    eng::StoredSettings& Stored() { return stored.Settings(); }
};

// ---- keys, types and defaults ----

struct SwitchCase {
    const char* key;
    bool defaultValue;
    std::function<bool(CustomSetting&)> read;
};

class SwitchKeyTest : public CustomSettingTest, public ::testing::WithParamInterface<SwitchCase> {};

// Only a stored 1 counts as on. For AutoTarget, whose default is true, the values 0, 2 and -1 all
// read false, so neither the default nor a nonzero check may decide once the key exists.
TEST_P(SwitchKeyTest, ReadsItsDefaultWhenAbsentAndTrueOnlyForTheStoredOne) {
    const SwitchCase& c = GetParam();
    EXPECT_EQ(c.read(*settings), c.defaultValue);
    for (int value : {1, 0, 2, -1}) {
        // A fresh instance each time, so the cached effect switches read the key anew.
        CustomSetting fresh;
        // The write comes after the construction of fresh, so a cached switch has to be loaded at
        // its first read and not in the constructor.
        Stored().SetInt(c.key, value);
        EXPECT_EQ(c.read(fresh), value == 1) << c.key << " stored as " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySwitch, SwitchKeyTest,
    ::testing::Values(SwitchCase{"AutoTarget", true, [](CustomSetting& s) { return s.IsAutoTarget(); }},
                      SwitchCase{"HDREnable", true, [](CustomSetting& s) { return s.HDREnable(); }},
                      SwitchCase{"RealShadows", true, [](CustomSetting& s) { return s.IsRealShadow(); }},
                      SwitchCase{"Effect", true, [](CustomSetting& s) { return s.IsShowEffect(); }},
                      SwitchCase{"CampEffect", true, [](CustomSetting& s) { return s.IsShowCampEffect(); }},
                      SwitchCase{"SceneEffect", true, [](CustomSetting& s) { return s.IsShowSceneEffect(); }},
                      SwitchCase{"SmartJoystick", false, [](CustomSetting& s) { return s.IsSmartJoystick(); }},
                      SwitchCase{"AnimationZoom", true, [](CustomSetting& s) { return s.AnimationZoom(); }},
                      SwitchCase{"LocalNotification", true, [](CustomSetting& s) { return s.IsLocalNotification(); }},
                      SwitchCase{"Marquee", true, [](CustomSetting& s) { return s.IsMarquee(); }},
                      SwitchCase{"FPS", false, [](CustomSetting& s) { return s.IsShowFPS(); }},
                      SwitchCase{"LoadingLog", false, [](CustomSetting& s) { return s.IsShowLoadingLog(); }},
                      SwitchCase{"IsShowLL_GameObject", true, [](CustomSetting& s) { return s.IsShowLL_GameObject(); }},
                      SwitchCase{"IsShowLL_AudioClip", true, [](CustomSetting& s) { return s.IsShowLL_AudioClip(); }},
                      SwitchCase{"IsShowLL_Texture2D", true, [](CustomSetting& s) { return s.IsShowLL_Texture2D(); }},
                      SwitchCase{"IsShowLL_Sprite", true, [](CustomSetting& s) { return s.IsShowLL_Sprite(); }},
                      SwitchCase{"IsShowLL_AnimationEvent", true,
                                 [](CustomSetting& s) { return s.IsShowLL_AnimationEvent(); }},
                      SwitchCase{"Memory", false, [](CustomSetting& s) { return s.IsShowMemInfo(); }},
                      SwitchCase{"FPS30", false, [](CustomSetting& s) { return s.FPS30(); }}));

// Some keys differ from their accessors: RenderSettingLevel reads GLevel and Resolution reads
// HighResolution. The second half stores values unlike the defaults, so a 0 under GLevel must come
// back as 0 and not as the default 3.
TEST_F(CustomSettingTest, ReadsTheNumbersUnderTheirKeysWithTheirDefaults) {
    EXPECT_EQ(settings->AntiAliasingLevel(), 0);
    EXPECT_FLOAT_EQ(settings->HDRValue(), 0.7f);
    EXPECT_FLOAT_EQ(settings->BGMVolume(), 0.5f);
    EXPECT_FLOAT_EQ(settings->AudioVolume(), 0.5f);
    EXPECT_FLOAT_EQ(settings->CameraValue(), 0.3f);
    EXPECT_EQ(settings->RenderSettingLevel(), 3);
    EXPECT_EQ(settings->Resolution(), 0);

    Stored().SetInt("AntiAliasing", 3);
    Stored().SetFloat("HDRValue", 0.25f);
    Stored().SetFloat("BGMVolume", 0.1f);
    Stored().SetFloat("AudioVolume", 0.9f);
    Stored().SetFloat("CameraValue", 1.0f);
    Stored().SetInt("GLevel", 0);
    Stored().SetInt("HighResolution", -1);
    EXPECT_EQ(settings->AntiAliasingLevel(), 3);
    EXPECT_FLOAT_EQ(settings->HDRValue(), 0.25f);
    EXPECT_FLOAT_EQ(settings->BGMVolume(), 0.1f);
    EXPECT_FLOAT_EQ(settings->AudioVolume(), 0.9f);
    EXPECT_FLOAT_EQ(settings->CameraValue(), 1.0f);
    EXPECT_EQ(settings->RenderSettingLevel(), 0);
    EXPECT_EQ(settings->Resolution(), -1);
}

// The setter is expected to have no effect: the switch still reads false and no key appears in the
// store.
TEST_F(CustomSettingTest, ToonLineStaysOffAfterWritingOn) {
    settings->SetToonLine(true);
    EXPECT_FALSE(settings->ToonLine());
    EXPECT_FALSE(Stored().HasKey("ToonLine"));
}

// Once read, the switch ignores direct writes to its key, so the stored 0 leaves it true. The
// setter refreshes the cached _ShowSkillEffect, and the very next read answers false.
TEST_F(CustomSettingTest, EffectSwitchesAnswerFromTheirCacheUntilTheirOwnSetterRuns) {
    EXPECT_TRUE(settings->IsShowEffect());
    Stored().SetInt("Effect", 0); // written behind the cache's back
    EXPECT_TRUE(settings->IsShowEffect());
    settings->SetIsShowEffect(false);
    EXPECT_FALSE(settings->IsShowEffect());
    EXPECT_EQ(settings->_ShowSkillEffect, 0);
    EXPECT_EQ(Stored().GetInt("Effect", -5), 0);
}

// Each temporary CustomSetting must start without an earlier instance's answer. The inner scope
// swaps in a separate store where Effect is absent and reads as its default true; leaving the
// scope brings back the first store, with Effect still 0 and CampEffect never written.
TEST_F(CustomSettingTest, FreshReadersOfTheEffectSwitchesSeeEveryChangeOfTheStoredSettings) {
    EXPECT_TRUE(CustomSetting().IsShowEffect());
    Stored().SetInt("Effect", 0);
    EXPECT_FALSE(CustomSetting().IsShowEffect()) << "a write since the last read";
    {
        eng::StoredSettings::Scope other;
        EXPECT_TRUE(CustomSetting().IsShowEffect()) << "another store";
        other.Settings().SetInt("CampEffect", 0);
        EXPECT_FALSE(CustomSetting().IsShowCampEffect());
    }
    EXPECT_FALSE(CustomSetting().IsShowEffect()) << "the first store again";
    EXPECT_TRUE(CustomSetting().IsShowCampEffect());
}

// A change has to reach the matching field of the client object as well as the store, since the
// two are read separately.
TEST_F(CustomSettingTest, SettersTellTheClientObjectOfOverlayJoystickAndMarqueeSwitches) {
    settings->SetIsShowFPS(true);
    settings->SetIsShowLoadingLog(true);
    settings->SetIsShowLL_Sprite(false);
    settings->SetIsSmartJoystick(false);
    settings->SetIsMarquee(false);
    EXPECT_TRUE(control->IsShowFPS);
    EXPECT_TRUE(control->IsShowLoadingLog);
    EXPECT_FALSE(control->IsShowLL_Sprite);
    EXPECT_FALSE(control->IsSmartJoystickControl);
    EXPECT_FALSE(control->IsShowMarquee);
    EXPECT_EQ(Stored().GetInt("FPS"), 1);
    // The fallback 1 is the opposite of the expected value, so a setter that wrote nothing would
    // fail here.
    EXPECT_EQ(Stored().GetInt("IsShowLL_Sprite", 1), 0);
    EXPECT_EQ(Stored().GetInt("Marquee", 1), 0);
}

// The key is the account id followed by QueryCNVrid, so A1 gives A1QueryCNVrid. Without an account
// the setter writes nothing under the plain name; after the change to B2 the read misses A1's key
// and answers false.
TEST_F(CustomSettingTest, QueryCNVridIsKeptPerAccountAndNeedsALoggedInAccount) {
    EXPECT_FALSE(settings->QueryCNVrid());
    settings->SetQueryCNVrid(true);
    EXPECT_FALSE(Stored().HasKey("QueryCNVrid"));

    auto progress = gc_test::FakeAccountProgress::Install();
    progress->id = "A1";
    settings->SetQueryCNVrid(true);
    EXPECT_EQ(Stored().GetInt("A1QueryCNVrid"), 1);
    EXPECT_TRUE(settings->QueryCNVrid());
    progress->id = "B2";
    EXPECT_FALSE(settings->QueryCNVrid());
}

// A running battle takes the new fraction at once, 0.6 here. While IsWaveCameraSetting is set the
// setter leaves the camera alone, so the later 1.0 does not replace 0.6.
TEST_F(CustomSettingTest, CameraValueReappliesTheBattleCameraWhileABattleRuns) {
    settings->SetCameraValue(0.8f); // no battle: only stored
    Game::BattleStageControl* stage = MakeBattle();
    settings->SetCameraValue(0.6f);
    EXPECT_FLOAT_EQ(stage->GameCameraControl->PresetFraction, 0.6f);
    stage->IsWaveCameraSetting = true;
    settings->SetCameraValue(1.0f);
    EXPECT_FLOAT_EQ(stage->GameCameraControl->PresetFraction, 0.6f);
}

// ---- render presets ----

struct PresetCase {
    int level;
    int resolution;
    int antiAliasing;
    // The cases are filled by position, so swapping two of these flags would still compile and
    // silently change what each row expects.
    bool hdr, realShadow, campEffect, effect, fps30, sceneEffect;
};

class RenderPresetTest : public CustomSettingTest, public ::testing::WithParamInterface<PresetCase> {};

// Applies the same level twice. In the second round the stored level already equals c.level, so a
// setter that skipped unchanged levels would leave the opposite choices in place and fail.
TEST_P(RenderPresetTest, OverwritesTheEightChoicesOfItsPresetOnEveryApply) {
    const PresetCase& c = GetParam();
    for (int round = 0; round < 2; ++round) {
        // Choices opposite to every preset value, as a player could have left them at level 0.
        settings->SetResolution(7);
        settings->SetAntiAliasingLevel(3);
        settings->SetHDREnable(!c.hdr);
        settings->SetIsRealShadow(!c.realShadow);
        settings->SetIsShowCampEffect(!c.campEffect);
        settings->SetIsShowEffect(!c.effect);
        settings->SetFPS30(!c.fps30);
        settings->SetIsShowSceneEffect(!c.sceneEffect);
        settings->SetRenderSettingLevel(c.level);
        EXPECT_EQ(settings->Resolution(), c.resolution);
        EXPECT_EQ(settings->AntiAliasingLevel(), c.antiAliasing);
        EXPECT_EQ(settings->HDREnable(), c.hdr);
        EXPECT_EQ(settings->IsRealShadow(), c.realShadow);
        EXPECT_EQ(settings->IsShowCampEffect(), c.campEffect);
        EXPECT_EQ(settings->IsShowEffect(), c.effect);
        EXPECT_EQ(settings->FPS30(), c.fps30);
        EXPECT_EQ(settings->IsShowSceneEffect(), c.sceneEffect);
    }
}

// Levels 5 and -1 expect the same eight values as level 4, so a level outside 0 to 4 ends in that
// preset.
INSTANTIATE_TEST_SUITE_P(Levels, RenderPresetTest,
                         ::testing::Values(PresetCase{1, 1, 2, true, true, true, true, false, true},
                                           PresetCase{2, 0, 0, true, true, true, true, false, true},
                                           PresetCase{3, 0, 0, false, false, true, true, false, false},
                                           PresetCase{4, -1, 0, false, false, false, true, true, false},
                                           PresetCase{5, -1, 0, false, false, false, true, true, false},
                                           PresetCase{-1, -1, 0, false, false, false, true, true, false}));

// Level 0 leaves the choices as they are, and the screen agrees with them: anti-aliasing 1 stands
// for 2 samples and resolution 1 for the full width of 2340.
TEST_F(CustomSettingTest, CustomLevelKeepsEverySingleChoice) {
    settings->SetResolution(1);
    settings->SetAntiAliasingLevel(1);
    settings->SetHDREnable(false);
    settings->SetIsShowEffect(false);
    settings->SetFPS30(true);
    settings->SetRenderSettingLevel(0);
    EXPECT_EQ(settings->Resolution(), 1);
    EXPECT_EQ(settings->AntiAliasingLevel(), 1);
    EXPECT_FALSE(settings->HDREnable());
    EXPECT_FALSE(settings->IsShowEffect());
    EXPECT_TRUE(settings->FPS30());
    EXPECT_EQ(screen->multisampleCount(), 2);
    EXPECT_EQ(screen->width(), 2340);
}

// ---- resolution, multisampling, frame rate ----

struct ResolutionCase {
    int value;
    int width;
    int height;
};

class ResolutionTest : public CustomSettingTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTest, ScalesFromTheScreenSizeTakenFirst) {
    const ResolutionCase& c = GetParam();
    // A first change shrinks the screen; the second must still scale from 2340 x 1080.
    settings->SetResolution(-1);
    settings->ChangeResolution();
    settings->SetResolution(c.value);
    settings->ChangeResolution();
    EXPECT_EQ(screen->width(), c.width);
    EXPECT_EQ(screen->height(), c.height);
    EXPECT_TRUE(screen->fullScreen());
    // The remembered size must stay that of the screen before the first change, although the
    // screen has been resized since.
    EXPECT_FLOAT_EQ(settings->GetOriginalResolution().width, 2340.0f);
    EXPECT_FLOAT_EQ(settings->GetOriginalResolution().height, 1080.0f);
}

// The heights 720 and 420 keep the screen's ratio: 720 * 2340 / 1080 = 1560 and 420 * 2340 / 1080
// = 910. Value 5 ends at the full size, as 1 does.
INSTANTIATE_TEST_SUITE_P(OnA1080By2340Screen, ResolutionTest,
                         ::testing::Values(ResolutionCase{-1, 910, 420}, ResolutionCase{0, 1560, 720},
                                           ResolutionCase{1, 2340, 1080}, ResolutionCase{5, 2340, 1080}));

// Levels 1, 2 and 3 give 2, 4 and 8 samples; level 0 and the values outside the range, 4 and -2,
// give none.
TEST_F(CustomSettingTest, AntiAliasingLevelsGiveTheirMultisampleCounts) {
    // Under level 0 the choice made in the loop stays in force, whereas a preset carries its own
    // anti-aliasing value.
    Stored().SetInt("GLevel", 0);
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, 4}, {3, 8}, {4, 0}, {-2, 0}};
    for (auto [level, samples] : cases) {
        settings->SetAntiAliasingLevel(level);
        settings->SetRenderSetting();
        EXPECT_EQ(screen->multisampleCount(), samples) << "level " << level;
    }
}

struct FrameRateCase {
    const char* name;
    eng::device::Platform platform;
    bool inBattle;
    bool fps30;
    int expected;
};

class FrameRateTest : public CustomSettingTest, public ::testing::WithParamInterface<FrameRateCase> {};

// The lobby gets 30 even with the FPS30 switch off, a battle gets 60 unless that switch holds it
// at 30, and the editor gets 1000 even in a battle with the switch on.
TEST_P(FrameRateTest, SetsTheTargetFrameRate) {
    const FrameRateCase& c = GetParam();
    device->platformKind = c.platform;
    if (c.inBattle) MakeBattle();
    settings->SetFPS30(c.fps30);
    settings->ChangeFPS();
    EXPECT_EQ(eng::Time::targetFrameRate(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Places, FrameRateTest,
                         ::testing::Values(FrameRateCase{"Lobby", eng::device::Platform::Android, false, false, 30},
                                           FrameRateCase{"Battle", eng::device::Platform::Android, true, false, 60},
                                           FrameRateCase{"BattleHeldAt30", eng::device::Platform::Android, true, true,
                                                         30},
                                           FrameRateCase{"Editor", eng::device::Platform::Editor, true, true, 1000}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---- effects and bloom ----

TEST_F(CustomSettingTest, CampEffectsOffHideOnlyTheMainCharactersAllies) {
    // Who is hidden depends on the main player's camp: with main in camp 1, the ally in camp 1
    // loses its effects, while main itself, the enemy in camp 2 and a null target keep theirs.
    Game::BattleStageControl* stage = MakeBattle();
    auto fighter = [](int camp) {
        auto* c = eng::GameObject::Create("Fighter")->AddComponent<Game::CharacterControl>();
        c->Camp = static_cast<Game::CampEnum>(camp);
        return c;
    };
    Game::CharacterControl* main = fighter(1);
    Game::CharacterControl* ally = fighter(1);
    Game::CharacterControl* enemy = fighter(2);
    stage->MainPlayerControl.Reset(main);

    EXPECT_TRUE(settings->CanShowEffect(ally));
    settings->SetIsShowCampEffect(false);
    EXPECT_FALSE(settings->CanShowEffect(ally));
    EXPECT_TRUE(settings->CanShowEffect(main));
    EXPECT_TRUE(settings->CanShowEffect(enemy));
    EXPECT_TRUE(settings->CanShowEffect(nullptr));
    // Without a main player there is no camp to compare with, so the ally's effects show again
    // although the camp switch is still off.
    stage->MainPlayerControl.Reset();
    EXPECT_TRUE(settings->CanShowEffect(ally));

    // The general switch outranks the camp rule and hides the effects of all four targets, null
    // included.
    settings->SetIsShowEffect(false);
    // The cast gives the null entry the same type as the others; a braced list mixing a bare
    // nullptr with pointers would not deduce an element type.
    for (const Game::CharacterControl* target : {static_cast<Game::CharacterControl*>(nullptr), main, ally, enemy})
        EXPECT_FALSE(settings->CanShowEffect(target));
}

// The first two panels are hidden again before the next one is added, so each refusal has a single
// cause. Those two block while active; the reward panel blocks through its registration with the
// canvas, and registering null under its name lifts the block.
TEST_F(CustomSettingTest, BloomIsRefusedInTheLobbyAndBehindBattleScreens) {
    MakeBattle();
    EXPECT_TRUE(settings->CanHDR());

    auto* settingsPanel = AddPanel<Game::SettingsUIControl>(Game::SettingsUIControl::Name);
    EXPECT_FALSE(settings->CanHDR());
    settingsPanel->gameObject().SetActive(false);
    auto* story = AddPanel<Game::ShowPanel>(Game::ShowPanel::Name);
    EXPECT_FALSE(settings->CanHDR());
    story->gameObject().SetActive(false);
    AddPanel<Game::EndGameRewardUIControl>(Game::EndGameRewardUIControl::Name, false);
    EXPECT_FALSE(settings->CanHDR()); // registered is enough, shown or not
    canvas->AddPanel(Game::EndGameRewardUIControl::Name, nullptr);
    EXPECT_TRUE(settings->CanHDR());

    // The battle still exists here, so the lobby tool bar alone is enough to refuse bloom.
    eng::GameObject::Create("TopBar")->AddComponent<Game::LobbyToolBar>();
    EXPECT_FALSE(settings->CanHDR());
}

// The strength scales the configured maximum: 0.5 * 2.0 gives an intensity of 1.0, while the
// threshold 0.6 is taken over unchanged.
TEST_F(CustomSettingTest, BloomFollowsTheSwitchAndTheStrengthInBattleOnly) {
    settings->SetRenderSetting(); // no battle: nothing to apply to
    Game::BattleStageControl* stage = MakeBattle();
    Game::MiscSetting::Instance().CameraHDRThreshold = 0.6f;
    Game::MiscSetting::Instance().CameraHDRMaxIntensity = 2.0f;
    Stored().SetInt("GLevel", 0);
    settings->SetHDREnable(true);
    settings->SetHDRValue(0.5f);
    settings->SetRenderSetting();
    auto& bloom = stage->GameCameraControl->PostProcessingControl();
    EXPECT_TRUE(bloom.BloomEnabled);
    EXPECT_FLOAT_EQ(bloom.BloomThreshold, 0.6f);
    EXPECT_FLOAT_EQ(bloom.BloomIntensity, 1.0f);

    // The open settings panel makes CanHDR answer false, so the next apply turns bloom off
    // although the HDR switch is still on.
    AddPanel<Game::SettingsUIControl>(Game::SettingsUIControl::Name);
    settings->SetRenderSetting();
    EXPECT_FALSE(bloom.BloomEnabled);
}

// The scene effect switch is off throughout. Outside the lobby that disables the press effect;
// once a LobbyToolBar exists, the general effect switch is enough.
TEST_F(CustomSettingTest, ButtonPressEffectNeedsBothEffectSwitchesOutsideTheLobby) {
    Stored().SetInt("GLevel", 0);
    settings->SetIsShowEffect(true);
    settings->SetIsShowSceneEffect(false);
    settings->SetRenderSetting();
    EXPECT_FALSE(Game::ButtonClickEffectControl::EffectEnable);
    eng::GameObject::Create("TopBar")->AddComponent<Game::LobbyToolBar>();
    settings->SetRenderSetting();
    EXPECT_TRUE(Game::ButtonClickEffectControl::EffectEnable);
}

} // namespace
