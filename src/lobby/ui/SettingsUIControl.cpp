/*
 * Draws the settings panel from CustomSetting and the account, and turns changes of its controls
 * into writes to CustomSetting, followed by whatever has to be re-applied. ShowSettingPanel opens
 * the panel asynchronously, then Reset picks the lobby or battle form and RefreshInfo fills the
 * controls. OnAwake connects controls to handlers; the on/off settings share one table that serves
 * both the listeners and RefreshToggles, so reading and writing a setting follow the same rule.
 * Controls are drawn without notifying, so a redraw does not come back as a player's change. In
 * battle form Reset pauses game time, and OnContinue or OnReStart resumes it.
 */
#include "lobby/ui/SettingsUIControl.h"

#include <array>

#include "account/OvikLocalNotification.h"
#include "account/data/AccountData.h"
#include "account/data/ContractDate.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/LocalSettingTargets.h"
#include "core/MiscSetting.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "devtools/data/Screens.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "presentation/SoundControl.h"
#include "progression/data/SceneStaticData.h"
#include "quests/data/TeachingOverlay.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageMissionControl.h"
#include "stage/data/StarConditionStaticData.h"

namespace Game {

namespace {

using ToggleField = eng::Ref<eng::ui::Toggle> SettingsUIControl::*;

// One on/off control of the game settings tab: its toggle, the setting it shows (the toggle shows the opposite
// when inverted) and the handler's extra steps after the write.
struct SwitchControl {
    // A pointer to member rather than a toggle, so one table serves whichever panel instance it is
    // applied to.
    ToggleField toggle;
    // Plain function pointers suffice because the macro's lambdas capture nothing; the settings
    // object is passed in on each call.
    bool (*get)(CustomSetting&);
    void (*set)(CustomSetting&, bool);
    // Runs after set, so it may read the new value from the setting as well as from the toggle.
    void (SettingsUIControl::*extra)();
    bool inverted = false;
};

// The trailing argument is the inverted flag. When it is left out, the initializer ends in a
// comma, which is legal, and inverted keeps its default of false.
#define GC_SETTING_SWITCH(field, getter, setter, handler, ...)                                                         \
    SwitchControl {                                                                                                    \
        &SettingsUIControl::field, [](CustomSetting& s) -> bool { return s.getter(); },                                \
            [](CustomSetting& s, bool on) { s.setter(on); }, &SettingsUIControl::handler, __VA_ARGS__                  \
    }

// The control table of the on/off settings.
const std::array<SwitchControl, 19>& Switches() {
    // The array size must match the number of entries: one too many does not compile, while one
    // too few leaves a last element with null member pointers that the loops over the table would
    // still use. Entries with OnCampEffect need no step after the write, since that handler is
    // empty. The table is static because the listeners made in OnAwake keep pointers to its
    // entries.
    static const std::array<SwitchControl, 19> table = {
        GC_SETTING_SWITCH(ShadowsToggle, IsRealShadow, SetIsRealShadow, OnRealShadows),
        GC_SETTING_SWITCH(EffectToggle, IsShowEffect, SetIsShowEffect, OnEffect),
        GC_SETTING_SWITCH(CampEffectToggle, IsShowCampEffect, SetIsShowCampEffect, OnCampEffect),
        GC_SETTING_SWITCH(SceneEffectToggle, IsShowSceneEffect, SetIsShowSceneEffect, OnSceneEffect),
        GC_SETTING_SWITCH(NoLockFPS30Toggle, FPS30, SetFPS30, OnFPS30, true),
        GC_SETTING_SWITCH(SmartJoystickToggle, IsSmartJoystick, SetIsSmartJoystick, OnSmartJoystick),
        GC_SETTING_SWITCH(AutoTargetToggle, IsAutoTarget, SetIsAutoTarget, OnAutoTarget),
        GC_SETTING_SWITCH(AnimationZoomToggle, AnimationZoom, SetAnimationZoom, OnAnimationZoom),
        GC_SETTING_SWITCH(ToonLineToggle, ToonLine, SetToonLine, OnToonLine),
        GC_SETTING_SWITCH(LocalNotificationToggle, IsLocalNotification, SetIsLocalNotification, OnLocalNotification),
        GC_SETTING_SWITCH(MarqueeToggle, IsMarquee, SetIsMarquee, OnMarquee),
        GC_SETTING_SWITCH(FPSToggle, IsShowFPS, SetIsShowFPS, OnFPS),
        GC_SETTING_SWITCH(MemoryToggle, IsShowMemInfo, SetIsShowMemInfo, OnMemory),
        GC_SETTING_SWITCH(LoadingLogToggle, IsShowLoadingLog, SetIsShowLoadingLog, OnLoadingLog),
        GC_SETTING_SWITCH(LoadingLogGameObjectToggle, IsShowLL_GameObject, SetIsShowLL_GameObject, OnCampEffect),
        GC_SETTING_SWITCH(LoadingLogAudioClipToggle, IsShowLL_AudioClip, SetIsShowLL_AudioClip, OnCampEffect),
        GC_SETTING_SWITCH(LoadingLogTexture2DToggle, IsShowLL_Texture2D, SetIsShowLL_Texture2D, OnCampEffect),
        GC_SETTING_SWITCH(LoadingLogSpriteToggle, IsShowLL_Sprite, SetIsShowLL_Sprite, OnCampEffect),
        GC_SETTING_SWITCH(LoadingLogAnimationEventToggle, IsShowLL_AnimationEvent, SetIsShowLL_AnimationEvent,
                          OnCampEffect),
    };
    return table;
}
#undef GC_SETTING_SWITCH

// Null while there is no GameControl or it holds no settings, so callers check the result. It is a
// borrowed pointer, fetched anew for each use instead of being stored in the panel.
CustomSetting* Settings() {
    GameControl* control = GameControl::Existing();
    return control ? control->CustomSetting.get() : nullptr;
}

void ApplySettings() {
    if (CustomSetting* settings = Settings()) settings->SetRenderSetting();
}

// Sets the state without firing the toggle's listeners. RefreshInfo depends on this: it is called
// from OnRenderSettingLevel, and notifying writes would run the handlers again in the middle of a
// redraw. A toggle that is not assigned is skipped.
void SetOn(const eng::Ref<eng::ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

bool IsOn(const eng::Ref<eng::ui::Toggle>& toggle) {
    return toggle && toggle->isOn();
}

// A slider that is not assigned reads as 0.
float ValueOf(const eng::Ref<eng::ui::Slider>& slider) {
    return slider ? slider->value() : 0.0f;
}

bool InBattle() {
    GameControl* control = GameControl::Existing();
    return control && control->CurrentGameState() == GameControl::GameState::BattleState;
}

void UpdateMusicVolume() {
    if (SoundControl::Existing()) SoundControl::UpdateBGMVolumn();
}

// A missing GameControl or version manager counts as switched off.
bool SettingsSwitchOn(std::string_view id) {
    GameControl* control = GameControl::Existing();
    VersionControlManager* switches = control ? control->VersionControlManager() : nullptr;
    return switches && switches->IsVersionActive(id);
}

// May be null. Callers hold the shared pointer in a local while they use the level's static data.
std::shared_ptr<LoadLevelInfo> CurrentLevel() {
    return ClientServices::Current().Get<StageEntry>().CurrentLevel();
}

} // namespace

// ---- opening and closing ----

bool SettingsUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void SettingsUIControl::ShowSettingPanel(bool inIsLobby, std::function<void()> inCallBack,
                                         std::function<void(SettingsUIControl*)> inShown) {
    // Without a canvas neither callback is ever run; the same holds below when the panel cannot be
    // opened.
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Warning("settings panel: no main canvas to open it on");
        return;
    }
    // The lambda is mutable because it moves the stored close callback out of its own capture into
    // the panel.
    canvas->ShowPanelAsync<SettingsUIControl>(Name, [inIsLobby, callback = std::move(inCallBack),
                                                     shown = std::move(inShown)](SettingsUIControl* panel) mutable {
        if (!panel) {
            eng::log::Warning("settings panel \"{}\" could not be opened", Name);
            return;
        }
        // Replaces a callback still stored on the panel, such as one left there by OnContinue,
        // which does not run it. It is set before inShown is called, so inShown already sees a
        // fully prepared panel.
        panel->CallBack = std::move(callback);
        panel->Reset(inIsLobby);
        ApplySettings();
        if (shown) shown(panel);
    });
}

void SettingsUIControl::HidePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas || !canvas->ContainPanel(Name)) return;
    // Goes through OnContinue and not OnClose, so game time resumes and the settings are
    // re-applied, but CallBack is not run.
    if (auto* panel = dynamic_cast<SettingsUIControl*>(canvas->FindPanel(Name))) panel->OnContinue();
}

void SettingsUIControl::OnClose() {
    gameObject().SetActive(false);
    // The callback is taken out of the member before it is called, so it can run only once, and a
    // callback that opens the panel again can store a new CallBack without it being wiped
    // afterwards. The explicit null is needed because a moved-from std::function is left in an
    // unspecified state.
    auto callback = std::move(CallBack);
    CallBack = nullptr;
    if (callback) callback();
}

void SettingsUIControl::OnContinue() {
    // Called in both forms, although Reset pauses only in battle form. CallBack stays untouched
    // here.
    GameControl::ResumeGame();
    gameObject().SetActive(false);
    ApplySettings();
}

void SettingsUIControl::OnReStart() {
    ClientServices::Current().Get<StageEntry>().Restart("", nullptr);
    // Ends the pause that Reset started, which would otherwise carry over into the restarted
    // stage.
    GameControl::ResumeGame();
}

std::string SettingsUIControl::BackLobbyText() {
    auto level = CurrentLevel();
    auto scene = level ? level->StaticData() : nullptr;
    // The condition covers both a missing scene and a scene of another kind. A normal battle with
    // scene ID "101" gives "NextStage-101"; without a level, or in another kind of battle, the
    // text is empty.
    return scene && scene->IsNormalBattle() ? "NextStage-" + scene->ID : std::string();
}

void SettingsUIControl::OnBackToMain() {
    ClientServices::Current().Get<StageEntry>().AskBackToLobby(BackLobbyText());
}

void SettingsUIControl::Update() {
    // A tutorial step is never held behind the pause menu.
    if (!Need<LocalSettingTargets>().InBattle()) return;
    // The overlay object may exist while hidden, so its visibility in the hierarchy decides, not
    // its mere presence. OnContinue then resumes the game and hides the panel.
    const eng::GameObject* tutorial = Need<TeachingOverlayView>().Live();
    if (tutorial && tutorial->activeInHierarchy()) OnContinue();
}

// ---- modes ----

void SettingsUIControl::Reset(bool isLobby) {
    IsLobby = isLobby;
    // Paired with the ResumeGame calls in OnContinue and OnReStart.
    if (!isLobby) GameControl::PauseGame();
    // The tab toggle is set silently, so its listener does not open the page; OnSettingsPanel has
    // to be called directly.
    SetOn(SettingTabButton, true);
    OnSettingsPanel();
    Show(LobbyButtons, isLobby);
    Show(LabbyBg, isLobby);
    Show(TabFunction, isLobby);
    Show(BattleButtons, !isLobby);
    Show(StarCondition, !isLobby);
    if (!isLobby) FillStars();
    RefreshInfo();
}

void SettingsUIControl::FillStars() {
    auto level = CurrentLevel();
    auto scene = level ? level->StaticData() : nullptr;
    // Without scene data the restart button, stage name and star rows keep what they showed
    // before.
    if (!scene) return;
    Show(ReStartButton, scene->CanReStart);
    if (StageName) StageName->text = scene->SceneName();
    LocalSettingTargets& battle = Need<LocalSettingTargets>();
    const std::string stars = battle.BattleStars(scene->ID);
    for (std::size_t i = 0; i < StarList.size(); ++i) {
        StarConditionControl* row = StarList[i].Get();
        if (!row) continue;
        // Rows count from 0 and stars from 1: row 0 shows the condition of star 1.
        const int star = static_cast<int>(i) + 1;
        // The star string holds one character per star, '1' for an earned one. With "101" the
        // first and third rows are marked as earned and the second is not. The size check makes
        // rows beyond the end of the string, or all rows for an empty one, count as not earned.
        row->SetCondition(StarConditionStaticData::GetConditionString(scene->ID, star),
                          battle.BattleStarProgress(scene->ID, star), i < stars.size() && stars[i] == '1', true, {}, 0);
    }
}

void SettingsUIControl::OnSettingsPanel() {
    Show(MemberPanel, false);
    Show(GameSettingsPanel, true);
}

// ---- drawing the controls ----

void SettingsUIControl::ShowVolume(eng::ui::Slider* slider, eng::GameObject* mute, float value) {
    // The mark is decided by the value the slider holds after the write, and by the passed value
    // only when there is no slider. It shows at exactly 0, so 0.01 already hides it.
    if (slider) slider->SetValueWithoutNotify(value);
    if (mute) mute->SetActive((slider ? slider->value() : value) == 0.0f);
}

void SettingsUIControl::RefreshInfo() {
    const bool gm = SettingsSwitchOn(VersionControlManager::GMVerID);
    const bool editor = eng::device::Services::Get().device().IsEditor();
    // The editor alone is enough for the two buttons, while the objects in the loop below need the
    // version switch even in the editor.
    Show(GmButton, editor || gm);
    Show(Gm2Button, editor || gm);
    // The toggles are tested before their object is taken, and the resulting null entries are
    // skipped in the loop. Here whole objects are shown or hidden; the on/off state of the toggles
    // is written later by RefreshToggles.
    for (const auto& object : {GmFunction.Get(), FPSToggle ? &FPSToggle->gameObject() : nullptr,
                               LoadingLogToggle ? &LoadingLogToggle->gameObject() : nullptr,
                               MemoryToggle ? &MemoryToggle->gameObject() : nullptr})
        if (object) object->SetActive(gm);

    if (CustomSetting* settings = Settings()) {
        ShowVolume(AudioSlider.Get(), AudioMute1.Get(), settings->AudioVolume());
        ShowVolume(MusicSlider.Get(), AudioMute2.Get(), settings->BGMVolume());
        if (HDRSlider) {
            // The stored value is shown even while the feature is off; the slider then just cannot
            // be moved.
            HDRSlider->SetValueWithoutNotify(settings->HDRValue());
            HDRSlider->interactable = settings->HDREnable();
        }
        Show(HDRMute1, !settings->HDREnable());
        Show(HDRMute2, !settings->HDREnable());
        if (CameraValueSlider) CameraValueSlider->SetValueWithoutNotify(settings->CameraValue());

        // The fourth toggle takes every level from 4 up, so a stored 6 lights it just as 4 does.
        // GetUIRenderSettingLevel is the reverse mapping and must be changed together with these
        // lines.
        const int level = settings->RenderSettingLevel();
        SetOn(RenderLevel1Toggle, level == 1);
        SetOn(RenderLevel2Toggle, level == 2);
        SetOn(RenderLevel3Toggle, level == 3);
        SetOn(RenderLevel4Toggle, level >= 4);
        SetOn(RenderLevel5Toggle, level == CustomSetting::CustomRenderSettingLevel);
        Show(RenderSettingLevelMask, level != CustomSetting::CustomRenderSettingLevel);

        // The last option of each group takes every value the others do not name, so exactly one
        // toggle is lit whatever is stored. For anti-aliasing a stored 2 lights the 4X toggle,
        // matching what OnAntialiasing writes.
        const int resolution = settings->Resolution();
        SetOn(HiResolutionToggle, resolution == 1);
        SetOn(MiddleResolutionToggle, resolution == 0);
        SetOn(LowResolutionToggle, resolution != 1 && resolution != 0);
        const int antiAliasing = settings->AntiAliasingLevel();
        SetOn(AntiAliasingNoToggle, antiAliasing == 0);
        SetOn(AntiAliasing2XToggle, antiAliasing == 1);
        SetOn(AntiAliasing4XToggle, antiAliasing != 0 && antiAliasing != 1);
        RefreshToggles(*settings);
    }
    // Outside the settings check, so the account tab is filled even when there is no
    // CustomSetting.
    RefreshAccount();
}

void SettingsUIControl::RefreshToggles(CustomSetting& settings) {
    // Comparing with inverted flips the value only for inverted entries. For NoLockFPS30Toggle,
    // FPS30 being true gives true != true, so the toggle is off; for a normal entry true != false
    // leaves it on.
    for (const SwitchControl& entry : Switches())
        SetOn(this->*entry.toggle, entry.get(settings) != entry.inverted);
}

// Reads the toggles, not the stored setting. The custom toggle is tested first and so wins if more
// than one is on; 4 is the answer for the fourth toggle and also when none is on.
int SettingsUIControl::GetUIRenderSettingLevel() const {
    if (IsOn(RenderLevel5Toggle)) return CustomSetting::CustomRenderSettingLevel;
    if (IsOn(RenderLevel1Toggle)) return 1;
    if (IsOn(RenderLevel2Toggle)) return 2;
    if (IsOn(RenderLevel3Toggle)) return 3;
    return 4;
}

// ---- handlers ----

void SettingsUIControl::OnAwake() {
    const auto& switches = Switches();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        // Captures the address of the table entry, which stays valid because the table is static.
        // The panel comes in as an argument, so nothing here captures this.
        Listen(this->*switches[i].toggle, [entry = &switches[i]](SettingsUIControl* panel, bool on) {
            CustomSetting* settings = Settings();
            if (!settings) return;
            // The same comparison as in RefreshToggles undoes the inversion: switching
            // NoLockFPS30Toggle on stores true != true, that is FPS30 off. The write must come
            // before the extra step, because handlers such as OnEffect apply what is stored.
            entry->set(*settings, on != entry->inverted);
            (panel->*entry->extra)();
        });
    }
    Listen(AudioSlider, &SettingsUIControl::OnAudioSlider);
    Listen(MusicSlider, &SettingsUIControl::OnMusicSlider);
    Listen(HDRSlider, &SettingsUIControl::OnHDRSlider);
    Listen(CameraValueSlider, &SettingsUIControl::OnCameraValueSlider);
    Listen(AudioButton, &SettingsUIControl::OnAudio);
    Listen(MusicButton, &SettingsUIControl::OnMusicMute);
    Listen(HDRButton, &SettingsUIControl::OnHDR);
    const std::array<ToggleField, 5> levels = {
        &SettingsUIControl::RenderLevel1Toggle, &SettingsUIControl::RenderLevel2Toggle,
        &SettingsUIControl::RenderLevel3Toggle, &SettingsUIControl::RenderLevel4Toggle,
        &SettingsUIControl::RenderLevel5Toggle};
    // Passes 1 to 5, but the handler ignores the number and reads the toggles instead.
    for (std::size_t i = 0; i < levels.size(); ++i)
        Listen(this->*levels[i], &SettingsUIControl::OnRenderSettingLevel, static_cast<int>(i) + 1);
    // Each listener passes its own toggle, which OnResolution compares by address to tell which
    // option was picked; the anti-aliasing group works the same way.
    for (ToggleField field : {&SettingsUIControl::HiResolutionToggle, &SettingsUIControl::MiddleResolutionToggle,
                              &SettingsUIControl::LowResolutionToggle})
        Listen(this->*field, &SettingsUIControl::OnResolution, (this->*field).Get());
    for (ToggleField field : {&SettingsUIControl::AntiAliasingNoToggle, &SettingsUIControl::AntiAliasing2XToggle,
                              &SettingsUIControl::AntiAliasing4XToggle})
        Listen(this->*field, &SettingsUIControl::OnAntialiasing, (this->*field).Get());
    // A change to off is ignored; otherwise leaving the tab would bring its page back.
    Listen(SettingTabButton, [](SettingsUIControl* panel, bool on) {
        if (on) panel->OnSettingsPanel();
    });
    Listen(ContinueButton, &SettingsUIControl::OnContinue);
    Listen(ReStartButton, &SettingsUIControl::OnReStart);
    Listen(BackToMainButton, &SettingsUIControl::OnBackToMain);
    Listen(CloseButton, &SettingsUIControl::OnClose);
    // The bound true makes every press pass the isOn test in OnGmCmdUI.
    Listen(GmButton, &SettingsUIControl::OnGmCmdUI, true);
    ListenAccountTab();
}

void SettingsUIControl::OnAudioSlider() {
    CustomSetting* settings = Settings();
    if (!settings) return;
    settings->SetAudioVolume(ValueOf(AudioSlider));
    // The listener gets the value read back from the settings, so what is heard is what is stored.
    eng::AudioListener::SetVolume(settings->AudioVolume());
    Show(AudioMute1, ValueOf(AudioSlider) == 0.0f);
    UpdateMusicVolume();
}

void SettingsUIControl::OnMusicSlider() {
    CustomSetting* settings = Settings();
    if (!settings) return;
    settings->SetBGMVolume(ValueOf(MusicSlider));
    Show(AudioMute2, ValueOf(MusicSlider) == 0.0f);
    UpdateMusicVolume();
}

void SettingsUIControl::OnAudio() {
    CustomSetting* settings = Settings();
    if (!settings) return;
    // Works as a mute switch between 0 and full volume and does not remember the earlier level:
    // from 0.4 the first press gives 0 and the next gives 1.
    settings->SetAudioVolume(ValueOf(AudioSlider) > 0.0f ? 0.0f : 1.0f);
    eng::AudioListener::SetVolume(settings->AudioVolume());
    ShowVolume(AudioSlider.Get(), AudioMute1.Get(), eng::AudioListener::volume());
}

void SettingsUIControl::OnMusicMute() {
    CustomSetting* settings = Settings();
    if (!settings) return;
    // The same switch as in OnAudio: any level above 0 becomes 0, and 0 becomes 1. The mark is
    // then drawn from the stored music volume.
    settings->SetBGMVolume(ValueOf(MusicSlider) > 0.0f ? 0.0f : 1.0f);
    UpdateMusicVolume();
    ShowVolume(MusicSlider.Get(), AudioMute2.Get(), settings->BGMVolume());
}

void SettingsUIControl::OnHDR() {
    CustomSetting* settings = Settings();
    if (!settings) return;
    settings->SetHDREnable(!settings->HDREnable());
    // Read back after the write, so the marks and the slider follow the state the settings really
    // hold.
    const bool on = settings->HDREnable();
    Show(HDRMute1, !on);
    Show(HDRMute2, !on);
    if (HDRSlider) HDRSlider->interactable = on;
    settings->SetRenderSetting();
}

void SettingsUIControl::OnHDRSlider() {
    CustomSetting* settings = Settings();
    if (!settings) return;
    settings->SetHDRValue(ValueOf(HDRSlider));
    settings->SetRenderSetting();
}

void SettingsUIControl::OnCameraValueSlider() {
    // Stored without SetRenderSetting, unlike the HDR value.
    if (CustomSetting* settings = Settings()) settings->SetCameraValue(ValueOf(CameraValueSlider));
}

void SettingsUIControl::OnRenderSettingLevel(int /*inLevel*/) {
    CustomSetting* settings = Settings();
    if (!settings) return;
    const int level = GetUIRenderSettingLevel();
    // When the toggles already agree with the stored level there is nothing to do, so a repeated
    // notification for the same choice causes no second write or redraw.
    if (level == settings->RenderSettingLevel()) return;
    settings->SetRenderSettingLevel(level);
    // Redraws the whole panel so that the mask, and any control whose setting follows the level,
    // shows the new state. It cannot loop back here, because the toggles are written silently.
    RefreshInfo();
}

void SettingsUIControl::OnResolution(eng::ui::Toggle* inToggle) {
    CustomSetting* settings = Settings();
    // The option being switched off is ignored; the one that is on does the write. Without the
    // isOn test, the old option could overwrite the new choice.
    if (!settings || !inToggle || !inToggle->isOn()) return;
    if (inToggle == HiResolutionToggle.Get())
        settings->SetResolution(1);
    else if (inToggle == MiddleResolutionToggle.Get())
        settings->SetResolution(CustomSetting::DefaultResolutionValue);
    else
        settings->SetResolution(CustomSetting::LowResolutionValue);
    settings->SetRenderSetting();
}

void SettingsUIControl::OnAntialiasing(eng::ui::Toggle* inToggle) {
    CustomSetting* settings = Settings();
    if (!settings || !inToggle || !inToggle->isOn()) return;
    // Values are positions, not sample counts: 1 for 2X, 2 for 4X, and 0 for the remaining toggle.
    // RefreshInfo reads them back the same way.
    if (inToggle == AntiAliasing2XToggle.Get())
        settings->SetAntiAliasingLevel(1);
    else if (inToggle == AntiAliasing4XToggle.Get())
        settings->SetAntiAliasingLevel(2);
    else
        settings->SetAntiAliasingLevel(0);
    settings->SetRenderSetting();
}

void SettingsUIControl::OnRealShadows() {
    // Outside battle the stored value is all that changes, since there are no battle shadows to
    // redo.
    if (!InBattle()) return;
    Need<LocalSettingTargets>().ReapplyBattleShadows();
}

void SettingsUIControl::OnEffect() {
    ApplySettings();
}

void SettingsUIControl::OnSceneEffect() {
    // The battle's own effects are redone only in battle, while the render settings are applied in
    // either case.
    if (InBattle()) Need<LocalSettingTargets>().ReapplyBattleSceneEffects();
    ApplySettings();
}

void SettingsUIControl::OnFPS30() {
    ApplySettings();
}

void SettingsUIControl::OnToonLine() {
    // The option is dormant: it always reads off, so turning it on only tells that it applies next time.
    CustomSetting* settings = Settings();
    // Runs after the table has written the setting, so a difference means the write had no visible
    // effect. With the getter reading false, switching on compares true with false and shows the
    // message; switching off compares false with false and stays silent.
    if (settings && IsOn(ToonLineToggle) != settings->ToonLine())
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Setting_NextTime"));
}

void SettingsUIControl::OnLocalNotification() {
    const bool on = IsOn(LocalNotificationToggle);
    // Pending notifications are cancelled in every area, before the area test; only the message
    // that follows is limited to Korea.
    if (!on) OvikLocalNotification::cancelAllNotifications();
    if (MiscSetting::Instance().GameArea != GameArea::Korea) return;
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   on ? LocalizationText::GetFormat("UI_Setting_PushOn", ContractSaveDateString())
                                      : LocalizationText::Get("UI_Setting_PushOff"));
}

void SettingsUIControl::OnMarquee() {
    // The setting itself tells the client object (the bottom chat line reads it there); the system marquee follows
    // the stored setting on the main screen.
    if (LobbyMainUIControl* home = LobbyMainUIControl::Live()) home->ReSetMarquee();
}

void SettingsUIControl::OnFPS() {
    OpenScreen(DebugInfoScreen, {.shown = IsOn(FPSToggle)});
}

void SettingsUIControl::OnMemory() {
    OpenScreen(DebugInfoScreen, {.shown = IsOn(MemoryToggle)});
}

void SettingsUIControl::OnLoadingLog() {
    OpenScreen(PrintLogScreen, {.shown = IsOn(LoadingLogToggle)});
}

void SettingsUIControl::OnGmCmdUI(bool isOn) {
    // Passing false does nothing; it does not close the command screen.
    if (isOn) OpenScreen(GmCmdScreen);
}

// Built from the field list in the header, so a control added to that list is covered here without
// another entry.
ENG_RECORD_DEFINE(SettingsUIControl, ENG_LISTED_FIELDS(GC_SETTINGS_UI_CONTROL_FIELDS))

} // namespace Game
