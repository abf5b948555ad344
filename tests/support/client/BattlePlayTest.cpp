/*
 * Runs a battle stage inside a test, using the client's own start-up, stage loader and display.
 * The constructor installs services and table parsers, brings up the client object and reads the
 * tables; a test then loads a level, gets past the start prompt and steps frames. Those frames go
 * through StepTick, which runs the actions queued by At and then advances the engine by one fixed
 * step. The read-outs mostly start from the current stage and give null or an empty value when a
 * link on the way is missing.
 */
#include "support/client/BattlePlayTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "account/AccountGameState.h"
#include "account/AccountModelView.h"
#include "account/AccountTableRegistration.h"
#include "challenges/ChallengeBattleLinks.h"
#include "challenges/ChallengesInstall.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/ContentInstall.h"
#include "content/LocalizationText.h"
#include "content/StaticDataControl.h"
#include "content/StaticDataHelper.h"
#include "core/LoginDriver.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "core/PatchSteps.h"
#include "core/PlatformBridge.h"
#include "core/StartupLanguages.h"
#include "core/StartupRequests.h"
#include "core/StaticDataLoading.h"
#include "core/client/CoreInstall.h"
#include "core/model/GameControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateScenes.h"
#include "engine/base/Folders.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "guilds/ui/GuildBossResultScreen.h"
#include "items/ItemBattleLinks.h"
#include "items/ItemTableRegistration.h"
#include "lobby/LobbyInstall.h"
#include "net/http/NetworkSetting.h"
#include "pets/PetsTableRegistration.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/UserControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "progression/ProgressionInstall.h"
#include "progression/StageControl.h"
#include "quests/QuestsInstall.h"
#include "quests/TeachingBattleHooks.h"
#include "runes/RunesTableRegistration.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageInstall.h"
#include "stage/StageMissionControl.h"
#include "support/SourceDir.h"
#include "support/client/FakeSettings.h"
#include "support/client/FolderLinks.h"
#include "support/client/FolderScreens.h"

namespace gc_test {

namespace {
// Real seconds the client may take to become ready (its design tables load on a worker thread).
constexpr double kReadySeconds = 60.0;
} // namespace

// The order matters: the resources folder and engine components come first, then the services,
// parsers and settings, and only then the client object, whose start-up runs on them. The tables
// are read last.
BattlePlayTest::BattlePlayTest(std::uint64_t seed) {
    eng::Folders::SetResources((SourceDir() / "resources").string());
    eng::RegisterEngineComponents();
    // The folders' installs that a stage's path reaches, as the client's start-up calls them.
    Game::InstallCore(services);
    Game::InstallContent(services);
    Game::InstallStage(services);
    Game::RegisterChallengesBattleComponents();
    Game::InstallProgression(services);
    Game::InstallLobby(services);
    Game::RegisterQuestsComponents();
    Game::TeachingBattleHooks::Install(services);
    Game::ChallengeBattleLinks::Install(services);
    Game::ItemBattleLinks::Install(services);
    Game::GuildBossResultScreen::Install(services);
    // The screens other folders open, on the screen router the core's install set.
    RegisterFolderScreens(services);
    InstallFolderLinks(services);
    services.Set<Game::AccountView>(std::make_shared<Game::AccountModelView>());
    // The parse entries are registered ahead of the client object and LoadTables, since both read
    // tables.
    Game::ItemTableRegistration::RegisterParseEntries();
    Game::AccountTableRegistration::RegisterParseEntries();
    Game::CharacterTableRegistration::RegisterParseEntries();
    Game::FightTableRegistration::RegisterParseEntries();
    Game::RunesTableRegistration::RegisterParseEntries();
    Game::PetsTableRegistration::RegisterParseEntries();
    // Seeded before the client object exists, so draws its start-up makes from this generator
    // follow the seed too.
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
    gc_test::UseSetting<Game::MiscSetting>();
    gc_test::UseSetting<Game::NetworkSetting>();
    Game::StageControl::Install(services);
    eng::InstallTemplateScenes(*engine);

    Game::GameControl* control = Game::GameControl::Instance();
    // Fatal gtest assertions cannot be used in a constructor, so a failure here is recorded and
    // construction carries on.
    EXPECT_NE(control, nullptr);
    // This wait does not go through StepTick, so NowTick() is still 0 when the test body begins.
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
    // The map key is also the file name: a key K is read from resources/K.txt by the entry stored
    // under it.
    for (const auto& [key, entry] : Game::StaticDataControl::StaticDataInfoMap()) {
        const std::filesystem::path file = folder / (key + ".txt");
        if (std::filesystem::exists(file)) Game::StaticDataHelper::LoadServerText(file.string(), entry);
    }
}

// The engine is destroyed here, while the services are still current. Left to the base fixture, it
// would go only after the members of this class and of ClientTest, and its objects would be torn
// down without them. The resources folder is changed only once the engine is gone.
BattlePlayTest::~BattlePlayTest() {
    engine.reset();
    eng::Folders::SetResources("");
}

Game::GameControl& BattlePlayTest::Control() const {
    return *Game::GameControl::Existing();
}

bool BattlePlayTest::EnterStage(const std::string& sceneId) {
    return EnterLevel(std::make_shared<Game::LoadLevelInfo>(sceneId, false));
}

// Works in two stages: the loader first accepts or refuses the request, then ticks are stepped
// until the level is loaded. Actions queued with At can therefore fall due during loading.
bool BattlePlayTest::EnterLevel(std::shared_ptr<Game::LoadLevelInfo> info) {
    Game::StageControl* loader = Game::StageControl::Instance();
    if (!loader) return false;
    bool started = false;
    loader->LoadLevelAsync(std::move(info), Game::StageControl::LoadingType::Random, false, false,
                           [&started](bool answer) { started = answer; });
    // The answer is read straight after the call, so only one given before LoadLevelAsync returns
    // counts as a start.
    if (!started) return false;
    // The default limit applies: 600 ticks of 1/30 s, or 20 s of game time.
    return TickUntil([loader] { return loader->IsLevelLoaded(); });
}

// Builds the design as a tree: the root holds the level settings, its children are the player's
// born point and the wave, and the wave's only child is the spawn point. Call it before entering
// the stage, so that the load finds this design.
void BattlePlayTest::UseOneMonsterDesign(eng::Vector3 position, int characterStaticId) {
    using Json = nlohmann::ordered_json;
    const Json point = {
        {"name", "Slime_A"},
        {"position", {position.x, position.y, position.z}},
        {"components", {{{"type", "MonsterBornControl"}, {"fields", {{"CharacterStaticID", characterStaticId}}}}}}};
    // Both wait times are 0, so the wave itself adds no delay before or after its fight.
    // Json::array makes the children a list even though there is just one.
    const Json wave = {
        {"name", "Wave1"},
        {"components",
         {{{"type", "WaveControl"},
           {"fields", {{"WaveName", "Wave1"}, {"WaveEnable", true}, {"BeginWaitTime", 0}, {"EndWaitTime", 0}}}}}},
        {"children", Json::array({point})}};
    // The "ref" value names the child object of the same name further down, so the two strings
    // must stay equal.
    const Json design = {
        {"name", "LD_S1_1"},
        {"components",
         {{{"type", "LevelDesignControl"},
           {"fields", {{"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}}, {"LimitTime", 300}}}}}},
        {"children", Json::array({{{"name", "PlayerBornPosition"}, {"position", {0, 0, 0}}}, wave})}};
    eng::Resources::AddDocument("LevelDesign/LD_S1_1", design.dump());
}

bool BattlePlayTest::IsTapPromptShown() {
    Game::NewLoadingPanel* panel = Game::NewLoadingPanel::Live();
    return Game::NewLoadingPanel::IsShow() && panel && panel->TapToStartObj &&
           panel->TapToStartObj->activeInHierarchy();
}

// The limit counts for each of the two waits, so the default of 600 allows up to 1200 ticks, or 40
// s of game time.
bool BattlePlayTest::TapPastStartPrompt(int maxFrames) {
    if (!TickUntil(&IsTapPromptShown, maxFrames)) return false;
    // No tick has passed since the condition held, so the panel and its prompt object are still
    // there.
    Game::NewLoadingPanel* panel = Game::NewLoadingPanel::Live();
    // A prompt with a button is tapped through its click event; one without goes to the panel's
    // own handler.
    if (auto* button = panel->TapToStartObj->GetComponent<eng::ui::Button>())
        button->onClick.Invoke();
    else
        panel->OnClick();
    return TickUntil([] { return Stage() && Stage()->IsGameStart; }, maxFrames);
}

// Turns a held direction into start, move and end events by comparing it with the state left by
// the previous call. From a released joystick, Tick(3, {1, 0}) sends one start and two moves, and
// a following Tick(2) sends one end and then nothing. Each event goes out before its tick is
// stepped.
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
            // Updated only when an input control took the event. If the stage has none yet, the
            // start event is still sent on the first frame that has one.
            joystickHeld_ = held;
        }
        StepTick();
    }
}

// The end event goes out only if the joystick was held, but the held state is cleared and one tick
// is stepped in either case.
void BattlePlayTest::ReleaseJoystick() {
    if (Game::UserControl* input = Input(); input && joystickHeld_) input->OnEndJoystickMovement({});
    joystickHeld_ = false;
    StepTick();
}

// The condition is checked before each step, so one that already holds costs no tick, and once
// more after the last step. With maxFrames 2 there are at most two steps and three checks.
bool BattlePlayTest::TickUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        StepTick();
    }
    return condition();
}

// The tick count rises only after the step, so inside an action NowTick() still gives the previous
// tick. While tick 5 is being prepared it returns 4, and an action queued then for tick 5 runs
// just before tick 6.
void BattlePlayTest::StepTick() {
    const int tick = ticks_ + 1;
    // Taken out first: an action may schedule more.
    std::vector<std::function<void()>> due;
    // Entries whose tick has already passed are taken too, so an action queued late runs at the
    // next step instead of being lost. Due actions run in the order they were queued, even if
    // their tick numbers differ.
    std::erase_if(scripted_, [&](auto& entry) {
        if (entry.first > tick) return false;
        due.push_back(std::move(entry.second));
        return true;
    });
    for (auto& action : due)
        action();
    Step(1, kTick);
    ticks_ = tick;
}

// An empty function is dropped here, because calling it in StepTick would throw.
void BattlePlayTest::At(int tick, std::function<void()> action) {
    if (action) scripted_.emplace_back(tick, std::move(action));
}

void BattlePlayTest::PressKey(eng::KeyCode key) {
    eng::Input::Get().PressKey(key);
}
void BattlePlayTest::ReleaseKey(eng::KeyCode key) {
    eng::Input::Get().ReleaseKey(key);
}
void BattlePlayTest::TapKey(eng::KeyCode key) {
    eng::Input::Get().TapKey(key);
}
void BattlePlayTest::ConnectGamepad(bool connected) {
    eng::Input::Get().ConnectGamepads(connected ? 1 : 0);
}
void BattlePlayTest::SetAxis(const std::string& name, float value) {
    eng::Input::Get().SetAxis(name, value);
}
void BattlePlayTest::PressGamepadButton(int button) {
    eng::Input::Get().PressGamepadButton(button);
}
void BattlePlayTest::ReleaseGamepadButton(int button) {
    eng::Input::Get().ReleaseGamepadButton(button);
}

bool BattlePlayTest::HoldButton(eng::ui::Button* button) {
    return button && button->Hold();
}
void BattlePlayTest::ReleaseButton(eng::ui::Button* button) {
    if (button) button->Release();
}

// A missing stage, display or button group comes out as null, which AButton and BButton pass on.
Game::WarriorsStyleControl* BattlePlayTest::ButtonStyle() {
    Game::BattleHUDControl* hud = Hud();
    return hud ? hud->WarriorsButtonStyle.Get() : nullptr;
}
eng::ui::Button* BattlePlayTest::AButton() {
    Game::WarriorsStyleControl* style = ButtonStyle();
    return style ? style->AButton.Get() : nullptr;
}
eng::ui::Button* BattlePlayTest::BButton() {
    Game::WarriorsStyleControl* style = ButtonStyle();
    return style ? style->BButton.Get() : nullptr;
}

// Starts a new touch by clearing what the last one left in finger_, which the drag and up calls
// then reuse. These three calls step no tick and leave joystickHeld_ alone, so they are separate
// from the direction given to Tick, which goes straight to the stage's input control.
bool BattlePlayTest::JoystickDown(eng::Vector2 screenPoint) {
    Game::JoystickControl* joystick = Joystick();
    if (!joystick) return false;
    eng::ui::PointerEventData& finger = finger_;
    finger = {};
    finger.pointerId = 0;
    finger.position = finger.pressPosition = screenPoint;
    joystick->OnPointerDown(finger);
    return true;
}

bool BattlePlayTest::JoystickDrag(eng::Vector2 screenPoint) {
    Game::JoystickControl* joystick = Joystick();
    if (!joystick) return false;
    eng::ui::PointerEventData& finger = finger_;
    // The delta must be taken before the position is overwritten, as it is measured from the last
    // event. After a press at (100, 100), a drag to (130, 100) gives (30, 0), and a further one to
    // (130, 120) gives (0, 20).
    finger.delta = screenPoint - finger.position;
    finger.position = screenPoint;
    finger.dragging = true;
    joystick->OnDrag(finger);
    return true;
}

// The finger lifts where the last event left it, so only the delta is cleared; the position stays.
bool BattlePlayTest::JoystickUp() {
    Game::JoystickControl* joystick = Joystick();
    if (!joystick) return false;
    eng::ui::PointerEventData& finger = finger_;
    finger.delta = {};
    joystick->OnPointerUp(finger);
    return true;
}

Game::BattleHUDControl* BattlePlayTest::Hud() {
    Game::BattleStageControl* stage = Stage();
    return stage ? stage->BattleHUDControl.Get() : nullptr;
}
Game::JoystickControl* BattlePlayTest::Joystick() {
    Game::BattleHUDControl* hud = Hud();
    return hud ? hud->MoveJoystick.Get() : nullptr;
}
Game::GameCameraControl* BattlePlayTest::Camera() {
    Game::BattleStageControl* stage = Stage();
    return stage ? stage->GameCameraControl.Get() : nullptr;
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

// Fighters without an AI runner are left out, while a runner without a current state is listed
// with an empty string. If two fighters share a name, the later entry replaces the earlier one.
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

// Both results start at their defaults and are replaced only when the stage, its mission control,
// the loader and the current level info all exist. A count of -1 thus tells "not judged" apart
// from 0 stars met. The count pointer may be null.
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
    // A missing pip counts as dark, so each character keeps its place in the list: lit, missing,
    // lit gives "101". The pip's own active flag is what is read.
    for (const auto& pip : hud->ConditionStarList)
        pips += pip && pip->activeSelf() ? '1' : '0';
    return pips;
}

} // namespace gc_test
