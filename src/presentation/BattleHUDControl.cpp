#include "presentation/BattleHUDControl.h"

#include <string>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BloodControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "progression/LoadLevelInfo.h"
#include "progression/StageControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"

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
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    stage->UpdateStageClock();
    const float now = static_cast<float>(eng::Time::time());
    if (now < nextConditionCheck_) return;
    nextConditionCheck_ = now + ConditionCheckInterval;
    UpdateStarPips();
}

void BattleHUDControl::UpdateStarPips() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::StageControl* loader = Game::StageControl::Instance();
    const LoadLevelInfo* level = loader ? loader->CurrentLevelInfo.get() : nullptr;
    std::string stars;
    const int count = stage && stage->StageMissionControl && level
                          ? stage->StageMissionControl->GetStarCount(level->SceneStaticID, stars, stage->IsEndGame)
                          : -1;
    for (std::size_t i = 0; i < StarObjects.size(); ++i) {
        eng::GameObject* pip = StarObjects[i].Get();
        if (!pip) continue;
        pip->SetActive(count >= 0 && i < stars.size() && stars[i] == '1');
    }
}

void BattleHUDControl::InitTimeUI() {
    if (TimeBG) TimeBG->SetActive(true);
    if (TimeText) TimeText->gameObject().SetActive(true);
}

void BattleHUDControl::OnAddTime(int inTime) {
    eng::ui::Text* text = AddTimeText.Get();
    if (!text) return;
    text->text = "+" + std::to_string(inTime);
    // Replays its appearance.
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
}

void BattleHUDControl::SetBoss(Game::CharacterControl* inBoss) {
    Boss.Reset(inBoss);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr) design->Boss.Reset(inBoss);
}

BloodControl* BattleHUDControl::CreateBloodUI(Game::CharacterControl* inCharacter, float inHeight) {
    return BattleHPBarCanvas ? BattleHPBarCanvas->CreateBloodUI(inCharacter, inHeight) : nullptr;
}

Game::ObjectBloodControl* BattleHUDControl::CreateBreakBloodUI(Game::BreakObjectControl* inBreakObject,
                                                               float inHeight) {
    return BattleHPBarCanvas ? BattleHPBarCanvas->CreateBreakBloodUI(inBreakObject, inHeight) : nullptr;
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

void BattleHUDControl::AutoPlay(bool bTurnOn) {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* fighter = stage ? stage->MainPlayerControl.Get() : nullptr;
    if (!fighter) return;
    FSMAIControl* runner = fighter->FSMAIControl.Get();
    if (!runner) runner = fighter->gameObject().AddComponent<FSMAIControl>();
    const std::string& machine = MiscSetting::Instance().AutoPlayAI;
    const bool changed = runner->AIContainer.Path() != machine || !runner->AIContainer;
    if (changed) runner->AIContainer.Set(machine);
    runner->SetEnabled(bTurnOn);
    if (bTurnOn && (changed || !runner->IsStarted)) runner->StartAI();
    // The walk the machine asked for ends with it.
    if (!bTurnOn) fighter->Move(eng::Vector3::zero);
}

void BattleHUDControl::Update() {
    UpdateConditionUI();
    if (BattleHPBarCanvas) BattleHPBarCanvas->BloodUISort();
}

namespace {
Game::GameCameraControl* StageCamera() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->GameCameraControl.Get() : nullptr;
}
Game::CharacterControl* ControlledFighter() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}
void SetRoll(ECameraRollState state, bool dropFocus) {
    Game::GameCameraControl* camera = StageCamera();
    if (!camera) return;
    if (dropFocus) camera->SetFocusTarget(nullptr);
    camera->RollState = state;
}
} // namespace

void BattleHUDControl::OnLeftViewDown() {
    SetRoll(ECameraRollState::Right, true);
}
void BattleHUDControl::OnRightViewDown() {
    SetRoll(ECameraRollState::Left, true);
}
void BattleHUDControl::OnLeftViewUp() {
    SetRoll(ECameraRollState::None, false);
}
void BattleHUDControl::OnRightViewUp() {
    SetRoll(ECameraRollState::None, false);
}

void BattleHUDControl::OnClickHPItem() {
    Game::CharacterControl* fighter = ControlledFighter();
    if (!fighter || fighter->IsDead() || !fighter->CharacterData || !fighter->CharacterSkillControl) return;
    if (fighter->CharacterData->NowHP() == fighter->CharacterData->MaxHP()) return;
    fighter->CharacterSkillControl->OnUseHPItem();
}

void BattleHUDControl::ChangePlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* fighter = ControlledFighter();
    if (!stage || !fighter || fighter->IsDead()) return;
    if (IsMonsterKingMode()) {
        if (fighter->CharacterSkillControl) fighter->CharacterSkillControl->StartChangeSkill();
        return;
    }
    Game::CharacterControl* partner = stage->HelperControl.Get();
    if (partner && !partner->IsDead()) ProcessChangeControlPlayer();
}

void BattleHUDControl::OnPetSkillMaskClick() {
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Pet_NoSkill"));
}

void BattleHUDControl::OnBoostSkill() {
    Game::CharacterControl* fighter = ControlledFighter();
    if (!fighter || !fighter->CharacterData || !fighter->CharacterSkillControl) return;
    if (fighter->CharacterData->NowPowerSkillValue() < PublicVariableStaticData::GetStaticData("MaxPowerValue")->VALUE)
        return;
    fighter->CharacterSkillControl->StartPowerUpSkill();
}

} // namespace Game
