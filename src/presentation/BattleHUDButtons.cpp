// The display's buttons and toggles: change, pet, boost, HP item, auto-fight, continuous fight, pause, views.
#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/PetFollowControl.h"
#include "presentation/UserControl.h"
#include "progression/data/SceneStaticData.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {

bool Lives(const CharacterControl* fighter) {
    return fighter && !fighter->IsDead();
}

// The pet level row of the fighter's equipped pet when that row names a pet skill; null otherwise. With the class
// row required too when asked.
std::shared_ptr<PetLevelRefrenceStaticData> PetSkillRow(const CharacterControl& fighter, bool needClassRow = false) {
    const CharacterData* data = fighter.CharacterData.get();
    const ItemData* pet = data ? data->EquipingPet.get() : nullptr;
    // An equipped item that carries no pet data counts as having no pet.
    if (!pet || !pet->PetData || (needClassRow && !pet->PetData->PetClassRefrenceStaticData())) return nullptr;
    auto row = pet->PetData->PetLevelRefrenceStaticData();
    return row && !row->SkillStatus.empty() ? row : nullptr;
}

void ShowNoPetSkill() {
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Pet_NoSkill"));
}

} // namespace

void BattleHUDControl::ChangePlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* fighter = ControlledFighter();
    if (!stage || !Lives(fighter)) return;
    // In normal play the helper must be alive to take over, and the swap happens right here. In
    // king mode the change is a skill of the same fighter, which may refuse to start; the early
    // return then keeps the cooldown below from being spent on nothing.
    if (!IsMonsterKingMode()) {
        if (!Lives(stage->HelperControl.Get())) return;
        ProcessChangeControlPlayer();
    } else if (!fighter->CharacterSkillControl || !fighter->CharacterSkillControl->StartChangeSkill()) {
        return;
    }
    if (KingChangeCDTimeControl) KingChangeCDTimeControl->OnStartCoolDown();
    LoadPetCDUI();
}

void BattleHUDControl::ProcessChangeControlPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    // The stage swaps first, because the HP bar below reads the main player from it and would
    // otherwise stay on the old fighter.
    stage->ChangeControlPlayer();
    AutoPlay(stage->IsAutoPlaying());
    if (PlayerHPBar) PlayerHPBar->SetCharacterControl(stage->MainPlayerControl.Get());
    InitSkillButtons();
    if (!IsMonsterKingMode()) LoadPetCDUI();
}

void BattleHUDControl::LoadPetCDUI() {
    CharacterControl* fighter = ControlledFighter();
    if (!fighter || !fighter->CharacterData) return;
    const ItemData* pet = fighter->CharacterData->EquipingPet.get();
    if (!pet) {
        if (PetCDObject) PetCDObject->SetActive(false);
        if (PetSkillMaskObject) PetSkillMaskObject->SetActive(true);
        // One second in the past means no cooldown is left over from another fighter's pet.
        if (PetCDTimeControl) PetCDTimeControl->NextTime = GameNow() - 1;
        return;
    }
    if (PetCDObject) PetCDObject->SetActive(true);
    const auto row = PetSkillRow(*fighter, true);
    if (!row) return;
    if (PetCDTimeControl) {
        PetCDTimeControl->CDTime = row->SkillCD;
        // Ready times are kept per pet, so switching fighters does not reset them: a pet ready at
        // 120 and shown again at 110 still has 10 seconds to wait. A pet with no kept time is
        // ready now.
        const auto kept = _PetSkillCDTime.find(pet->UID());
        PetCDTimeControl->NextTime = kept != _PetSkillCDTime.end() ? kept->second : GameNow();
    }
    if (PetSkillMaskObject) PetSkillMaskObject->SetActive(false);
}

void BattleHUDControl::OnPetSkill() {
    CharacterControl* fighter = ControlledFighter();
    if (!fighter) return;
    const auto row = PetSkillRow(*fighter);
    // The missing skill is reported before the cooldown is looked at, so the message appears on
    // every press.
    if (!row) {
        ShowNoPetSkill();
        return;
    }
    if ((PetCDTimeControl && PetCDTimeControl->InCoolDown()) || !fighter->PetControlObject) return;
    if (auto* follower = fighter->PetControlObject->GetComponent<PetFollowControl>()) follower->OnPetSkill();
    // Follows the pet's own skill call, so that the remaining time is read after the skill has
    // been asked for.
    RefreshPetCDTime(*fighter, row->SkillStatus);
}

void BattleHUDControl::RefreshPetCDTime(CharacterControl& fighter, const std::string& skillStatus) {
    const float left = fighter.CharacterSkillControl
                           ? fighter.CharacterSkillControl->GetCooldownTime(
                                 CharacterSkillControl::CooldownTimeType::PetSkill, skillStatus)
                           : 0.0f;
    // Stored as a point in game time rather than a duration, so it stays right while the display
    // shows another fighter: 20 seconds left at 50 is kept as 70. Without a skill control nothing
    // is left and the pet is ready at once.
    const float ready = GameNow() + left;
    if (PetCDTimeControl) {
        PetCDTimeControl->CDTime = left;
        PetCDTimeControl->NextTime = ready;
        PetCDTimeControl->OnStartCoolDown();
    }
    // Needs a fighter with data and an equipped pet; OnPetSkill makes sure of both through
    // PetSkillRow before calling.
    _PetSkillCDTime[fighter.CharacterData->EquipingPet->UID()] = ready;
}

void BattleHUDControl::OnPetSkillMaskClick() {
    ShowNoPetSkill();
}

void BattleHUDControl::OnBoostSkill() {
    CharacterControl* fighter = ControlledFighter();
    if (!fighter || !fighter->CharacterData || !fighter->CharacterSkillControl) return;
    // Below full power the press is ignored without a message.
    if (fighter->CharacterData->NowPowerSkillValue() >= PublicVariableStaticData::MaxPowerValue())
        fighter->CharacterSkillControl->StartPowerUpSkill();
}

void BattleHUDControl::OnClickHPItem() {
    CharacterControl* fighter = ControlledFighter();
    if (!Lives(fighter) || !fighter->CharacterData || !fighter->CharacterSkillControl) return;
    // At full HP the item is not used.
    if (fighter->CharacterData->NowHP() != fighter->CharacterData->MaxHP())
        fighter->CharacterSkillControl->OnUseHPItem();
}

void BattleHUDControl::OnAutoFight() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::AutoFightControl* autoFight = stage ? stage->AutoFightControl.Get() : nullptr;
    if (!autoFight) return;
    // A missing button counts as off. The choice is both applied to this battle and stored as the
    // account's starting state for later ones.
    const bool on = AIButton && AIButton->IsOn;
    autoFight->SetEnabled(on);
    AutoFightControl::SetInitAutoFight(on);
}

void BattleHUDControl::OnContinuousFightToggle() {
    const std::shared_ptr<LoadLevelInfo> level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    auto& stored = eng::StoredSettings::Instance();
    bool on = ContinuousFightToggle && ContinuousFightToggle->IsOn;
    stored.SetInt(ContinuousFightKey, on ? 1 : 0);
    // Membership is checked only when switching on, so switching off always goes through. A
    // refusal puts the stored value back to 0, and the lines below then carry the corrected state
    // to the level and the toggle, which springs back.
    if (on && !_BattlePassBuyRecord().IsMemberEnable()) {
        on = false;
        stored.SetInt(ContinuousFightKey, 0);
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_battlepass"),
                                       LocalizationText::Get("UI_battlepass_Nohave"));
    }
    if (level) level->IsContinuousFight = on;
    if (ContinuousFightToggle) ContinuousFightToggle->SetIsOn(on);
    const auto scene = level ? level->StaticData() : nullptr;
    BattleStageControl* stage = BattleStageControl::Instance();
    // Continuous fighting brings automatic fighting with it where the scene allows that. Switching
    // it off does nothing here, so automatic fighting stays as it was.
    if (on && scene && scene->CanAutoFight && stage && stage->AutoFightControl) {
        stage->AutoFightControl->SetEnabled(true);
        if (AIButton) AIButton->SetIsOn(true);
    }
}

void BattleHUDControl::OnPauseButtonClick() {
    BattleStageControl* stage = BattleStageControl::Instance();
    const LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    // Stages with this flag have no settings screen on pause; the button asks about leaving for
    // the lobby instead.
    if (design && design->BattlePauseToExit) {
        ClientServices::Current().Get<StageEntry>().AskBackToLobby(std::string());
        return;
    }
    ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::BattleSettings);
}

void BattleHUDControl::OnExitButtonClick() {
    if (GameControl* control = GameControl::Instance()) control->QuitGame();
}

void BattleHUDControl::OnHelpButtonClick(bool IsShow) {
    // The battle stands still for as long as the help is shown.
    if (IsShow)
        GameControl::PauseGame();
    else
        GameControl::ResumeGame();
}

void BattleHUDControl::OnResetHPButtonClick() {
    CharacterControl* fighter = ControlledFighter();
    if (fighter && fighter->CharacterData) fighter->CharacterData->ResetHP();
}

void BattleHUDControl::OnResetMPButtonClick() {
    eng::log::Error("battle display: the MP reset button does nothing");
}

void BattleHUDControl::OnCloseCameraTrack() {
    if (Game::CameraAnimatorControl* sequence = CameraAnimatorControl.Get()) sequence->Cancel();
}

void BattleHUDControl::SetRollState(ECameraRollState state) {
    Game::GameCameraControl* camera = GameCameraControl();
    if (!camera) return;
    // Turning the view by hand gives up the focus target first. Releasing the button does not
    // bring it back, though automatic fighting, when on, asks the camera for a target again in its
    // next step.
    if (state != ECameraRollState::None) camera->SetFocusTarget(nullptr);
    camera->RollState = state;
}

void BattleHUDControl::OnLeftViewDown() {
    // The sides cross over: the left button rolls the camera with Right, and the right button with
    // Left.
    SetRollState(ECameraRollState::Right);
}

void BattleHUDControl::OnRightViewDown() {
    SetRollState(ECameraRollState::Left);
}

void BattleHUDControl::OnLeftViewUp() {
    SetRollState(ECameraRollState::None);
}

void BattleHUDControl::OnRightViewUp() {
    SetRollState(ECameraRollState::None);
}

void BattleHUDControl::DiableAIHidePart() {
    // One-way: nothing here shows these parts again.
    for (const auto& object : AIHideParts)
        if (object) object->SetActive(false);
}

void BattleHUDControl::OnForwardClick() {
    Game::GameCameraControl* camera = GameCameraControl();
    // The same call automatic fighting makes when the camera has no target, so both choose targets
    // alike.
    if (camera && camera->CameraTargetControl) camera->CameraTargetControl->OnTargetViewClick();
}

void BattleHUDControl::OnChargeButtonClick() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Automatic fighting in king mode also presses charge through this method, so both kinds of
    // press take the same path into the input control.
    if (Game::UserControl* input = stage ? stage->UserControl.Get() : nullptr) input->OnChargeButtonClick();
}

} // namespace Game
