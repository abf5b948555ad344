#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/map/StarConditionControl.h"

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
    eng::Ref<eng::GameObject> GameSettingsPanel;
    eng::Ref<eng::GameObject> MemberPanel;
    eng::Ref<eng::ui::Toggle> SettingTabButton;
    eng::Ref<eng::ui::Toggle> MemberTabButton;
    eng::Ref<eng::GameObject> LobbyButtons;
    eng::Ref<eng::GameObject> LabbyBg;
    eng::Ref<eng::GameObject> TabFunction;
    eng::Ref<eng::GameObject> BattleButtons;
    eng::Ref<eng::GameObject> StarCondition;
    std::vector<eng::Ref<StarConditionControl>> StarList;
    eng::Ref<eng::ui::Text> StageName;
    eng::Ref<eng::GameObject> ReStartButton;
    eng::Ref<eng::GameObject> ContinueButton;
    eng::Ref<eng::GameObject> BackToMainButton;
    eng::Ref<eng::GameObject> CloseButton;

    // ---- sound, high dynamic range and camera ----
    eng::Ref<eng::ui::Slider> AudioSlider;
    eng::Ref<eng::ui::Slider> MusicSlider;
    eng::Ref<eng::ui::Slider> HDRSlider;
    eng::Ref<eng::ui::Slider> CameraValueSlider;
    eng::Ref<eng::GameObject> AudioMute1;
    eng::Ref<eng::GameObject> AudioMute2;
    eng::Ref<eng::GameObject> HDRMute1;
    eng::Ref<eng::GameObject> HDRMute2;
    eng::Ref<eng::GameObject> AudioButton;
    eng::Ref<eng::GameObject> MusicButton;
    eng::Ref<eng::GameObject> HDRButton;

    // ---- quality, resolution and anti-aliasing ----
    eng::Ref<eng::ui::Toggle> RenderLevel1Toggle;
    eng::Ref<eng::ui::Toggle> RenderLevel2Toggle;
    eng::Ref<eng::ui::Toggle> RenderLevel3Toggle;
    eng::Ref<eng::ui::Toggle> RenderLevel4Toggle;
    eng::Ref<eng::ui::Toggle> RenderLevel5Toggle;
    eng::Ref<eng::GameObject> RenderSettingLevelMask;
    eng::Ref<eng::ui::Toggle> HiResolutionToggle;
    eng::Ref<eng::ui::Toggle> MiddleResolutionToggle;
    eng::Ref<eng::ui::Toggle> LowResolutionToggle;
    eng::Ref<eng::ui::Toggle> AntiAliasingNoToggle;
    eng::Ref<eng::ui::Toggle> AntiAliasing2XToggle;
    eng::Ref<eng::ui::Toggle> AntiAliasing4XToggle;

    // ---- on/off settings (the control table) ----
    eng::Ref<eng::ui::Toggle> ShadowsToggle;
    eng::Ref<eng::ui::Toggle> EffectToggle;
    eng::Ref<eng::ui::Toggle> CampEffectToggle;
    eng::Ref<eng::ui::Toggle> SceneEffectToggle;
    eng::Ref<eng::ui::Toggle> NoLockFPS30Toggle;
    eng::Ref<eng::ui::Toggle> SmartJoystickToggle;
    eng::Ref<eng::ui::Toggle> AutoTargetToggle;
    eng::Ref<eng::ui::Toggle> AnimationZoomToggle;
    eng::Ref<eng::ui::Toggle> ToonLineToggle;
    eng::Ref<eng::ui::Toggle> LocalNotificationToggle;
    eng::Ref<eng::ui::Toggle> MarqueeToggle;
    eng::Ref<eng::ui::Toggle> FPSToggle;
    eng::Ref<eng::ui::Toggle> MemoryToggle;
    eng::Ref<eng::ui::Toggle> LoadingLogToggle;
    eng::Ref<eng::ui::Toggle> LoadingLogGameObjectToggle;
    eng::Ref<eng::ui::Toggle> LoadingLogAudioClipToggle;
    eng::Ref<eng::ui::Toggle> LoadingLogTexture2DToggle;
    eng::Ref<eng::ui::Toggle> LoadingLogSpriteToggle;
    eng::Ref<eng::ui::Toggle> LoadingLogAnimationEventToggle;

    // ---- developer controls ----
    eng::Ref<eng::GameObject> GmButton;
    eng::Ref<eng::GameObject> Gm2Button;
    eng::Ref<eng::GameObject> GmFunction;

    // ---- account tab ----
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Text> AIDText;
    eng::Ref<eng::ui::Text> LanguageText;
    eng::Ref<eng::ui::Text> VersionText;
    eng::Ref<eng::ui::Image> HeadPicImage;
    eng::Ref<eng::GameObject> FBConnected;
    eng::Ref<eng::GameObject> SocialConnected;
    eng::Ref<eng::GameObject> GooglePlayIcon;
    eng::Ref<eng::GameObject> GameCenterIcon;
    eng::Ref<eng::GameObject> LanguageSettings;
    eng::Ref<eng::GameObject> SerialNumberButton;
    eng::Ref<eng::GameObject> ChangeAccountButton;
    eng::Ref<eng::GameObject> DeleteAccountButton;
    eng::Ref<eng::GameObject> BindAccountButton;
    eng::Ref<eng::GameObject> PendrixCustomServiceButton;
    eng::Ref<eng::GameObject> GamerButton;
    eng::Ref<eng::GameObject> AchievementButton;
    eng::Ref<eng::GameObject> ContractButton;
    eng::Ref<eng::GameObject> ComplaintsButton;
    eng::Ref<eng::GameObject> FansClubButton;
    eng::Ref<eng::GameObject> OldPlayerButton;
    eng::Ref<eng::GameObject> HeadPicButton;
    eng::Ref<eng::GameObject> ChangeNameButton;
    eng::Ref<eng::GameObject> FBButton;
    eng::Ref<eng::GameObject> SocialButton;
    eng::Ref<eng::GameObject> LogoutButton;
    eng::Ref<eng::GameObject> CustomerServiceButton;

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

    bool WantsUpdate() const override { return true; }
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
