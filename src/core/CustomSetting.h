#pragma once

namespace Game {

// The player's local settings, read from the stored settings. So far only what the client object copies at
// start-up: the joystick and marquee switches, the developer overlays and the loading-log switches, and the
// frame-rate rule.
class CustomSetting {
public:
    static constexpr const char* IsSmartJoystickKey = "SmartJoystick";
    static constexpr const char* IsMarqueeKey = "Marquee";
    static constexpr const char* IsShowFPSKey = "FPS";
    static constexpr const char* IsShowLoadingLogKey = "LoadingLog";
    static constexpr const char* FPS30Key = "FPS30";

    // Reads the stored values (missing keys take the defaults below).
    CustomSetting();

    bool IsSmartJoystick = false;
    bool IsMarquee = true;
    bool IsShowFPS = false;
    bool IsShowLoadingLog = false;
    bool IsShowLL_GameObject = true;
    bool IsShowLL_AudioClip = true;
    bool IsShowLL_Texture2D = true;
    bool IsShowLL_Sprite = true;
    bool IsShowLL_AnimationEvent = true;
    bool FPS30 = false;

    // The engine's target frame rate: 1000 in the editor; 30 with FPS30 or outside a battle; 60 in a battle.
    void ChangeFPS(bool inBattle = false) const;
};

} // namespace Game
