#include "support/client/BattlePlayTest.h"

#include <filesystem>
#include <memory>

#include "account/AccountGameState.h"
#include "account/AccountModelView.h"
#include "account/AccountTableRegistration.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/LocalizationText.h"
#include "content/StaticDataControl.h"
#include "content/StaticDataHelper.h"
#include "core/CoreInstall.h"
#include "core/GameControl.h"
#include "core/LoginDriver.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "core/PatchSteps.h"
#include "core/PlatformBridge.h"
#include "core/StartupLanguages.h"
#include "core/StartupRequests.h"
#include "core/StaticDataLoading.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateScenes.h"
#include "engine/base/Folders.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "items/ItemTableRegistration.h"
#include "lobby/LobbyInstall.h"
#include "net/http/NetworkSetting.h"
#include "pets/PetsTableRegistration.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/UserControl.h"
#include "progression/LoadLevelInfo.h"
#include "progression/ProgressionInstall.h"
#include "progression/StageControl.h"
#include "runes/RunesTableRegistration.h"
#include "stage/BattleStageControl.h"
#include "stage/StageInstall.h"
#include "stage/StageMissionControl.h"
#include "support/SourceDir.h"

namespace gc_test {

namespace {
// Real seconds the client may take to become ready (its design tables load on a worker thread).
constexpr double kReadySeconds = 60.0;
} // namespace

BattlePlayTest::BattlePlayTest(std::uint64_t seed) {
    eng::Folders::SetResources((SourceDir() / "resources").string());
    eng::RegisterEngineComponents();
    // The folders' installs that a stage's path reaches, as the client's start-up calls them.
    Game::InstallCore(services);
    Game::InstallStage(services);
    Game::InstallProgression(services);
    Game::InstallLobby(services);
    services.Set<Game::AccountView>(std::make_shared<Game::AccountModelView>());
    Game::ItemTableRegistration::RegisterParseEntries();
    Game::AccountTableRegistration::RegisterParseEntries();
    Game::CharacterTableRegistration::RegisterParseEntries();
    Game::FightTableRegistration::RegisterParseEntries();
    Game::RunesTableRegistration::RegisterParseEntries();
    Game::PetsTableRegistration::RegisterParseEntries();
    Game::MathHelper::Generator().Seed(seed);

    // The login, start-up requests, platform, languages, table loading and patch work at their defaults (no
    // bulletin, patch list, packages, platform controllers or login: there is no game server or device).
    services.Set<Game::LoginDriver>(std::make_shared<Game::LoginDriver::Default>());
    services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
    services.Set<Game::PlatformBridge>(std::make_shared<Game::PlatformBridge::Default>());
    services.Set<Game::StartupLanguages>(std::make_shared<Game::StartupLanguages::Default>());
    services.Set<Game::StaticDataLoading>(std::make_shared<Game::StaticDataLoading::Default>());
    services.Set<Game::PatchSteps>(std::make_shared<Game::PatchSteps::Default>());
    Game::InstallAccountGameState(services);
    Game::MiscSetting::SetInstance(std::make_shared<Game::MiscSetting>());
    Game::NetworkSetting::SetInstance(std::make_shared<Game::NetworkSetting>());
    Game::StageControl::Install(services);
    eng::InstallTemplateScenes(*engine);

    Game::GameControl* control = Game::GameControl::Instance();
    EXPECT_NE(control, nullptr);
    EXPECT_TRUE(StepUntilReal([] { return Game::GameControl::Existing()->GameReady; }, kReadySeconds))
        << "the client object did not become ready";
    LoadTables();
}

void BattlePlayTest::LoadTables() {
    // Every table the built-in resources hold, read here at once whatever the start-up has read so far; tables
    // the demo content has no file for stay empty.
    const std::filesystem::path folder = SourceDir() / "resources";
    for (const auto& [name, language] : Game::StaticDataControl::LanguagesTextMap())
        Game::StaticDataHelper::LoadServerLanguagesText((folder / (name + ".txt")).string(),
                                                        &Game::LocalizationText::InitStaticData, language);
    for (const auto& [key, entry] : Game::StaticDataControl::StaticDataInfoMap()) {
        const std::filesystem::path file = folder / (key + ".txt");
        if (std::filesystem::exists(file)) Game::StaticDataHelper::LoadServerText(file.string(), entry);
    }
}

BattlePlayTest::~BattlePlayTest() {
    engine.reset();
    Game::MiscSetting::SetInstance(nullptr);
    Game::NetworkSetting::SetInstance(nullptr);
    eng::Folders::SetResources("");
}

Game::GameControl& BattlePlayTest::Control() const {
    return *Game::GameControl::Existing();
}

bool BattlePlayTest::EnterStage(const std::string& sceneId) {
    return EnterLevel(std::make_shared<Game::LoadLevelInfo>(sceneId, false));
}

bool BattlePlayTest::EnterLevel(std::shared_ptr<Game::LoadLevelInfo> info) {
    Game::StageControl* loader = Game::StageControl::Instance();
    if (!loader) return false;
    bool started = false;
    loader->LoadLevelAsync(std::move(info), Game::StageControl::LoadingType::Random, false, false,
                           [&started](bool answer) { started = answer; });
    if (!started) return false;
    return TickUntil([loader] { return loader->IsLevelLoaded(); });
}

bool BattlePlayTest::IsTapPromptShown() {
    Game::NewLoadingPanel* panel = Game::NewLoadingPanel::Instance();
    return Game::NewLoadingPanel::IsShow() && panel && panel->TapToStartObj &&
           panel->TapToStartObj->activeInHierarchy();
}

bool BattlePlayTest::TapPastStartPrompt(int maxFrames) {
    if (!TickUntil(&IsTapPromptShown, maxFrames)) return false;
    Game::NewLoadingPanel* panel = Game::NewLoadingPanel::Instance();
    if (auto* button = panel->TapToStartObj->GetComponent<eng::ui::Button>())
        button->onClick.Invoke();
    else
        panel->OnClick();
    return TickUntil([] { return Stage() && Stage()->IsGameStart; }, maxFrames);
}

void BattlePlayTest::Tick(int frames, eng::Vector2 joystick) {
    const bool held = joystick.x != 0 || joystick.y != 0;
    for (int i = 0; i < frames; ++i) {
        if (Game::UserControl* input = Input()) {
            if (held && !joystickHeld_)
                input->OnStartJoystickMovement(joystick);
            else if (held)
                input->OnJoystickMovement(joystick);
            else if (joystickHeld_)
                input->OnEndJoystickMovement(joystick);
            joystickHeld_ = held;
        }
        Step(1, kTick);
    }
}

void BattlePlayTest::ReleaseJoystick() {
    if (Game::UserControl* input = Input(); input && joystickHeld_) input->OnEndJoystickMovement({});
    joystickHeld_ = false;
    Step(1, kTick);
}

bool BattlePlayTest::TickUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(1, kTick);
    }
    return condition();
}

Game::BattleStageControl* BattlePlayTest::Stage() {
    return Game::BattleStageControl::Instance();
}

Game::CharacterControl* BattlePlayTest::MainPlayer() {
    Game::BattleStageControl* stage = Stage();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

Game::UserControl* BattlePlayTest::Input() {
    Game::BattleStageControl* stage = Stage();
    return stage ? stage->UserControl.Get() : nullptr;
}

std::map<std::string, std::string> BattlePlayTest::AIStates() {
    std::map<std::string, std::string> out;
    Game::BattleStageControl* stage = Stage();
    if (!stage) return out;
    for (const auto& entry : stage->CharacterMap.Entries()) {
        Game::CharacterControl* fighter = entry.item.Get();
        Game::FSMAIControl* runner = fighter ? fighter->FSMAIControl.Get() : nullptr;
        if (!runner) continue;
        out[entry.name] = runner->NowState ? runner->NowState->Name : std::string();
    }
    return out;
}

std::string BattlePlayTest::ActiveScene() const {
    return engine->ActiveSceneName();
}

std::string BattlePlayTest::StarString(int* count) {
    std::string stars = "000";
    int met = -1;
    Game::BattleStageControl* stage = Stage();
    Game::StageControl* loader = Game::StageControl::Instance();
    if (stage && stage->StageMissionControl && loader && loader->CurrentLevelInfo)
        met =
            stage->StageMissionControl->GetStarCount(loader->CurrentLevelInfo->SceneStaticID, stars, stage->IsEndGame);
    if (count) *count = met;
    return stars;
}

std::string BattlePlayTest::LitStarPips() {
    Game::BattleStageControl* stage = Stage();
    Game::BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    std::string pips;
    if (!hud) return pips;
    for (const auto& pip : hud->ConditionStarList)
        pips += pip && pip->activeSelf() ? '1' : '0';
    return pips;
}

} // namespace gc_test
