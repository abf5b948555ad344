#include "presentation/BattleHUDControl.h"

#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

bool BattleHUDControl::IsPauseButtonShown() const {
    eng::GameObject* button = PauseButton.Get();
    return button && button->activeInHierarchy();
}

void BattleHUDControl::InitHUD() {
    SetVisiable(true);
}

eng::Routine BattleHUDControl::InitHUDSetting() {
    SetVisiable(!LevelDesignControl::IsHideHUD());
    if (CameraTrackPanel) CameraTrackPanel->SetActive(false);
    co_yield nullptr;
}

bool BattleHUDControl::Visiable() const {
    return gameObject().activeSelf();
}

void BattleHUDControl::SetVisiable(bool value) {
    gameObject().SetActive(value);
}

void BattleHUDControl::UpdateConditionUI() {
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->UpdateStageClock();
}

void BattleHUDControl::InitTimeUI() {
    if (TimeText) TimeText->gameObject().SetActive(true);
}

void BattleHUDControl::OnCharacterDestory(Game::CharacterControl* /*inCharacter*/) {}

void BattleHUDControl::ProcessChangeControlPlayer() {}

void BattleHUDControl::Update() {
    UpdateConditionUI();
}

} // namespace Game
