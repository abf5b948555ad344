#include "presentation/BattleHUDControl.h"

#include <string>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "content/FileSystem.h"
#include "engine/core/Engine.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BloodControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

bool BattleHUDControl::IsPauseButtonShown() const {
    eng::GameObject* button = PauseButton.Get();
    return button && button->activeInHierarchy();
}

void BattleHUDControl::InitHUD() {
    SetVisiable(true);
    const eng::Ref<BattleHUDControl> self(this);
    BattleHPBarCanvas::GetCanvas([self](Game::BattleHPBarCanvas* canvas) {
        BattleHUDControl* hud = self.Get();
        if (!canvas) return;
        if (!hud) {
            eng::Destroy(&canvas->gameObject());
            return;
        }
        hud->BattleHPBarCanvas.Reset(canvas);
        // The pools fill on the client object, which outlives the display.
        if (FileSystem* host = FileSystem::Instance())
            host->StartCoroutine(canvas->Init());
        else
            canvas->StartCoroutine(canvas->Init());
    });
}

void BattleHUDControl::OnCloseCameraTrack() {
    if (Game::CameraAnimatorControl* sequence = CameraAnimatorControl.Get()) sequence->Cancel();
}

eng::Routine BattleHUDControl::InitHUDSetting() {
    SetVisiable(!LevelDesignControl::IsHideHUD());
    InitSkillButtons();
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

void BattleHUDControl::SetBoss(Game::CharacterControl* inBoss) {
    Boss.Reset(inBoss);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr) design->Boss.Reset(inBoss);
}

BloodControl* BattleHUDControl::CreateBloodUI(Game::CharacterControl* inCharacter, float inHeight) {
    return BattleHPBarCanvas ? BattleHPBarCanvas->CreateBloodUI(inCharacter, inHeight) : nullptr;
}

void BattleHUDControl::OnCharacterDestory(Game::CharacterControl* inCharacter) {
    if (BattleHPBarCanvas) BattleHPBarCanvas->OnCharacterDestory(inCharacter);
}

void BattleHUDControl::OnShowHitText(const std::string& inText, Game::CharacterControl* inCharacter) {
    if (BattleHPBarCanvas) BattleHPBarCanvas->OnShowHitText(inText, inCharacter);
}

void BattleHUDControl::OnShowHitValue(const DamageInfo& inInfo, Game::CharacterControl* inCharacter) {
    if (BattleHPBarCanvas) BattleHPBarCanvas->OnShowHitValue(inInfo, inCharacter);
}

void BattleHUDControl::ProcessChangeControlPlayer() {
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->ChangeControlPlayer();
    InitSkillButtons();
}

void BattleHUDControl::InitSkillButtons() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* fighter = stage ? stage->MainPlayerControl.Get() : nullptr;
    static const std::vector<std::string> kNone;
    const auto& skills = fighter && fighter->CharacterData ? fighter->CharacterData->SkillHotKeyList() : kNone;
    for (std::size_t i = 0; i < CharacterSkillButtons.size(); ++i)
        if (CharacterSkillButton* button = CharacterSkillButtons[i].Get())
            button->SetSkill(i < skills.size() ? skills[i] : std::string());
}

void BattleHUDControl::OnUseSkill(const std::string& skillId) {
    for (const auto& ref : CharacterSkillButtons)
        if (CharacterSkillButton* button = ref.Get(); button && button->SkillID == skillId) button->ShowCooldown();
}

void BattleHUDControl::Update() {
    UpdateConditionUI();
    if (BattleHPBarCanvas) BattleHPBarCanvas->BloodUISort();
}

} // namespace Game
