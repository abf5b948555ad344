// The battle stage's start sequence, the level design's creation and the fighters' creation.
#include <memory>
#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "presentation/ArrowDirection.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {
// Put before the level design's name: a name "Stage01" is loaded as "LevelDesign/Stage01".
constexpr const char* kLevelDesignFolder = "LevelDesign/";
constexpr const char* kMainPlayerName = "MainPlayer";

// The client object's settings, or a reader of the stored settings when there is no client object.
void ApplyRenderSettings() {
    GameControl* control = GameControl::Existing();
    if (control && control->CustomSetting)
        control->CustomSetting->SetRenderSetting();
    else
        Game::CustomSetting().SetRenderSetting();
}
} // namespace

// A routine that builds the battle step by step and suspends at each load. A missing level design,
// an empty team slot 0 or a failed main character ends it through AbortStart; a missing display
// does not. Handles are tested again after the waits, since what they refer to may have gone.
eng::Routine BattleStageControl::StartBattle() {
    // 1. Scene effects, the loading panel, the game state and the display.
    ProcessSceneEffectChange();
    NewLoadingPanel::Show(NewLoadingPanel::LoadingType::None, true, [] {});
    if (GameControl* control = GameControl::Existing())
        control->SetCurrentGameState(GameControl::GameState::BattleState);
    // The yielded routine runs to its end before this one goes on, so BattleHUDControl is either
    // set or known to be missing from here on.
    co_yield CreateHUD();

    // 2. The client is ready; the level's team bonuses.
    while (!(GameControl::Existing() && GameControl::Existing()->GameReady))
        co_yield nullptr;
    // Must wait for GameReady, and comes before slot 0's data is read for the main character.
    if (const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel()) level->InitTeamAttributes();

    // 3. The level design.
    co_yield CreateLevelDesign();
    if (!LevelDesignControl) {
        AbortStart("no level design");
        co_return;
    }

    // 4. The main character from team slot 0 at the born point.
    ApplyRenderSettings();
    // CreateMainCharacterControl switches the born point off but does not destroy it, so its
    // position and rotation can still be read further down.
    const eng::Ref<eng::GameObject> born(GetBornPosition());
    GameControl* control = GameControl::Existing();
    auto data = control ? control->GetCharacterDataBySelectIndex(0) : nullptr;
    if (!data) {
        AbortStart("team slot 0 holds no character");
        co_return;
    }
    // Shared with the callback rather than kept as a plain local, because the load may answer
    // after this routine has gone.
    auto answered = std::make_shared<bool>(false);
    const eng::Ref<BattleStageControl> self(this);
    CreateMainCharacterControl(data, kMainPlayerName, born.Get(), CampEnum::PLAYER_CAMP,
                               [self, answered](CharacterControl* fighter) {
                                   *answered = true;
                                   if (BattleStageControl* stage = self.Get()) stage->MainPlayerControl.Reset(fighter);
                               });
    // A model that cannot be made answers with none; the start then ends in the lobby instead of waiting.
    while (!MainPlayerControl && !*answered)
        co_yield eng::WaitEndOfFrame{};
    // The loop ends on a fighter or on an answer without one; this tells the two apart.
    if (!MainPlayerControl) {
        AbortStart("the main character \"" + data->ModelName() + "\" could not be created");
        co_return;
    }

    // 5. The born point steps aside; the display's settings.
    if (eng::GameObject* point = born.Get())
        point->transform().SetPosition(point->transform().position() + eng::Vector3{2, 0, -2});
    if (Game::BattleHUDControl* hud = BattleHUDControl.Get()) co_yield hud->InitHUDSetting();

    // 6. The input, the player's buffs, the scene's controls, the shadows, the guide arrow, the AI's shared data.
    UserControl.Reset(gameObject().GetComponent<Game::UserControl>());
    if (Game::UserControl* input = UserControl.Get()) input->Init(MainPlayerControl.Get());
    // Needs MainPlayerControl, so it cannot move above the creation.
    InitPlayerBuffFromLevelInfo();
    InitAllControlsInScene();
    if (LevelDesignControl) LevelDesignControl->ProcessRealShadows();
    if (CharacterControl* main = MainPlayerControl.Get()) {
        if (!main->ArrowDirection) main->CreateArrowDirection();
        if (main->ArrowDirection) main->ArrowDirection->FindNextArrowDirection();
    }
    FSMAIControl::ClearStaticData();
    co_yield eng::WaitEndOfFrame{};

    // 7. The battle's start time, the level design's own set-up, the camera behind the main character.
    GameStartTime = static_cast<float>(eng::Time::time());
    InitSceneShader();
    // Comes after GameStartTime is set and before the camera's initial setting, so a wave camera
    // chosen during Init takes precedence over the player's value.
    if (LevelDesignControl) LevelDesignControl->Init();
    if (CharacterControl* main = MainPlayerControl.Get(); main && born)
        main->Rotation(born->transform().rotation(), true);
    // The main character has been turned to the born point's rotation just above, and the camera
    // is aligned after that. Swapping these steps would align the camera to the old facing.
    SetInitCameraSetting();
    if (Game::GameCameraControl* camera = GameCameraControl.Get()) {
        camera->SetForward();
        // Puts the camera at its place directly, so the battle does not open with it travelling
        // there.
        camera->DirectSetPosition();
    }
    InitLevelInfoSetting();
    if (CanvasControl* canvas = CanvasControl::Instance()) AssetBundleControl::ResetFont(&canvas->gameObject());
    // Set when InitLevelInfoSetting has preloaded, that is outside story stages. The copies stay
    // active for five seconds before the holder is switched off with them. It is not destroyed, so
    // a load that answers later still finds it and adds its copy beneath the inactive holder.
    if (PreloadPrefab) {
        co_yield eng::WaitSeconds{5.0f};
        if (eng::GameObject* preload = PreloadPrefab.Get()) preload->SetActive(false);
    }
}

// Loads the display's template, puts a copy on the canvas and initialises it. Without a file
// system it ends silently; a missing or unfit template is logged. In both cases BattleHUDControl
// is left unset, and StartBattle goes on without it.
eng::Routine BattleStageControl::CreateHUD() {
    FileSystem* files = FileSystem::Instance();
    if (!files) co_return;
    // The outer pointer is a cell shared with the load's callback, the inner one the template
    // itself. The cell stays empty when nothing was loaded.
    auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
    eng::Routine load = files->CoLoadGameObjectAsync(
        Game::BattleHUDControl::Name, [loaded](std::shared_ptr<const eng::Template> t) { *loaded = std::move(t); });
    co_yield std::move(load);
    eng::GameObject* copy = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr;
    Game::BattleHUDControl* hud = copy ? copy->GetComponent<Game::BattleHUDControl>() : nullptr;
    // Covers three cases: no template, no copy, or a copy without the display component. Only in
    // the last is there an object to remove.
    if (!hud) {
        eng::log::Error("battle stage: no display template \"{}\"; the stage is played without a display",
                        Game::BattleHUDControl::Name);
        if (copy) eng::Destroy(copy);
        co_return;
    }
    BattleHUDControl.Reset(hud);
    if (CanvasControl* canvas = CanvasControl::Instance()) {
        copy->SetParent(&canvas->gameObject(), false);
        // As the first child of the canvas the display lies beneath the panels that share it.
        copy->SetAsFirstSibling();
        hud->MainCanvas.Reset(canvas->gameObject().GetComponent<eng::ui::Canvas>());
    }
    // Comes last, when the handle, the parent and MainCanvas are in place.
    hud->InitHUD();
}

// Waits for CoCreateLevelDesign and stores its result. The result may be null, which StartBattle
// tests; the weak handle covers a stage that goes during the load.
eng::Routine BattleStageControl::CreateLevelDesign() {
    const eng::Ref<BattleStageControl> self(this);
    eng::Routine create = CoCreateLevelDesign([self](Game::LevelDesignControl* design) {
        if (BattleStageControl* stage = self.Get()) stage->LevelDesignControl.Reset(design);
    });
    co_yield std::move(create);
}

// Chooses the one level design the stage plays with. The template named by the stage entry wins
// over the one standing in the scene; with no name, or when the load fails, the scene's own is
// kept. The callback is told the choice, which is null if there is neither.
eng::Routine BattleStageControl::CoCreateLevelDesign(std::function<void(Game::LevelDesignControl*)> inCallback) {
    eng::Engine& engine = eng::Engine::Current();
    const eng::Ref<Game::LevelDesignControl> own(engine.FindObjectOfType<Game::LevelDesignControl>());
    const std::string name = ClientServices::Current().Get<StageEntry>().LevelDesign();
    eng::Ref<Game::LevelDesignControl> result = own;
    // An empty name means the scene's own design is wanted, so loading is skipped without an
    // error.
    FileSystem* files = name.empty() ? nullptr : FileSystem::Instance();
    if (files) {
        auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
        eng::Routine load = files->CoLoadGameObjectAsync(
            kLevelDesignFolder + name, [loaded](std::shared_ptr<const eng::Template> t) { *loaded = std::move(t); });
        co_yield std::move(load);
        eng::GameObject* copy = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr;
        Game::LevelDesignControl* design = copy ? copy->GetComponent<Game::LevelDesignControl>() : nullptr;
        if (design) {
            // The scene's design is removed only once its replacement is known to be usable. It is
            // switched off before the destroy, so it does no more work should its removal come
            // later.
            if (Game::LevelDesignControl* scene = own.Get()) {
                scene->gameObject().SetActive(false);
                eng::Destroy(&scene->gameObject());
            }
            result.Reset(design);
        } else if (copy) {
            eng::log::Error("level design \"{}{}\" has no LevelDesignControl; the scene's own is kept",
                            kLevelDesignFolder, name);
            // The copy has no level design to offer and would otherwise stand in the scene as a
            // stray object.
            eng::Destroy(copy);
        } else {
            eng::log::Error("level design \"{}{}\" not found; the scene's own is kept", kLevelDesignFolder, name);
        }
    }
    // Runs before the clean-up below, so the stage already holds the chosen design when the others
    // go.
    if (inCallback) inCallback(result.Get());
    // Leaves a single design: if the scene holds A and B and the template gives T, A goes in the
    // branch above and B here.
    for (Game::LevelDesignControl* other : eng::Engine::Current().FindObjectsOfType<Game::LevelDesignControl>()) {
        if (other == result.Get()) continue;
        other->gameObject().SetActive(false);
        eng::Destroy(&other->gameObject());
    }
}

// Loads the fighter's model and builds the fighter from it in the load's callback. Each path
// through the shown steps answers the caller, with null on failure, and StartBattle's wait relies
// on that. The answer may come inside the call, as it does without data or a file system.
void BattleStageControl::CreateMainCharacterControl(std::shared_ptr<CharacterData> inCharacterData,
                                                    const std::string& inName, eng::GameObject* inBornPosition,
                                                    CampEnum inCamp, CharacterCallback inCallback) {
    FileSystem* files = FileSystem::Instance();
    if (!inCharacterData || !files) {
        eng::log::Error("battle stage: a fighter \"{}\" without battle data cannot be created", inName);
        if (inCallback) inCallback(nullptr);
        return;
    }
    const std::string model = inCharacterData->ModelName();
    // Stage and born point are held weakly because either may be gone when the model arrives.
    const eng::Ref<BattleStageControl> self(this);
    const eng::Ref<eng::GameObject> given(inBornPosition);
    files->LoadGameObjectAsync(
        model,
        [self, given, model, inName, inCamp, data = std::move(inCharacterData),
         callback = std::move(inCallback)](std::shared_ptr<const eng::Template> prefab) {
            // Lets the paths below answer and return in one statement, and accepts a caller who
            // gave no callback.
            const auto answer = [&callback](CharacterControl* fighter) {
                if (callback) callback(fighter);
            };
            BattleStageControl* stage = self.Get();
            if (!prefab) {
                eng::log::Error("{} not found! Create player failed.", model);
                return answer(nullptr);
            }
            if (!stage) return answer(nullptr);
            // A born point that was not given, or has gone during the load, is replaced by the
            // stage's own.
            eng::GameObject* born = given.Get() ? given.Get() : stage->GetBornPosition();
            const eng::Vector3 bornPosition = born->transform().position();
            const eng::Quaternion bornRotation = born->transform().rotation();
            // The model appears one unit above the born point while BornPosition keeps the point
            // itself: a point at (4, 0, 4) gives a fighter at (4, 1, 4).
            eng::GameObject* copy =
                FileSystem::InstantiateObject(prefab.get(), bornPosition + eng::Vector3{0, 1, 0}, bornRotation);
            if (!copy) return answer(nullptr);
            // Helpers are born at the main character; it stays where it is.
            const CharacterControl* main = stage->MainPlayerControl.Get();
            // For the main character's own creation MainPlayerControl is still empty, so the born
            // point is switched off. Its position and rotation were read before this.
            if (!main || born != &main->gameObject()) born->SetActive(false);
            auto* fighter = copy->GetComponent<CharacterControl>();
            if (!fighter) {
                eng::log::Error("{} CharacterControl not found!", model);
                // The model is no fighter: it is not left standing in the stage.
                eng::Destroy(copy);
                return answer(nullptr);
            }
            // Position and rotation are stored before Init, so that they are in place when it
            // runs.
            fighter->BornPosition = bornPosition;
            fighter->m_Rotation = bornRotation;
            copy->SetName(inName);
            fighter->Init(data, inCamp, true);
            fighter->ResetHP();
            // Answers last, so whoever receives the fighter gets it named, initialised and with
            // its HP reset.
            answer(fighter);
        },
        inCharacterData->IsPlayer());
}

// Ends a start that cannot go on. The reason goes to the log only; the player sees a localized
// message, and whatever button answers it leads out of the battle.
void BattleStageControl::AbortStart(const std::string& reason) {
    eng::log::Error("battle stage: the stage cannot start ({}); back to the lobby", reason);
    // Hidden before the message appears, since the loading panel would otherwise stay up over a
    // start that has ended.
    if (NewLoadingPanel::IsShow()) NewLoadingPanel::Hide(nullptr);
    // Captures nothing of the stage and looks the entry up when it runs, so the answer still works
    // if the stage has gone by then.
    const auto backToLobby = [] { ClientServices::Current().Get<StageEntry>().LeaveBattle(); };
    MessageBoxControl* box = MessageBoxControl::ShowMessage(
        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(StartFailedTextKey),
        [backToLobby](MessageBoxControl::eMessageBoxResult) { backToLobby(); });
    // Without a box to answer, the player is taken back at once.
    if (!box) backToLobby();
}

} // namespace Game
