// The fighter's movement, facing, speeds and HP regeneration.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterBody.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetMoveCharacter.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
// Compares without a tolerance, so even a very small nonzero vector still counts as a direction.
bool IsExactlyZero(eng::Vector3 v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

// Compares component by component. A quaternion and its negation describe the same rotation but
// count as different here, so the caller then simply does its normal turning work.
bool IsExactlyEqual(eng::Quaternion a, eng::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Rounds half to even into 64 bits (hit points may exceed 32 bits).
std::int64_t RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, to nearest even by default: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<std::int64_t>(std::nearbyint(value));
}
} // namespace

// Records the wanted direction and starts the turn and the animation; the position is not changed
// here. A dead fighter returns before anything is written, so its last direction stays as it was.
// A fighter without CharacterData passes as alive.
void CharacterControl::Move(eng::Vector3 inMoveDeltaVector) {
    if (CharacterData && CharacterData->HP <= 0) return;
    // Inside the class a member function of the same name hides the type, hence the Game:: prefix.
    Game::CharacterAnimatorControl* animator = CharacterAnimatorControl();
    // A blocked fighter is treated like one given no input. Setting the target rotation to the
    // present one also drops any turn still under way.
    if (IsExactlyZero(inMoveDeltaVector) || !CanMove()) {
        m_MoveDirection = eng::Vector3{};
        m_Rotation = transform().rotation();
        if (animator) animator->StopMove();
        return;
    }
    // For example (3, 4, 0) normalises to (0.6, 0.8, 0), so m_MoveDirection becomes (0.6, 0, 0),
    // of length 0.6 and not 1.
    const eng::Vector3 n = inMoveDeltaVector.Normalized();
    // The vertical part is dropped; the rest is not normalised again.
    m_MoveDirection = eng::Vector3{n.x, 0, n.z};
    FaceTo(n);
    // During a skill the direction and facing above are still updated; only the move animation is
    // held back.
    if (animator && !(CharacterSkillControl && CharacterSkillControl->IsSkillUsing())) animator->Move();
}

// Each call makes one step of the turn, scaled by the frame time, so it has to be repeated every
// frame until the fighter faces the direction. A purely vertical direction has no yaw to turn to
// and is ignored.
void CharacterControl::FaceTo(eng::Vector3 inDirection) {
    if (inDirection.x == 0 && inDirection.z == 0) return;
    Rotation(eng::Quaternion::LookRotation(eng::Vector3{inDirection.x, 0, inDirection.z}), false);
}

// Snaps to the direction in one call, and does so even when CanMove is false.
void CharacterControl::FaceToImmediately(eng::Vector3 inDirection) {
    if (inDirection.x == 0 && inDirection.z == 0) return;
    Rotation(eng::Quaternion::LookRotation(eng::Vector3{inDirection.x, 0, inDirection.z}), true);
}

// Stores the wanted rotation first and then decides how much of it reaches the transform. A
// SubCharacter ignores the call altogether, its stored rotation included. Forced skips the CanMove
// test but not the death test.
void CharacterControl::Rotation(eng::Quaternion inRotation, bool Forced) {
    const auto row = CharacterData ? CharacterData->CharacterStaticData() : nullptr;
    if (row && row->SubCharacter) return;
    m_Rotation = inRotation;
    // A dead fighter keeps the new target in m_Rotation, but its transform no longer turns.
    if (IsDead()) return;
    if (Forced) {
        transform().SetRotation(inRotation);
        return;
    }
    if (CanMove()) TurnToward(inRotation);
}

void CharacterControl::TurnToward(eng::Quaternion inRotation) {
    const eng::Quaternion facing = transform().rotation();
    if (IsExactlyEqual(facing, inRotation)) return;
    const float e = facing.EulerAngles().y - inRotation.EulerAngles().y;
    // The yaws come back from rotations with float rounding, so a difference of exactly the threshold counts as
    // the threshold.
    constexpr float kYawRounding = 1e-3f;
    if (IsRotationMotion && std::abs(e) > MiscSetting::Instance().MonsterRotationMotionAngle + kYawRounding)
        if (Game::CharacterAnimatorControl* animator = CharacterAnimatorControl()) animator->Turn(e > 180);
    const float attackSpeed = CharacterData && CharacterData->Attr ? CharacterData->Attr->ATK_SPEED() : 1.0f;
    // With a frame of 0.02 s, RotationSpeed 10 and attack speed 1.5, t is 0.3: this frame covers
    // 30% of the turn that is left, so the turn slows as it nears its end. The cap at 1 makes a
    // long frame land on the target instead of passing it.
    const float t = std::min(1.0f, eng::Time::deltaTime() * RotationSpeed * attackSpeed);
    transform().SetRotation(eng::Quaternion::Lerp(facing, inRotation, t));
}

bool CharacterControl::IsSmoothRotationDone() const {
    return std::abs(transform().rotation().EulerAngles().y - m_Rotation.EulerAngles().y) < 7.0f;
}

// Writes the transform directly instead of moving the body through MoveBody. Without a net
// character or its move component only the local position changes.
void CharacterControl::DirectChangePosition(eng::Vector3 inPosition) {
    transform().SetPosition(inPosition);
    if (Game::GNetCharacter* net = GNetCharacter.Get(); net && net->NetMoveCharacter)
        net->NetMoveCharacter->SyncMoveToServer(true);
}

void CharacterControl::MoveBody(eng::Vector3 inMotion) {
    // The body functions here call InitBody before they read bodyCollider, and still accept that
    // there is no body afterwards.
    InitBody();
    if (eng::CharacterBody* body = bodyCollider.Get()) body->Move(inMotion);
}

bool CharacterControl::IsBodyEnable() {
    InitBody();
    return bodyCollider && bodyCollider->enabled();
}

void CharacterControl::SetIsBodyEnable(bool value) {
    InitBody();
    if (eng::CharacterBody* body = bodyCollider.Get()) body->SetEnabled(value);
}

// The hit effect is pushed out from the fighter by 0.75 of this value: a radius of 2 gives 1.5,
// and the 0 of a fighter without a body leaves the effect on its centre line.
float CharacterControl::Radius() {
    InitBody();
    return bodyCollider ? bodyCollider->radius() : 0.0f;
}

void CharacterControl::Charge() {
    if (!CharacterData || !IsDead()) ProcessCharge();
}

// Brings direction and facing into line before a charge: with no direction set the charge follows
// the facing, otherwise the fighter snaps round to the direction.
void CharacterControl::ProcessCharge() {
    if (IsExactlyZero(m_MoveDirection))
        m_MoveDirection = transform().forward();
    else
        FaceToImmediately(m_MoveDirection);
    // Read back from the transform, because Rotation may have refused the turn; the stored target
    // then matches the real facing.
    m_Rotation = transform().rotation();
}

// Only the stage's main player aims through the camera target or the user's input; other fighters
// attack along m_MoveDirection. The result is not normalised and can be zero.
eng::Vector3 CharacterControl::AttackDirection(const SkillStaticData* inSkillStaticData) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || stage->MainPlayerControl.Get() != this) return m_MoveDirection;
    Game::GameCameraControl* camera = stage->GameCameraControl.Get();
    Game::CharacterControl* target = camera ? camera->FocusTarget() : nullptr;
    // A null skill still allows aiming at the target; only a skill with CancelAutoSelectTarget
    // falls through to the input direction.
    if (target && !(inSkillStaticData && inSkillStaticData->CancelAutoSelectTarget)) {
        // A target at (3, 2, 4) seen from the origin gives (3, 0, 4), whose length 5 is the
        // horizontal distance.
        eng::Vector3 toTarget = target->transform().position() - transform().position();
        toTarget.y = 0;
        return toTarget;
    }
    return stage->UserControl ? stage->UserControl->GetNowMoveDirection() : eng::Vector3{};
}

// ---- speeds ----

void CharacterControl::SetWalkType(EWalkType inWalkType) {
    // Must be set before ResetSpeed, which chooses between walking and normal speed by it.
    NowWalkType = inWalkType;
    if (inWalkType == EWalkType::WalkType_None) {
        ResetSpeed();
        return;
    }
    if (CharacterData && CharacterData->Attr) CharacterSpeed = CharacterData->Attr->Walk_Speed();
    ProcessAnimationSpeed();
}

// Replaces the base speed only: MissileBindSpeed is still added on top. A later ResetSpeed
// overwrites the value when the fighter has attributes.
void CharacterControl::SetNowSpeed(float inSpeed) {
    CharacterSpeed = inSpeed;
    ProcessAnimationSpeed();
}

// Sets the extra speed rather than adding to it, so a second call replaces the first. ResetSpeed
// does not clear it.
void CharacterControl::SetMissileBindSpeed(float inSpeed) {
    MissileBindSpeed = inSpeed;
    ProcessAnimationSpeed();
}

void CharacterControl::ResetSpeed() {
    if (CharacterData && CharacterData->Attr)
        CharacterSpeed =
            NowWalkType != EWalkType::WalkType_None ? CharacterData->Attr->Walk_Speed() : CharacterData->Attr->SPEED();
    ProcessAnimationSpeed();
}

void CharacterControl::ProcessAnimationSpeed() {
    // Every status that takes hold or ends asks this: the character row is read without a shared copy.
    const Game::CharacterStaticData* row = CharacterData ? CharacterData->CharacterRow() : nullptr;
    const auto own = row ? row->AttributeStaticData() : nullptr;
    Game::CharacterAnimatorControl* animator = CharacterAnimatorControl();
    // A non-null own row implies that CharacterData is set, which is why it can be used here
    // without its own test.
    if (!own || !animator || !CharacterData->Attr) return;
    // A base speed of 0 runs the animation at its own speed.
    const float ratio = own->SPEED != 0 ? NowSpeed() / own->SPEED : 1.0f;
    animator->SetSpeeds(ratio, CharacterData->Attr->ATK_SPEED());
}

float CharacterControl::NowSpeed() const {
    return CharacterSpeed + MissileBindSpeed;
}

float CharacterControl::GetNowSpeed() {
    return GetNowSpeed(CanMove());
}

// The caller passes in the CanMove answer, so one that already has it need not work it out again.
// The first source that applies wins: the animator's transition speed, then the skill, then the
// walking state.
float CharacterControl::GetNowSpeed(bool canMove) {
    Game::CharacterAnimatorControl* animator = CharacterAnimatorControl();
    if (!animator || !canMove) return 0;
    if (NowSpeed() < 0) return 0;
    float transition = 0;
    if (animator->GetMoveTransitionSpeed(transition)) return transition;
    // NowSkillStaticData must be set whenever IsSkillUsing is true. A skill that permits movement
    // halves the speed, so 6 becomes 3; others hold the fighter still.
    if (CharacterSkillControl && CharacterSkillControl->IsSkillUsing())
        return CharacterSkillControl->NowSkillStaticData->CanMove() ? NowSpeed() * 0.5f : 0.0f;
    return animator->IsInWalkMoveState() ? NowSpeed() : 0.0f;
}

float CharacterControl::RepulseFriction() const {
    // Read through a plain pointer: every push asks this every frame.
    const AttributeStaticData* own =
        CharacterData && CharacterData->Attr ? CharacterData->Attr->AttributeStaticData() : nullptr;
    // The clamp keeps a negative modifier from turning friction into a push: -3 with a row
    // Friction of 2 gives 0.
    return std::max(0.0f, _RepulseFriction + (own ? own->Friction : 0.0f));
}

// ---- regeneration ----

void CharacterControl::RecoverHP() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !stage->IsGameStart || stage->IsEndGame || !CharacterData || !CharacterData->Attr) return;
    // Time gathers only while the battle runs and the fighter has attributes, because the return
    // above comes first.
    m_RecoverCD += eng::Time::deltaTime();
    if (m_RecoverCD < m_RecoverTime) return;
    const AttributeData& attr = *CharacterData->Attr;
    // HP_RECOVER is a rate per second: a period of 5 s at a rate of 3 heals 15.
    m_RecoverHP = m_RecoverTime * static_cast<float>(attr.HP_RECOVER());
    // The helper also gets a share of its maximum HP for each period, not scaled by the period's
    // length: 0.01 of 2,000 adds 20, making 35 in all.
    if (stage->HelperControl.Get() == this)
        m_RecoverHP += PublicVariableStaticData::RecoverStandBy() * static_cast<float>(attr.MAX_HP());
    if (m_RecoverHP > 0) CharacterData->AddHP(RoundHalfEven(m_RecoverHP), 0);
    // Time beyond the period is dropped.
    m_RecoverCD = 0;
}

} // namespace Game
