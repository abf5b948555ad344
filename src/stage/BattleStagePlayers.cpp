// The battle stage's controlled fighter, the swap, waves by name, the camera and the revive.
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "presentation/ArrowDirection.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraSetting.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "presentation/UserControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageMissionControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {
// Seconds given back by a paid revive.
constexpr float kReviveSeconds = 30.0f;

// SetMainCharacterControl runs this on the fighter taking over and on the one stepping back, so
// neither carries a paused-out animation or a daze across the swap. A fighter without an animator
// control is passed over.
void PauseAndStopDaze(CharacterControl& fighter) {
    if (CharacterAnimatorControl* animator = fighter.CharacterAnimatorControl()) {
        animator->PauseAnimator(0.1f);
        animator->DazeStop();
    }
}

// Runs Init again on the data the fighter already holds, always in the player's camp, and only
// then resets model and speed. Revive uses it for the main character and for the partner.
void ReviveFighter(CharacterControl& fighter) {
    fighter.Init(fighter.CharacterData, CampEnum::PLAYER_CAMP, true);
    fighter.ResetModel();
    fighter.ResetSpeed();
}

// The fighter's animator has reached its idle state, or it has none that could (so the revive does not wait
// for ever).
bool IsIdleOrStill(CharacterControl& fighter) {
    CharacterAnimatorControl* control = fighter.CharacterAnimatorControl();
    eng::Animator* animator = control ? control->Animator() : nullptr;
    if (!animator || !animator->isActiveAndEnabled() || !animator->hasController()) return true;
    return control->IsIdle();
}
} // namespace

// Makes the given fighter the controlled one; null is ignored. With main A and helper B, a call
// with B leaves B as main and A as helper. A call with the current main, as Revive and
// InitLevelInfoSetting make it, leaves both handles alone and only repeats the binding of input,
// visibility and facing. IsInit holds back nothing but the change skill.
void BattleStageControl::SetMainCharacterControl(CharacterControl* inCharacterControl, bool IsInit) {
    if (!inCharacterControl) return;
    CharacterControl* previous = MainPlayerControl.Get();
    // Read before the handles change, because the newcomer takes over the place of the fighter it
    // replaces. With no previous main it is the newcomer's own position, and setting it later
    // moves nothing.
    const eng::Vector3 position = (previous ? previous : inCharacterControl)->transform().position();
    if (inCharacterControl != previous) {
        // The newcomer is often the very fighter HelperControl holds. The handle can be
        // overwritten here because the parameter still points to it.
        HelperControl.Reset(previous);
        MainPlayerControl.Reset(inCharacterControl);
        if (previous && previous->ArrowDirection) previous->ArrowDirection->gameObject().SetActive(false);
        // The guide arrow is made on a fighter's first turn as main and kept for later turns. It
        // is tested again below, since the creation may leave none.
        if (!inCharacterControl->ArrowDirection) inCharacterControl->CreateArrowDirection();
        if (inCharacterControl->ArrowDirection) inCharacterControl->ArrowDirection->FindNextArrowDirection();
    }
    CharacterControl& main = *inCharacterControl;
    PauseAndStopDaze(main);
    // A fighter without a sound name, or with a name that finds no clip, changes silently. The
    // clip plays at the stage's own position, not at the fighter's.
    if (!main.ChangeSound.empty()) {
        if (auto clip = eng::Engine::Current().System<eng::AudioSystem>().FindClip(main.ChangeSound))
            eng::AudioSource::PlayClipAtPoint(clip, transform().position());
    }
    UserControl.Reset(gameObject().GetComponent<Game::UserControl>());
    if (Game::UserControl* input = UserControl.Get()) input->Init(&main);
    main.gameObject().SetActive(true);
    main.SetChangeCharacterVisible(true);
    main.transform().SetPosition(position);
    // Must follow SetPosition, as the direction is measured from the new place: a target at x = 5
    // and a fighter moved to x = 2 give a direction of 3 along x.
    if (Game::GameCameraControl* camera = GameCameraControl.Get(); camera && camera->FocusTarget())
        main.FaceToImmediately(camera->FocusTarget()->transform().position() - main.transform().position());
    // Read after the handover, so on a swap this is the fighter who has just left, and on a
    // repeated binding the unchanged helper. The callback gets the partner first and the new main
    // second.
    CharacterControl* partner = HelperControl.Get();
    if (partner && ChangeCharacterCallback) ChangeCharacterCallback(partner, &main);
    // Revive passes IsInit as true and starts this skill itself, once the fighter is idle again.
    if (!IsInit && main.CharacterSkillControl) main.CharacterSkillControl->StartChangeSkill();
    if (partner) {
        PauseAndStopDaze(*partner);
        partner->SetChangeCharacterVisible(false);
    }
}

// Swaps main and helper; a missing or dead partner leaves everything as it is. HelperControl is
// read a second time after the swap because it then holds the fighter who left, and it is that one
// who loses the bad statuses.
void BattleStageControl::ChangeControlPlayer() {
    CharacterControl* partner = HelperControl.Get();
    if (!partner || partner->IsDead()) return;
    SetMainCharacterControl(partner, false);
    if (CharacterControl* left = HelperControl.Get(); left && left->CharacterStatusControl)
        left->CharacterStatusControl->RemoveAllBadStatus();
}

// Starts a wave by name, or revives the monsters of one that is already enabled. An unknown name
// does nothing. The destroy flag and the born reference are set first, so both paths find them in
// place.
void BattleStageControl::CallWave(const std::string& inWaveName) {
    WaveControl* wave = WaveMap().Find(inWaveName);
    if (!wave) return;
    wave->IsDestoryWave = false;
    wave->BornPositionReference.Reset(&gameObject());
    if (wave->WaveEnable)
        wave->PrcoessReviveMonster();
    else
        wave->StartWave();
}

void BattleStageControl::StartShake(eng::Vector3 inShake, float inFrequency, float inPeriod) {
    if (Game::GameCameraControl* camera = GameCameraControl.Get()) camera->StartShake(inShake, inFrequency, inPeriod);
}

// Applies the player's camera distance, unless a wave has already set its own: StartBattle calls
// this after the level design's Init, and a wave setting made there must survive.
void BattleStageControl::SetInitCameraSetting() {
    Game::GameCameraControl* camera = GameCameraControl.Get();
    if (!camera || IsWaveCameraSetting) return;
    // The camera value lives in the stored settings, so any settings reader sees the current one.
    const float value = Game::CustomSetting().CameraValue();
    const MiscSetting& misc = MiscSetting::Instance();
    camera->PresetFraction = value;
    const CameraSetting blended =
        CameraSetting::GetBetweenCameraSetting(misc.CameraSetting, misc.CameraSettingNear, value);
    camera->SetInitCameraSetting(&blended);
}

// A missing setting or a negative Length is refused before the flag is raised, so a Length of -1
// still lets SetInitCameraSetting apply the player's value, while a Length of 0 counts as a real
// setting.
void BattleStageControl::SetWaveInitCameraSetting(const std::shared_ptr<CameraSetting>& inSetting) {
    Game::GameCameraControl* camera = GameCameraControl.Get();
    if (!camera || !inSetting || inSetting->Length < 0) return;
    IsWaveCameraSetting = true;
    camera->SetInitCameraSetting(inSetting.get());
}

// The component is found or added on the first call and kept in the handle; later calls only
// enable it.
void BattleStageControl::DirectStartAutoFight() {
    if (!AutoFightControl) AutoFightControl.Reset(gameObject().GetOrAddComponent<Game::AutoFightControl>());
    AutoFightControl->SetEnabled(true);
}

eng::Routine BattleStageControl::Revive() {
    // Run on the client object: the stage may go while it waits, so it is reached through a weak handle.
    const eng::Ref<BattleStageControl> self(this);
    IsEndGame = false;
    StageMissionControl->Revive += 1;
    // Moving the start forward shortens the time counted from it: with a start at 100 and the
    // clock at 220, the elapsed 120 seconds become 90.
    GameStartTime += kReviveSeconds;
    if (LevelDesignControl) LevelDesignControl->StartLimitTime();
    if (BattleHUDControl) BattleHUDControl->UpdateConditionUI();
    CharacterControl* main = MainPlayerControl.Get();
    if (main) ReviveFighter(*main);
    if (CharacterControl* partner = HelperControl.Get()) {
        ReviveFighter(*partner);
        // Clears a trigger that is still pending on the partner, so it does not fire later. The
        // parameter is looked up first, as not every animator has it.
        if (CharacterAnimatorControl* control = partner->CharacterAnimatorControl())
            if (eng::Animator* animator = control->Animator();
                animator && animator->HasParameter("Revive", eng::AnimatorParameterType::Trigger))
                animator->ResetTrigger("Revive");
    }
    if (HelpersControl) HelpersControl->Revive();
    // The same fighter is bound again, so main and helper keep their places. Without a main
    // character this returns at once, the handle below stays empty, and both the wait and the
    // skill are skipped.
    SetMainCharacterControl(main, true);
    const eng::Ref<CharacterControl> revived(main);
    while (revived && !IsIdleOrStill(*revived))
        co_yield eng::WaitEndOfFrame{};
    // Both handles are tested again because stage and fighter may each have gone during the wait.
    if (self && revived && revived->CharacterSkillControl) revived->CharacterSkillControl->StartChangeSkill();
}

} // namespace Game
