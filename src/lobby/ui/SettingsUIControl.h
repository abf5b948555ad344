#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/ui/Slider.h"
#include "progression/ui/widgets/StarConditionControl.h"

namespace Game {

class CustomSetting;

// The settings panel, which is also the battle pause menu. In the lobby it is a history panel with two tabs: the
// game settings (sound, picture quality, effects, controls, notifications, the marquee, the developer views) and
// the account (SettingsAccountTab.cpp: name, head picture, binds, logout, language, gift codes and the pages). In a
// battle it stops game time and shows the stage's name, its star conditions with their progress and the continue,
// restart and back-to-lobby buttons. Every value moves between a control and CustomSetting; the game settings
// controls are described once, in the panel's control table (SettingsUIControl.cpp).
class SettingsUIControl : public Panel<SettingsUIControl> {
public:
    static constexpr const char* Name = "UI/Settings/SettingsUIControl";

    // ---- tabs and mode groups ----
#define GC_SETTINGS_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, GameSettingsPanel, MemberPanel)                                                       \
    F(eng::Ref<eng::ui::Toggle>, SettingTabButton, MemberTabButton)                                                    \
    F(eng::Ref<eng::GameObject>, LobbyButtons, LabbyBg, TabFunction, BattleButtons, StarCondition)                     \
    F(std::vector<eng::Ref<StarConditionControl>>, StarList)                                                           \
    F(eng::Ref<eng::ui::Text>, StageName)                                                                              \
    F(eng::Ref<eng::GameObject>, ReStartButton, ContinueButton, BackToMainButton, CloseButton)                         \
    /* ---- sound, high dynamic range and camera ---- */                                                               \
    F(eng::Ref<eng::ui::Slider>, AudioSlider, MusicSlider, HDRSlider, CameraValueSlider)                               \
    F(eng::Ref<eng::GameObject>, AudioMute1, AudioMute2, HDRMute1, HDRMute2, AudioButton, MusicButton, HDRButton)      \
    /* ---- quality, resolution and anti-aliasing ---- */                                                              \
    F(eng::Ref<eng::ui::Toggle>, RenderLevel1Toggle, RenderLevel2Toggle, RenderLevel3Toggle, RenderLevel4Toggle,       \
      RenderLevel5Toggle)                                                                                              \
    F(eng::Ref<eng::GameObject>, RenderSettingLevelMask)                                                               \
    F(eng::Ref<eng::ui::Toggle>, HiResolutionToggle, MiddleResolutionToggle, LowResolutionToggle,                      \
      AntiAliasingNoToggle, AntiAliasing2XToggle, AntiAliasing4XToggle)                                                \
    /* ---- on/off settings (the control table) ---- */                                                                \
    F(eng::Ref<eng::ui::Toggle>, ShadowsToggle, EffectToggle, CampEffectToggle, SceneEffectToggle, NoLockFPS30Toggle,  \
      SmartJoystickToggle, AutoTargetToggle, AnimationZoomToggle, ToonLineToggle, LocalNotificationToggle,             \
      MarqueeToggle, FPSToggle, MemoryToggle, LoadingLogToggle, LoadingLogGameObjectToggle, LoadingLogAudioClipToggle, \
      LoadingLogTexture2DToggle, LoadingLogSpriteToggle, LoadingLogAnimationEventToggle)                               \
    /* ---- developer controls ---- */                                                                                 \
    F(eng::Ref<eng::GameObject>, GmButton, Gm2Button, GmFunction)                                                      \
    /* ---- account tab ---- */                                                                                        \
    F(eng::Ref<eng::ui::Text>, NameText, AIDText, LanguageText, VersionText)                                           \
    F(eng::Ref<eng::ui::Image>, HeadPicImage)                                                                          \
    F(eng::Ref<eng::GameObject>, FBConnected, SocialConnected, GooglePlayIcon, GameCenterIcon, LanguageSettings,       \
      SerialNumberButton, ChangeAccountButton, DeleteAccountButton, BindAccountButton, PendrixCustomServiceButton,     \
      GamerButton, AchievementButton, ContractButton, ComplaintsButton, FansClubButton, OldPlayerButton,               \
      HeadPicButton, ChangeNameButton, FBButton, SocialButton, LogoutButton, CustomerServiceButton)
    ENG_DECLARE_FIELDS(GC_SETTINGS_UI_CONTROL_FIELDS)

    // The form: the lobby's (true) or the battle's pause menu (false).
    bool IsLobby = true;
    // Runs once when the panel is closed with OnClose.
    std::function<void()> CallBack;
    // The fixed addresses of the build: the player forum and the returning-player event page.
    static inline std::string GamerWebViewURL = "https://forum.example.com/";
    static inline std::string OldPlayerURL = "https://event.example.com/return";

    // Registered on the main canvas and its object active.
    static bool IsShow();
    // Opens the panel on the main canvas; once it is up: Reset with inIsLobby, the local settings re-applied, then
    // inShown (when given) with the panel. inCallBack runs once when the panel is closed with OnClose.
    static void ShowSettingPanel(bool inIsLobby, std::function<void()> inCallBack,
                                 std::function<void(SettingsUIControl*)> inShown = nullptr);
    // Runs OnContinue on the registered panel; nothing without one.
    static void HidePanel();

    // Lobby or battle mode: battle mode pauses game time and fills the stage name, restart button and star rows.
    void Reset(bool isLobby);
    // Writes every control from the local settings and the account.
    void RefreshInfo();
    void OnSettingsPanel();
    // Resumes game time, closes the panel and re-applies the local settings.
    void OnContinue();
    void OnReStart();
    // Asks to leave for the lobby with BackLobbyText.
    void OnBackToMain();
    // The lobby panel to reopen after leaving: "NextStage-" and the scene id in a normal battle, else empty.
    static std::string BackLobbyText();
    // The close button: hides the panel and runs CallBack.
    void OnClose();
    // 0 for the custom toggle, 1 to 3 for the first three, else 4.
    int GetUIRenderSettingLevel() const;

    // ---- game settings handlers ----
    void OnAudioSlider();
    void OnMusicSlider();
    void OnAudio();
    void OnMusicMute();
    void OnHDR();
    void OnHDRSlider();
    void OnCameraValueSlider();
    void OnRenderSettingLevel(int inLevel);
    void OnResolution(eng::ui::Toggle* inToggle);
    void OnAntialiasing(eng::ui::Toggle* inToggle);
    void OnRealShadows();
    void OnEffect();
    void OnCampEffect() {}
    void OnSceneEffect();
    void OnFPS30();
    void OnSmartJoystick() {}
    void OnAutoTarget() {}
    void OnAnimationZoom() {}
    void OnToonLine();
    void OnLocalNotification();
    void OnMarquee();
    void OnFPS();
    void OnMemory();
    void OnLoadingLog();
    void OnGmCmdUI(bool isOn);

    // ---- account tab (SettingsAccountTab.cpp) ----
    void OnMemberPanel();
    void OnHeadPicChange();
    void OnHeadPicSetting();
    void OnChangeName();
    void OnFB();
    void OnSocial();
    void SocialButtonStatus();
    void OnAchievement();
    void OnBindAccount();
    void OnRemoveAccount();
    void OnLogout();
    void OnChangeLanguage();
    void OnSerialNumber();
    void OnContractUI();
    void OnJapLawPanel(int index);
    void OnCustomerService();
    void OnPendrixCustomService();
    void OnFBFanGroup();
    void OnGamerWebView();
    void OnOldPlayer();

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    // Writes each on/off control from its setting.
    void RefreshToggles(CustomSetting& settings);
    // The account tab's texts and the buttons that follow the feature switches and the edition.
    void RefreshAccount();
    // The buttons that OnMemberPanel sets when the tab opens.
    void RefreshOpenButtons();
    void FillStars();
    void ListenAccountTab();
    // Makes the slider follow the value and the mark show exactly at 0.
    static void ShowVolume(eng::ui::Slider* slider, eng::GameObject* mute, float value);
};
ENG_RECORD_DECLARE(SettingsUIControl)
ENG_REGISTER_COMPONENT(SettingsUIControl)

} // namespace Game
