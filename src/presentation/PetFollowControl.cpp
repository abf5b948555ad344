/*
 * Moves a battle pet around its master and runs its normal attack and its skill. A coroutine picks
 * a new offset now and then, while Update slides the pet toward the follow point plus that offset
 * and runs the attack timer. The camera's focus callback sets the motion state and the focus
 * target, and both facing and attacking read them. A normal attack goes from the timer through the
 * skill checks to a delayed missile, which the master's skill control makes. The pet skill passes
 * a cooldown check and then goes to the room or straight to the statuses. SetMaster has to come
 * before Start, which decides from the master whether to install the callback.
 */
#include "presentation/PetFollowControl.h"

#include <algorithm>
#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/MissileControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "content/PrefabCacheControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "presentation/PetCutInUIControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {

// Seconds between two updates of the facing and of the follow point.
constexpr float kFacingPeriod = 0.5f;
constexpr float kLookAtMasterDistance = 2;
constexpr float kMissileDelay = 0.4f;
constexpr float kMoveSeconds = 1;
constexpr float kOffsetGap = 0.5f;
// Bounds of the height offset. Both are positive, so the pet floats above the follow point.
constexpr float kOffsetLowest = 0.3f;
constexpr float kOffsetHighest = 1.2f;
constexpr const char* kMissileFolder = "Missile";

// An empty reference gives null, so callers can pass one unchecked.
CharacterControl* FighterOf(const eng::Ref<eng::GameObject>& inObject) {
    eng::GameObject* object = inObject.Get();
    return object ? object->GetComponent<CharacterControl>() : nullptr;
}

// The equipped pet's record, or none.
const PetData* EquippedPet(const CharacterControl* inFighter) {
    // The returned pointer is borrowed from the equipped pet, so callers use it at once and do not
    // store it.
    if (!inFighter || !inFighter->CharacterData || !inFighter->CharacterData->EquipingPet) return nullptr;
    return inFighter->CharacterData->EquipingPet->PetData.get();
}

// The status id of the equipped pet's skill (its level row's, as the fighter's data keeps it); empty without a pet,
// a level row or a skill.
std::string PetSkillStatus(const CharacterControl* inFighter) {
    // A non-empty result also proves that the fighter and its data exist. OnPetSkill and
    // ProcessPetSkill rely on this when they use the master without another check.
    if (!inFighter || !inFighter->CharacterData || !inFighter->CharacterData->EquipingPet) return {};
    return inFighter->CharacterData->PetSkillStatusID();
}

// Compares by identity. Without a stage or a helpers control nobody counts as a helper.
bool IsHelper(const CharacterControl* inFighter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    HelpersControl* helpers = stage ? stage->HelpersControl.Get() : nullptr;
    if (!helpers) return false;
    return std::any_of(helpers->Helpers.begin(), helpers->Helpers.end(),
                       [inFighter](const eng::Ref<CharacterControl>& helper) { return helper.Get() == inFighter; });
}

// A random value pushed 0.5 away from zero: negative values get -0.5, the others +0.5.
float AwayFromZero(float inValue) {
    // With a range of 1.5, a draw of -0.2 becomes -0.7 and a draw of 1.5 becomes 2.0, so the
    // result lies between 0.5 and 2.0 on either side. Zero goes to +0.5.
    return inValue + (inValue < 0 ? -kOffsetGap : kOffsetGap);
}

} // namespace

// Leaves CharacterControl alone, since Start fills that from MasterObject. The motion state does
// not change either, and while it is Idle the master in _FocusTarget is not attacked.
void PetFollowControl::SetMaster(eng::GameObject* inMaster) {
    MasterObject.Reset(inMaster);
    _FollowTarget.Reset(inMaster);
    _FocusTarget.Reset(inMaster);
}

// Falls back to MasterObject for calls that come before Start has filled CharacterControl. The
// class name needs its Game:: prefix here because the member of the same name hides it.
CharacterControl* PetFollowControl::Master() const {
    if (Game::CharacterControl* taken = CharacterControl.Get()) return taken;
    return FighterOf(MasterObject);
}

// Asks the stage on each call, so a change of the main player takes effect at once. A true result
// also proves that the stage exists, which Start uses.
bool PetFollowControl::IsMainPlayersPet() const {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* master = Master();
    return stage && master && stage->MainPlayerControl.Get() == master;
}

// State and target change together because UpdateAttack needs both. The attack timer is kept, so
// time gathered on one enemy counts toward the first attack on the next.
void PetFollowControl::OnFocusChange(Game::CharacterControl* inFocus) {
    _MotionState = inFocus ? MotionState::Attacking : MotionState::Idle;
    _FocusTarget.Reset(inFocus ? &inFocus->gameObject() : nullptr);
}

// Reads MasterObject directly, so the test does not depend on Start having filled
// CharacterControl.
void PetFollowControl::OnEnable() {
    // A helper's pet stays hidden; room fighters (on either room layer) keep theirs.
    Game::CharacterControl* master = FighterOf(MasterObject);
    if (master && !master->GNetCharacter && !master->NetCharacter && IsHelper(master)) gameObject().SetActive(false);
}

void PetFollowControl::Start() {
    StartCoroutine(RandomPos());
    CharacterControl.Reset(FighterOf(MasterObject));
    animator_.Reset(gameObject().GetComponentInChildren<eng::Animator>(true));
    BattleStageControl* stage = BattleStageControl::Instance();
    if (IsMainPlayersPet() && stage->GameCameraControl) {
        // The camera keeps this callback and may outlive the pet, so it holds a reference that is
        // checked on each call instead of a bare this.
        const eng::Ref<PetFollowControl> self(this);
        stage->GameCameraControl->onFocusChange = [self](Game::CharacterControl* inFocus) {
            if (PetFollowControl* pet = self.Get()) pet->OnFocusChange(inFocus);
        };
    }
}

void PetFollowControl::Update() {
    if (_FollowTarget) {
        // The pet goes away with its master. Returning here also skips the attack timer for this
        // frame.
        if (eng::GameObject* master = MasterObject.Get(); master && !master->activeSelf()) {
            gameObject().SetActive(false);
            return;
        }
        const float delta = eng::Time::deltaTime();
        fModeUpdateTime += delta;
        // A frame that updates the facing does not move the pet. The timer restarts from zero, not
        // from the remainder: with frames of 0.2 s the third reaches 0.6 and turns the pet, and
        // the next two move it.
        if (fModeUpdateTime > kFacingPeriod) {
            UpdateFacing();
            fModeUpdateTime = 0;
        } else {
            const eng::Vector3 from = transform().position();
            // Covers a share of the remaining way, so the pet slows down as it gets near. At a
            // speed of 3 and a frame of 0.02 s that share is 6 percent.
            transform().SetPosition(eng::Vector3::Lerp(from, _NextPos + LocalRandPos, delta * FollowSpeed));
        }
    }
    UpdateAttack();
}

// The first matching case wins: an enemy in focus, then a follow target more than 2 away, then
// resting close by. An idle pet at distance 3 looks at its master, while at 1.5 it copies the
// master's rotation. An attacking pet that has lost its target and is close keeps its rotation.
void PetFollowControl::UpdateFacing() {
    eng::GameObject* follow = _FollowTarget.Get();
    if (!follow) return;
    if (BattleStageControl::Instance()) {
        eng::GameObject* focus = _FocusTarget.Get();
        eng::GameObject* master = MasterObject.Get();
        if (_MotionState == MotionState::Attacking && focus) {
            transform().LookAt(focus->transform().position());
        } else if (eng::Vector3::Distance(transform().position(), follow->transform().position()) >
                   kLookAtMasterDistance) {
            if (master) transform().LookAt(master->transform().position());
        } else if (_MotionState == MotionState::Idle && master) {
            transform().SetRotation(master->transform().rotation());
        }
    }
    // Sampled here and not per frame, so the pet trails a moving master by up to about half a
    // second.
    _NextPos = follow->transform().position();
}

void PetFollowControl::UpdateAttack() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // The timer stands still, keeping its value, while one of these conditions fails.
    if (!stage || stage->IsEndGame || !IsMainPlayersPet()) return;
    if (_MotionState != MotionState::Attacking || !_FocusTarget) return;
    fAttackUpdateTime += eng::Time::deltaTime();
    if (fAttackUpdateTime >= static_cast<float>(PublicVariableStaticData::PetAttackTime())) {
        // Reset before the attack is tried, so an attack that PetNormalAttack refuses is tried
        // again a full interval later.
        fAttackUpdateTime = 0;
        PetNormalAttack(FighterOf(_FocusTarget));
    }
}

// Runs without an end of its own. With an animator one round takes PosRandomPeriod plus one
// second, so 4 s at the default of 3; without one it takes 3 s. The offset changes just before
// "Move" goes on, so the animation accompanies the slide.
eng::Routine PetFollowControl::RandomPos() {
    for (;;) {
        SetAnimatorBool("Move", false);
        co_yield eng::WaitSeconds{PosRandomPeriod};
        DrawRandomOffset();
        if (animator_) {
            SetAnimatorBool("Move", true);
            co_yield eng::WaitSeconds{kMoveSeconds};
        }
    }
}

void PetFollowControl::DrawRandomOffset() {
    const float x = AwayFromZero(MathHelper::RandomFloat(-PosRandomRange, PosRandomRange));
    const float z = AwayFromZero(MathHelper::RandomFloat(-PosRandomRange, PosRandomRange));
    const float y = MathHelper::RandomFloat(kOffsetLowest, kOffsetHighest);
    LocalRandPos = {x, y, z};
    // The pet stays on the far side of its master: never between the battle camera and the master.
    BattleStageControl* stage = BattleStageControl::Instance();
    GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    eng::GameObject* master = MasterObject.Get();
    // Without a camera or a master the offset stays as drawn.
    if (!camera || !master) return;
    const eng::Vector3 eye = camera->transform().position();
    const eng::Vector3 at = master->transform().position();
    // If the spot is nearer to the camera than the master is, x and z flip and the height stays.
    // With the camera at (0, 0, -10), the master at the origin and an offset of (1, 1, -1.5), the
    // spot is about 8.6 away against 10. It becomes (-1, 1, 1.5), about 11.6 away.
    if (eng::Vector3::Distance(at, eye) > eng::Vector3::Distance(at + LocalRandPos, eye)) {
        LocalRandPos.x = -LocalRandPos.x;
        LocalRandPos.z = -LocalRandPos.z;
    }
}

void PetFollowControl::PetNormalAttack(Game::CharacterControl* inTarget) {
    Game::CharacterControl* master = Master();
    const PetData* pet = EquippedPet(master);
    // A found pet proves that the master and its data exist, so the lines below use them
    // unchecked.
    if (!pet || pet->Class < PublicVariableStaticData::OpenLevel_PetFight()) return;
    const std::string skillId = master->CharacterData->PetNormalAttackSkillID();
    if (!SkillStaticData::GetStaticData(skillId)) return;
    const auto trigger = SkillTriggerStaticData::GetStaticData(skillId, 0);
    if (!trigger) return;
    // The attack is counted once it is shown, even if the target dies before the missile is made.
    ProcessPetNormalAttack(trigger, inTarget);
    if (BattleStageControl* stage = BattleStageControl::Instance(); stage && stage->StageMissionControl)
        stage->StageMissionControl->OnPetNormalAttack();
    // The room link sends the attack when this client drives the master; the peers show it then.
    if (GNetSkillCharacter* room = NetSkillCharacterOf(master->GNetCharacter.Get()))
        room->OnUseSkill(UseSkillInfo(skillId, {}, inTarget));
}

void PetFollowControl::ProcessPetNormalAttack(const std::shared_ptr<SkillTriggerStaticData>& inTrigger,
                                              Game::CharacterControl* inTargetCharacter) {
    // Sets the focus for pets without the camera callback too, such as another player's. They turn
    // to the target but start no attacks of their own, since UpdateAttack asks for the main
    // player's pet. A null target makes the pet idle, and FireMissile then makes no missile.
    OnFocusChange(inTargetCharacter);
    SetAnimatorTrigger("Attack");
    if (inTrigger) StartCoroutine(FireMissile(inTrigger, eng::Ref<Game::CharacterControl>(inTargetCharacter)));
}

// Both parameters are taken by value because the coroutine lives on after its caller returns; a
// reference could dangle after the wait.
eng::Routine PetFollowControl::FireMissile(std::shared_ptr<SkillTriggerStaticData> inTrigger,
                                           eng::Ref<Game::CharacterControl> inTargetCharacter) {
    co_yield eng::WaitSeconds{kMissileDelay};
    PrefabCacheControl* cache = PrefabCacheControl::Instance();
    if (!cache) {
        eng::log::Error("Missile not found! {}", inTrigger->MISSILE_NAME);
        co_return;
    }
    // The prefab may arrive later still, so pet and target are held as references and checked
    // again inside the callback.
    const eng::Ref<PetFollowControl> self(this);
    cache->GetMissilePrefab<MissileControl>(
        kMissileFolder, inTrigger->MISSILE_NAME, [self, inTrigger, inTargetCharacter](MissileControl* prefab) {
            if (!prefab) {
                eng::log::Error("Missile not found! {}", inTrigger->MISSILE_NAME);
                return;
            }
            PetFollowControl* pet = self.Get();
            Game::CharacterControl* target = inTargetCharacter.Get();
            if (!pet || !target || target->IsDead()) return;
            Game::CharacterControl* master = pet->Master();
            CharacterSkillControl* skills = master ? master->CharacterSkillControl.Get() : nullptr;
            if (!skills) return;
            const eng::Vector3 from = pet->transform().position();
            // Aims from the positions at this moment, not from those at the start of the attack.
            const eng::Quaternion look = eng::Quaternion::LookRotation(target->transform().position() - from);
            skills->CreateMissile(inTrigger, prefab, look, &pet->transform());
        });
}

bool PetFollowControl::OnPetSkill() {
    Game::CharacterControl* master = Master();
    const std::string status = PetSkillStatus(master);
    if (status.empty()) return false;
    CharacterSkillControl* skills = master->CharacterSkillControl.Get();
    // The cooldown is looked up under the status id, the same key that SetSkillCDTime uses below.
    if (!skills || skills->GetCooldownTime(CharacterSkillControl::CooldownTimeType::PetSkill, status) > 0) return false;
    // A room fighter's pet skill runs when the room answers, on every client alike.
    if (GNetCharacter* net = master->GNetCharacter.Get()) {
        if (GNetSkillCharacter* room = NetSkillCharacterOf(net)) room->CmdPetSkill();
    } else {
        ProcessPetSkill();
    }
    // Starts without waiting for the room's answer, so a second press is already refused by the
    // check above.
    skills->SetSkillCDTime(CharacterSkillControl::CooldownTimeType::PetSkill, status);
    SetAnimatorTrigger("Skill");
    if (master->Camp == CampEnum::PLAYER_CAMP)
        if (BattleStageControl* stage = BattleStageControl::Instance(); stage && stage->StageMissionControl)
            stage->StageMissionControl->OnPetUseSkill(status);
    return true;
}

void PetFollowControl::ProcessPetSkill() {
    Game::CharacterControl* master = Master();
    // Read afresh, since this method can also be called without OnPetSkill. It does not look at
    // the cooldown.
    const std::string status = PetSkillStatus(master);
    if (status.empty()) return;
    CharacterStatusControl* statuses = master->CharacterStatusControl.Get();
    if (!statuses) return;
    // The master is the statuses' source, so their values come from the fighter whose pet cast them (also on a
    // helper or another player); nothing of this goes to the room.
    statuses->AddStatusNoNetSync(std::make_shared<StatusData>(master, status, std::string()));
    const PetData* pet = EquippedPet(master);
    if (!pet) return;
    // A master without fate data gets the skill's own status alone.
    if (const auto& fates = master->CharacterData->PetFateData)
        for (const std::string& fateStatus : fates->PetSkillStatus(pet->PetID))
            statuses->AddStatusNoNetSync(std::make_shared<StatusData>(master, fateStatus, std::string()));
    if (IsMainPlayersPet()) PetCutInUIControl::ShowPanel(pet->PetID);
}

// Checks name and type first, so an animator without this parameter is left untouched.
void PetFollowControl::SetAnimatorBool(const char* inName, bool inValue) const {
    eng::Animator* animator = animator_.Get();
    if (animator && animator->HasParameter(inName, eng::AnimatorParameterType::Bool))
        animator->SetBool(inName, inValue);
}

void PetFollowControl::SetAnimatorTrigger(const char* inName) const {
    eng::Animator* animator = animator_.Get();
    // Start may not have stored the animator yet, so it is looked up for this call. The method is
    // const and does not keep the result.
    if (!animator) animator = gameObject().GetComponentInChildren<eng::Animator>(true);
    if (animator && animator->HasParameter(inName, eng::AnimatorParameterType::Trigger)) animator->SetTrigger(inName);
}

// Lists the tuning values; targets, timers and state are set at run time and stay out.
ENG_RECORD_DEFINE(PetFollowControl, ENG_FIELD(FollowSpeed), ENG_FIELD(PosRandomRange), ENG_FIELD(PosRandomPeriod))

} // namespace Game
