#include "app/ClientApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <spdlog/spdlog.h>

#include "content/ContentWorkers.h"
#include "content/GamePatchCheck.h"
#include "content/GamePatchDownload.h"
#include "core/GameControl.h"
#include "core/ContentWiring.h"
#include "core/widgets/WidgetWiring.h"
#include "core/CoreRegistration.h"
#include "account/AccountInfoListPanel.h"
#include "account/ContractUIControl.h"
#include "account/LoginUIControl.h"
#include "account/PendrixLoginPanel.h"
#include "account/ServerSelectPanel.h"
#include "core/GameControlLogin.h"
#include "core/GameStateServices.h"
#include "core/StartupSteps.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevServer.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateScenes.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "account/AccountGameState.h"
#include "account/AccountTableRegistration.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "items/ItemInfo_FullScreen.h"
#include "items/ItemTableRegistration.h"
#include "equipment/EquipmentInfo.h"
#include "lobby/LobbyToolBar.h"
#include "progression/AdventureListUIControl.h"
#include "runes/RuneInfoUI.h"
#include "shops/NewStoreUIControl.h"
#include "shops/OpenBoxUIControl.h"
#include "shops/ShopTableRegistration.h"
#include "shops/TreasureBoxPanel.h"
#include "net/http/NetworkSetting.h"
#include "progression/StageControl.h"

namespace app {

namespace {
std::atomic<bool> g_interrupted{false};
void OnSignal(int) { g_interrupted = true; }

// The splash scene: its pre-login step and pages lead to the login scene, whose screen asks for the client
// object (which runs the start-up sequence) and then enters the lobby or the first stage.
constexpr const char* kFirstScene = "Splash";
} // namespace

ClientApp::ClientApp(AppOptions options) : options_(std::move(options)) {}

ClientApp::~ClientApp() {
    if (devServer_) devServer_->Stop();
}

bool ClientApp::StartLocalServer() {
    if (!options_.server.empty()) {
        serverAddress_ = options_.server;
        eng::log::Info("game server: {}", serverAddress_);
        return true;
    }
    devserver::DevServerOptions serverOptions;
    serverOptions.patchFolder = options_.patches;
    serverOptions.serverCount = options_.servers;
    devServer_ = std::make_unique<devserver::DevServer>(std::move(serverOptions));
    if (!devServer_->Start()) {
        eng::log::Error("the local game server could not start");
        return false;
    }
    serverAddress_ = devServer_->Address();
    eng::log::Info("game server: {} (in-process devserver)", serverAddress_);
    return true;
}

void ClientApp::Boot() {
    eng::log::SetLevel(options_.logLevel); // the engine's level gates every message before spdlog sees it
    if (!options_.resourcesDir.empty()) eng::Folders::SetResources(options_.resourcesDir);
    if (!options_.streamingDir.empty()) eng::Folders::SetStreaming(options_.streamingDir);
    if (!options_.dataDir.empty()) eng::Folders::SetPersistentData(options_.dataDir);
    eng::log::Info("folders: resources {}, streaming {}, data {}", eng::Folders::Resources(),
                   eng::Folders::Streaming(), eng::Folders::PersistentData());

    StartLocalServer();
    if (!serverAddress_.empty()) {
        // The client's requests and its patch list go to the chosen game server.
        auto& network = Game::NetworkSetting::Instance();
        network.IP = serverAddress_;
        network.PatchIP = options_.patchServer.empty() ? serverAddress_ : options_.patchServer;
    }

    engine_ = std::make_unique<eng::Engine>(std::make_unique<eng::SystemClock>());
    eng::Time::SetTargetFrameRate(60);
    eng::device::Services::Attach(*engine_);
    // The static library keeps only what is referenced: register components and tables explicitly.
    eng::RegisterEngineComponents();
    Game::RegisterCoreComponents();
    Game::RegisterCoreTables();
    Game::ItemTableRegistration::RegisterParseEntries();
    Game::AccountTableRegistration::RegisterParseEntries();
    Game::CharacterTableRegistration::RegisterParseEntries();
    Game::FightTableRegistration::RegisterParseEntries();
    Game::ShopTableRegistration::RegisterParseEntries();
    Game::InstallLocalizationSteps(Game::StartupSteps::Current());
    Game::InstallContentHooks();
    Game::InstallWidgetHooks();
    // The item screens and the screens of higher folders that they open.
    Game::ItemInfo_FullScreen::Install();
    Game::EquipmentInfo::InstallItemLinks();
    Game::RuneInfoUI::InstallItemLinks();
    Game::TreasureBoxPanel::InstallItemLinks();
    Game::OpenBoxUIControl::InstallItemLinks();
    Game::NewStoreUIControl::InstallItemLinks();
    Game::LobbyToolBar::InstallItemLinks();
    Game::AdventureListUIControl::InstallItemLinks();
    Game::InstallContentSteps(Game::StartupSteps::Current());
    Game::GameControlLogin::Install(Game::StartupSteps::Current());
    Game::LoginUIControl::Install(Game::StartupSteps::Current());
    Game::GamePatchCheck::Install(Game::StartupSteps::Current());
    Game::GamePatchDownload::Install(Game::StartupSteps::Current());
    Game::InstallAccountGameState(Game::GameStateServices::Current());
    // Headless answers to boxes.
    Game::MessageBoxControl::AutoAnswer =
        options_.answer == "no" ? Game::MessageBoxControl::AutoAnswerMode::No : Game::MessageBoxControl::AutoAnswerMode::Yes;
    Game::InputBox::AutoName = options_.name;
    Game::ServerSelectPanel::AutoConfirm = true;
    Game::AccountInfoListPanel::AutoConfirm = true;
    // The login choice of a device without a saved account: play as a guest.
    Game::PendrixLoginPanel::AutoChoice = Game::PendrixLoginPanel::Choice::Guest;
    // The terms are accepted with --answer yes; refusing them quits, as a player's refusal does.
    Game::ContractUIControl::AutoAnswer = options_.answer != "no";
    eng::InstallTemplateScenes(*engine_);
    auto load = engine_->LoadSceneAsync(kFirstScene);
    load->OnCompleted([this, load] {
        booted_ = !load->Failed();
        eng::log::Info("scene \"{}\" loaded", load->SceneName());
    });

    milestones_.push_back({"boot", [this] { return booted_; }});
    milestones_.push_back({"ready", [] {
                               auto* control = Game::GameControl::Existing();
                               return control && control->GameReady;
                           }});
    // The lobby scene, or for an account that has not cleared the first stage the first stage, has loaded.
    milestones_.push_back({"lobby", [] {
                               Game::StageControl* stage = Game::StageControl::Instance();
                               return stage && stage->IsLevelLoaded();
                           }});
}

bool ClientApp::Reached(const std::string& name) const {
    for (auto& m : milestones_)
        if (m.name == name) return m.reached();
    return false;
}

int ClientApp::Run() {
    const int code = RunFrames();
    // However the run ended, no worker may outlive it: a patch transfer, an unpacking or a table parse still
    // running would report into objects and registries that the process is about to destroy.
    Game::ContentWorkers::StopAndJoin();
    return code;
}

int ClientApp::RunFrames() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Boot();
    eng::log::Info("game-client started{}{}", options_.until.empty() ? "" : ", until " + options_.until,
                   options_.timeoutSeconds > 0 ? fmt::format(", time-out {} s", options_.timeoutSeconds) : "");

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    while (!g_interrupted) {
        const int fps = eng::Time::targetFrameRate() > 0 ? eng::Time::targetFrameRate() : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine_->Frame(delta);

        auto& application = eng::device::Services::Get().application();
        if (application.QuitRequested()) {
            eng::log::Info("the client asked to quit (code {})", application.ExitCode());
            return kClientQuit;
        }
        // Headless: the start-up bulletin is read out and closed as a player would.
        if (auto* control = Game::GameControl::Existing(); control && control->IsLoginBulletinShown()) {
            eng::log::Info("login bulletin shown; closing it");
            control->HideLoginBulletin();
        }
        if (!options_.until.empty() && Reached(options_.until)) {
            eng::log::Info("reached \"{}\"", options_.until);
            return kReached;
        }
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (options_.timeoutSeconds > 0 && elapsed >= options_.timeoutSeconds) {
            eng::log::Error("time-out after {:.1f} s{}", elapsed,
                            options_.until.empty() ? "" : " before reaching \"" + options_.until + "\"");
            return kTimedOut;
        }
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
    eng::log::Info("interrupted");
    return kClientQuit;
}

} // namespace app
