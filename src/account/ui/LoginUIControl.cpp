/*
 * Runs the login screen from loading to the lobby or the first stage. Start picks one of two
 * coroutines: a first login waits for the client object to become ready, while a return to the
 * login builds a new account model and logs in again. Both end in CoEnterGame, which waits for the
 * contract to be confirmed and then chooses the destination from the account's scene records.
 * Meanwhile Update eases the progress bar towards the client object's load progress. The client
 * object is looked up again after waits, since it may have gone in between.
 */
#include "account/ui/LoginUIControl.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/ContractUIControl.h"
#include "account/ui/JapLawsPanel.h"
#include "account/ui/LoginBulletinUIControl.h"
#include "account/ui/PendrixContractPanel.h"
#include "account/ui/PendrixCustomServicePanel.h"
#include "account/ui/ServerInfoUI.h"
#include "account/ui/ServerSelectPanel.h"
#include "core/ClientServices.h"
#include "core/LoginDriver.h"
#include "core/MiscSetting.h"
#include "core/RunState.h"
#include "core/model/GameControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Listen.h"
#include "presentation/SoundControl.h"
#include "progression/data/SceneData.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {
// A return to the login belongs to the run: a new run (RunState) starts with a first login.
[[maybe_unused]] const bool kReEnterEndsWithTheRun =
    RunState::AtNewRun(nullptr, [] { LoginUIControl::IsReEnter = false; });
} // namespace

// Registers the component types of the login screens, then lets the bulletin panel set itself as
// the service that start-up asks for.
void LoginUIControl::Install(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<LoginUIControl>();
    registry.Register<LoginBulletinUIControl>();
    registry.Register<ServerSelectPanel>();
    registry.Register<ServerInfoUI>();
    registry.Register<AccountInfoListPanel>();
    registry.Register<ContractUIControl>();
    registry.Register<JapLawsPanel>();
    registry.Register<PendrixContractPanel>();
    registry.Register<PendrixCustomServicePanel>();
    LoginBulletinUIControl::Install(services);
}

void LoginUIControl::Return::SetLoginReEnter() {
    // The flag is static, so it outlives this screen and the next Start takes the CoReStart
    // branch. It stays set until a new run clears it.
    IsReEnter = true;
}

void LoginUIControl::Return::BackToLogin() {
    ClientServices::Current().Get<StageEntry>().BackToLogin();
}

void LoginUIControl::OnAwake() {
    using eng::ui::Listen;
    Listen(StartButton, *this, &LoginUIControl::OnStartButtonClick);
    Listen(ReloginButton, *this, &LoginUIControl::OnRelogin);
    Listen(ExitButton, *this, &LoginUIControl::OnExitButtonClick);
}

void LoginUIControl::Start() {
    SoundControl::PlayBGM(BGM);
    if (eng::GameObject* op = OPButton.Get()) op->SetActive(false);
    if (eng::GameObject* start = StartButton.Get()) start->SetActive(false);
    StartCoroutine(IsReEnter ? CoReStart() : CoStart());
}

eng::Routine LoginUIControl::CoStart() {
    if (eng::GameObject* relogin = ReloginButton.Get()) relogin->SetActive(true);
    if (eng::GameObject* loading = LoadingObject.Get()) loading->SetActive(true);
    GameControl* control = GameControl::Instance();
    if (!control) {
        eng::log::Error("login screen: no client object could be made");
        co_return;
    }
    control->SetCurrentGameState(GameControl::GameState::LoginState);
    control->IsEnterLobbyByLogin = true;
    // Polls five times a second. Existing is asked on each pass, so a client object that is not
    // there is simply waited for.
    while (true) {
        co_yield eng::WaitSeconds{0.2f};
        GameControl* c = GameControl::Existing();
        if (c && c->GameReady) break;
    }
    SoundControl::PlayBGM(BGM);
    if (eng::GameObject* relogin = ReloginButton.Get()) relogin->SetActive(false);
    if (eng::GameObject* loading = LoadingObject.Get()) loading->SetActive(false);
    co_yield CoEnterGame();
}

eng::Routine LoginUIControl::CoReStart() {
    // The loading screen of the scene change that led here: shown without its picture, then asked to go.
    auto hidden = std::make_shared<bool>(false);
    NewLoadingPanel::Show(NewLoadingPanel::LoadingType::None, true, nullptr);
    // Waits only when a loading panel is live; without one there may be no callback to set the
    // flag, and the loop would not end.
    if (NewLoadingPanel::Live()) {
        NewLoadingPanel::Hide([hidden] { *hidden = true; });
        while (!*hidden)
            co_yield nullptr;
    }
    if (eng::GameObject* loading = LoadingObject.Get()) loading->SetActive(false);
    GameControl* control = GameControl::Instance();
    if (!control) {
        eng::log::Error("login screen: no client object to log in again with");
        co_return;
    }
    // Cleared before the new login starts, or the wait below could pass on the true left by the
    // previous login.
    control->GameReady = false;
    // Destroys the old account model, so raw pointers into it must not be kept across this line.
    control->AccountManager = std::make_unique<Game::AccountManager>();
    eng::log::Info("login screen: a new account model; logging in again");
    // Started on the client object, not on this screen, so the login routine belongs to the object
    // it fills.
    eng::RoutineHandle login =
        control->StartCoroutine(ClientServices::Current().Get<LoginDriver>().CoInitLogin(*control));
    while (login.IsRunning())
        co_yield nullptr;
    // The end of the login routine alone is not taken as success: entry also needs account data in
    // the new model and GameReady set.
    while (true) {
        GameControl* c = GameControl::Existing();
        if (c && c->AccountManager && c->AccountManager->AccountData && c->GameReady) break;
        co_yield nullptr;
    }
    co_yield CoEnterGame();
}

// Korea skips the contract. Elsewhere a contract already confirmed passes without a wait, and an
// unconfirmed one holds the caller here, checked every 0.2 seconds.
eng::Routine LoginUIControl::PrcoessNormalContractUI() {
    if (MiscSetting::Instance().GameArea == GameArea::Korea) co_return;
    if (!ContractUIControl::IsConfirmed()) ContractUIControl::ShowPanel();
    while (!ContractUIControl::IsConfirmed())
        co_yield eng::WaitSeconds{0.2f};
}

eng::Routine LoginUIControl::CoEnterGame() {
    // The start button and the login coroutines can both lead here; the flag lets the first
    // through and ends later calls at once, so the game is not entered twice.
    if (entering_) co_return;
    entering_ = true;
    GameControl* control = GameControl::Existing();
    if (!control) co_return;
    control->OnStartTime(StageEntry::LoginEnterGameTimer);
    co_yield PrcoessNormalContractUI();

    // The contract may have been open for a long time, so the pointer from before the wait is not
    // reused.
    control = GameControl::Existing();
    if (!control || !control->StageControl()) {
        eng::log::Error("login screen: no scene-change driver on the client object; the game cannot be entered");
        co_return;
    }
    const std::string initScene = MiscSetting::Instance().InitScene;
    std::shared_ptr<SceneData> record;
    if (control->AccountManager && control->AccountManager->AccountData) {
        const auto& scenes = control->AccountManager->AccountData->Scenes;
        auto it = std::find_if(scenes.begin(), scenes.end(),
                               [&](const std::shared_ptr<SceneData>& s) { return s && s->SceneID == initScene; });
        if (it != scenes.end()) record = *it;
    }
    // A record alone is not enough: with 1 star or more in the initial scene the player goes to
    // the lobby, while no record, or one with 0 stars, leads to the first stage.
    if (record && record->Star() > 0) {
        eng::log::Info("login screen: entering the lobby");
        ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
    } else {
        eng::log::Info("login screen: entering the first stage {}", initScene);
        // The first stage is fought with the account's first role, so its end names the fighter.
        auto info = std::make_shared<LoadLevelInfo>(initScene, false);
        StageEntry& entry = ClientServices::Current().Get<StageEntry>();
        // Must come before Enter, because info is moved away there.
        entry.AddFirstRole(*info);
        entry.Enter(std::move(info), StageEntry::LoadingType::TeachingMode, nullptr);
    }
    gameObject().SetActive(false);
}

// The version text is refreshed on every pass, before the checks that end the method once the
// loading object is hidden.
void LoginUIControl::Update() {
    GameControl* control = GameControl::Existing();
    if (!control) return;
    if (eng::ui::Text* version = VersionText.Get()) version->text = control->Version;
    eng::ui::Image* bar = ProgressBar.Get();
    eng::GameObject* loading = LoadingObject.Get();
    if (!bar || !loading || !loading->activeSelf()) return;
    // Covers a share of the remaining distance each frame, so the bar slows as it nears its
    // target. With Speed 5 and a frame of 0.02 seconds the share is 0.1: from 0.5 towards 1.0 the
    // bar moves to 0.55, then to 0.595.
    LoadProgress = eng::Mathf::Lerp(LoadProgress, control->InitLoadProgress, eng::Time::deltaTime() * Speed);
    bar->SetFillAmount(LoadProgress);
    gameObject().SetAsLastSibling();
    // Tests the real progress, not the eased value, so loading ends at 1.0 even if the bar has not
    // visibly filled.
    loading->SetActive(control->InitLoadProgress < 1.0f);
}

void LoginUIControl::OnStartButtonClick() {
    StartCoroutine(CoEnterGame());
}

void LoginUIControl::OnExitButtonClick() {
    if (GameControl* control = GameControl::Existing()) control->QuitGame();
}

void LoginUIControl::OnRelogin() {
    // The channel edition's re-login is always off in this client.
    if (MiscSetting::Instance().CanDrelvoLogin()) eng::log::Info("re-login pressed");
}

// Logs the files of a folder first and then goes into its subfolders, whose own names are not
// logged. A folder that cannot be opened gives a warning and ends just that branch.
void LoginUIControl::PrintDirectory(const std::string& inPath) {
    std::error_code ec;
    std::filesystem::directory_iterator it(inPath, ec);
    if (ec) {
        eng::log::Warning("PrintDirectory: {} cannot be read ({})", inPath, ec.message());
        return;
    }
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : it) {
        // Symbolic links to folders are logged like files and not followed, so a link back to a
        // parent cannot make the recursion endless.
        if (entry.is_directory(ec) && !entry.is_symlink(ec))
            folders.push_back(entry.path());
        else
            eng::log::Info("{}", entry.path().string());
    }
    for (const auto& folder : folders)
        PrintDirectory(folder.string());
}

ENG_RECORD_DEFINE(LoginUIControl, ENG_FIELD(LoadProgress), ENG_FIELD(Speed),
                  ENG_LISTED_FIELDS(GC_LOGIN_UI_CONTROL_FIELDS))

} // namespace Game
