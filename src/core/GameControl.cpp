/*
 * Creates the one persistent client object and drives start-up from opening the app to the end of
 * login. Instance makes the object and calls Init, which does the immediate set-up and then starts
 * CoInit. CoInit runs the waiting steps one after another, each relying on what earlier ones left
 * in the settings. Work belonging to other modules goes through StartupSteps, and progress is
 * published through SetInitLoadProgress.
 */
#include "core/GameControl.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/LoginBulletinData.h"
#include "core/CustomSetting.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/StartupSteps.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/WebRequest.h"
#include "net/http/NetworkSetting.h"
#include "net/http/ReadNetworkInfo.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {
// Instance writes this reference and Existing only reads it, so asking through Existing never
// creates the object.
eng::Ref<GameControl>& StoredInstance() {
    static eng::Ref<GameControl> instance;
    return instance;
}

StartupSteps& Steps() {
    return StartupSteps::Current();
}
} // namespace

GameControl::GameControl()
    : CustomSetting(std::make_unique<Game::CustomSetting>()),
      AccountManager(std::make_unique<Game::AccountManager>()) {}

GameControl::~GameControl() = default;

GameControl* GameControl::Existing() {
    return StoredInstance().Get();
}

GameControl* GameControl::Instance() {
    if (GameControl* existing = Existing()) return existing;
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    // Only the object made here is the client object: one placed in a scene is removed.
    if (auto* stray = engine->FindObjectOfType<GameControl>(true)) {
        eng::log::Warning("a GameControl found in the scene is destroyed; the client object is made anew");
        // Switched off right away, because Destroy removes an object only at the end of the frame.
        stray->gameObject().SetActive(false);
        engine->Destroy(&stray->gameObject());
    }
    GameControl* control = EngineHelper::CreateObject<GameControl>(true, "GameControl");
    // Stored before Init runs, so that a start-up step calling Instance gets this object instead
    // of making a second one.
    StoredInstance().Reset(control);
    Steps().CreatePermissionObject();
    control->Init();
    return control;
}

void GameControl::SetCurrentGameState(GameState state) {
    currentGameState_ = state;
    // The flag is only ever raised here; moving on to another state leaves it set.
    if (state == GameState::LoginState || state == GameState::LobbyState) IsLobbyEnter = true;
}

void GameControl::SetInitLoadProgress(float value) {
    // Stored before the listener is called, so a listener that reads InitLoadProgress sees the new
    // value.
    InitLoadProgress = value;
    if (OnInitLoadProgress) OnInitLoadProgress(value);
}

void GameControl::Init() {
    // A second call returns here, so the handlers, components and start-up routine are not set up
    // twice.
    if (IsInit) return;
    OnStartTime(StartInitTimer);
    // CoInit reads this language back later and passes it to ChangeLanguage, which loads its
    // texts.
    Steps().SetCurrentLanguage(GetNowLanguage());
    IsInit = true;
    GameReady = false;
    SetInitLoadProgress(0.01f);
    SetInitLoadProgress(0.05f);
    eng::device::Services::Get().screen().SetSleepTimeout(eng::device::SleepTimeout::Never);
    Steps().InstallNetworkHandlers();
    IsShowFPS = CustomSetting->IsShowFPS;
    IsShowLoadingLog = CustomSetting->IsShowLoadingLog;
    IsShowLL_GameObject = CustomSetting->IsShowLL_GameObject;
    IsShowLL_AudioClip = CustomSetting->IsShowLL_AudioClip;
    IsShowLL_Texture2D = CustomSetting->IsShowLL_Texture2D;
    IsShowLL_Sprite = CustomSetting->IsShowLL_Sprite;
    IsShowLL_AnimationEvent = CustomSetting->IsShowLL_AnimationEvent;
    IsShowMarquee = CustomSetting->IsMarquee;
    eng::Engine::Current().MakePersistent(&gameObject());
    CustomSetting->ChangeFPS();
    IsSmartJoystickControl = CustomSetting->IsSmartJoystick;
    Steps().InitJsonKey();
    Steps().AddClientComponents(gameObject());
    Steps().CreateGamePatchControl();
    if (!eng::device::Services::Get().device().IsEditor()) Steps().StartAnalytics();
    Steps().ReportLoginStep(*AccountManager, AccountManager::LoginStep::OpenApp);
    SetInitLoadProgress(0.1f);
    // Everything that has to wait for files, replies or the player runs in this routine; Init
    // itself returns without waiting for it to finish.
    StartCoroutine(CoInit());
}

// Outside the editor bundles are always used; in the editor the build setting decides.
bool GameControl::IsAssetBundleMode() const {
    if (!eng::device::Services::Get().device().IsEditor()) return true;
    return MiscSetting::Instance().EditorRunAssetBundle;
}

void GameControl::ResetVersion(bool DeleteOldFile) {
    Steps().ResetVersion(*this, DeleteOldFile);
}

int GameControl::GetNowLanguage() {
    auto& stored = eng::StoredSettings::Instance();
    // A stored choice wins over the default. Start-up runs ChangeLanguage with the current
    // language, which stores it, so from then on a changed default no longer has an effect on this
    // device.
    if (stored.HasKey(LanguageKey)) return stored.GetInt(LanguageKey, MiscSetting::ENG);
    return MiscSetting::Instance().GetDefaultLanguage();
}

eng::Routine GameControl::ChangeLanguage(int inLanguage) {
    eng::StoredSettings::Instance().SetInt(LanguageKey, inLanguage);
    Steps().SetCurrentLanguage(inLanguage);
    // Texts are loaded only for a language not yet held, and the routine waits for them, since the
    // images and components refreshed below should already find the new language.
    if (!Steps().IsContainLanguage(inLanguage)) co_yield Steps().InitLanguagesText(inLanguage, IsAssetBundleMode(), false);
    Steps().ChangeLocalizedImages(inLanguage);
    Steps().RefreshLocalizedComponents();
}

void GameControl::OnStartTime(const std::string& inKey) {
    // Starting a key that is already running restarts its timer.
    StartTimeMap[inKey] = eng::Time::realtimeSinceStartup();
}

// Seconds of real time since OnStartTime for the key: started at 2.0 and ended at 5.5 gives 3.5.
// The entry is removed, so a second call, like one for an unknown key, gives 0.
double GameControl::OnEndTime(const std::string& inKey) {
    auto it = StartTimeMap.find(inKey);
    if (it == StartTimeMap.end()) return 0;
    const double seconds = eng::Time::realtimeSinceStartup() - it->second;
    StartTimeMap.erase(it);
    eng::log::Warning("{} 花費時間 : {}", inKey, seconds);
    return seconds;
}

// Each co_yield waits for its step to end, so the order is binding: the address override precedes
// the requests that use the addresses, and the patch precedes the tables and login. With
// UsePreLoad on, both the override and the patch step are skipped.
eng::Routine GameControl::CoInit() {
    if (!MiscSetting::Instance().UsePreLoad) co_yield CoChangeIP();
    co_yield CoLoadBulletin();
    co_yield Steps().CoInitStreaming();
    co_yield ChangeLanguage(Steps().CurrentLanguage());
    co_yield CoInitPatch();
    co_yield CoInitStaticData();
    co_yield PreLoadAssetBundle();
    SetInitLoadProgress(0.95f);
    co_yield Steps().CoInitLogin(*this);
    SetInitLoadProgress(1.0f);
    OnEndTime(StartInitTimer);
}

std::string GameControl::AddressOverridePath() {
    return eng::Folders::Streaming() + "/assetbundle/ip.txt";
}

eng::Routine GameControl::CoChangeIP() {
    auto request = eng::WebRequest::ReadFile(AddressOverridePath());
    co_yield request->Send();
    // No file, an unreadable or empty one, or one that is not the record: the built-in addresses stay.
    if (request->Failed() || request->Text().empty()) co_return;
    auto info = JsonSerializer::DeserializeFromString<ReadNetworkInfo>(request->Text());
    if (!info) {
        eng::log::Warning("address override {} is not a valid address record; the built-in addresses stay",
                          AddressOverridePath());
        co_return;
    }
    // Every member replaces its setting, a missing one with empty text.
    NetworkSetting& setting = NetworkSetting::Instance();
    setting.IP = info->IP;
    setting.CallPath = info->CallPath;
    setting.PatchIP = info->PatchIP;
    setting.PatchAndroidPath = info->PatchAndroidPath;
    setting.PatchIOSPath = info->PatchIOSPath;
    eng::log::Info("address override: game server {} ({}), patch server {}", setting.IP, setting.CallPath,
                   setting.PatchIP);
    // The patch address and the request manager are refreshed only after all the settings are
    // written, so that they pick up the complete new set.
    Steps().SetGamePatchURL(setting.PatchURL());
    if (WWWManager* www = WWWManager::Instance()) www->ReloadSettings();
}

eng::Routine GameControl::CoLoadBulletin() {
    co_yield eng::WaitSeconds{0.5f};
    // Shared with the callbacks, which may run after this routine's own locals are gone.
    auto done = std::make_shared<bool>(false);
    Steps().LoginBulletin(*AccountManager, [done](std::shared_ptr<LoginBulletinData> data) {
        // A reply that comes after the step has ended is ignored, so it can neither change the
        // addresses nor open the bulletin again.
        if (*done) return;
        // An error reply opens no panel, so nothing would close it: the step ends here with the old addresses.
        if (!data) {
            eng::log::Warning("login bulletin unavailable: no bulletin shown, the addresses stay; start-up goes on");
            *done = true;
            return;
        }
        Steps().SetAdvertTestServer(data->IsTestServer);
        eng::log::Info("IsTestServer : {}", data->IsTestServer);
        AccountManager::CustomerServiceURL = data->CustomerServiceURL;
        AccountManager::FansClubURL = data->FansClubURL;
        AccountManager::WebBulletinURL = data->WebBulletinURL;
        AccountManager::WebGLDataPath = data->WebGLDataPath;
        // The flag is set by the close callback, not by the reply, so start-up stands still until
        // the bulletin is closed.
        Steps().ShowLoginBulletin(data->Title, data->Content, [done] { *done = true; });
    });
    while (!*done) co_yield nullptr;
}

bool GameControl::IsLoginBulletinShown() const {
    // The step is an optional function: when none is set, the bulletin counts as not shown.
    return Steps().IsLoginBulletinShown && Steps().IsLoginBulletinShown();
}

void GameControl::HideLoginBulletin() {
    if (Steps().HideLoginBulletin) Steps().HideLoginBulletin();
}

eng::Routine GameControl::CoInitPatch() {
    if (MiscSetting::Instance().UsePreLoad) co_return;
    SetInitLoadProgress(0.11f);
    // Set here as well because CoChangeIP sets it only when it has read a valid override.
    Steps().SetGamePatchURL(NetworkSetting::Instance().PatchURL());
    SetInitLoadProgress(0.12f);
    // The server settings are loaded before the download starts.
    co_yield LoadInitServerSetting();
    SetInitLoadProgress(0.13f);
    auto done = std::make_shared<bool>(false);
    // The download reports its end through the callback, and the loop below checks the flag once
    // per frame.
    Steps().DownloadPatch([done] { *done = true; });
    while (!*done) co_yield nullptr;
    Steps().ReportLoginStep(*AccountManager, AccountManager::LoginStep::HotPatch);
    SetInitLoadProgress(0.5f);
}

eng::Routine GameControl::LoadInitServerSetting() {
    co_yield Steps().LoadInitServerSetting(*this);
}

eng::Routine GameControl::CoInitStaticData() {
    Steps().SetTableGameArea(MiscSetting::Instance().GameArea);
    if (IsAssetBundleMode()) {
        // The report function may outlive the client object, so it goes through a reference that
        // is checked at each call.
        eng::Ref<GameControl> self(this);
        std::function<void(float)> report = [self](float p) {
            // Maps the table progress from 0..1 onto 0.5..0.95 of the whole bar: p = 0.5 gives
            // 0.725. It thus carries on from the 0.5 the patch step ends with and meets the 0.95
            // CoInit sets next.
            if (GameControl* control = self.Get()) control->SetInitLoadProgress(0.5f + 0.45f * p);
        };
        eng::Routine tables = Steps().LoadAssetBundleStaticDataByAll(report);
        co_yield tables;
        co_return;
    }
    // Without bundles the load is started here and polled every frame; the bar does not move
    // meanwhile.
    Steps().InitAllStaticData(false);
    while (!Steps().IsStaticDataFinish()) co_yield nullptr;
}

eng::Routine GameControl::PreLoadAssetBundle() {
    // Only reads the build settings; nothing is preloaded ahead of the tables.
    (void)MiscSetting::Instance().UsePreLoad;
    // Makes this function a routine that ends at once, so CoInit can wait on it like on the other
    // steps.
    co_return;
}

void GameControl::OnDisable() {
    // Patch work does not go on once the client object is disabled.
    Steps().StopPatchWork();
}

} // namespace Game
