/*
 * Carries the battle stage from waking to destruction and answers questions about it meanwhile.
 * Awake makes the stage the current one, tells BattleEvents and sets up the layers; Start connects
 * the main camera and launches StartBattle as a coroutine. The queries read references that get
 * filled as the battle is built, so they allow for missing ones. A scene change goes through
 * OnChangeScene, which withdraws the stage at once, while OnDestroy stops and destroys the
 * fighters and the level design.
 */
#include "stage/BattleStageControl.h"

#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/MissileControl.h"
#include "core/CustomSetting.h"
#include "core/MathHelper.h"
#include "core/model/GameControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerPlan.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "stage/BattleEvents.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

// Constant-initialised: no guard on a read.
constinit eng::Ref<BattleStageControl> BattleStageControl::current_;

namespace {

// Names the client's layers (the light's culling mask names "Deadbody") and sets the collision matrix of a battle:
// missiles meet fighters of every camp (the camp rule is the missiles' own), dead fighters only the scenery.
void ApplyBattleLayers() {
    using L = GameControl::LayerEnum;
    const std::pair<L, const char*> names[] = {{L::StaticScene, "StaticScene"},
                                               {L::Enemy, "Enemy"},
                                               {L::Missile, "Missile"},
                                               {L::Player, "Player"},
                                               {L::EnemyMissile, "EnemyMissile"},
                                               {L::UIModel, "UIModel"},
                                               {L::Deadbody, "Deadbody"},
                                               {L::EnemyBoss, "EnemyBoss"},
                                               {L::EnemyPlayer, "EnemyPlayer"},
                                               {L::Particle, "Particle"},
                                               {L::Floor, "Floor"},
                                               {L::Wall, "Wall"},
                                               {L::Raycast, "Raycast"},
                                               {L::BreakObject, "BreakObject"},
                                               {L::PickUpItem, "PickUpItem"},
                                               {L::BreakObjectByEnemyMissile, "BreakObjectByEnemyMissile"}};
    for (const auto& [layer, name] : names)
        eng::Layers::SetName(static_cast<int>(layer), name);
    const auto n = [](L layer) { return static_cast<int>(layer); };
    // The plan sorts layers into groups by role. UIModel, Particle, Raycast and PickUpItem are
    // named above but belong to no group, while Default is scenery without being named here.
    eng::LayerPlan plan;
    plan.fighterLayers = {n(L::Enemy), n(L::Player), n(L::EnemyBoss), n(L::EnemyPlayer)};
    plan.missileLayers = {n(L::Missile), n(L::EnemyMissile)};
    plan.breakableLayers = {n(L::BreakObject), n(L::BreakObjectByEnemyMissile)};
    plan.sceneryLayers = {n(L::Default), n(L::StaticScene), n(L::Floor), n(L::Wall)};
    // Taken from the fighters' own constant, so the plan follows the layer CharacterControl
    // declares for bodies.
    plan.deadLayer = CharacterControl::DeadBodyLayer;
    eng::Physics::ConfigureDefaultMatrix(plan);
}

// Empty maps that live as long as the program, so the map queries can return a reference even when
// there is no level design.
const NamedRegistry<WaveControl> kNoWaves;
const NamedRegistry<BreakObjectControl> kNoBreakables;
const NamedRegistry<TriggerEventControl> kNoTriggers;
} // namespace

// The statistics exist from construction on, and UpdateStageClock relies on that by calling them
// without a null test. The Game:: prefix is needed because the member of the same name hides the
// type inside the class.
BattleStageControl::BattleStageControl() : StageMissionControl(std::make_shared<Game::StageMissionControl>()) {}
BattleStageControl::~BattleStageControl() = default;

bool BattleStageControl::IsBattleGameing() {
    BattleStageControl* stage = Instance();
    return stage && stage->LevelDesignControl && stage->IsGameStart && !stage->IsEndGame;
}

int BattleStageControl::GetLayerByCamp(CampEnum inCamp) {
    return inCamp == CampEnum::PLAYER_CAMP ? 11 : 9;
}
// GetCampByMissileLayer is the reverse and must change together with this: the player's camp gives
// 10, which reads back as the player's camp, and another camp gives 12, which reads back as the
// enemy's.
int BattleStageControl::GetMissileLayerByCamp(CampEnum inCamp) {
    return inCamp == CampEnum::PLAYER_CAMP ? 10 : 12;
}
// Any layer other than 10 counts as the enemy's, including layers that carry no missiles.
CampEnum BattleStageControl::GetCampByMissileLayer(int inLayer) {
    return inLayer == 10 ? CampEnum::PLAYER_CAMP : CampEnum::ENEMY_CAMP;
}

void BattleStageControl::OnChangeScene() {
    BattleStageControl* stage = Instance();
    if (!stage) return;
    if (stage->GameCameraControl) stage->GameCameraControl->SetFocusTarget(nullptr);
    stage->CloseSceneEffect();
    // Holders are told while the stage still exists, since Ended finds their holds by comparing
    // its address.
    BattleEvents::Ended(*stage);
    eng::Destroy(stage);
    // Cleared here without relying on OnDestroy, so Instance() answers null as soon as this call
    // returns.
    current_.Reset();
}

void BattleStageControl::Awake() {
    current_.Reset(this);
    BattleEvents::Begun(*this);
    ApplyBattleLayers();
}

void BattleStageControl::Start() {
    eng::Camera* camera = eng::Camera::main();
    if (eng::ui::Canvas* canvas = gameObject().GetComponent<eng::ui::Canvas>(); canvas && camera)
        canvas->worldCamera.Reset(&camera->gameObject());
    if (camera) {
        GameCameraControl.Reset(camera->gameObject().GetComponent<Game::GameCameraControl>());
        // A camera that brings its own listener keeps just that one.
        if (!camera->gameObject().GetComponent<eng::AudioListener>())
            camera->gameObject().AddComponent<eng::AudioListener>();
    } else {
        // The start goes on without a camera; GameCameraControl then stays unset here, which is
        // why OnChangeScene tests it before use.
        eng::log::Warning("battle stage: the scene has no main camera");
    }
    eng::AudioListener::SetVolume(Game::CustomSetting().AudioVolume());
    // The coroutine belongs to this component, so the StopAllCoroutines in OnDestroy also ends a
    // start that is still under way.
    StartCoroutine(StartBattle());
}

void BattleStageControl::Update() {
    // The display keeps the stage clock; a stage played without one keeps it here.
    if (!BattleHUDControl) UpdateStageClock();
}

void BattleStageControl::UpdateStageClock() {
    // Returning early freezes the clock: the statistics keep the last second passed before the
    // final wave ended.
    if (LevelDesignControl && LevelDesignControl->IsFinalWaveOver) return;
    // Whole seconds, rounded down: a battle begun at 12.5 and asked at 75.2 has run 62.7 seconds
    // and passes 62.
    StageMissionControl->Update(MathHelper::FloorToInt(static_cast<float>(eng::Time::time()) - GameStartTime));
}

void BattleStageControl::OnDestroy() {
    StopAllCoroutines();
    // A fighter's coroutines run on several components, and stopping those of one leaves the
    // others going, so each is stopped separately before the fighter is destroyed.
    for (CharacterControl* fighter : CharacterMap.Items()) {
        fighter->StopAllCoroutines();
        if (fighter->CharacterSkillControl) fighter->CharacterSkillControl->StopAllCoroutines();
        if (fighter->CharacterDamageControl) fighter->CharacterDamageControl->StopAllCoroutines();
        if (auto* animator = fighter->m_CharacterAnimatorControl.Get()) animator->StopAllCoroutines();
        if (fighter->CharacterStatusControl) fighter->CharacterStatusControl->SetEnabled(false);
        eng::Destroy(fighter);
    }
    // Cleared after the loop, not inside it, so the list being walked stays intact.
    CharacterMap.Clear();
    if (LevelDesignControl) eng::Destroy(LevelDesignControl.Get());
    // Pooled missiles go with the scene; those finished from now on are destroyed.
    MissileControl::ClearAllCache();
    // The test matters when another stage has already woken: its Awake has replaced current_, and
    // this older stage must not clear it.
    if (current_.Get() == this) current_.Reset();
}

// ---- queries ----

CharacterControl* BattleStageControl::NowPlayerControl() const {
    // Only visibility decides: a partner that is dead but still visible is returned before the
    // main character.
    if (CharacterControl* partner = HelperControl.Get(); partner && partner->Visible()) return partner;
    return MainPlayerControl.Get();
}

// Without a level design this is true, so damage counts until a final wave is known to be over.
bool BattleStageControl::IsDamage() const {
    return !(LevelDesignControl && LevelDesignControl->IsFinalWaveOver);
}

bool BattleStageControl::IsAutoPlaying() const {
    return AutoFightControl && AutoFightControl->enabled();
}

// Helpers are not counted. Without a main character the answer is false, so a battle whose fighter
// has not been made yet does not look lost.
bool BattleStageControl::IsAllPlayerDead() const {
    const CharacterControl* main = MainPlayerControl.Get();
    const CharacterControl* partner = HelperControl.Get();
    return main && main->IsDead() && (!partner || partner->IsDead());
}

// The reference points into the level design, so callers should not keep it beyond that object's
// life.
const NamedRegistry<WaveControl>& BattleStageControl::WaveMap() const {
    return LevelDesignControl ? LevelDesignControl->WaveMap : kNoWaves;
}

const NamedRegistry<BreakObjectControl>& BattleStageControl::BreakObjectMap() const {
    return LevelDesignControl ? LevelDesignControl->BreakObjectMap : kNoBreakables;
}

const NamedRegistry<TriggerEventControl>& BattleStageControl::TriggerEventControlMap() const {
    return LevelDesignControl ? LevelDesignControl->TriggerEventControlMap : kNoTriggers;
}

// Empty references are left out, so the result holds no nulls: a main character, no partner and
// two helpers give three entries. The main character comes first only when it exists.
std::vector<CharacterControl*> BattleStageControl::GetPlayerCharacterControls() const {
    std::vector<CharacterControl*> out;
    if (CharacterControl* main = MainPlayerControl.Get()) out.push_back(main);
    if (CharacterControl* partner = HelperControl.Get()) out.push_back(partner);
    if (Game::HelpersControl* helpers = HelpersControl.Get())
        for (const auto& helper : helpers->Helpers)
            if (CharacterControl* fighter = helper.Get()) out.push_back(fighter);
    return out;
}

eng::GameObject* BattleStageControl::GetBornPosition() {
    if (LevelDesignControl && LevelDesignControl->PlayerBornPosition)
        return LevelDesignControl->PlayerBornPosition.Get();
    // The stage keeps no reference to this new object.
    return eng::GameObject::Create("BornPosition");
}

// ---- registry ----

void BattleStageControl::AddCharacter(CharacterControl* inCharacterControl) {
    if (inCharacterControl) CharacterMap.Add(*inCharacterControl);
}

// Only works out a free name and reserves nothing, so two calls without a registration in between
// can give the same one. Null gives an empty string.
std::string BattleStageControl::GetNewCharacterName(CharacterControl* inCharacterControl) const {
    return inCharacterControl ? CharacterMap.UniqueName(inCharacterControl->gameObject().name()) : std::string();
}

// IsBattleCalculate is the only field listed in the record; the other public fields are filled by
// code while the battle runs.
ENG_RECORD_DEFINE(BattleStageControl, ENG_FIELD(IsBattleCalculate))

} // namespace Game
