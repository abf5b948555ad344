#include "app/ClientApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "account/AccountInstall.h"
#include "activities/ActivitiesInstall.h"
#include "app/BattleRecorder.h"
#include "app/BattleReplayer.h"
#include "app/FolderCheck.h"
#include "app/HeadlessInstall.h"
#include "app/RunWatchdog.h"
#include "challenges/ChallengesInstall.h"
#include "character/CharacterInstall.h"
#include "content/ContentInstall.h"
#include "content/ContentWorkers.h"
#include "core/ClientServices.h"
#include "core/client/CoreInstall.h"
#include "core/model/GameControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/LobbyLinks.h"
#include "devserver/DevClock.h"
#include "devserver/DevServer.h"
#include "devtools/DevtoolsInstall.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateScenes.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/CommandLine.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/LogSink.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/SteppedClock.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/web/WebRequestSystem.h"
#include "equipment/EquipmentInstall.h"
#include "events/EventsInstall.h"
#include "guilds/GuildsInstall.h"
#include "items/ItemsInstall.h"
#include "lobby/LobbyInstall.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "pets/PetsInstall.h"
#include "progression/ProgressionInstall.h"
#include "progression/StageManager.h"
#include "quests/QuestsInstall.h"
#include "roles/RolesInstall.h"
#include "room/RoomServer.h"
#include "rooms/RoomsInstall.h"
#include "runes/RunesInstall.h"
#include "shops/ShopsInstall.h"
#include "social/SocialInstall.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageInstall.h"

namespace app {

namespace {
std::atomic<bool> g_interrupted{false};
void OnSignal(int) {
    g_interrupted = true;
}

// The splash scene: its pre-login step and pages lead to the login scene, whose screen asks for the client
// object (which runs the start-up sequence) and then enters the lobby or the first stage.
constexpr const char* kFirstScene = "Splash";
constexpr int kFrameRate = 60;
constexpr double kFrameSeconds = 1.0 / kFrameRate;
// With --fast, game time runs at most this many times as far as the wall clock, plus a burst of kFastBurstSeconds
// of game time: a short run (a login, a stage) is not held back at all, and what the game does on a timer (the
// usage report every 3,000 frames outside battle, for one) cannot flood the server while a long run idles.
constexpr double kFastSpeedLimit = 50;
constexpr double kFastBurstSeconds = 120;
// With --fast a frame waits for the replies and background work on their way, in slices of this much wall time
// (so that --timeout and an interrupt still end a run that waits), for at most kHoldLimitSeconds; after that the
// frames go on without them, so that the game's own network time-outs and watchdogs can act.
constexpr double kHoldSliceSeconds = 0.1;
constexpr double kHoldLimitSeconds = 10;

// The last end of a stage the server answered, or null.
const Game::StageManager::StageEnd* LastStageEnd() {
    auto* control = Game::GameControl::Existing();
    Game::StageManager* stages = control ? control->StageManager() : nullptr;
    return stages && stages->LastStageEnd() ? &*stages->LastStageEnd() : nullptr;
}

// The stage end a run's result is: with --stage the end answered after the road entered the stage, else the
// last one.
const Game::StageManager::StageEnd* ResultEnd(const StageRoad* road, std::optional<std::uint64_t> endsAtEntry) {
    const Game::StageManager::StageEnd* end = LastStageEnd();
    if (!road) return end;
    if (!endsAtEntry || !end || end->Count <= *endsAtEntry) return nullptr;
    return end;
}

// Whether the server refused the stage end or its answer could not be read: the run's result is then no success.
bool StageEndRefused(const Game::StageManager::StageEnd& end) {
    return end.Failed;
}

// The rewards of a stage end as "ID xN" parts joined by "+", or "none".
std::string RewardsText(const Game::StageManager::StageEnd& end) {
    std::string text;
    for (const auto& [item, count] : end.Rewards)
        text += fmt::format("{}{} x{}", text.empty() ? "" : " + ", eng::log::Outside(item, 40), count);
    return text.empty() ? "none" : text;
}

std::string OutcomeWord(const Game::StageManager::StageEnd& end) {
    if (!end.Error.empty()) return "refused";
    if (end.Failed) return "unanswered";
    return end.Won ? "won" : "lost";
}

// The result line of a stage end: the stage, the outcome (won, lost, refused with the server's error text, or
// unanswered when no answer could be read), the star string, the play time, the run's wall time, the rewards and
// the account experience the reply gave.
std::string ResultLine(const Game::StageManager::StageEnd& end, double wallSeconds) {
    std::string outcome = OutcomeWord(end);
    if (!end.Error.empty()) outcome += " (" + eng::log::Outside(end.Error, 200) + ")";
    return fmt::format(
        "result: stage {} {}, stars {}, time {:02}:{:02}, wall {:.2f} s, rewards {}, account exp {}, role exp {}",
        eng::log::Outside(end.SceneID, 40), outcome, end.Won && !end.Failed ? end.StarString : "000", end.PlayTime / 60,
        end.PlayTime % 60, wallSeconds, RewardsText(end), end.Exp, end.RoleExp);
}

// The room object of --report: what the room run's result line says, with the members' ids and the room's damage.
nlohmann::ordered_json RoomReport(const RoomOutcome& o) {
    static constexpr const char* kOutcomes[] = {"none", "won", "lost", "refused"};
    nlohmann::ordered_json room;
    room["stage"] = o.stage;
    room["outcome"] = kOutcomes[static_cast<int>(o.kind)];
    if (!o.error.empty()) room["error"] = o.error;
    room["room"] = o.roomId;
    room["members"] = o.members;
    room["bossAlreadyDead"] = o.bossAlreadyDead;
    room["damage"] = o.damage;
    room["roomDamage"] = o.roomDamage;
    room["gameSeconds"] = o.gameSeconds;
    auto& rewards = room["rewards"] = nlohmann::ordered_json::array();
    for (const auto& [item, count] : o.rewards)
        rewards.push_back({{"item", item}, {"count", count}});
    room["gameOverSent"] = o.gameOverSent;
    return room;
}

} // namespace

ClientApp::ClientApp(AppOptions options) : options_(std::move(options)), created_(WallClock::now()) {}

ClientApp::~ClientApp() {
    Stop();
    // The room road holds the battle's objects by reference: it goes while the engine is there.
    roomRoad_.reset();
    // A run ended from outside (an in-process test that stops stepping) still ends its record.
    if (battle_ && engine_ && !ended_) battle_->End(kClientQuit);
    if (devClockSet_) devserver::DevClock::Set({});
    // The engine goes first, while the services are still current (components that end with it may read them),
    // and its transfers close their kept-alive connections, so that the local server does not wait out its
    // keep-alive time before it stops.
    engine_.reset();
    servicesScope_.reset();
    services_.reset();
    storedSettings_.reset();
    if (roomServer_) roomServer_->Stop();
    if (devServer_) devServer_->Stop();
    if (logFileSet_) eng::log::SetStandardError();
}

void ClientApp::Stop() {
    // No worker may outlive the run: a patch transfer, an unpacking or a table parse still running would report
    // into objects and registries that are about to be destroyed.
    if (started_) Game::ContentWorkers::StopAndJoin();
}

bool ClientApp::StartLocalServer() {
    if (!options_.server.empty()) {
        serverAddress_ = options_.server;
        eng::log::Info("game server: {}", serverAddress_);
        return true;
    }
    devserver::DevServerOptions serverOptions;
    // The room server's key at this game server: the embedded room server gets it too, and no client file has it.
    std::random_device entropy;
    roomKey_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    serverOptions.roomServerKey = roomKey_;
    serverOptions.patchFolder = options_.patches;
    serverOptions.serverCount = options_.servers;
    // The accounts stay in the data folder: the next run on it logs the same account in.
    serverOptions.storeFile = eng::Folders::PersistentData() + "/devserver.db";
    devServer_ = std::make_unique<devserver::DevServer>(std::move(serverOptions));
    if (!devServer_->Start()) {
        eng::log::Error("the local game server could not start");
        return false;
    }
    serverAddress_ = devServer_->Address();
    eng::log::Info("game server: {} (in-process devserver)", serverAddress_);
    return true;
}

void ClientApp::StartRoomServer() {
    // A replay fights without servers; a game server of one's own names its own room server.
    if (!options_.replay.empty() || !options_.server.empty()) return;
    std::string address = options_.room;
    if (address.empty() && !serverAddress_.empty()) {
        room::RoomServerOptions roomOptions;
        roomOptions.resourcesFolder = eng::Folders::Resources();
        // One loop: it serves this client's own members, and the client loads its tables after the server starts,
        // so the rows' caches are not filled before the loops run (RoomTables::FillCaches), which several loops
        // would need.
        roomOptions.shards = 1;
        roomOptions.settings = room::RoomSettings::Load(roomOptions.resourcesFolder);
        // The embedded game server's key, drawn for this run (no room server starts beside --server).
        roomOptions.settings.roomServerKey = roomKey_;
        const std::string_view scheme = "http://";
        roomOptions.gameServerAddress =
            serverAddress_.starts_with(scheme) ? serverAddress_.substr(scheme.size()) : serverAddress_;
        roomServer_ = std::make_unique<room::RoomServer>(std::move(roomOptions));
        if (roomServer_->Start()) {
            address = roomServer_->Address();
        } else {
            eng::log::Error("the local room server could not start; rooms cannot be played");
            roomServer_.reset();
        }
    }
    if (address.empty()) return;
    eng::log::Info("room server: {}{}", address, roomServer_ ? " (in-process)" : "");
    if (devServer_) devServer_->SetRoomServerAddress(address);
}

std::string ClientApp::Prepare() {
    if (!options_.logFile.empty()) {
        std::string why;
        if (!eng::log::SetFile(options_.logFile, &why))
            return "the log file " + options_.logFile + " cannot be opened: " + why;
        logFileSet_ = true;
    }
    if (!options_.resourcesDir.empty()) eng::Folders::SetResources(options_.resourcesDir);
    if (!options_.streamingDir.empty()) eng::Folders::SetStreaming(options_.streamingDir);
    if (!options_.dataDir.empty()) eng::Folders::SetPersistentData(options_.dataDir);
    if (auto error = CheckResourcesFolder(eng::Folders::Resources()); !error.empty()) return error;
    if (!options_.streamingDir.empty() || std::getenv("GC_STREAMING") != nullptr) {
        if (auto error = CheckStreamingFolder(eng::Folders::Streaming()); !error.empty()) return error;
    }
    return CheckDataFolder(eng::Folders::PersistentDataLocation());
}

std::string ClientApp::StartLine() const {
    std::string line =
        fmt::format("game-client {} (commit {}) started: game server {}{}", eng::CommandLine::ProjectVersion(),
                    eng::CommandLine::Commit(), serverAddress_, devServer_ ? " (in-process devserver)" : "");
    if (!options_.until.empty()) line += ", until " + options_.until;
    if (options_.timeoutSeconds > 0) line += fmt::format(", time-out {} s", options_.timeoutSeconds);
    if (!options_.until.empty()) line += fmt::format(", server wait {} s", options_.serverWaitSeconds);
    line += fmt::format(", seed {}{}", seed_, options_.seed ? "" : " (drawn)");
    if (options_.fast) line += ", fast (game time steps one frame at a time)";
    if (options_.developer) line += ", development run";
    return line;
}

void ClientApp::Start() {
    if (started_) return;
    started_ = true;
    // The engine's own filter, not only the console's: debug messages are formatted only when it lets them.
    eng::log::SetLevel(options_.logLevel);
    // A replay takes its seed, its options and its server address from the record.
    if (!options_.replay.empty()) {
        battle_ = BattleReplayer::Open(options_);
        if (!battle_) {
            ended_ = kUsage;
            return;
        }
    }
    if (auto error = Prepare(); !error.empty()) {
        eng::log::Error("{}", error);
        ended_ = kUsage;
        return;
    }
    eng::DevelopmentRun::Set(options_.developer);
    eng::log::Info("folders: resources {}, streaming {}, data {}", eng::Folders::Resources(), eng::Folders::Streaming(),
                   eng::Folders::PersistentData());
    // The run's own services, current from here on: what the run keeps (the settings assets, read from its
    // resources at first use, the design tables' rows) lives with them, so a run before it in this process left
    // nothing behind. Its application object is a fresh one (an earlier one may have been asked to quit), and its
    // stored settings are the data folder's.
    services_ = std::make_unique<Game::ClientServices>();
    servicesScope_ = std::make_unique<Game::ClientServices::Scope>(*services_);
    eng::device::Services::Get().SetApplication(nullptr);
    storedSettings_ = std::make_unique<eng::StoredSettings::Scope>(
        std::make_shared<eng::StoredSettings>(eng::Folders::PersistentData() + "/settings.db"));

    StartLocalServer();
    StartRoomServer();
    if (!serverAddress_.empty()) {
        // The client's requests and its patch list go to the chosen game server; the patch files to the patch
        // server the command line names, whatever the list says, else where the list points.
        auto& network = Game::NetworkSetting::Instance();
        network.IP = serverAddress_;
        network.PatchIP = options_.patchServer.empty() ? serverAddress_ : options_.patchServer;
        network.PatchIPFixed = !options_.patchServer.empty();
        if (network.PatchIPFixed) eng::log::Info("patch server: {} (fixed by --patch-server)", network.PatchIP);
    }

    // A seeded run draws the same numbers; with the stepped clock (--fast) it replays a fight. Without a seed one
    // is drawn and logged, so that any run can be replayed.
    if (options_.seed) {
        seed_ = *options_.seed;
    } else {
        std::random_device entropy;
        seed_ = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
    }
    eng::Random::Shared().Seed(seed_);
    // A recorded run is stepped, so that it can be replayed; its seed is the run's, given or drawn.
    if (!battle_ && !options_.record.empty()) {
        options_.fast = true;
        battle_ = std::make_unique<BattleRecorder>(options_, seed_, serverAddress_, options_.record);
    }

    if (options_.fast) {
        auto clock = std::make_unique<eng::SteppedClock>();
        steppedClock_ = clock.get();
        engine_ = std::make_unique<eng::Engine>(std::move(clock));
        if (battle_) battle_->Attach(*engine_, *steppedClock_);
        // The local server's dates are the run's: its replies then do not depend on the machine's load either.
        if (devServer_) {
            devserver::DevClock::Set([clock = steppedClock_] { return clock->UtcNow(); });
            devClockSet_ = true;
        }
    } else {
        engine_ = std::make_unique<eng::Engine>(std::make_unique<eng::SystemClock>());
    }
    eng::Time::SetTargetFrameRate(kFrameRate);
    eng::device::Services::Attach(*engine_);
    Boot();
    eng::InstallTemplateScenes(*engine_);
    auto load = engine_->LoadSceneAsync(kFirstScene);
    // The operation runs its completions itself, so they take it by address: a copy of its own pointer would keep
    // an operation that never completes (a run that quits during the first load) alive for ever.
    load->OnCompleted([this, op = load.get()] {
        booted_ = !op->Failed();
        eng::log::Info("scene \"{}\" loaded", op->SceneName());
    });

    milestones_.push_back({"boot", [this] { return booted_; }});
    milestones_.push_back({"ready", [] {
                               auto* control = Game::GameControl::Existing();
                               return control && control->GameReady;
                           }});
    // The lobby scene, or for an account that has not cleared the first stage the first stage, has loaded.
    milestones_.push_back({"lobby", [] { return Game::ClientServices::Current().Get<Game::StageEntry>().IsLoaded(); }});
    // The lobby's main screen is up: its entry sequence has run to its end.
    // With --stage, the lobby again after the stage's end.
    milestones_.push_back({"home", [this] {
                               const bool up = Game::ClientServices::Current().Get<Game::LobbyLinks>().HomeReady();
                               return up && (!stageRoad_ || ResultEnd(stageRoad_.get(), endsAtStageEntry_));
                           }});
    // The server has answered the end of the stage that was entered (with --stage, that stage): its record or its
    // failure log.
    milestones_.push_back({"result", [this] { return ResultEnd(stageRoad_.get(), endsAtStageEntry_) != nullptr; }});
    // With --room-play, the room battle's end sequence has run (the result applied, the result screen closed by
    // its own button and the end of the fight sent to the room).
    milestones_.push_back({"room-result", [this] { return roomRoad_ && roomRoad_->ResultReached(); }});
    if (!options_.stage.empty()) stageRoad_ = std::make_unique<StageRoad>(options_.stage);
    if (!options_.roomPlay.empty()) {
        RoomRoad::Options road;
        road.create = options_.roomPlay == "create";
        road.sharedServer = !options_.server.empty();
        road.members = options_.roomMembers.value_or(road.sharedServer ? 2 : 1);
        roomRoad_ = std::make_unique<RoomRoad>(road);
    }
    eng::log::Info("{}", StartLine());
    lastFrame_ = WallClock::now();
}

void ClientApp::Boot() {
    Game::ClientServices& services = *services_;
    // The static library keeps only what is referenced: each folder registers its components and tables and
    // installs the services it provides.
    eng::RegisterEngineComponents();
    Game::InstallCore(services);
    Game::InstallContent(services);
    Game::InstallAccount(services);
    Game::InstallRoles(services);
    Game::InstallRooms(services);
    Game::InstallChallenges(services);
    Game::InstallGuilds(services);
    Game::InstallActivities(services);
    Game::InstallEvents(services);
    Game::InstallCharacter(services);
    Game::InstallStage(services);
    Game::InstallItems(services);
    Game::InstallPets(services);
    Game::InstallSocial(services);
    Game::InstallEquipment(services);
    Game::InstallRunes(services);
    Game::InstallShops(services);
    Game::InstallQuests(services);
    Game::InstallLobby(services);
    Game::InstallProgression(services);
    Game::InstallDevtools(services);
    auto answers = InstallHeadlessAnswers(services, options_);
    if (battle_) services.Set<Game::HeadlessConfirm>(battle_->Answers(std::move(answers)));
}

bool ClientApp::Reached(const std::string& name) const {
    for (auto& m : milestones_)
        if (m.name == name) return m.reached();
    return false;
}

void ClientApp::NoteMilestones(double elapsed) {
    for (auto& m : milestones_) {
        if (m.seenAfter || !m.reached()) continue;
        m.seenAfter = elapsed;
        eng::log::Info("milestone \"{}\" after {:.2f} s", m.name, elapsed);
    }
}

Game::WWWManager* ClientApp::Transport() const {
    if (!transport_) transport_.Reset(engine_->FindObjectOfType<Game::WWWManager>(true));
    return transport_.Get();
}

std::size_t ClientApp::RequestsOutstanding() const {
    std::size_t count = 0;
    if (auto* www = Transport()) count += www->Pending();
    if (auto* web = engine_->FindSystem<eng::WebRequestSystem>()) count += web->InFlight();
    return count;
}

std::uint64_t ClientApp::RequestsAnswered() const {
    auto* www = Transport();
    return www ? www->Answered() : 0;
}

void ClientApp::StepFrame() {
    if (steppedClock_) {
        steppedClock_->Advance(kFrameSeconds);
        engine_->Frame(static_cast<float>(kFrameSeconds));
        return;
    }
    const auto now = WallClock::now();
    engine_->Frame(std::chrono::duration<float>(now - lastFrame_).count());
    lastFrame_ = now;
}

void ClientApp::Pace(WallClock::time_point frameStart) {
    // The player's frame-rate setting may change the target.
    const int fps = eng::Time::targetFrameRate() > 0 ? eng::Time::targetFrameRate() : kFrameRate;
    const auto frameEnd =
        frameStart + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / fps));
    if (!steppedClock_) {
        std::this_thread::sleep_until(frameEnd);
        return;
    }
    // A held step ran no frame and has waited already.
    if (held_) return;
    const WallClock::time_point due = pace_.After(frameStart, kFrameSeconds, PaceRule());
    // The next frame waits for the replies and the background work on their way (HoldFrame); the pace is kept
    // after them.
    if (auto* web = engine_->FindSystem<eng::WebRequestSystem>();
        (web && web->InFlight() > 0) || eng::BackgroundWork::Pending() > 0)
        return;
    // A request waiting to be resent (or for its retry box) keeps the wall clock's pace, so that a server that
    // does not answer is not asked again at frame speed.
    if (auto* www = Transport(); www && www->Pending() > 0) {
        std::this_thread::sleep_until(std::max(frameEnd, due));
        return;
    }
    // A run waiting for something outside it (another member, a room to appear, the room's start) waits as a
    // player would: the game's own timed queries then go out at a device's pace.
    if (roomRoad_ && roomRoad_->WaitsOutside()) {
        std::this_thread::sleep_until(std::max(frameEnd, due));
        return;
    }
    std::this_thread::sleep_until(due);
}

FastPace::Rule ClientApp::PaceRule() const {
    // Room play keeps to the limit without a burst: a networked fighter syncs its move every 0.3 s of game time,
    // and the room server closes a link past 200 messages a second.
    if (!options_.roomPlay.empty()) return {kFastSpeedLimit, 0};
    return {kFastSpeedLimit, kFastBurstSeconds};
}

double ClientApp::ElapsedSeconds() const {
    // Milestones and the time-out count from the start of the process, boot included.
    return std::chrono::duration<double>(WallClock::now() - created_).count();
}

bool ClientApp::HoldFrame() {
    // Under --fast a reply or a worker's result lands at the frame after the one that asked for it, however long
    // the network or the worker took: the frame waits for every transfer in flight and every background job
    // (eng::BackgroundWork). Otherwise the frame it lands at, and with it the game time and every draw after it,
    // would follow the machine's load.
    const bool overdue =
        heldSince_ && WallClock::now() - *heldSince_ >= std::chrono::duration<double>(kHoldLimitSeconds);
    const double slice = overdue ? kFrameSeconds : kHoldSliceSeconds;
    auto* web = engine_->FindSystem<eng::WebRequestSystem>();
    if ((!web || web->WaitForTransfers(slice)) && eng::BackgroundWork::WaitIdle(slice)) {
        heldSince_.reset();
        return false;
    }
    if (!heldSince_) heldSince_ = WallClock::now();
    if (!overdue) return true;
    if (!holdWarned_) {
        holdWarned_ = true;
        eng::log::Warning("fast: a reply or a background job is still on its way after {} s; the frames go on "
                          "without it, so this run no longer replays alike",
                          kHoldLimitSeconds);
    }
    return false;
}

void ClientApp::SeedAtStageEntry() {
    // The battle draws the same numbers however many the road to it drew (the run's seed, given or drawn).
    Game::BattleStageControl* stage = battleInPlay_->Get();
    if (!stage || stage == seededStage_.Get()) return;
    seededStage_.Reset(stage);
    eng::Random::Shared().Seed(seed_);
    eng::log::Info("stage entered after frame {}; the random source is seeded again with {}", eng::Time::frameCount(),
                   seed_);
}

std::optional<int> ClientApp::CheckServerReached(double elapsed) {
    Game::WWWManager* www = Transport();
    if (options_.until.empty() || !www) return std::nullopt;
    // Any answer shows the server is there; a transport failure after the last answer starts the count.
    if (www->Answered() != answersSeen_) {
        answersSeen_ = www->Answered();
        unreachedSince_.reset();
    }
    if (www->TransportFailures() != failuresSeen_) {
        failuresSeen_ = www->TransportFailures();
        if (!unreachedSince_) unreachedSince_ = elapsed;
    }
    if (!unreachedSince_ || elapsed - *unreachedSince_ < options_.serverWaitSeconds) return std::nullopt;
    eng::log::Error("the game server {} cannot be reached: every request failed for {:.0f} s (last: {}); giving up",
                    www->m_IP, elapsed - *unreachedSince_, www->LastTransportFailure());
    return kRefused;
}

std::optional<int> ClientApp::Frame() {
    if (ended_) return ended_;
    if (!started_) Start();
    if (!ended_) {
        ended_ = RunFrame();
        if (ended_ && battle_) ended_ = battle_->End(*ended_);
        if (ended_) ended_ = Conclude(*ended_);
    }
    return ended_;
}

std::optional<int> ClientApp::RunFrame() {
    held_ = steppedClock_ && HoldFrame();
    if (!held_) {
        StepFrame();
        SeedAtStageEntry();
        screens_.AfterFrame();
        if (stageRoad_) {
            stageRoad_->AfterFrame();
            if (stageRoad_->Entered() && !endsAtStageEntry_) {
                const Game::StageManager::StageEnd* end = LastStageEnd();
                endsAtStageEntry_ = end ? end->Count : 0;
            }
        }
        if (roomRoad_) roomRoad_->AfterFrame();
        CheckMilestoneReachable();
        if (battle_)
            if (auto code = battle_->AfterFrame()) return code;
    }

    auto& application = eng::device::Services::Get().application();
    if (application.QuitRequested()) {
        if (Game::HeadlessAnswers::StopReason()) {
            eng::log::Info("exiting: the run cannot go on by itself");
        } else {
            const auto& last = Game::HeadlessAnswers::LastAnswer();
            eng::log::Warning("the client asked to quit (code {}){}", application.ExitCode(),
                              last ? " after " + *last : "");
        }
        return ended_ = kClientQuit;
    }
    // Headless: the start-up bulletin is read out and closed as a player would.
    if (auto* control = Game::GameControl::Existing(); control && control->IsLoginBulletinShown()) {
        eng::log::Info("login bulletin shown; closing it");
        control->HideLoginBulletin();
    }
    const double elapsed = ElapsedSeconds();
    NoteMilestones(elapsed);
    if (!drainFrom_ && !options_.until.empty() && Reached(options_.until)) {
        drainFrom_ = elapsed;
        answeredBefore_ = RequestsAnswered();
        auto* www = Transport();
        eng::log::Info("reached \"{}\"; waiting for {} game-server requests on their way", options_.until,
                       www ? www->Pending() : 0);
    }
    // A held step ran no frame: the run ends after a frame, at the same one however long the wait.
    if (drainFrom_ && !held_ && RequestsOutstanding() == 0) {
        eng::log::Info("drained {} game-server requests in {:.2f} s; exiting", RequestsAnswered() - answeredBefore_,
                       elapsed - *drainFrom_);
        if (roomRoad_ && roomRoad_->Outcome().kind == RoomOutcome::Kind::Refused) {
            eng::log::Error("the room battle was refused ({}); exiting", roomRoad_->Outcome().error);
            return ended_ = kRefused;
        }
        if (const Game::StageManager::StageEnd* end = ResultEnd(stageRoad_.get(), endsAtStageEntry_);
            end && options_.until == "result") {
            if (StageEndRefused(*end)) {
                eng::log::Error("the end of stage {} was {}; exiting", eng::log::Outside(end->SceneID, 40),
                                end->Error.empty() ? "not answered" : "refused: " + eng::log::Outside(end->Error, 200));
                return ended_ = kRefused;
            }
        }
        return ended_ = kReached;
    }
    if (auto code = CheckServerReached(elapsed)) return ended_ = *code;
    if (options_.timeoutSeconds > 0 && elapsed >= options_.timeoutSeconds) {
        eng::log::Error("{}", TimeOutLine(elapsed));
        return ended_ = kTimedOut;
    }
    return std::nullopt;
}

std::string ClientApp::TimeOutLine(double elapsed) const {
    if (drainFrom_)
        return fmt::format("time-out after {:.1f} s with {} requests still unanswered", elapsed, RequestsOutstanding());
    std::string line = fmt::format("time-out after {:.1f} s", elapsed);
    if (!options_.until.empty()) line += " before reaching \"" + options_.until + "\"";
    Game::WWWManager* www = Transport();
    const std::string last = www && !www->LastRoute().empty() ? www->LastRoute() : std::string("none");
    const bool waiting = www && www->Pending() > 0;
    return line + fmt::format(": screen on top {}, last request {} ({})", HeadlessScreens::TopScreen(), last,
                              waiting ? "unanswered" : "answered");
}

void ClientApp::CheckMilestoneReachable() {
    if (options_.autoFight || (options_.until != "home" && options_.until != "result")) return;
    Game::BattleStageControl* battle = battleInPlay_->Get();
    Game::StageEntry& entry = Game::ClientServices::Current().Get<Game::StageEntry>();
    if (!battle || !entry.IsLoaded() || Reached(options_.until)) return;
    const auto level = entry.CurrentLevel();
    const std::string scene = level ? level->SceneStaticID : std::string("?");
    Game::HeadlessAnswers::Stop(fmt::format("\"{}\" cannot be reached: stage {} waits for a player to fight it "
                                            "(--auto-fight fights it)",
                                            options_.until, eng::log::Outside(scene, 40)));
}

void ClientApp::WriteReport(int exitCode) const {
    if (options_.report.empty()) return;
    nlohmann::ordered_json report;
    report["exitCode"] = exitCode;
    report["until"] = options_.until;
    if (!options_.stage.empty()) report["stage"] = options_.stage;
    if (!options_.roomPlay.empty()) report["roomPlay"] = options_.roomPlay;
    report["seed"] = seed_;
    report["wallSeconds"] = ElapsedSeconds();
    auto& milestones = report["milestones"] = nlohmann::ordered_json::array();
    for (const auto& m : milestones_)
        if (m.seenAfter) milestones.push_back({{"name", m.name}, {"seconds", *m.seenAfter}});
    if (const Game::StageManager::StageEnd* end = ResultEnd(stageRoad_.get(), endsAtStageEntry_)) {
        auto& result = report["result"];
        result["stage"] = end->SceneID;
        result["outcome"] = OutcomeWord(*end);
        if (!end->Error.empty()) result["error"] = end->Error;
        result["stars"] = end->Won && !end->Failed ? end->StarString : "000";
        result["gameSeconds"] = end->PlayTime;
        auto& rewards = result["rewards"] = nlohmann::ordered_json::array();
        for (const auto& [item, count] : end->Rewards)
            rewards.push_back({{"item", item}, {"count", count}});
        result["accountExp"] = end->Exp;
        result["roleExp"] = end->RoleExp;
        result["endOfStage"] = nlohmann::ordered_json::parse(end->Body, nullptr, false);
    } else {
        report["result"] = nullptr;
        if (stageRoad_ && Game::HeadlessAnswers::StopReason())
            report["result"] = {{"stage", stageRoad_->StageId()},
                                {"outcome", "refused"},
                                {"error", *Game::HeadlessAnswers::StopReason()}};
    }
    if (roomRoad_) {
        const auto room = RoomEnd();
        report["room"] = room ? RoomReport(*room) : nullptr;
    }
    std::ofstream out(options_.report, std::ios::trunc);
    out << report.dump(2) << '\n';
    if (!out) eng::log::Error("the report {} cannot be written", options_.report);
}

std::optional<RoomOutcome> ClientApp::RoomEnd() const {
    if (!roomRoad_) return std::nullopt;
    RoomOutcome outcome = roomRoad_->Outcome();
    if (roomRoad_->ResultReached() || outcome.kind == RoomOutcome::Kind::Refused) return outcome;
    // Stopped on its way by something else than the road (a refused answer, a box that comes back).
    const auto& stopped = Game::HeadlessAnswers::StopReason();
    if (!stopped) return std::nullopt;
    outcome.kind = RoomOutcome::Kind::Refused;
    outcome.error = *stopped;
    return outcome;
}

int ClientApp::Conclude(int code) {
    // One result line at the end of every run that ended a stage (a room run: that of the room, once it has one);
    // the report at the end of every run.
    if (roomRoad_) {
        if (const auto room = RoomEnd()) fmt::print("{}\n", RoomResultLine(*room));
    } else if (const Game::StageManager::StageEnd* end = ResultEnd(stageRoad_.get(), endsAtStageEntry_)) {
        fmt::print("{}\n", ResultLine(*end, ElapsedSeconds()));
    } else if (stageRoad_ && Game::HeadlessAnswers::StopReason()) {
        // A stage the road could not enter is refused, with the reason.
        Game::StageManager::StageEnd refused;
        refused.SceneID = stageRoad_->StageId();
        refused.Error = *Game::HeadlessAnswers::StopReason();
        fmt::print("{}\n", ResultLine(refused, ElapsedSeconds()));
    }
    std::fflush(stdout);
    WriteReport(code);
    return code;
}

std::optional<int> ClientApp::Step() {
    const auto frameStart = WallClock::now();
    auto code = Frame();
    if (!code) Pace(frameStart);
    return code;
}

int ClientApp::Run() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The loop below checks --timeout between frames; the watchdog keeps it when a frame does not come back.
    RunWatchdog watchdog(created_, options_.timeoutSeconds, RunWatchdog::EndProcess(kTimedOut));
    std::optional<int> code;
    while (!code) {
        if (g_interrupted) {
            eng::log::Info("interrupted");
            code = ended_ = Conclude(battle_ ? battle_->End(kClientQuit) : kClientQuit);
            break;
        }
        code = Step();
    }
    watchdog.Disarm();
    Stop();
    return *code;
}

} // namespace app
