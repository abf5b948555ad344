/*
 * Runs the client object from its creation to the quit question. Instance makes it on first demand
 * and calls Init, which sets up settings and components at once and then starts CoInit; that
 * coroutine yields its steps one by one, so addresses, bulletin, texts, patch, tables and login
 * follow in a fixed order. Afterwards Update drives the per-frame work, which waits for GameReady
 * apart from the back key. The back key, pause and team slot code choose their path by the game
 * state, the held battle stage and the engine's time scale, and read the account model anew
 * because it can be replaced.
 */
#include "core/model/GameControl.h"

#include <nlohmann/json.hpp>

#include "account/LocalNotificationNew.h"
#include "account/MobileAdsControl.h"
#include "account/NalvexControl.h"
#include "account/SocialControl.h"
#include "account/data/DBInfo.h"
#include "account/data/DataAnalysis.h"
#include "account/data/LoginBulletinData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleDataAndPetData.h"
#include "content/LanguageMap.h"
#include "content/LocalizationText.h"
#include "core/AccountProgress.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/EngineHelper.h"
#include "core/InitLoadListener.h"
#include "core/LoginBulletinView.h"
#include "core/LoginDriver.h"
#include "core/MiscSetting.h"
#include "core/PatchSteps.h"
#include "core/PlatformBridge.h"
#include "core/SaveFailureNotice.h"
#include "core/StartupLanguages.h"
#include "core/StartupRequests.h"
#include "core/StaticDataLoading.h"
#include "core/TeamFighters.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "devtools/ui/DebugInfoUI.h"
#include "devtools/ui/PrintLogUIControl.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/Analytics.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/WebRequest.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LevelUpCheckUIControl.h"
#include "lobby/ui/SettingsUIControl.h"
#include "net/http/NetworkSetting.h"
#include "net/http/ReadNetworkInfo.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "presentation/BattleHUDControl.h"
#include "progression/StageControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "quests/TeachingControl.h"
#include "shops/StoreControl.h"
#include "stage/BattleEvents.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

namespace {
// A function-local static is built at its first use, so callers do not depend on the order in
// which static objects are initialised.
eng::Ref<GameControl>& StoredInstance() {
    static eng::Ref<GameControl> instance;
    return instance;
}

// This helper and the ones below look their service up on every call instead of keeping a
// reference, so a service set later is the one used.
PlatformBridge& Platform() {
    return ClientServices::Current().Get<PlatformBridge>();
}

StartupRequests& Requests() {
    return ClientServices::Current().Get<StartupRequests>();
}

LoginDriver& Login() {
    return ClientServices::Current().Get<LoginDriver>();
}

AccountProgress& Progress() {
    return ClientServices::Current().Get<AccountProgress>();
}

TeamFighters& Fighters() {
    return ClientServices::Current().Get<TeamFighters>();
}

// The battle display's pause button shows: the battle may be paused by the back key or the system.
bool IsBattlePauseButtonShown(BattleStageControl* stage) {
    // A missing stage or battle display counts as no button. A true result therefore also tells
    // the caller that the stage exists, which ProcessBackspace relies on.
    Game::BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    return hud && hud->IsPauseButtonShown();
}

} // namespace

// Several members have the same name as their type, and inside the class the plain name finds the
// member; that is why the types are written with Game:: here and below. The detached NalvexControl
// serves until Init adds a component, if the settings allow one.
GameControl::GameControl()
    : CustomSetting(std::make_unique<Game::CustomSetting>(LocalSwitchListener())),
      SocialControl(std::make_unique<Game::SocialControl>()), AccountManager(std::make_unique<Game::AccountManager>()),
      detachedNalvex_(std::make_unique<Game::NalvexControl>()), battle_(BattleEvents::NewHold()) {}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
GameControl::~GameControl() = default;

// The callable keeps a plain this pointer, so it must not be called after the client object is
// gone. It goes to the CustomSetting that this object owns.
std::function<void(std::string_view key, bool value)> GameControl::LocalSwitchListener() {
    return [this](std::string_view key, bool value) { MirrorSwitch(key, value); };
}

// Copies a changed local setting into the plain member that per-frame code and the loading log
// read. Names are compared by content, and a key without a row is ignored. A new mirrored switch
// needs a row here and a first read in Init, because this function sees only changes.
void GameControl::MirrorSwitch(std::string_view key, bool value) {
    using Local = Game::CustomSetting;
    const std::pair<const char*, bool GameControl::*> copies[] = {
        {Local::IsSmartJoystickKey, &GameControl::IsSmartJoystickControl},
        {Local::IsMarqueeKey, &GameControl::IsShowMarquee},
        {Local::IsShowFPSKey, &GameControl::IsShowFPS},
        {Local::IsShowLoadingLogKey, &GameControl::IsShowLoadingLog},
        {Local::IsShowLL_GameObjectKey, &GameControl::IsShowLL_GameObject},
        {Local::IsShowLL_AudioClipKey, &GameControl::IsShowLL_AudioClip},
        {Local::IsShowLL_Texture2DKey, &GameControl::IsShowLL_Texture2D},
        {Local::IsShowLL_SpriteKey, &GameControl::IsShowLL_Sprite},
        {Local::IsShowLL_AnimationEventKey, &GameControl::IsShowLL_AnimationEvent},
    };
    for (const auto& [name, copy] : copies) {
        if (key == name) {
            this->*copy = value;
            return;
        }
    }
}

// Looks without creating, so it can give null: before the first Instance call, for example.
GameControl* GameControl::Existing() {
    return StoredInstance().Get();
}

Game::AccountManager* GameControl::HeldAccountManager() {
    GameControl* control = Existing();
    return control ? control->AccountManager.get() : nullptr;
}

// Creates the client object when there is none, so code that merely wants to look should use
// Existing. Without a running engine it gives null.
GameControl* GameControl::Instance() {
    if (GameControl* existing = Existing()) return existing;
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    // Only the object made here is the client object: one placed in a scene is removed.
    if (auto* stray = engine->FindObjectOfType<GameControl>(true)) {
        eng::log::Warning("a GameControl found in the scene is destroyed; the client object is made anew");
        stray->gameObject().SetActive(false);
        engine->Destroy(&stray->gameObject());
    }
    GameControl* control = EngineHelper::CreateObject<GameControl>(true, "GameControl");
    // Stored before Init runs: code reached from Init that asks for Existing or Instance then
    // finds this object instead of making a second one.
    StoredInstance().Reset(control);
    Platform().CreatePermissionObject();
    control->Init();
    return control;
}

// IsLobbyEnter is set on the first login or lobby state and not cleared by later states.
// GetCharacterDataBySelectIndex uses it to tell a normal start from a battle scene opened
// directly.
void GameControl::SetCurrentGameState(GameState state) {
    currentGameState_ = state;
    if (state == GameState::LoginState || state == GameState::LobbyState) IsLobbyEnter = true;
}

// The value is kept even when nobody listens; the listener is looked up with Find because it is
// optional.
void GameControl::SetInitLoadProgress(float value) {
    InitLoadProgress = value;
    if (InitLoadListener* listener = ClientServices::Current().Find<InitLoadListener>())
        listener->OnInitLoadProgress(value);
}

// The flag is raised before most of the work, so a second call, even one made from inside Init,
// returns at once. The timer started here is ended at the end of CoInit.
void GameControl::Init() {
    if (IsInit) return;
    OnStartTime(StartInitTimer);
    // Must come before CoInit, which loads the texts of whatever language is current.
    ClientServices::Current().Get<StartupLanguages>().SetCurrent(GetNowLanguage());
    IsInit = true;
    GameReady = false;
    if (!DataAnalysis) DataAnalysis = &Game::DataAnalysis::Instance();
    SetInitLoadProgress(0.01f);
    SetInitLoadProgress(0.05f);
    eng::device::Services::Get().screen().SetSleepTimeout(eng::device::SleepTimeout::Never);
    Login().InstallNetworkHandlers();
    // First reading of the switches; later changes arrive through MirrorSwitch.
    IsShowFPS = CustomSetting->IsShowFPS();
    IsShowLoadingLog = CustomSetting->IsShowLoadingLog();
    IsShowLL_GameObject = CustomSetting->IsShowLL_GameObject();
    IsShowLL_AudioClip = CustomSetting->IsShowLL_AudioClip();
    IsShowLL_Texture2D = CustomSetting->IsShowLL_Texture2D();
    IsShowLL_Sprite = CustomSetting->IsShowLL_Sprite();
    IsShowLL_AnimationEvent = CustomSetting->IsShowLL_AnimationEvent();
    IsShowMarquee = CustomSetting->IsMarquee();
    eng::Engine::Current().MakePersistent(&gameObject());
    CustomSetting->ChangeFPS();
    IsSmartJoystickControl = CustomSetting->IsSmartJoystick();
    ClientServices::Current().Get<StaticDataLoading>().InitJsonKey();
    AddOwnComponents();
    if (MiscSetting::Instance().CanNalvexLogin)
        nalvexComponent_.Reset(gameObject().AddComponent<Game::NalvexControl>());
    ClientServices::Current().Get<PatchSteps>().CreateControl();
    if (!eng::device::Services::Get().device().IsEditor()) Platform().StartAnalytics();
    Requests().ReportLoginStep(*AccountManager, AccountManager::LoginStep::OpenApp);
    SetInitLoadProgress(0.1f);
    // Comes last, so that any part of CoInit that runs straight away finds the settings,
    // components and patch control in place.
    StartCoroutine(CoInit());
}

void GameControl::AddOwnComponents() {
    // One of each: the scene-change driver may already be there when a hook added it before Init.
    eng::GameObject& self = gameObject();
    Game::StageControl* stage = self.GetComponent<Game::StageControl>();
    stageControl_.Reset(stage ? stage : self.AddComponent<Game::StageControl>());
    Game::StoreControl* store = self.GetComponent<Game::StoreControl>();
    storeControl_.Reset(store ? store : self.AddComponent<Game::StoreControl>());
    Game::TeachingControl* teaching = self.GetComponent<Game::TeachingControl>();
    teachingControl_.Reset(teaching ? teaching : self.AddComponent<Game::TeachingControl>());
}

// Outside the editor packages are always used; the EditorRunAssetBundle setting has a say in the
// editor alone.
bool GameControl::IsAssetBundleMode() const {
    if (!eng::device::Services::Get().device().IsEditor()) return true;
    return MiscSetting::Instance().EditorRunAssetBundle;
}

void GameControl::ResetVersion(bool DeleteOldFile) {
    ClientServices::Current().Get<PatchSteps>().ResetVersion(*this, DeleteOldFile);
}

// Kept in two places: the client object and the account model it holds now. A model put in its
// place later does not get the version from this call.
void GameControl::SetRunningVersion(const std::string& version) {
    Version = version;
    if (AccountManager) AccountManager->Version = version;
}

Game::HttpManager* GameControl::RequestLayer() {
    return AccountManager ? AccountManager->HttpManager.get() : nullptr;
}

// A stored choice wins over the default. Since start-up runs ChangeLanguage with this result, the
// default is itself stored on the first run and later starts read it back.
int GameControl::GetNowLanguage() {
    auto& stored = eng::StoredSettings::Instance();
    if (stored.HasKey(LanguageKey)) return stored.GetInt(LanguageKey, MiscSetting::ENG);
    return LanguageMap::DefaultLanguage(MiscSetting::Instance());
}

// The choice is stored before anything loads, so it holds even if loading is cut short. Texts and
// images change before RefreshComponents, because the components on screen would otherwise be
// refreshed with the old language. After the wait the service is looked up again rather than used
// through the earlier reference.
eng::Routine GameControl::ChangeLanguage(int inLanguage) {
    eng::StoredSettings::Instance().SetInt(LanguageKey, inLanguage);
    StartupLanguages& languages = ClientServices::Current().Get<StartupLanguages>();
    languages.SetCurrent(inLanguage);
    if (!languages.IsLoaded(inLanguage))
        co_yield ClientServices::Current().Get<StartupLanguages>().LoadTexts(inLanguage, IsAssetBundleMode(), false);
    ClientServices::Current().Get<StartupLanguages>().ChangeImages(inLanguage);
    ClientServices::Current().Get<StartupLanguages>().RefreshComponents();
}

void GameControl::OnStartTime(const std::string& inKey) {
    StartTimeMap[inKey] = eng::Time::realtimeSinceStartup();
}

// Ending a timer removes it: started at 10.0 and ended at 12.5 it gives 2.5, and a second end
// gives 0, as does a key never started. Starting a running key again moves its start time.
double GameControl::OnEndTime(const std::string& inKey) {
    auto it = StartTimeMap.find(inKey);
    if (it == StartTimeMap.end()) return 0;
    const double seconds = eng::Time::realtimeSinceStartup() - it->second;
    StartTimeMap.erase(it);
    eng::log::Warning("{} 花費時間 : {}", inKey, seconds);
    return seconds;
}

eng::Routine GameControl::CoInit() {
    // The addresses come first because the bulletin request and the patch steps that follow make
    // use of them. Preload builds skip both this step and the patch.
    if (!MiscSetting::Instance().UsePreLoad) co_yield CoChangeIP();
    co_yield CoLoadBulletin();
    co_yield ClientServices::Current().Get<StaticDataLoading>().CoInitStreaming();
    co_yield ChangeLanguage(ClientServices::Current().Get<StartupLanguages>().Current());
    // Told once the texts are there, before patching and login write into the data folder.
    SaveFailureNotice::Check();
    co_yield CoInitPatch();
    co_yield CoInitStaticData();
    co_yield PreLoadAssetBundle();
    SetInitLoadProgress(0.95f);
    co_yield Login().CoInitLogin(*this);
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
    // Setting the addresses is not enough: the patch URL is built from them and the web manager
    // has read its settings already, so both are renewed below, after the last assignment. With
    // PatchIPFixed the present patch address stays, while the paths are still replaced.
    setting.IP = info->IP;
    setting.CallPath = info->CallPath;
    if (!setting.PatchIPFixed) setting.PatchIP = info->PatchIP;
    setting.PatchAndroidPath = info->PatchAndroidPath;
    setting.PatchIOSPath = info->PatchIOSPath;
    eng::log::Info("address override: game server {} ({}), patch server {}", setting.IP, setting.CallPath,
                   setting.PatchIP);
    ClientServices::Current().Get<PatchSteps>().SetPatchURL(setting.PatchURL());
    if (WWWManager* www = WWWManager::Instance()) www->ReloadSettings();
}

eng::Routine GameControl::CoLoadBulletin() {
    co_yield eng::WaitSeconds{0.5f};
    // Shared between the coroutine and the callbacks, so a late reply still writes to a live flag
    // even if the coroutine has ended. Once it is true, a further reply is ignored.
    auto done = std::make_shared<bool>(false);
    Requests().LoginBulletin(*AccountManager, [done](std::shared_ptr<LoginBulletinData> data) {
        if (*done) return;
        // An error reply opens no panel, so nothing would close it: the step ends here with the old addresses.
        if (!data) {
            eng::log::Warning("login bulletin unavailable: no bulletin shown, the addresses stay; start-up goes on");
            *done = true;
            return;
        }
        // The values are taken over before the panel opens, not when it closes. WebGLDataPath has
        // to be in place before CoInit goes on to the streaming set-up, since the content loaders
        // read it as their web root.
        Platform().SetAdvertTestServer(data->IsTestServer);
        eng::log::Info("IsTestServer : {}", data->IsTestServer);
        AccountManager::CustomerServiceURL = data->CustomerServiceURL;
        AccountManager::FansClubURL = data->FansClubURL;
        AccountManager::WebBulletinURL = data->WebBulletinURL;
        AccountManager::WebGLDataPath = data->WebGLDataPath;
        ClientServices::Current().Get<LoginBulletinView>().Show(data->Title, data->Content, [done] { *done = true; });
    });
    // Looks once per frame. After a good reply the step lasts until the player closes the
    // bulletin; after a failed one it ends at the next look.
    while (!*done)
        co_yield nullptr;
}

bool GameControl::IsLoginBulletinShown() const {
    return ClientServices::Current().Get<LoginBulletinView>().IsShown();
}

void GameControl::HideLoginBulletin() {
    ClientServices::Current().Get<LoginBulletinView>().Hide();
}

eng::Routine GameControl::CoInitPatch() {
    // Preload builds leave before any progress value or the HotPatch login step is reported.
    if (MiscSetting::Instance().UsePreLoad) co_return;
    SetInitLoadProgress(0.11f);
    ClientServices::Current().Get<PatchSteps>().SetPatchURL(NetworkSetting::Instance().PatchURL());
    SetInitLoadProgress(0.12f);
    // The server settings are awaited before the download begins, so the patch steps have them
    // when DownloadPatch runs.
    co_yield LoadInitServerSetting();
    SetInitLoadProgress(0.13f);
    auto done = std::make_shared<bool>(false);
    ClientServices::Current().Get<PatchSteps>().DownloadPatch([done] { *done = true; });
    // Start-up stays here until DownloadPatch calls back.
    while (!*done)
        co_yield nullptr;
    Requests().ReportLoginStep(*AccountManager, AccountManager::LoginStep::HotPatch);
    SetInitLoadProgress(0.5f);
}

eng::Routine GameControl::LoadInitServerSetting() {
    co_yield ClientServices::Current().Get<PatchSteps>().LoadInitServerSetting(*this);
}

eng::Routine GameControl::CoInitStaticData() {
    // The area is set before either way of loading, so the tables are read with it in place.
    ClientServices::Current().Get<StaticDataLoading>().SetTableGameArea(MiscSetting::Instance().GameArea);
    if (IsAssetBundleMode()) {
        // The report may be called when the client object is already gone; the reference then
        // gives null and the progress is dropped.
        eng::Ref<GameControl> self(this);
        std::function<void(float)> report = [self](float p) {
            // Maps the tables' own 0 to 1 onto the stretch from 0.5, where the patch step ended,
            // to 0.95: p = 0.4 shows 0.68, and p = 1 meets the value CoInit sets next.
            if (GameControl* control = self.Get()) control->SetInitLoadProgress(0.5f + 0.45f * p);
        };
        eng::Routine tables = ClientServices::Current().Get<StaticDataLoading>().LoadAssetBundleStaticDataByAll(report);
        co_yield tables;
        co_return;
    }
    // Without packages the loading is started here and then polled once per frame; it reports no
    // progress in between.
    ClientServices::Current().Get<StaticDataLoading>().InitAllStaticData(false);
    while (!ClientServices::Current().Get<StaticDataLoading>().IsStaticDataFinish())
        co_yield nullptr;
}

eng::Routine GameControl::PreLoadAssetBundle() {
    // Only reads the build settings; nothing is preloaded ahead of the tables.
    (void)MiscSetting::Instance().UsePreLoad;
    co_return;
}

void GameControl::OnDisable() {
    // Patch work ends with the client object's activity, so it does not go on behind a disabled
    // client.
    ClientServices::Current().Get<PatchSteps>().StopPatchWork();
}

// ---- game state, back key, pause and quit ----

bool GameControl::IsNotInit_ForBot() {
    // Asks Existing and not Instance, so that the question itself does not create the client
    // object.
    return Existing() == nullptr;
}

// The held reference is the quick way; the component lookup covers calls made before
// AddOwnComponents has filled it. The two getters below work alike.
StageControl* GameControl::StageControl() const {
    if (Game::StageControl* held = stageControl_.Get()) return held;
    return gameObject().GetComponent<Game::StageControl>();
}

StoreControl* GameControl::StoreControl() const {
    if (Game::StoreControl* held = storeControl_.Get()) return held;
    return gameObject().GetComponent<Game::StoreControl>();
}

TeachingControl* GameControl::TeachingControl() const {
    if (Game::TeachingControl* held = teachingControl_.Get()) return held;
    return gameObject().GetComponent<Game::TeachingControl>();
}

NalvexControl* GameControl::NalvexControl() const {
    // Gives the component once Init has added one, else the detached object made in the
    // constructor, so a caller should not keep the pointer from before Init.
    if (Game::NalvexControl* component = nalvexComponent_.Get()) return component;
    return detachedNalvex_.get();
}

std::shared_ptr<AccountData> GameControl::AccountData() const {
    return AccountManager ? AccountManager->AccountData : nullptr;
}

// Each reads the account model held now: the login screen may have replaced it since the last call.
#define GC_GAME_CONTROL_GETTER_GETTER(member, type)                                                                    \
    Game::type* GameControl::member() const {                                                                          \
        return AccountManager ? AccountManager->member.get() : nullptr;                                                \
    }
// The entry's third argument is pasted onto the macro name: GETTER selects the macro above, which
// defines one accessor returning null when no account model is held.
#define GC_GAME_CONTROL_GETTER(member, type, getter) GC_GAME_CONTROL_GETTER_##getter(member, type)
GC_ACCOUNT_MANAGERS(GC_GAME_CONTROL_GETTER)
#undef GC_GAME_CONTROL_GETTER
#undef GC_GAME_CONTROL_GETTER_GETTER
#undef GC_GAME_CONTROL_GETTER_NOGETTER

void GameControl::Update() {
    auto& input = eng::Input::Get();
    // Tested before GameReady, so the back key also works during login and loading.
    if (input.GetKeyDown(eng::KeyCode::Escape)) ProcessBackspace();
    if (!GameReady) return;
    SaveFailureNotice::CheckSettings(); // a write that fails during play (a full disk)
    if (AccountManager) Progress().SetGameTime(*AccountManager, eng::Time::unscaledTime());
    CheckAccountLevel();
    SendDataAnalysis();
    // The toggle goes through CustomSetting and not straight to the member; MirrorSwitch keeps the
    // copy tested below in step.
    if (input.GetKeyDown(eng::KeyCode::F1) && CustomSetting)
        CustomSetting->SetIsShowLoadingLog(!CustomSetting->IsShowLoadingLog());
    if (IsShowLoadingLog) {
        if (PrintLogUIControl* log = PrintLogUIControl::LiveOrNew()) log->Show();
    } else if (PrintLogUIControl* log = PrintLogUIControl::Live()) {
        // Hiding never makes the overlay.
        log->Hide();
    }
    if (input.GetKeyDown(eng::KeyCode::F2)) {
        if (PrintLogUIControl* log = PrintLogUIControl::Live()) log->Clear();
    }
    if (IsShowFPS)
        DebugInfoUI::Show();
    else
        DebugInfoUI::Hide();
}

void GameControl::ProcessBackspace() {
    // The order of the tests is the order of the layers on screen: one press deals with the first
    // thing that matches and returns, so a message box goes before the bulletin and the bulletin
    // before the quit question.
    switch (CurrentGameState()) {
    case GameState::LoginState:
        if (MessageBoxControl::IsShow()) {
            MessageBoxControl::DestroyAllBox();
        } else if (IsLoginBulletinShown()) {
            HideLoginBulletin();
        } else {
            ProcessBackQuitGame();
        }
        return;
    case GameState::LobbyState:
        if (!ClientServices::Current().Get<LobbyLinks>().DeviceBack())
            ProcessBackQuitGame(); // the lobby state before its top bar exists
        return;
    case GameState::BattleState: {
        Game::TeachingControl* teaching = TeachingControl();
        // While a tutorial runs in battle the key does nothing, which keeps its steps from being
        // left halfway.
        if (teaching && teaching->IsInTeaching()) return;
        if (MessageBoxControl::IsShow()) {
            MessageBoxControl::DestroyAllBox();
            return;
        }
        if (ExtraRewardUIControl::IsShow()) {
            ExtraRewardUIControl::HidePanel();
            return;
        }
        CanvasControl* canvas = CanvasControl::Instance();
        // The star screen readies the reward screen hidden while the stars play: while the star screen shows, the
        // key continues it rather than leaving through the hidden reward screen before the result is sent.
        if (canvas && canvas->IsPanelShow(EndGameStarUIControl::Name)) {
            if (auto* star = dynamic_cast<EndGameStarUIControl*>(canvas->FindPanel(EndGameStarUIControl::Name)))
                star->OnContinue();
            return;
        }
        if (EndGameRewardUIControl::IsShow()) {
            if (auto* reward = dynamic_cast<EndGameRewardUIControl*>(canvas->FindPanel(EndGameRewardUIControl::Name)))
                reward->OnClickLobby();
            return;
        }
        if (EndGameStarUIControl::IsShow()) {
            if (auto* star = dynamic_cast<EndGameStarUIControl*>(canvas->FindPanel(EndGameStarUIControl::Name)))
                star->OnContinue();
            return;
        }
        if (StoryEndGameUIControl::IsShow()) {
            if (auto* story = dynamic_cast<StoryEndGameUIControl*>(canvas->FindPanel(StoryEndGameUIControl::Name)))
                story->OnLobby();
            return;
        }
        // Also guards the next line: the button counts as shown only if the stage exists, so
        // battle_->Get() can be dereferenced there.
        if (!IsBattlePauseButtonShown(battle_->Get())) return;
        Game::LevelDesignControl* design = battle_->Get()->LevelDesignControl.Get();
        // Such a level offers the way back to the lobby in place of the settings panel. Otherwise
        // the key opens the panel, or closes it when it is already open.
        if (design && design->BattlePauseToExit) {
            if (Game::StageControl* stage = StageControl())
                stage->ProcessAskBackLobby("");
            else
                eng::log::Warning("back key: the level asks to leave, but the client object has no StageControl");
            return;
        }
        if (SettingsUIControl::IsShow())
            SettingsUIControl::HidePanel();
        else
            SettingsUIControl::ShowSettingPanel(false, nullptr);
        return;
    }
    case GameState::NoneState:
        return;
    }
}

void GameControl::ProcessBackQuitGame() {
    // With the quit question open, this counts as the answer No instead of asking again.
    if (MessageBoxControl* box = QuitGameMsgBox.Get())
        box->OnNOButtonClick();
    else
        QuitGame();
}

void GameControl::QuitGame() {
    // True means the platform channel deals with quitting itself, so neither the pause nor our own
    // question follows.
    if (ClientServices::Current().Get<PlatformBridge>().ChannelQuitGame()) return;
    if (IsQuitGame) return;
    // Read before PauseGame, which would make it true every time. The answer needs it to decide
    // whether time may run again.
    pausedBeforeQuit_ = IsPauseGame();
    if (!pausedBeforeQuit_) PauseGame();
    IsQuitGame = true;
    // The answer comes frames later, when the client object may be gone. The callback captures
    // nothing else, and the calls it makes without the object are to static functions.
    eng::Ref<GameControl> self(this);
    MessageBoxControl* box = MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_MsgBox_ExitGame"),
        [self](MessageBoxControl::eMessageBoxResult answer) {
            if (answer == MessageBoxControl::eMessageBoxResult::Yes) {
                DirectQuitGame();
            } else if (GameControl* control = self.Get(); control && !control->pausedBeforeQuit_) {
                // Back to the pause state from before the question: a game paused behind it stays paused.
                ResumeGame();
            }
            if (GameControl* control = self.Get()) {
                control->IsQuitGame = false;
                control->QuitGameMsgBox.Reset();
            }
        },
        false);
    if (!box) {
        // Without a box nothing would ever answer: the question is dropped and the game left as it was.
        eng::log::Error("quit question: no message box could be shown; the game goes on");
        IsQuitGame = false;
        if (!pausedBeforeQuit_) ResumeGame();
        return;
    }
    QuitGameMsgBox.Reset(box);
}

void GameControl::DirectQuitGame() {
    eng::log::Info("quitting the application");
    eng::device::Services::Get().application().Quit(0);
}

// The time scale is the whole pause state. Pauses are not counted, so one ResumeGame ends any
// number of them, and it sets 1 whatever the scale was before. IsPauseGame can compare exactly
// because PauseGame sets exactly 0.
void GameControl::PauseGame() {
    eng::Time::SetTimeScale(0.0f);
}

void GameControl::ResumeGame() {
    eng::Time::SetTimeScale(1.0f);
}

bool GameControl::IsPauseGame() {
    return eng::Time::timeScale() == 0.0f;
}

void GameControl::CheckAccountLevel() {
    if (!AccountManager) return;
    AccountProgress& progress = Progress();
    auto accountID = progress.ID(*AccountManager);
    // A replaced model shows by its address, a changed account by its ID. An ID that is not known
    // at the moment does not count as a change, so it does not throw the baseline away.
    if (AccountManager.get() != levelAccountModel_ || (accountID && accountID != levelAccountID_)) {
        // Another account model or account: its first check takes the baseline anew.
        levelAccountModel_ = AccountManager.get();
        levelAccountID_ = accountID;
        LastAccountLevel = 0;
    }
    const std::optional<int> level = progress.Level(*AccountManager);
    if (!level || _ShowLevelUpUI) return;
    // Zero stands for no baseline yet, so the first level seen is taken over silently. An account
    // at level 5 shows nothing at first; when it reaches 7, the panel gets the rows for 5 and 7,
    // the event reports 5 to 7, and 7 becomes the baseline. A lower level reports nothing.
    if (LastAccountLevel == 0) LastAccountLevel = *level;
    if (LastAccountLevel >= *level) return;
    _LastLevel = progress.LevelRow(LastAccountLevel);
    _NowLevel = progress.NowLevelRow(*AccountManager);
    if (battle_->Get()) {
        _ShowLevelUpUI = true;
        ShowLevelUpUI();
    } else {
        LevelUpCheckUIControl::ShowPanel(_LastLevel, _NowLevel);
    }
    PlatformBridge& platform = ClientServices::Current().Get<PlatformBridge>();
    platform.ChannelSendRoleInfo("levelup");
    platform.LevelUpEvent(LastAccountLevel, *level);
    // Moved on last, because the row lookup and the event above need the old level.
    LastAccountLevel = *level;
}

void GameControl::ShowLevelUpUI() {
    _ShowLevelUpUI = false;
    LevelUpCheckUIControl::ShowPanel(_LastLevel, _NowLevel);
}

void GameControl::SendDataAnalysis() {
    // Takes off one fixed step per call, and Update calls once per frame: with a step of 0.02 the
    // 60 last about 3000 frames. During a battle the count goes on below zero without sending, so
    // the data leaves on the first frame after it.
    _DataSyncTime -= eng::Time::fixedDeltaTime();
    if (_DataSyncTime >= 0 || battle_->Get()) return;
    _DataSyncTime = 60;
    if (AccountManager) Progress().SendDataAnalysis(*AccountManager);
}

void GameControl::OnApplicationPause(bool paused) {
    auto& analytics = eng::device::Services::Get().analytics();
    if (paused)
        analytics.OnPause();
    else
        analytics.OnResume();
    // The same test the back key makes before it opens this panel: a battle whose pause button is
    // hidden is left alone.
    if (CurrentGameState() == GameState::BattleState && IsBattlePauseButtonShown(battle_->Get()))
        SettingsUIControl::ShowSettingPanel(false, nullptr);
}

void GameControl::Vibrate(int count) {
    if (count <= 0) return;
    StartCoroutine(CoVibrate(count));
}

eng::Routine GameControl::CoVibrate(int count) {
    // Each pulse is followed by its wait, the last one included, so three pulses take about 1.5
    // seconds.
    for (int i = 0; i < count; ++i) {
        eng::device::Services::Get().device().Vibrate();
        co_yield eng::WaitSeconds{0.5f};
    }
}

std::shared_ptr<CharacterData> GameControl::GetCharacterDataBySelectIndex(int inIndex) {
    if (!AccountManager) return nullptr;
    TeamFighters& fighters = Fighters();
    // Slot 0 uses test player 1 and any other slot test player 2. The test players are loaded when
    // the first is missing or has no id, and the wanted one is read after that, so it can come
    // from the fresh load.
    if (!IsLobbyEnter) {
        // A battle scene started directly: the developer test players.
        auto first = fighters.TestCharacterData(*AccountManager, 1);
        if (!first || first->StaticID.empty()) fighters.LoadTestPlayer(*AccountManager);
        auto data = fighters.TestCharacterData(*AccountManager, inIndex == 0 ? 1 : 2);
        if (!data || data->ModelName().empty()) return nullptr;
        return data;
    }
    Game::StageControl* stage = StageControl();
    LoadLevelInfo* info = stage ? stage->CurrentLevelInfo.get() : nullptr;
    if (!info) {
        eng::log::Warning("team slot {}: no level is being loaded; the slot stays empty", inIndex);
        return nullptr;
    }
    // Comes before the slot rules: a teaching stage gives the same kind of fighter data whatever
    // slot is asked for.
    if (info->IsTeachingStage()) return fighters.TeachingCharacterData(*AccountManager);
    // Slot 1 is the helper's. When the stage rules the helper out, the entry is also removed from
    // the level's shared role list, so {A, B} becomes {A} for everyone who reads it later; this
    // getter is not free of side effects. The stage cannot be null here, as the level info came
    // from it.
    if (inIndex == 1 && stage->IsNoChangeHelper()) {
        if (info->Roles.size() > 1) info->Roles.erase(info->Roles.begin() + 1);
        return nullptr;
    }
    // The negative test has to come before the cast to an unsigned index. An entry inside the list
    // that is null leaves the slot empty and does not reach the fallback below.
    if (inIndex >= 0 && inIndex < static_cast<int>(info->Roles.size())) {
        const auto& entry = info->Roles[static_cast<std::size_t>(inIndex)];
        if (!entry) return nullptr;
        auto data = fighters.CreateCharacterData(*AccountManager, *entry, info->TeamAttributeInfos);
        if (data) data->EquipingPet = entry->PetData;
        return data;
    }
    // Past the end of the list, slot 0 alone has a fallback, the account's first role, so a level
    // with an empty role list still gets one fighter.
    if (inIndex != 0) return nullptr;
    return fighters.FirstRoleCharacterData(*AccountManager, info->TeamAttributeInfos);
}

} // namespace Game
