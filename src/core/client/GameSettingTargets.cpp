#include "core/client/GameSettingTargets.h"

#include "combat/CharacterControl.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "lobby/ButtonClickEffectControl.h"
#include "lobby/SettingsUIControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/PostProcessingControl.h"
#include "progression/EndGameRewardUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/ShowPanel.h"

namespace Game {

namespace {
GameCameraControl* BattleCamera() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->GameCameraControl.Get() : nullptr;
}
} // namespace

bool GameSettingTargets::InBattle() const {
    return BattleStageControl::Instance() != nullptr;
}

void GameSettingTargets::ReapplyBattleCamera() {
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->SetInitCameraSetting();
}

std::optional<bool> GameSettingTargets::AllyOfMainCharacter(const CharacterControl& target) const {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return std::nullopt;
    const CharacterControl* main = stage->MainPlayerControl.Get();
    if (!main) return std::nullopt;
    return &target != main && target.Camp == main->Camp;
}

bool GameSettingTargets::HasBattleCamera() const {
    return BattleCamera() != nullptr;
}

void GameSettingTargets::SetBattleBloom(bool on, float threshold, float intensity) {
    if (GameCameraControl* camera = BattleCamera()) camera->PostProcessingControl().SetBloom(on, threshold, intensity);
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
    ButtonClickEffectControl::EffectEnable = on;
}

} // namespace Game
