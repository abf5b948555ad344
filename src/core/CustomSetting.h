#pragma once

#include <functional>
#include <string_view>

namespace Game {

class CharacterControl;

// The player's local choices on this device: graphics quality, sound volumes, battle camera, visual effects,
// joystick mode, notifications, the marquee, frame rate and render resolution, and the developer overlays. Every
// value lives in the stored settings under a fixed key and is read anew on each get, except the three effect
// switches, cached after their first read. A switch is stored as an integer and reads true only for 1; an absent
// key reads as its default. One instance per client object, which it keeps informed of the overlay, joystick and
// marquee switches. What the choices apply to above core (the battle camera, the lobby's top bar, the screens that
// keep bloom off) it reaches through the LocalSettingTargets service. Main thread only.
class CustomSetting {
public:
    static constexpr int DefaultAntiAliasing = 0;
    static constexpr int DefaultHDREnable = 1;
    static constexpr int DefaultRealShadowValue = 1;
    static constexpr int DefaultIsShowCampEffect = 1;
    static constexpr int DefaultToonLine = 0;
    static constexpr int DefaultAnimationZoom = 1;
    static constexpr int DefaultRenderLevel = 3;
    static constexpr int CustomRenderSettingLevel = 0;
    static constexpr int LowResolutionValue = -1;
    static constexpr int DefaultResolutionValue = 0;

    static constexpr const char* AntiAliasingKey = "AntiAliasing";
    static constexpr const char* AutoTargetKey = "AutoTarget";
    static constexpr const char* HDRValueKey = "HDRValue";
    static constexpr const char* HDREnableKey = "HDREnable";
    static constexpr const char* BGMVolumeKey = "BGMVolume";
    static constexpr const char* AudioVolumeKey = "AudioVolume";
    static constexpr const char* RealShadowKey = "RealShadows";
    static constexpr const char* CameraValueKey = "CameraValue";
    static constexpr const char* IsShowEffectKey = "Effect";
    static constexpr const char* IsShowCampEffectKey = "CampEffect";
    static constexpr const char* IsShowSceneEffectKey = "SceneEffect";
    static constexpr const char* IsSmartJoystickKey = "SmartJoystick";
    static constexpr const char* ToonLineKey = "ToonLine";
    static constexpr const char* AnimationZoomKey = "AnimationZoom";
    static constexpr const char* IsLocalNotificationKey = "LocalNotification";
    static constexpr const char* QueryCNVridKey = "QueryCNVrid";
    static constexpr const char* IsMarqueeKey = "Marquee";
    static constexpr const char* IsShowFPSKey = "FPS";
    static constexpr const char* IsShowLoadingLogKey = "LoadingLog";
    static constexpr const char* IsShowLL_GameObjectKey = "IsShowLL_GameObject";
    static constexpr const char* IsShowLL_AudioClipKey = "IsShowLL_AudioClip";
    static constexpr const char* IsShowLL_Texture2DKey = "IsShowLL_Texture2D";
    static constexpr const char* IsShowLL_SpriteKey = "IsShowLL_Sprite";
    static constexpr const char* IsShowLL_AnimationEventKey = "IsShowLL_AnimationEvent";
    static constexpr const char* IsShowMemInfoKey = "Memory";
    static constexpr const char* RenderSettingLevelKey = "GLevel";
    static constexpr const char* FPS30Key = "FPS30";
    static constexpr const char* ResolutionKey = "HighResolution";

    struct Size {
        float width = 0;
        float height = 0;
    };

    // Told of a change of a switch the client object keeps a copy of (the overlay, joystick and marquee switches):
    // the switch's key and its new value.
    using SwitchListener = std::function<void(std::string_view key, bool value)>;

    // A standalone instance tells nobody.
    explicit CustomSetting(SwitchListener told = {});

    int AntiAliasingLevel() const;
    void SetAntiAliasingLevel(int value);
    bool IsAutoTarget() const;
    void SetIsAutoTarget(bool value);
    float HDRValue() const;
    void SetHDRValue(float value);
    bool HDREnable() const;
    void SetHDREnable(bool value);
    float BGMVolume() const;
    void SetBGMVolume(float value);
    float AudioVolume() const;
    void SetAudioVolume(float value);
    bool IsRealShadow() const;
    void SetIsRealShadow(bool value);
    float CameraValue() const;
    // Also re-applies the battle camera's initial setting while a battle stage exists.
    void SetCameraValue(float value);
    // The effect switches answer from their cache once read; their setters store, then re-read the key.
    bool IsShowEffect();
    void SetIsShowEffect(bool value);
    bool IsShowCampEffect();
    void SetIsShowCampEffect(bool value);
    bool IsShowSceneEffect();
    void SetIsShowSceneEffect(bool value);
    bool IsSmartJoystick() const;
    void SetIsSmartJoystick(bool value);
    // Defined but never used: always false, and writing does nothing.
    bool ToonLine() const { return false; }
    void SetToonLine(bool /*value*/) {}
    bool AnimationZoom() const;
    void SetAnimationZoom(bool value);
    bool IsLocalNotification() const;
    void SetIsLocalNotification(bool value);
    // Per account: the key is the logged-in account's id followed by "QueryCNVrid". Without a logged-in account
    // there is no key: reading gives false and writing does nothing (both logged).
    bool QueryCNVrid() const;
    void SetQueryCNVrid(bool value);
    bool IsMarquee() const;
    void SetIsMarquee(bool value);
    bool IsShowFPS() const;
    void SetIsShowFPS(bool value);
    bool IsShowLoadingLog() const;
    void SetIsShowLoadingLog(bool value);
    bool IsShowLL_GameObject() const;
    void SetIsShowLL_GameObject(bool value);
    bool IsShowLL_AudioClip() const;
    void SetIsShowLL_AudioClip(bool value);
    bool IsShowLL_Texture2D() const;
    void SetIsShowLL_Texture2D(bool value);
    bool IsShowLL_Sprite() const;
    void SetIsShowLL_Sprite(bool value);
    bool IsShowLL_AnimationEvent() const;
    void SetIsShowLL_AnimationEvent(bool value);
    bool IsShowMemInfo() const;
    void SetIsShowMemInfo(bool value);
    // 0 custom, 1 to 4 presets; setting it stores, then applies every graphics choice (SetRenderSetting).
    int RenderSettingLevel() const;
    void SetRenderSettingLevel(int value);
    bool FPS30() const;
    void SetFPS30(bool value);
    // 1 the screen's own size, 0 a height of 720, -1 a height of 420.
    int Resolution() const;
    void SetResolution(int value);

    // Whether an effect of the fighter is shown: never with IsShowEffect off; otherwise hidden only for the
    // allies of the main character (same camp, not the main character itself) while IsShowCampEffect is off.
    bool CanShowEffect(const CharacterControl* inTarget);
    // Bloom may show: not while the lobby's top bar exists or the story player, the loading panel or the
    // victory screen shows; otherwise exactly when the settings panel does not show.
    bool CanHDR() const;

    // Applies every graphics choice, in order: the preset of the level, resolution, frame rate, button press
    // effect, multisampling, bloom.
    void SetRenderSetting();
    // Level 0 changes nothing; 1 to 3 and every other level (as 4) overwrite the eight choices of their preset.
    void SetRenderSettingByLevel();
    // From the size taken first: 1 (and any value but 0 and -1) the original size, 0 and -1 scaled to a height
    // of 720 and 420; always full screen.
    void ChangeResolution();
    // Target frame rate: 1000 in the editor; 30 with FPS30 or outside a battle; 60 in a battle.
    void ChangeFPS();
    // The buttons' press effect: on with both IsShowEffect and IsShowSceneEffect, or while the lobby's top bar
    // exists.
    void ChangeEffect();
    // Bloom of the battle camera, only while a battle stage with a camera exists.
    void ChangeHDR();
    // The screen size the first time it is asked for; the same size on every later call.
    Size GetOriginalResolution();

    // The caches of the effect switches: -1 until read, else the stored integer.
    int _ShowSkillEffect = -1;
    int _ShowCampSkillEffect = -1;
    int _ShowSceneSkillEffect = -1;
    // The screen size at the first resolution change; (0, 0) until taken.
    Size OriginalResolution;

private:
    bool CachedSwitch(int& cache, const char* key);
    void StoreCachedSwitch(int& cache, const char* key, bool value);

    void Tell(const char* key, bool value) const;

    SwitchListener told_;
};

} // namespace Game
