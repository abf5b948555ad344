/*
 * Steers the main player without input by choosing, each frame, between the player's own controls,
 * a remembered transfer point and the fight. Update makes that choice in strict order, and an
 * earlier case ends the frame. Only the fight branch goes on to look for a new transfer point,
 * which the next frame then walks to. UpdateFight takes its target from the battle camera,
 * measures reach and either closes in through Move or attacks. Stage, fighter and display are
 * fetched anew at every step; just the remembered point and the next search time last between
 * frames.
 */
#include "presentation/AutoFightControl.h"

#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "core/MathHelper.h"
#include "core/model/GameControl.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TransferPointControl.h"

namespace Game {

namespace {

// The stored-settings key of the held account; empty without one.
std::string InitAutoFightSettingKey() {
    AccountManager* account = GameControl::HeldAccountManager();
    if (!account || !account->AccountData) return {};
    // The account id comes first so that each account on a device keeps its own choice: id "42"
    // reads and writes "42InitAutoFight".
    return account->AccountData->ID() + AutoFightControl::InitAutoFightKey;
}

// A missing stage and a missing fighter both come out as null, so callers need a single test.
CharacterControl* MainPlayer(BattleStageControl* stage) {
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

BattleHUDControl* Display(BattleStageControl* stage) {
    return stage ? stage->BattleHUDControl.Get() : nullptr;
}

// The display's normal button set's policy, or none.
IWarriorsStylePolicy* NormalPolicy(BattleStageControl* stage) {
    BattleHUDControl* hud = Display(stage);
    WarriorsStyleControl* buttons = hud ? hud->WarriorsButtonStyle.Get() : nullptr;
    return buttons ? buttons->Policy() : nullptr;
}

// The display's king-fight button set when it is shown.
WarriorsStyleControl* ShownKingButtons(BattleHUDControl* hud) {
    WarriorsStyleControl* king = hud ? hud->KingWarriorsButtonStyle.Get() : nullptr;
    return king && king->gameObject().activeInHierarchy() ? king : nullptr;
}

// The radius is scaled by the fighter's own x scale, so an enlarged fighter reaches further:
// radius 0.5 at scale 3 gives 1.5.
float BodyReach(CharacterControl& fighter) {
    return fighter.Radius() * fighter.transform().localScale.x;
}

} // namespace

bool AutoFightControl::InitAutoFight() {
    const std::string key = InitAutoFightSettingKey();
    return !key.empty() && eng::StoredSettings::Instance().GetInt(key, 0) == 1;
}

void AutoFightControl::SetInitAutoFight(bool value) {
    const std::string key = InitAutoFightSettingKey();
    if (!key.empty()) eng::StoredSettings::Instance().SetInt(key, value ? 1 : 0);
}

void AutoFightControl::OnEnable() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Update stands back while this vector is not zero, so a value left from earlier steering
    // would hold up automatic fighting from its first frame.
    if (UserControl* input = stage ? stage->UserControl.Get() : nullptr) input->NowMoveVector = {};
}

void AutoFightControl::Move(eng::Vector3 inDirection) {
    CharacterControl* main = MainPlayer(BattleStageControl::Instance());
    if (!main) return;
    // Callers pass whole offsets as well as the zero vector, so the direction's length carries no
    // meaning here and is not normalised.
    main->FaceTo(inDirection);
    main->Move(inDirection);
}

void AutoFightControl::Update() {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = MainPlayer(stage);
    BattleHUDControl* hud = Display(stage);
    if (!stage || !stage->IsGameStart || stage->IsEndGame || !hud || !hud->Visiable() || !main || main->IsDead())
        return;
    // Steering wins over everything below. No Move is issued, which leaves the fighter to the
    // joystick, and the remembered transfer point is kept, so the walk resumes once the stick is
    // released.
    if (UserControl* input = stage->UserControl.Get();
        input && (input->NowMoveVector.x != 0 || input->NowMoveVector.y != 0))
        return;
    if (WarriorsStyleControl* buttons = hud->WarriorsButtonStyle.Get(); buttons && buttons->IsAButtonHeld) {
        Move(eng::Vector3::zero);
        return;
    }
    if (Game::TransferPointControl* point = TransferPointControl.Get();
        point && point->gameObject().activeInHierarchy()) {
        if (IWarriorsStylePolicy* policy = NormalPolicy(stage)) policy->OnAIStartMove();
        Move(point->transform().position() - main->transform().position());
        return;
    }
    // Reached with no point, or with one that has closed or gone. Dropping it lets the search
    // below choose afresh.
    TransferPointControl.Reset();
    UpdateFight();

    GameCameraControl* camera = stage->GameCameraControl.Get();
    const auto now = static_cast<float>(eng::Time::time());
    // This runs after UpdateFight, which has just tried to choose a target, so a focus target here
    // means there is still someone to fight. The time moves on only when a search really runs: one
    // at 12.0 blocks the next until 13.0, while a long fight leaves it expired and the search
    // follows at once.
    if (now < LastCheckDoorTime || (camera && camera->FocusTarget())) return;
    LastCheckDoorTime = now + 1;
    if (LevelDesignControl* design = stage->LevelDesignControl.Get())
        for (const auto& point : design->TransferPointControls)
            if (point && point->gameObject().activeInHierarchy()) {
                TransferPointControl = point;
                break;
            }
}

void AutoFightControl::UpdateFight() {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = MainPlayer(stage);
    if (!main) return;
    GameCameraControl* camera = stage->GameCameraControl.Get();
    if (camera && !camera->FocusTarget() && camera->CameraTargetControl)
        camera->CameraTargetControl->OnTargetViewClick();
    // Read again, because the click above may have given the camera a target.
    CharacterControl* target = camera ? camera->FocusTarget() : nullptr;
    IWarriorsStylePolicy* policy = NormalPolicy(stage);
    if (!target) {
        if (policy) policy->OnAIStartMove();
        Move(eng::Vector3::zero);
        return;
    }

    const eng::Vector3 d = target->transform().position() - main->transform().position();
    // Centre distance at which an attack can start: bodies of 0.5 and 2 with an attack length of
    // 1.5 give 4. While the walk state plays, the move rate scales it, so a rate of 0.8 asks for
    // 3.2 before the fighter stops closing in.
    float reach = BodyReach(*target) + BodyReach(*main) + main->AIAttackLenght;
    if (CharacterAnimatorControl* animator = main->CharacterAnimatorControl();
        animator && animator->IsInWalkMoveState())
        reach *= main->AIAttackMoveRate;
    // Squares are compared to spare a root: at distance 5 and reach 4, 25 > 16 is out of reach.
    // Only then is the ray cast, and a hit on any enemy ahead, not just the target, counts as in
    // reach.
    if (d.SqrMagnitude() > reach * reach && !IsHitEnemy(reach)) {
        if (policy) policy->OnAIStartMove();
        Move(d);
        return;
    }

    if (WarriorsStyleControl* king = ShownKingButtons(Display(stage))) {
        // A skill in progress is left to finish: no stop and no further press this frame.
        if (main->CharacterSkillControl && main->CharacterSkillControl->IsSkillUsing()) return;
        Move(eng::Vector3::zero);
        // A draw of 2 presses B, 3 charges and every other value presses A, which gives A the
        // largest share.
        switch (MathHelper::Generator().Range(0, 4)) {
        case 2:
            king->OnBButtonDown();
            break;
        case 3:
            Display(stage)->OnChargeButtonClick();
            break;
        default:
            king->OnAButtonDown();
            break;
        }
        return;
    }
    // Normal mode issues no Move of its own here; what happens to the fighter's movement during
    // the attack is left to the policy.
    if (policy) policy->OnAIAttackUpdate();
}

bool AutoFightControl::IsHitEnemy(float inLengtht) {
    CharacterControl* main = MainPlayer(BattleStageControl::Instance());
    if (!main) return false;
    const eng::Vector3 origin = main->transform().position() + eng::Vector3{0, 0.5f, 0};
    const std::uint32_t enemies = eng::Layers::Mask({"EnemyBoss", "Enemy", "EnemyPlayer"});
    return eng::Physics::Raycast(origin, main->transform().forward(), inLengtht, enemies).has_value();
}

} // namespace Game
