/*
 * Keeps the player's local settings in the stored settings and applies the render ones to the
 * screen, the frame rate and the battle camera. Most getters and setters go straight to the store;
 * the three effect switches are cached in the object, behind a read shared by all objects. Most
 * setters only store, so a new value takes effect when one of the Change methods or
 * SetRenderSetting runs. SetRenderSetting first writes the level's preset into the single settings
 * and then applies what they hold. Battle, camera and panels are reached through
 * LocalSettingTargets, and some switches are also reported to the listener given at construction.
 */
#include "core/CustomSetting.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/AccountProgress.h"
#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/LocalSettingTargets.h"
#include "core/MiscSetting.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {

eng::StoredSettings& Stored() {
    return eng::StoredSettings::Instance();
}

// A switch is stored as 1 or 0, and only 1 reads as on: a stored 2 is off, whatever the default.
bool ReadSwitch(const char* key, bool defaultValue) {
    return Stored().GetInt(key, defaultValue ? 1 : 0) == 1;
}

// A cached switch as last read from the stored settings, read again once they have changed: every temporary
// settings reader (effect checks run on every hit) then shares one read. The few keys are found by their address
// first (the callers pass the same constants), by their text only for a key first seen elsewhere.
int SharedSwitch(const char* key) {
    // The key's address is remembered for the life of the process, so callers must pass constants.
    // A buffer reused for another text would match the entry of the first one.
    struct Known {
        const char* key = nullptr;
        std::string text;
        const eng::StoredSettings* store = nullptr;
        std::uint64_t changes = 0;
        int value = 1;
    };
    static std::deque<Known> known;
    Known* entry = nullptr;
    for (Known& each : known)
        if (each.key == key) {
            entry = &each;
            break;
        }
    if (!entry)
        for (Known& each : known)
            if (each.text == key) {
                entry = &each;
                break;
            }
    // The new entry has no store yet, which forces the read below on its first use.
    if (!entry) entry = &known.emplace_back(Known{key, key});
    // Swapping the settings in use counts as a change, so an unchanged count needs no look-up of the settings
    // (which takes a lock).
    if (entry->store && entry->changes == eng::StoredSettings::ChangeCount()) return entry->value;
    eng::StoredSettings& store = Stored();
    // The count is taken before the value is read. A change that falls between the two leaves an
    // older count in the entry, so the next call reads again instead of keeping an outdated value.
    const std::uint64_t changes = eng::StoredSettings::ChangeCount();
    if (entry->store != &store || entry->changes != changes) {
        entry->store = &store;
        entry->changes = changes;
        // A switch that was never stored reads as 1, so the effects start switched on.
        entry->value = store.GetInt(key, 1);
    }
    return entry->value;
}

void WriteSwitch(const char* key, bool value) {
    Stored().SetInt(key, value ? 1 : 0);
}

// Looked up on each call and not kept, so the answer follows the current service set; a set
// without the service answers with its Default.
LocalSettingTargets& Targets() {
    return ClientServices::Current().Get<LocalSettingTargets>();
}

// One preset of the render levels: the eight choices it overwrites.
struct RenderPreset {
    int resolution;
    // A level, not a sample count: SetRenderSetting turns 2 into 4 samples.
    int antiAliasing;
    bool hdr;
    bool realShadow;
    bool campEffect;
    bool effect;
    // True holds the frame rate at 30 in battle too.
    bool fps30;
    bool sceneEffect;
};

// Every level other than 1, 2 and 3 gets the low preset, so an unknown stored number still gives a
// usable one. The custom level must be sorted out before the call, as SetRenderSettingByLevel
// does.
const RenderPreset& PresetOf(int level) {
    static const RenderPreset level1{1, 2, true, true, true, true, false, true};
    static const RenderPreset high{0, 0, true, true, true, true, false, true};
    static const RenderPreset middle{0, 0, false, false, true, true, false, false};
    static const RenderPreset low{-1, 0, false, false, false, true, true, false};
    switch (level) {
    case 1:
        return level1;
    case 2:
        return high;
    case 3:
        return middle;
    default:
        return low;
    }
}

} // namespace

CustomSetting::CustomSetting(SwitchListener told) : told_(std::move(told)) {}

// The listener is optional; without one the change is only stored.
void CustomSetting::Tell(const char* key, bool value) const {
    if (told_) told_(key, value);
}

int CustomSetting::AntiAliasingLevel() const {
    return Stored().GetInt(AntiAliasingKey, DefaultAntiAliasing);
}
void CustomSetting::SetAntiAliasingLevel(int value) {
    Stored().SetInt(AntiAliasingKey, value);
}
bool CustomSetting::IsAutoTarget() const {
    return ReadSwitch(AutoTargetKey, true);
}
void CustomSetting::SetIsAutoTarget(bool value) {
    WriteSwitch(AutoTargetKey, value);
}
float CustomSetting::HDRValue() const {
    return Stored().GetFloat(HDRValueKey, 0.7f);
}
void CustomSetting::SetHDRValue(float value) {
    Stored().SetFloat(HDRValueKey, value);
}
bool CustomSetting::HDREnable() const {
    return ReadSwitch(HDREnableKey, DefaultHDREnable == 1);
}
void CustomSetting::SetHDREnable(bool value) {
    WriteSwitch(HDREnableKey, value);
}
float CustomSetting::BGMVolume() const {
    return Stored().GetFloat(BGMVolumeKey, 0.5f);
}
void CustomSetting::SetBGMVolume(float value) {
    Stored().SetFloat(BGMVolumeKey, value);
}
float CustomSetting::AudioVolume() const {
    return Stored().GetFloat(AudioVolumeKey, 0.5f);
}
void CustomSetting::SetAudioVolume(float value) {
    Stored().SetFloat(AudioVolumeKey, value);
}
bool CustomSetting::IsRealShadow() const {
    return ReadSwitch(RealShadowKey, DefaultRealShadowValue == 1);
}
void CustomSetting::SetIsRealShadow(bool value) {
    WriteSwitch(RealShadowKey, value);
}
float CustomSetting::CameraValue() const {
    return Stored().GetFloat(CameraValueKey, 0.3f);
}

void CustomSetting::SetCameraValue(float value) {
    Stored().SetFloat(CameraValueKey, value);
    // Runs after the value is stored, so that whatever reads the setting during this call gets the
    // new one.
    Targets().ReapplyBattleCamera();
}

// A cache of -1 means not read yet. Once filled it is not compared with the store again, so this
// object does not see a switch that another CustomSetting changes later; an object made after the
// change does.
bool CustomSetting::CachedSwitch(int& cache, const char* key) {
    if (cache == -1) cache = SharedSwitch(key);
    return cache == 1;
}

// Writes the store and this object's cache together. Changing the store alone would leave
// CachedSwitch answering with the old value.
void CustomSetting::StoreCachedSwitch(int& cache, const char* key, bool value) {
    WriteSwitch(key, value);
    cache = Stored().GetInt(key, 1);
}

bool CustomSetting::IsShowEffect() {
    return CachedSwitch(_ShowSkillEffect, IsShowEffectKey);
}
void CustomSetting::SetIsShowEffect(bool value) {
    StoreCachedSwitch(_ShowSkillEffect, IsShowEffectKey, value);
}
bool CustomSetting::IsShowCampEffect() {
    return CachedSwitch(_ShowCampSkillEffect, IsShowCampEffectKey);
}
void CustomSetting::SetIsShowCampEffect(bool value) {
    StoreCachedSwitch(_ShowCampSkillEffect, IsShowCampEffectKey, value);
}
bool CustomSetting::IsShowSceneEffect() {
    return CachedSwitch(_ShowSceneSkillEffect, IsShowSceneEffectKey);
}
void CustomSetting::SetIsShowSceneEffect(bool value) {
    StoreCachedSwitch(_ShowSceneSkillEffect, IsShowSceneEffectKey, value);
}

bool CustomSetting::IsSmartJoystick() const {
    return ReadSwitch(IsSmartJoystickKey, false);
}
void CustomSetting::SetIsSmartJoystick(bool value) {
    WriteSwitch(IsSmartJoystickKey, value);
    // Told after storing, so a listener that reads the switch back gets the new value. The overlay
    // switches below work the other way round.
    Tell(IsSmartJoystickKey, value);
}

bool CustomSetting::AnimationZoom() const {
    return ReadSwitch(AnimationZoomKey, DefaultAnimationZoom == 1);
}
void CustomSetting::SetAnimationZoom(bool value) {
    WriteSwitch(AnimationZoomKey, value);
}
bool CustomSetting::IsLocalNotification() const {
    return ReadSwitch(IsLocalNotificationKey, true);
}
void CustomSetting::SetIsLocalNotification(bool value) {
    WriteSwitch(IsLocalNotificationKey, value);
}

namespace {
// The per-account key of QueryCNVrid; none without a logged-in account of the client object.
std::optional<std::string> AccountQueryCNVridKey() {
    AccountManager* account = ClientServices::Current().Get<ClientObjectView>().AccountModel();
    if (!account) return std::nullopt;
    // The account's ID goes in front of the key, so each account on the device has a switch of its
    // own. An account without an ID gives no key, the same as no account.
    auto id = ClientServices::Current().Get<AccountProgress>().ID(*account);
    if (!id) return std::nullopt;
    return *id + CustomSetting::QueryCNVridKey;
}
} // namespace

bool CustomSetting::QueryCNVrid() const {
    auto key = AccountQueryCNVridKey();
    if (!key) {
        eng::log::Error("QueryCNVrid read without a logged-in account; it reads as off");
        return false;
    }
    // Read straight from the store: this key's text lives only for the call, so it does not fit
    // SharedSwitch, which remembers addresses.
    return ReadSwitch(key->c_str(), false);
}

void CustomSetting::SetQueryCNVrid(bool value) {
    auto key = AccountQueryCNVridKey();
    if (!key) {
        eng::log::Error("QueryCNVrid written without a logged-in account; nothing is stored");
        return;
    }
    WriteSwitch(key->c_str(), value);
}

bool CustomSetting::IsMarquee() const {
    return ReadSwitch(IsMarqueeKey, true);
}
void CustomSetting::SetIsMarquee(bool value) {
    WriteSwitch(IsMarqueeKey, value);
    Tell(IsMarqueeKey, value);
}

// The overlay switches tell the client object first, then store.
#define GC_OVERLAY_SWITCH(Name, Default)                                                                               \
    bool CustomSetting::Name() const {                                                                                 \
        return ReadSwitch(Name##Key, Default);                                                                         \
    }                                                                                                                  \
    void CustomSetting::Set##Name(bool value) {                                                                        \
        Tell(Name##Key, value);                                                                                        \
        WriteSwitch(Name##Key, value);                                                                                 \
    }
// The name is pasted into three others: IsShowFPS gives IsShowFPS(), SetIsShowFPS() and the key
// IsShowFPSKey. The second argument is the answer while nothing is stored. During Tell the getter
// still returns the old value, so a listener has to use the value it is handed.
GC_OVERLAY_SWITCH(IsShowFPS, false)
GC_OVERLAY_SWITCH(IsShowLoadingLog, false)
GC_OVERLAY_SWITCH(IsShowLL_GameObject, true)
GC_OVERLAY_SWITCH(IsShowLL_AudioClip, true)
GC_OVERLAY_SWITCH(IsShowLL_Texture2D, true)
GC_OVERLAY_SWITCH(IsShowLL_Sprite, true)
GC_OVERLAY_SWITCH(IsShowLL_AnimationEvent, true)
#undef GC_OVERLAY_SWITCH

bool CustomSetting::IsShowMemInfo() const {
    return ReadSwitch(IsShowMemInfoKey, false);
}
void CustomSetting::SetIsShowMemInfo(bool value) {
    WriteSwitch(IsShowMemInfoKey, value);
}

int CustomSetting::RenderSettingLevel() const {
    return Stored().GetInt(RenderSettingLevelKey, DefaultRenderLevel);
}
void CustomSetting::SetRenderSettingLevel(int value) {
    Stored().SetInt(RenderSettingLevelKey, value);
    // Applies the whole render set-up at once. This cannot loop: the preset's setters only store
    // values and do not come back here.
    SetRenderSetting();
}

bool CustomSetting::FPS30() const {
    return ReadSwitch(FPS30Key, false);
}
void CustomSetting::SetFPS30(bool value) {
    WriteSwitch(FPS30Key, value);
}
int CustomSetting::Resolution() const {
    return Stored().GetInt(ResolutionKey, DefaultResolutionValue);
}
void CustomSetting::SetResolution(int value) {
    Stored().SetInt(ResolutionKey, value);
}

// Three answers in order: effects off hides everything; no target or camp effects on shows it;
// otherwise only an ally of the main character is hidden. A target whose side is unknown (no
// value) is shown like an opponent.
bool CustomSetting::CanShowEffect(const CharacterControl* inTarget) {
    if (!IsShowEffect()) return false;
    // With the camps' effects shown every target's effect shows: the camp is asked only when it decides (the
    // service look-up costs more than the rest of the answer, and this runs on every hit and status).
    if (!inTarget || IsShowCampEffect()) return true;
    const std::optional<bool> ally = Targets().AllyOfMainCharacter(*inTarget);
    return !ally || !*ally;
}

// Bloom is held back while the targets hide it, while the loading panel is up and while the
// settings panel is shown. The player's own switch is not part of this answer; ChangeHDR combines
// the two.
bool CustomSetting::CanHDR() const {
    const LocalSettingTargets& targets = Targets();
    if (targets.HidesBloom() || NewLoadingPanel::IsShow()) return false;
    return !targets.SettingsPanelShown();
}

void CustomSetting::SetRenderSetting() {
    // Has to come first: the steps below read the single settings that the preset overwrites, and
    // would otherwise apply those of the level before.
    SetRenderSettingByLevel();
    ChangeResolution();
    ChangeFPS();
    ChangeEffect();
    const int level = AntiAliasingLevel();
    // Levels 1, 2 and 3 give 2, 4 and 8 samples; every other level, 0 included, switches
    // multisampling off.
    const int samples = level == 1 ? 2 : level == 2 ? 4 : level == 3 ? 8 : 0;
    eng::device::Services::Get().screen().SetMultisampleCount(samples);
    ChangeHDR();
}

void CustomSetting::SetRenderSettingByLevel() {
    const int level = RenderSettingLevel();
    // The custom level has no preset, so the player's single choices stay as stored.
    if (level == CustomRenderSettingLevel) return;
    const RenderPreset& preset = PresetOf(level);
    SetResolution(preset.resolution);
    SetAntiAliasingLevel(preset.antiAliasing);
    SetHDREnable(preset.hdr);
    SetIsRealShadow(preset.realShadow);
    SetIsShowCampEffect(preset.campEffect);
    SetIsShowEffect(preset.effect);
    SetFPS30(preset.fps30);
    SetIsShowSceneEffect(preset.sceneEffect);
}

CustomSetting::Size CustomSetting::GetOriginalResolution() {
    // A size of 0 by 0 stands for not recorded yet, so a screen that reports nothing is asked
    // again next time. The first call has to come before the resolution is changed, or the reduced
    // size would be recorded as the original.
    if (OriginalResolution.width == 0 && OriginalResolution.height == 0) {
        auto& screen = eng::device::Services::Get().screen();
        OriginalResolution = {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    }
    return OriginalResolution;
}

void CustomSetting::ChangeResolution() {
    // Scaled from the recorded size and not from the current one, so repeated calls do not shrink
    // the picture further.
    const Size original = GetOriginalResolution();
    auto& screen = eng::device::Services::Get().screen();
    const int value = Resolution();
    // Values other than the default and the low one mean the screen's full recorded size.
    if (value != DefaultResolutionValue && value != LowResolutionValue) {
        screen.SetResolution(static_cast<int>(original.width), static_cast<int>(original.height), true);
        return;
    }
    // The height is the divisor below, so a missing one has to end the method here.
    if (original.height <= 0) {
        eng::log::Warning("render resolution: the screen reports no height; the resolution stays");
        return;
    }
    // The height is brought to 720 or 420 and the width follows in proportion: 1920 x 1080 at the
    // default value has the factor 0.667 and becomes 1280 x 720. A screen lower than the target is
    // scaled up in the same way.
    const float target = value == DefaultResolutionValue ? 720.0f : 420.0f;
    const float factor = target / original.height;
    const int width = static_cast<int>(std::floor(original.width * factor));
    const int height = static_cast<int>(std::floor(factor * original.height));
    screen.SetResolution(width, height, true);
}

void CustomSetting::ChangeFPS() {
    // 60 is left only for a battle with FPS30 off. The rate is worked out once per call, so
    // entering or leaving a battle, or changing FPS30, needs a new call.
    int fps = 60;
    if (eng::device::Services::Get().device().IsEditor())
        fps = 1000;
    else if (FPS30() || !Targets().InBattle())
        fps = 30;
    eng::Time::SetTargetFrameRate(fps);
}

void CustomSetting::ChangeEffect() {
    LocalSettingTargets& targets = Targets();
    // The lobby bar keeps the press effect on even with both effect switches off; elsewhere both
    // have to be on.
    targets.SetButtonPressEffect((IsShowEffect() && IsShowSceneEffect()) || targets.LobbyBarShown());
}

void CustomSetting::ChangeHDR() {
    LocalSettingTargets& targets = Targets();
    // The bloom values belong to the battle camera, so without one there is nothing to set and the
    // method has to run again once a camera exists.
    if (!targets.HasBattleCamera()) return;
    const MiscSetting& misc = MiscSetting::Instance();
    // Called with false as well, which is how bloom gets switched off. HDRValue scales the
    // strongest intensity: at its default of 0.7 the camera gets 70 percent of
    // CameraHDRMaxIntensity.
    targets.SetBattleBloom(CanHDR() && HDREnable(), misc.CameraHDRThreshold, misc.CameraHDRMaxIntensity * HDRValue());
}

} // namespace Game
