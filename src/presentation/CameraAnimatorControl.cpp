/*
 * Takes the battle camera over for a scripted sequence and hands it back. Start switches off the
 * camera control, the input and, with IsHideControl, the display; Update copies the animated point
 * to the camera and watches for the end; Cancel undoes what Start did. The cancelled_ flag makes
 * the ending happen once, whichever route reaches it first. OnMessage passes named messages with
 * an optional text to the three event methods.
 */
#include "presentation/CameraAnimatorControl.h"

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "core/ui/BlockUI.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraControlSkipPanel.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TriggerEventControl.h"

namespace Game {

namespace {

// Gives null when there is no stage or the stage has no display, so callers test the result.
BattleHUDControl* Display() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->BattleHUDControl.Get() : nullptr;
}

} // namespace

void CameraAnimatorControl::Start() {
    startTime_ = eng::Time::time();
    // The search includes inactive children; only if it finds nothing does Duration decide the
    // end.
    if (!Animator) Animator.Reset(gameObject().GetComponentInChildren<eng::Animator>(true));
    eng::Camera* main = eng::Camera::main();
    _Camera.Reset(main ? main->gameObject().GetComponent<Game::GameCameraControl>() : nullptr);
    // This test comes before anything is switched off, so there is nothing to restore. Setting
    // cancelled_ makes any later Update or Cancel on this object return at once.
    if (!_Camera) {
        eng::log::Warning("camera sequence {}: no battle camera on the main camera", gameObject().name());
        cancelled_ = true;
        eng::Destroy(&gameObject());
        return;
    }
    // The control component is disabled so that it does not compete with Update for the camera's
    // placement.
    _Camera->SetEnabled(false);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (Game::UserControl* input = stage ? stage->UserControl.Get() : nullptr) input->SetEnabled(false);
    if (IsHideControl) {
        if (BattleHUDControl* hud = Display()) {
            // The display holds a reference to the running sequence until Cancel clears it.
            hud->CameraAnimatorControl.Reset(this);
            if (hud->CameraTrackPanel) hud->CameraTrackPanel->SetActive(true);
            hud->SetVisiable(false);
        }
        if (Game::CharacterControl* main_player = stage ? stage->MainPlayerControl.Get() : nullptr)
            main_player->Move(eng::Vector3::zero);
    }
    if (IsFadOut) BlockUI::Fadeout(1, nullptr);
    if (stage) stage->isStopHelpers = true;
}

void CameraAnimatorControl::Update() {
    if (cancelled_) return;
    if (Game::GameCameraControl* camera = _Camera.Get(); camera && CameraTransform) {
        eng::Transform& placement = camera->transform();
        const eng::Transform& point = CameraTransform->transform();
        if (IsSmooth) {
            // At 0.02 s a frame and a SmoothSpeed of 10 the factor is 0.2, so the camera covers a
            // fifth of the remaining way in that frame. A higher speed follows the point more
            // tightly.
            const float t = eng::Time::deltaTime() * SmoothSpeed;
            placement.SetPosition(eng::Vector3::Lerp(placement.position(), point.position(), t));
            placement.SetRotation(eng::Quaternion::Lerp(placement.rotation(), point.rotation(), t));
        } else {
            placement.SetPosition(point.position());
            placement.SetRotation(point.rotation());
        }
    }
    // Skips both end tests, so such a sequence runs until something calls Cancel.
    if (IsUnlimite) return;
    if (const eng::Animator* animator = Animator.Get()) {
        // Only the state current on layer 0 is read, so in an animator with several states the
        // first one seen past 0.97 ends the whole sequence.
        if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.97f) Cancel();
    } else if (eng::Time::time() - startTime_ >= Duration) {
        Cancel();
    }
}

void CameraAnimatorControl::Cancel() {
    if (cancelled_) return;
    // Set before the restoring starts, so a second call, such as a skip in the frame of the
    // natural end, does nothing.
    cancelled_ = true;
    if (Game::GameCameraControl* camera = _Camera.Get()) camera->SetEnabled(true);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (Game::UserControl* input = stage ? stage->UserControl.Get() : nullptr) input->SetEnabled(true);
    // Must match the value Start saw: if IsHideControl changed in between, the display would stay
    // hidden or be changed without need.
    if (IsHideControl) {
        if (BattleHUDControl* hud = Display()) {
            hud->SetVisiable(true);
            if (hud->CameraTrackPanel) hud->CameraTrackPanel->SetActive(false);
            hud->CameraAnimatorControl.Reset();
        }
    }
    if (stage) stage->isStopHelpers = false;
    eng::Destroy(&gameObject());
}

void CameraAnimatorControl::AllSetTrigger(const std::string& inTrigger) {
    // Inactive children are included, and the same trigger goes to each animator found, not just
    // to the one that times the sequence.
    for (eng::Animator* animator : gameObject().GetComponentsInChildren<eng::Animator>(true))
        animator->SetTrigger(inTrigger);
}

void CameraAnimatorControl::OnTrigger(const std::string& inTriggerName) {
    BattleStageControl* stage = BattleStageControl::Instance();
    LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    // Activates the object of the trigger registered under this name; an unknown name or a missing
    // level design does nothing.
    if (TriggerEventControl* trigger = design ? design->TriggerEventControlMap.Find(inTriggerName) : nullptr)
        trigger->gameObject().SetActive(true);
}

void CameraAnimatorControl::OnShowBossName() {
    BattleStageControl* stage = BattleStageControl::Instance();
    const LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    const Game::CharacterControl* boss = design ? design->Boss.Get() : nullptr;
    if (!boss) return;
    // The name comes from the static row of the boss; without character data or a row, the
    // character's own name is used.
    const auto row = boss->CharacterData ? CharacterStaticData::GetStaticData(boss->CharacterData->StaticID) : nullptr;
    CameraControlSkipPanel::ShowBossName(row ? row->CHAR_NAME() : boss->CharacterName());
}

bool CameraAnimatorControl::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    const std::string* text = std::get_if<std::string>(&arg);
    // An argument that is not a string becomes an empty one, and the call still goes through.
    const std::string value = text ? *text : std::string();
    if (name == "AllSetTrigger")
        AllSetTrigger(value);
    else if (name == "OnTrigger")
        OnTrigger(value);
    else if (name == "OnShowBossName")
        OnShowBossName();
    else
        return false;
    return true;
}

ENG_RECORD_DEFINE(CameraAnimatorControl, ENG_FIELD(Animator), ENG_FIELD(CameraTransform), ENG_FIELD(IsSmooth),
                  ENG_FIELD(SmoothSpeed), ENG_FIELD(IsFadOut), ENG_FIELD(CanByCancel), ENG_FIELD(IsHideControl),
                  ENG_FIELD(IsUnlimite), ENG_FIELD(Duration))

} // namespace Game
