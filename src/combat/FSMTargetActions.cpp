/*
 * Chooses the runner's target and moves its fighter in relation to it: searching, chasing or
 * fleeing, and holding a distance band. The target kept in the runner links the actions: the
 * search sets it, and the movement routines read it again on each pass, because fighter and target
 * can vanish during a wait. Movement consists of Move orders that are renewed every period and
 * cancelled with a zero vector when the routine ends. The movement time limits add up nominal
 * periods instead of reading a clock, so turns toward the target are not counted.
 */
#include "combat/FSMTargetActions.h"

#include <cmath>
#include <memory>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/AIUtility.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/CoroutineManager.h"
#include "core/MathHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// IsHitSomeThinge ignores objects on these two layers, so a shot in flight does not make a
// tracking fighter step aside.
constexpr int kPlayerMissileLayer = 10;
constexpr int kOtherMissileLayer = 12;

// Waits until a task of the runner's scheduler has ended.
std::shared_ptr<WaitForCoroutine> RunOn(FSMAIControl& inControl, eng::Routine inRoutine) {
    // Starting the routine does not wait by itself; the caller has to co_yield the returned
    // handle.
    return inControl.CoroutineManager.StartCoroutine(std::move(inRoutine));
}

} // namespace

void RegisterFSMTargetActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<FindTargetFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<TrackTargetFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<KeepDistanceFSMAction>());
}

// ---- find ----

bool FindTargetFSMAction::CheckCondition(const CharacterControl* inOperate, const CharacterControl& inCandidate,
                                         const FindTargetFSMAction& inAction, bool CheckDistance) {
    // With no fighter to measure from, each candidate passes.
    if (!inOperate) return true;
    const eng::Vector3 from = inOperate->transform().position();
    const eng::Vector3 to = inCandidate.transform().position();
    if (CheckDistance) {
        // Both bounds are inclusive. Height counts here, while the angle test below flattens it.
        const float distance = eng::Vector3::Distance(from, to);
        if (distance < inAction.MinDistance || distance > inAction.MaxDistance) return false;
    }
    // Angle is measured to either side of the fighter's facing: 60 accepts targets up to 60
    // degrees left or right, a fan of 120. Zero or less switches the test off. It applies even
    // when CheckDistance is false.
    if (inAction.Angle > 0) {
        eng::Vector3 flat = to - from;
        flat.y = 0;
        // A candidate on the same spot, or straight above or below, has no flat direction to look
        // along, so the identity rotation is used.
        const eng::Quaternion look = flat.SqrMagnitude() > 0 ? eng::Quaternion::LookRotation(flat) : eng::Quaternion{};
        if (eng::Quaternion::Angle(inOperate->transform().rotation(), look) > inAction.Angle) return false;
    }
    return true;
}

CharacterControl* FindTargetFSMAction::FindPlayer(FSMAIControl& inControl, const FindTargetFSMAction& inAction,
                                                  bool CheckDistance) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    // Player and Self are settled before the scan, so its filters for camp, death and visibility
    // do not apply to them. Self also ignores distance and angle and needs no stage.
    if (inAction.FindCondition == EFindCondition::Player) {
        CharacterControl* player = stage ? stage->MainPlayerControl.Get() : nullptr;
        return player && CheckCondition(self, *player, inAction, CheckDistance) ? player : nullptr;
    }
    if (inAction.FindCondition == EFindCondition::Self) return self;
    if (!stage) return nullptr;

    std::vector<CharacterControl*> kept;
    CharacterControl* best = nullptr;
    float bestValue = 0;
    for (CharacterControl* fighter : stage->CharacterMap.Items()) {
        if (fighter == self) continue;
        if ((fighter->IsHidden || !fighter->Visible()) && !inAction.FindInvisible) continue;
        if (!fighter->ColliderVisible() || fighter->IsDead() || !fighter->gameObject().activeInHierarchy()) continue;
        // With IsSameCamp false, an ally gives true != false and is skipped, while an enemy gives
        // false != false and stays. Without an own fighter there is no camp to compare, so both
        // stay.
        if (self && (fighter->Camp == self->Camp) != inAction.IsSameCamp) continue;
        if (fighter->IsMonster && inAction.NoMonster) continue;
        if (!CheckCondition(self, *fighter, inAction, CheckDistance)) continue;
        switch (inAction.FindCondition) {
        case EFindCondition::ByName: {
            const std::string& name = fighter->gameObject().name();
            // The first match ends the whole scan, so when several names fit, the order of
            // CharacterMap decides.
            if (inAction.FuzzyMatch ? name.find(inAction.MatchName) != std::string::npos : name == inAction.MatchName)
                return fighter;
            break;
        }
        case EFindCondition::Random:
            kept.push_back(fighter);
            break;
        case EFindCondition::LeastHPRate: {
            const float rate = AIUtility::HPRate(*fighter);
            // bestValue means something only once best is set, hence the null test first. The
            // strict comparison keeps the earlier fighter on a tie.
            if (!best || rate < bestValue) best = fighter, bestValue = rate;
            break;
        }
        default: {
            // Picks the nearest. Squared distances give the same order as distances without a
            // square root. With no own fighter every value is 0, so the first candidate stays.
            const float sqr =
                self ? eng::Vector3::SqrDistance(self->transform().position(), fighter->transform().position()) : 0.0f;
            if (!best || sqr < bestValue) best = fighter, bestValue = sqr;
            break;
        }
        }
    }
    // Relies on RandomInt leaving out its upper bound: with three kept fighters the index is 0, 1
    // or 2. An empty list has no valid index and is caught first.
    if (inAction.FindCondition == EFindCondition::Random)
        return kept.empty() ? nullptr : kept[MathHelper::RandomInt(0, static_cast<int>(kept.size()))];
    return best;
}

void FindTargetFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine FindTargetFSMAction::Process(FSMAIControl& inControl) {
    // The time-out grows by one frame duration per retry (about 0.3 s each), whatever the wait was.
    float counter = 0;
    while (true) {
        if (counter > Timeout) {
            inControl.EndAction();
            co_return;
        }
        co_yield nullptr;
        // Range is a preference, not a requirement. With a range of 0 to 10, a fighter at 14 is
        // taken only when nobody inside the range passes the other tests.
        CharacterControl* found = FindPlayer(inControl, *this, true);
        if (!found) found = FindPlayer(inControl, *this, false);
        // A null result is stored too. The decision below goes by Target() rather than by found,
        // so the runner's own answer counts.
        inControl.SetTarget(found);
        CharacterControl* target = inControl.Target();
        // Without NotNULL a single search is enough, whatever it found.
        if (target || !NotNULL) {
            BattleStageControl* stage = BattleStageControl::Instance();
            CharacterControl* self = inControl.OperateCharacter.Get();
            // The camera follows the new target only when the searching fighter is the main
            // player.
            if (target && stage && self && stage->MainPlayerControl.Get() == self)
                if (GameCameraControl* camera = stage->GameCameraControl.Get()) camera->SetFocusTarget(target);
            inControl.EndAction();
            co_return;
        }
        // At a steady 1/60 s per frame, a Timeout of 1 allows about 60 retries, which take some 19
        // seconds.
        counter += eng::Time::deltaTime();
        co_yield std::make_shared<WaitForTime>(0.3f);
    }
}

// ---- track ----

void TrackTargetFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(ProcessAction(inControl));
}

// Tells whether something stands in the way within the fighter's AIAttackLenght. It goes through
// all hits along the ray, not just the nearest, because those skipped below may lie in front of an
// obstacle.
bool TrackTargetFSMAction::IsHitSomeThinge(FSMAIControl& inControl, eng::Vector3 inDirection) {
    CharacterControl* fighter = inControl.OperateCharacter.Get();
    const float length = fighter ? fighter->AIAttackLenght : 2.0f;
    eng::GameObject& own = inControl.gameObject();
    const eng::Vector3 origin = own.transform().position() + eng::Vector3::up * 0.5f;
    for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(origin, inDirection, length)) {
        eng::GameObject* object = hit.gameObject();
        if (!object) continue;
        // The fighter's own colliders must not count as obstacles. This excuses the object itself
        // and its direct children; a collider nested deeper still counts.
        if (object == &own || object->transform().parent() == &own.transform()) continue;
        if (object->layer() == kPlayerMissileLayer || object->layer() == kOtherMissileLayer) continue;
        return true;
    }
    return false;
}

eng::Routine TrackTargetFSMAction::ProcessAction(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    // A target that is already set is kept; the closest one is only a fallback.
    if (!inControl.Target() && self) inControl.SetTarget(AIUtility::GetClosestTarget(*self));
    const float arrival = Distance * Distance;
    float elapsed = 0;
    while (true) {
        self = inControl.OperateCharacter.Get();
        CharacterControl* target = inControl.Target();
        // Also the way out for each continue below: when the fighter is gone after a wait, the
        // loop comes back here and ends the action.
        if (elapsed > Timeout || !target || !self) {
            if (self) self->Move(eng::Vector3::zero);
            inControl.EndAction();
            co_return;
        }
        self->SetWalkType(EWalkType::WalkType_None);
        eng::Vector3 d = target->transform().position() - self->transform().position();
        // Tested on each pass, so a target that hides during the chase is dropped, and cleared
        // from the runner as well.
        if (!IsTrackInvisible && (target->IsHidden || !target->Visible())) {
            inControl.SetTarget(nullptr);
            self->Move(eng::Vector3::zero);
            inControl.EndAction();
            co_return;
        }
        // A held fighter waits a sweep and goes on with the same direction, unchecked.
        if (!self->CanMove()) {
            co_yield nullptr;
            self = inControl.OperateCharacter.Get();
            if (!self) continue;
        }
        bool arrived = false;
        // Compares squares: with Distance 2 the limit is 4, so an offset of (1, 0, 1) with square
        // 2 has arrived. A fleeing fighter never arrives. With IsWaitForTimeout the fighter stands
        // still and sets off again if the target moves out of reach.
        if (d.SqrMagnitude() < arrival && !IsRunaway) {
            self->Move(eng::Vector3::zero);
            if (!IsWaitForTimeout) {
                inControl.EndAction();
                co_return;
            }
            arrived = true;
        }
        if (!arrived) {
            d = d.Normalized();
            if (IsRunaway) d = d * -1.0f;
            // Adds a sideways unit step in the fighter's own frame. Facing along (0, 0, 1) with
            // right drawn, the order becomes (1, 0, 1), a diagonal past the obstacle.
            if (IsHitSomeThinge(inControl, d)) {
                const eng::Vector3 side = MathHelper::RandomInt(0, 2) == 0 ? eng::Vector3::left : eng::Vector3::right;
                d = d + self->transform().rotation() * side;
            }
            // Turns fully before moving only at the start of the chase. With Period 0.5 this is
            // the first pass alone, as elapsed is 0.5 on the second.
            if (elapsed < 0.1f) {
                auto turning = RunOn(inControl, MonsterRotation(inControl, d));
                co_yield turning;
                self = inControl.OperateCharacter.Get();
                if (!self) continue;
            }
            self->Move(d);
        }
        // With Timeout 3 and Period 0.5, passes run at 0, 0.5 and so on up to 3, seven in all, and
        // the eighth ends the action.
        elapsed += Period;
        co_yield std::make_shared<WaitForTime>(Period);
    }
}

// ---- keep distance ----

void KeepDistanceFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

// Restores the walk type and speed when the state is left before Process reaches its own cleanup.
void KeepDistanceFSMAction::OnChangeState(FSMAIControl& inControl, AIState*) {
    if (CharacterControl* self = inControl.OperateCharacter.Get()) {
        self->SetWalkType(EWalkType::WalkType_None);
        self->ResetSpeed();
    }
}

// The band is Distance plus or minus half of Deviation, ends included. Distance 5 and Deviation 2
// give 4 to 6, compared as squares from 16 to 36.
bool KeepDistanceFSMAction::CheckKeepDistanceAction(const CharacterControl& inSource, const CharacterControl& inTarget,
                                                    bool) const {
    const float sqr = eng::Vector3::SqrDistance(inSource.transform().position(), inTarget.transform().position());
    const float low = Distance - Deviation / 2;
    const float high = Distance + Deviation / 2;
    return low * low <= sqr && sqr <= high * high;
}

// Points from the target to the fighter, so it is the way to back off; callers negate it to
// approach or face the target.
eng::Vector3 KeepDistanceFSMAction::GetToOperateCharacterVector(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (!self) return eng::Vector3::zero;
    CharacterControl* target = inControl.Target();
    if (!target) return self->transform().forward();
    return self->transform().position() - target->transform().position();
}

eng::Routine KeepDistanceFSMAction::Process(FSMAIControl& inControl) {
    // The timer lives in the runner under TimeKey because ProcessRunCircle advances it too.
    // Resetting it here keeps an earlier run's time from cutting this one short.
    inControl.FloatVars[TimeKey] = 0;
    eng::Vector3 v = GetToOperateCharacterVector(inControl);
    if (inControl.Target()) {
        auto turning = RunOn(inControl, MonsterRotation(inControl, v * -1.0f));
        co_yield turning;
    }
    // A coin flip sets the limit: with Timeout 5, the loop stops after 4 or after 5.
    const float allowance = MathHelper::RandomInt(0, 2) == 0 ? -1.0f : 0.0f;
    while (inControl.FloatVars[TimeKey] <= Timeout + allowance) {
        inControl.FloatVars[TimeKey] += CheckPeriod;
        co_yield std::make_shared<WaitForTime>(CheckPeriod);
        CharacterControl* self = inControl.OperateCharacter.Get();
        CharacterControl* target = inControl.Target();
        if (!target || !self) break;
        v = GetToOperateCharacterVector(inControl);
        // Inside the band the action is done, unless it has to last until the time-out. Then the
        // fighter circles until it leaves the band, loses its target or runs out of time.
        if (CheckKeepDistanceAction(*self, *target, false)) {
            if (!IsContinueToTimeout) break;
            auto circling = RunOn(inControl, ProcessRunCircle(inControl));
            co_yield circling;
            self = inControl.OperateCharacter.Get();
            if (!self) break;
        }
        // Step forward when too far, back when too near, turned by up to 20 degrees either way.
        eng::Vector3 move = v;
        // Only Distance itself separates the two directions here, not the edges of the band.
        if (v.SqrMagnitude() > Distance * Distance) {
            self->SetWalkType(EWalkType::WalkType_Forward);
            move = v * -1.0f;
        } else {
            self->SetWalkType(EWalkType::WalkType_Back);
        }
        move = eng::Quaternion::AngleAxis(MathHelper::RandomFloat(-20.0f, 20.0f), eng::Vector3::up) * move;
        self->Move(move);
        // Read again because circling may have outlasted the target. Facing it while stepping back
        // lets the fighter retreat without turning away.
        if (CharacterControl* now = inControl.Target())
            self->FaceTo(now->transform().position() - self->transform().position());
        else
            self->FaceTo(move * -1.0f);
    }
    // Common exit for time-out, lost target and reached band. It undoes the walk type and speed
    // changes and cancels the last order, which would otherwise carry on.
    if (CharacterControl* self = inControl.OperateCharacter.Get()) {
        self->SetWalkType(EWalkType::WalkType_None);
        self->Move(eng::Vector3::zero);
        self->ResetSpeed();
    }
    inControl.EndAction();
}

eng::Routine KeepDistanceFSMAction::ProcessRunCircle(FSMAIControl& inControl) {
    const bool left = MathHelper::RandomInt(0, 2) == 0;
    // Slightly more than a right angle from the outward direction, so each step goes about 0.98
    // sideways and 0.17 inward. The inward part offsets the drift away from the target that
    // straight sidesteps cause.
    const float turn = left ? 100.0f : -100.0f;
    const EWalkType walk = left ? EWalkType::WalkType_Left : EWalkType::WalkType_Right;
    const float allowance = MathHelper::RandomInt(0, 2) == 0 ? -1.0f : 0.0f;
    while (true) {
        CharacterControl* self = inControl.OperateCharacter.Get();
        CharacterControl* target = inControl.Target();
        // Checked before each step. The allowance is drawn separately from the caller's, so the
        // circle can stop one unit of time earlier than the caller's loop would.
        if (!self || !target || !CheckKeepDistanceAction(*self, *target, true) ||
            inControl.FloatVars[TimeKey] > Timeout + allowance)
            co_return;
        const eng::Vector3 u = self->transform().position() - target->transform().position();
        const eng::Quaternion look = u.SqrMagnitude() > 0 ? eng::Quaternion::LookRotation(u) : eng::Quaternion{};
        self->Move(eng::Quaternion::AngleAxis(turn, eng::Vector3::up) * look * eng::Vector3::forward);
        self->SetWalkType(walk);
        self->FaceTo(u * -1.0f);
        co_yield std::make_shared<WaitForTime>(2 * CheckPeriod);
        // Added to the timer the caller reads, so circling uses up the same time-out. With
        // CheckPeriod 0.5 each step waits and counts 1.
        inControl.FloatVars[TimeKey] += 2 * CheckPeriod;
    }
}

ENG_RECORD_DEFINE(FindTargetFSMAction, ENG_FIELD(FindCondition), ENG_FIELD(MinDistance), ENG_FIELD(MaxDistance),
                  ENG_FIELD(Angle), ENG_FIELD(FindInvisible), ENG_FIELD(IsSameCamp), ENG_FIELD(FuzzyMatch),
                  ENG_FIELD(NoMonster), ENG_FIELD(MatchName), ENG_FIELD(Timeout), ENG_FIELD(NotNULL))
ENG_RECORD_DEFINE(TrackTargetFSMAction, ENG_FIELD(Timeout), ENG_FIELD(Distance), ENG_FIELD(Period),
                  ENG_FIELD(IsWaitForTimeout), ENG_FIELD(IsTrackInvisible), ENG_FIELD(IsRunaway))
ENG_RECORD_DEFINE(KeepDistanceFSMAction, ENG_FIELD(Timeout), ENG_FIELD(CheckPeriod), ENG_FIELD(Distance),
                  ENG_FIELD(Deviation), ENG_FIELD(IsContinueToTimeout), ENG_FIELD(TimeKey))

} // namespace Game
