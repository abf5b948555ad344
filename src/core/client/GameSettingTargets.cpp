/*
 * Passes local settings on to the battle, lobby and panel objects that exist at the moment of the
 * call. The battle methods fetch the stage anew from the shared hold each time and keep no pointer
 * to it, so outside a battle the setters do nothing and the queries return a neutral value. The
 * lobby and panel methods bypass the hold and use the current client services or static members.
 */
#include "core/client/GameSettingTargets.h"

#include "combat/CharacterControl.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "lobby/ui/ButtonClickEffectControl.h"
#include "lobby/ui/SettingsUIControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/PostProcessingControl.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "stage/BattleEvents.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/ShowPanel.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {
// Null covers both a missing stage and a stage without a camera, so callers need a single check.
GameCameraControl* BattleCamera(const BattleHold& battle) {
    BattleStageControl* stage = battle.Get();
    return stage ? stage->GameCameraControl.Get() : nullptr;
}
} // namespace

GameSettingTargets::GameSettingTargets() : battle_(BattleEvents::NewHold()) {}
GameSettingTargets::~GameSettingTargets() = default;

bool GameSettingTargets::InBattle() const {
    return battle_->Get() != nullptr;
}

void GameSettingTargets::ReapplyBattleCamera() {
    if (BattleStageControl* stage = battle_->Get()) stage->SetInitCameraSetting();
}

std::string GameSettingTargets::BattleStars(const std::string& sceneId) const {
    BattleStageControl* stage = battle_->Get();
    const auto stats = stage ? stage->StageMissionControl : nullptr;
    // Stays "000" when there is no stage or mission object; otherwise GetStarCount receives it to
    // fill in.
    std::string stars = "000";
    if (stats) stats->GetStarCount(sceneId, stars, stage->IsEndGame);
    return stars;
}

std::string GameSettingTargets::BattleStarProgress(const std::string& sceneId, int star) const {
    BattleStageControl* stage = battle_->Get();
    const auto stats = stage ? stage->StageMissionControl : nullptr;
    return stats ? stats->GetConditionProgressString(sceneId, star) : std::string();
}

void GameSettingTargets::ReapplyBattleShadows() {
    BattleStageControl* stage = battle_->Get();
    if (stage && stage->LevelDesignControl) stage->LevelDesignControl->ProcessRealShadows();
}

void GameSettingTargets::ReapplyBattleSceneEffects() {
    if (BattleStageControl* stage = battle_->Get()) stage->ProcessSceneEffectChange();
}

// Has three outcomes: no value without a stage or main character, false for the main character
// itself or another camp, true for a different character of the same camp. Callers must check for
// a value before reading the bool.
std::optional<bool> GameSettingTargets::AllyOfMainCharacter(const CharacterControl& target) const {
    BattleStageControl* stage = battle_->Get();
    if (!stage) return std::nullopt;
    const CharacterControl* main = stage->MainPlayerControl.Get();
    if (!main) return std::nullopt;
    return &target != main && target.Camp == main->Camp;
}

bool GameSettingTargets::HasBattleCamera() const {
    return BattleCamera(*battle_) != nullptr;
}

void GameSettingTargets::SetBattleBloom(bool on, float threshold, float intensity) {
    if (GameCameraControl* camera = BattleCamera(*battle_))
        camera->PostProcessingControl().SetBloom(on, threshold, intensity);
}

bool GameSettingTargets::LobbyBarShown() const {
    return ClientServices::Current().Get<LobbyLinks>().BarUp();
}

bool GameSettingTargets::HidesBloom() const {
    return ClientServices::Current().Get<LobbyLinks>().BarUp() || ShowPanel::IsShow() ||
           EndGameRewardUIControl::IsShow();
}

bool GameSettingTargets::SettingsPanelShown() const {
    return SettingsUIControl::IsShow();
}

void GameSettingTargets::SetButtonPressEffect(bool on) {
    // The flag is static, so it can be set while no button effect object exists.
    ButtonClickEffectControl::EffectEnable = on;
}

} // namespace Game
