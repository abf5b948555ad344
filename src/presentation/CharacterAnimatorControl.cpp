/*
 * Turns a fighter's moves, hits, throws, dazes and skills into parameter changes, clip swaps and
 * state tests on the animator's layer 0. EnsureOverride captures the base controller and builds
 * the clip map once; ChangeAnimatorStateClip then fills named slots of OverrideController and
 * installs it, and ResetAnimatorClip goes back to the base. Timed events load in the background
 * into AnimationEventKeyMap, and GetClip attaches them when a clip is fetched for the skill in
 * use. The named setters skip parameters that the controller lacks, so models with different
 * controllers can share this code. Update sets the playback speed from the pause state.
 */
#include "presentation/CharacterAnimatorControl.h"

#include <array>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/DataAsset.h"
#include "content/FileSystem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/TimeNow.h"
#include "presentation/data/AnimationEventsSaveData.h"
#include "rooms/GNetSkillCharacter.h"

namespace Game {

namespace {
// StopMove clears the names in this list, so each name MoveBoolOf can return has to be in it, or
// two movement bools could stay on together.
constexpr std::array<std::string_view, 5> kMoveBools = {"Walk_back", "Walk_front", "Walk_left", "Walk_right", "Move"};
// The order has to match the fill array in Daze, as slots and clips are paired by index.
constexpr std::array<std::string_view, 3> kDazeSlots = {"MotionFront", "MotionLoop", "MotionOnce"};
// The order has to match the fill array in SkillAnimation: the running clip first, then start,
// casting and fire.
constexpr std::array<std::string_view, 4> kSkillSlots = {"skill_fire_a", "skill_start_b", "skill_casting_b",
                                                         "skill_fire_b"};
// The prefix of a full state path; IsInState adds it for its callers, while IsInSubState expects
// it in the name.
constexpr std::string_view kLayer = "Base Layer.";

int Hash(std::string_view path) {
    return eng::AnimatorController::StringToHash(path);
}

std::vector<int> Hashes(std::initializer_list<std::string_view> paths) {
    std::vector<int> out;
    for (std::string_view p : paths)
        out.push_back(Hash(p));
    return out;
}

// A walk type without a bool of its own, WalkType_None among them, ends at "Move".
std::string_view MoveBoolOf(EWalkType type) {
    switch (type) {
    case EWalkType::WalkType_Back:
        return "Walk_back";
    case EWalkType::WalkType_Forward:
        return "Walk_front";
    case EWalkType::WalkType_Left:
        return "Walk_left";
    case EWalkType::WalkType_Right:
        return "Walk_right";
    case EWalkType::WalkType_None:
        break;
    }
    return "Move";
}

// Without a fighter, battle data or attributes the result is 1, so attack clips get a neutral
// speed.
float AttackSpeedOf(Game::CharacterControl* fighter) {
    return fighter && fighter->CharacterData && fighter->CharacterData->Attr ? fighter->CharacterData->Attr->ATK_SPEED()
                                                                             : 1.0f;
}

// A skill's phases in the order start, casting, fire: clip name, event-asset path, event key.
std::array<std::array<std::string, 3>, 3> PhasesOf(const SkillStaticData& skill) {
    // Callers unpack each row by position as clip name, path and key, so the column order matters
    // as much as the order of the phases.
    return {{
        {skill.ANIMATON_START, skill.AnimationKey_Start, skill.ShortAnimationKeyName_Start()},
        {skill.ANIMATON_CASTING, skill.AnimationKey_Casting, skill.ShortAnimationKeyName_Casting()},
        {skill.ANIMATON_FIRE, skill.AnimationKey_Fire, skill.ShortAnimationKeyName_Fire()},
    }};
}

// A fighter without a room link gives null, and Daze and DazeStop then report nothing.
GNetSkillCharacter* RoomCharacterOf(Game::CharacterControl* fighter) {
    return fighter && fighter->GNetCharacter ? fighter->gameObject().GetComponent<GNetSkillCharacter>() : nullptr;
}
} // namespace

// The paths are hashed once here, so the state tests compare integers. The three single hashes
// repeat entries of the lists for tests that ask about one state alone.
CharacterAnimatorControl::CharacterAnimatorControl()
    : thrownHashes_(Hashes({"Base Layer.PowerHit.thrown_small", "Base Layer.PowerHit.thrown_big",
                            "Base Layer.PowerHit.thrown_ground", "Base Layer.PowerHit.thrown_Spiral"})),
      skillHashes_(Hashes({"Base Layer.Skill.skill_fire_a", "Base Layer.Skill.skill_fire_b",
                           "Base Layer.Skill.skill_start_b", "Base Layer.Skill.skill_casting_b"})),
      movingHashes_(Hashes({"Base Layer.Move", "Base Layer.Walk.walk_back", "Base Layer.Walk.walk_front",
                            "Base Layer.Walk.walk_right", "Base Layer.Walk.walk_left"})),
      castingHash_(Hash("Base Layer.Skill.skill_casting_b")), spiralHash_(Hash("Base Layer.PowerHit.thrown_Spiral")),
      fireBHash_(Hash("Base Layer.Skill.skill_fire_b")) {}

eng::Animator* CharacterAnimatorControl::FindAnimator() {
    // Set before the search, so it records that a search was made even if nothing was found.
    animatorLooked_ = true;
    eng::Animator* found = gameObject().GetComponent<eng::Animator>();
    // The argument includes inactive children, so an animator on a model part that is switched off
    // is found too.
    if (!found) found = gameObject().GetComponentInChildren<eng::Animator>(true);
    animator_.Reset(found);
    return animator_.Get();
}

void CharacterAnimatorControl::Start() {
    Animator();
    // A link that has been set before Start is kept; the lookup only fills an empty one.
    if (!CharacterControl) CharacterControl.Reset(gameObject().GetComponent<Game::CharacterControl>());
    Game::FSMAIControl* ai = gameObject().GetComponent<Game::FSMAIControl>();
    if (!ai) ai = gameObject().GetComponentInChildren<Game::FSMAIControl>(true);
    m_AI.Reset(ai);
    // The set-up step may follow a first fighter Init that already built the override on demand.
    if (!baseController_) {
        if (eng::Animator* animator = Animator()) {
            baseController_ = animator->controller();
            baseOverride_ = animator->overrideController();
        }
        InitOverrideAnimator();
    }
}

void CharacterAnimatorControl::EnsureOverride() {
    // A captured base controller doubles as the mark that the override is built. Capturing again
    // later could take a controller with swapped clips for the base, and ResetAnimatorClip would
    // then restore the wrong clips.
    if (baseController_ || !Animator()) return;
    baseController_ = animator_->controller();
    baseOverride_ = animator_->overrideController();
    InitOverrideAnimator();
}

void CharacterAnimatorControl::InitOverrideAnimator() {
    // An override the animator came with is layered under the new one, so its clips are what the
    // map is built from.
    OverrideController = baseOverride_ ? eng::AnimatorOverride::Over(*baseOverride_)
                                       : std::make_shared<eng::AnimatorOverride>(baseController_);
    AnimationClipMap.clear();
    for (const auto& clip : OverrideController->Clips()) {
        // Keyed by clip name: when two clips share a name, the later one stays in the map.
        if (clip) AnimationClipMap[clip->name()] = clip;
    }
}

// Replaces the base itself, so later resets return to this controller. A null controller changes
// nothing. The clip map is rebuilt because its entries belong to the former base.
void CharacterAnimatorControl::SetDefaultAnimatorControl(std::shared_ptr<eng::AnimatorOverride> controller) {
    if (!controller) return;
    baseOverride_ = std::move(controller);
    baseController_ = baseOverride_->base();
    if (eng::Animator* animator = Animator()) animator->SetController(baseOverride_);
    InitOverrideAnimator();
    ResetAnimatorClip();
}

void CharacterAnimatorControl::OnDestroy() {
    baseController_.reset();
    baseOverride_.reset();
}

void CharacterAnimatorControl::InitAnimationEvent() {
    // A fighter's first Init comes before the set-up step: the clip map is built here so that its first life
    // has its skills' timed events too.
    EnsureOverride();
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterData) return;
    const auto row = fighter->CharacterData->CharacterStaticData();
    if (!row) return;
    // A skill without a row, a phase without a clip name or path, and a clip this model lacks are
    // each passed over, so a load is requested only for events that have a clip to go on.
    for (const std::string& id : row->SkillList()) {
        const auto skill = SkillStaticData::GetStaticData(id);
        if (!skill) continue;
        for (const auto& [clipName, path, key] : PhasesOf(*skill)) {
            if (clipName.empty() || path.empty()) continue;
            const auto clip = AnimationClipMap.find(clipName);
            if (clip != AnimationClipMap.end()) ProcessLoadAnimationEvent(clip->second, path, key);
        }
    }
}

void CharacterAnimatorControl::ProcessLoadAnimationEvent(std::shared_ptr<eng::AnimationClip> clip,
                                                         const std::string& path, const std::string& key) {
    FileSystem* files = FileSystem::Instance();
    if (!files || !clip) return;
    // The load may end after the fighter is gone. The callback holds this reference and tests it
    // before touching the map, while the clip is kept alive by its shared pointer.
    eng::Ref<CharacterAnimatorControl> self(this);
    files->LoadAnimationEventAsync(std::string(AssetBundleResourcePath) + "/" + path,
                                   [self, clip, key](std::shared_ptr<const DataAsset> asset) {
                                       if (!asset || !self) return;
                                       const auto data = AnimationEventsSaveData::FromAsset(*asset);
                                       if (!data) return;
                                       std::vector<eng::AnimationEvent> events;
                                       for (const AnimationSaveData& saved : data->AnimationEvents) {
                                           eng::AnimationEvent event = saved.CreateEvent();
                                           // Saved times are fractions of the clip: 0.5 on a clip
                                           // of 2 seconds becomes 1 second.
                                           event.time *= clip->length();
                                           events.push_back(std::move(event));
                                       }
                                       // Replaces the whole list under the key, so loading the
                                       // same events again does not double them.
                                       self->AnimationEventKeyMap[key] = std::move(events);
                                   });
}

const std::vector<eng::AnimationEvent>*
CharacterAnimatorControl::GetCurrentAnimationEvents(std::string_view key) const {
    const auto it = AnimationEventKeyMap.find(key);
    // Null means that no list has been loaded for the key; a list that loaded empty still gives a
    // pointer.
    return it == AnimationEventKeyMap.end() ? nullptr : &it->second;
}

// Looks a clip up by name, null when the model lacks it. Events are attached only on request and
// only while the fighter has a current skill, because the event key is found through that skill's
// phases.
std::shared_ptr<eng::AnimationClip> CharacterAnimatorControl::GetClip(std::string_view name, bool withEvents) {
    EnsureOverride();
    const auto it = AnimationClipMap.find(name);
    if (it == AnimationClipMap.end()) return nullptr;
    Game::CharacterControl* fighter = CharacterControl.Get();
    const Game::CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    const SkillStaticData* skill = runner ? runner->NowSkillStaticData.get() : nullptr;
    if (!withEvents || !skill) return it->second;
    const std::vector<eng::AnimationEvent>* table = nullptr;
    for (const auto& [clipName, path, key] : PhasesOf(*skill)) {
        if (clipName != name || path.empty()) continue;
        // If a skill uses one clip in several phases, the last phase with loaded events decides.
        if (const auto* found = GetCurrentAnimationEvents(key)) table = found;
    }
    // The events go onto the shared clip object, not a copy. While no table is loaded, the clip
    // keeps the events it has.
    if (table) it->second->SetEvents(*table);
    return it->second;
}

// Pairs slots and clips by index and stops at the end of the shorter list.
void CharacterAnimatorControl::ChangeAnimatorStateClip(std::span<const std::string_view> slots,
                                                       std::span<const std::string> clips) {
    eng::Animator* animator = Animator();
    if (!animator) return;
    EnsureOverride();
    for (std::size_t i = 0; i < slots.size() && i < clips.size(); ++i) {
        const auto slot = GetClip(slots[i]);
        const auto clip = GetClip(clips[i], true);
        // A slot is named after a clip of the base controller, so both names are looked up in the
        // same map. A skill phase with an empty clip name finds no clip and leaves its slot as it
        // is.
        if (slot && clip) OverrideController->Set(slots[i], clip);
    }
    animator->SetController(OverrideController);
    // Attack speed is a parameter of the controller, so it is sent again after a controller has
    // been installed.
    SendAttackSpeed();
}

void CharacterAnimatorControl::ResetAnimatorClip() {
    eng::Animator* animator = Animator();
    if (!animator) return;
    EnsureOverride();
    // Three ways back: the model's own override if it has one, an empty override if the same state
    // machine runs with swapped clips, or the plain controller if a different one is installed. A
    // base controller that already runs without an override is left alone.
    if (baseOverride_) {
        animator->SetController(baseOverride_);
    } else if (animator->controller() == baseController_ && animator->overrideController()) {
        // The same state machine with its own clips: keeps the states and parameters as the slots empty.
        animator->SetController(std::make_shared<eng::AnimatorOverride>(baseController_));
    } else if (animator->controller() != baseController_) {
        animator->SetController(baseController_);
    }
    SendAttackSpeed();
}

void CharacterAnimatorControl::SendAttackSpeed() {
    SetAttackSpeed(AttackSpeedOf(CharacterControl.Get()));
}

// The parameter has to exist with this type, otherwise the call does nothing; the other named
// setters keep the same rule.
void CharacterAnimatorControl::SetBool(std::string_view name, bool value) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Bool)) animator->SetBool(name, value);
}

bool CharacterAnimatorControl::GetBool(std::string_view name) {
    eng::Animator* animator = Animator();
    // A missing parameter reads as false, just like one that is off.
    return animator && animator->HasParameter(name, eng::AnimatorParameterType::Bool) && animator->GetBool(name);
}

void CharacterAnimatorControl::SetFloat(std::string_view name, float value) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Float)) animator->SetFloat(name, value);
}

void CharacterAnimatorControl::SetTrigger(std::string_view name) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Trigger)) animator->SetTrigger(name);
}

void CharacterAnimatorControl::ResetTrigger(std::string_view name) {
    eng::Animator* animator = Animator();
    if (animator && animator->HasParameter(name, eng::AnimatorParameterType::Trigger)) animator->ResetTrigger(name);
}

bool CharacterAnimatorControl::IsTriggerSet(std::string_view name) {
    eng::Animator* animator = Animator();
    return animator && animator->HasParameter(name, eng::AnimatorParameterType::Trigger) &&
           animator->IsTriggerSet(name);
}

bool CharacterAnimatorControl::IsParameterExist(std::string_view name) {
    eng::Animator* animator = Animator();
    return animator && animator->HasParameter(name);
}

void CharacterAnimatorControl::Move() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    const EWalkType type = fighter ? fighter->NowWalkType : EWalkType::WalkType_None;
    const std::string_view name = MoveBoolOf(type);
    // Returns early only for a directed walk that is already on. Plain movement goes through
    // StopMove each time, which clears a leftover walk bool. Going from left to forward clears
    // "Walk_left" and then sets "Walk_front".
    if (type != EWalkType::WalkType_None && GetBool(name)) return;
    StopMove(name);
    SetBool(name, true);
}

void CharacterAnimatorControl::StopMove(std::string_view keep) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->enabled()) return;
    // The kept bool is not switched off even for a moment, so the running movement is not
    // interrupted.
    for (std::string_view name : kMoveBools)
        if (name != keep) SetBool(name, false);
}

// Looks the two parameters up by name once per controller and reuses the result. An override over
// the same controller keeps the lookup valid, so clip swaps do not cause a new search.
const CharacterAnimatorControl::SpeedParameters&
CharacterAnimatorControl::KeptSpeedParameters(eng::Animator& animator) {
    // The kept controller is held, so another controller made at its address is never taken for it.
    if (speedParameters_.controller != animator.controller()) {
        speedParameters_.controller = animator.controller();
        speedParameters_.speed = animator.FindParameter("Speed", eng::AnimatorParameterType::Float);
        speedParameters_.attackSpeed = animator.FindParameter("AttackSpeed", eng::AnimatorParameterType::Float);
    }
    return speedParameters_;
}

void CharacterAnimatorControl::SetRunMotionSpeed(float ratio) {
    eng::Animator* animator = Animator();
    if (animator && animator->enabled()) animator->SetFloatAt(KeptSpeedParameters(*animator).speed, ratio);
}

void CharacterAnimatorControl::SetAttackSpeed(float speed) {
    eng::Animator* animator = Animator();
    if (animator && animator->enabled()) animator->SetFloatAt(KeptSpeedParameters(*animator).attackSpeed, speed);
}

// Does the work of SetRunMotionSpeed and SetAttackSpeed with one enabled test and one parameter
// lookup.
void CharacterAnimatorControl::SetSpeeds(float ratio, float attackSpeed) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->enabled()) return;
    const SpeedParameters& parameters = KeptSpeedParameters(*animator);
    animator->SetFloatAt(parameters.speed, ratio);
    animator->SetFloatAt(parameters.attackSpeed, attackSpeed);
}

void CharacterAnimatorControl::Turn(bool left) {
    SetTrigger(left ? "Turn_Left" : "Turn_Right");
}

void CharacterAnimatorControl::ResetTurn() {
    ResetTrigger("Turn_Left");
    ResetTrigger("Turn_Right");
}

void CharacterAnimatorControl::Stand(bool value) {
    // Writes only on a change; on a model without this parameter both values end in no write.
    if (GetBool("Stand") != value) SetBool("Stand", value);
}

void CharacterAnimatorControl::Taunt() {
    SetTrigger("Taunt");
}
void CharacterAnimatorControl::Enter() {
    SetTrigger("Enter");
}
void CharacterAnimatorControl::Leave() {
    SetTrigger("Leave");
}
void CharacterAnimatorControl::Victor() {
    SetTrigger("Victor");
}
void CharacterAnimatorControl::ResetVictor() {
    ResetTrigger("Victor");
}

void CharacterAnimatorControl::Dead() {
    // IsOnAir also answers true for an animator that is inactive or has no controller, so
    // "DeadOnAir" is chosen then as well.
    SetBool(IsOnAir() ? "DeadOnAir" : "Dead", true);
    // A trigger stays set until a transition uses it, so a leftover "Revive" could raise the
    // fighter right after its death.
    ResetTrigger("Revive");
}

void CharacterAnimatorControl::Revive() {
    // The trigger is set only in the dead state; set elsewhere it would wait and fire at the next
    // death. Both bools are cleared because Dead may have set either.
    if (IsInState("Dead.dead")) SetTrigger("Revive");
    SetBool("Dead", false);
    SetBool("DeadOnAir", false);
}

void CharacterAnimatorControl::OnHit(int index, bool idle) {
    // Recorded even when the hit is not shown, whereas IsIdleHit below changes only for a hit that
    // plays. Index 0 is a hit from the front, other values one from the back.
    LastHitIndex = index;
    if (MotionMoveLimit()) return;
    IsIdleHit = idle;
    SetTrigger(index != 0 ? "Hit_back" : "Hit_front");
}

void CharacterAnimatorControl::AfterThrow() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter) return;
    // Start may not have run yet or may have found no AI, so the search is made again here.
    if (!m_AI) {
        Game::FSMAIControl* ai = gameObject().GetComponent<Game::FSMAIControl>();
        m_AI.Reset(ai ? ai : gameObject().GetComponentInChildren<Game::FSMAIControl>(true));
    }
    // AI conditions see the flag only during this one check of their transfers.
    if (Game::FSMAIControl* ai = m_AI.Get()) {
        ai->OnHit(true);
    } else {
        // Without an AI there is no check that needs the flag, so it is cleared directly.
        fighter->IsHitFlyOrDown = false;
    }
}

void CharacterAnimatorControl::HitFly(float power) {
    LastHitFlyPower = power;
    // A fighter already thrown rolls on instead of starting a new flight, and the power parameter
    // stays as it was. Otherwise the power is sent raised by one: 0 becomes 1, and 2 becomes 3.
    if (IsInThrowState()) {
        SetTrigger("HitFlyRolling");
    } else {
        SetFloat("HitFlyPower", power + 1);
        SetTrigger("HitFly");
    }
    StartHitDownTimer(1.5f);
    AfterThrow();
    // Ends the direct dizzy state; together with DazeStop it keeps older motions from holding the
    // fighter after the throw.
    Dizzy(false, true);
    DazeStop();
}

void CharacterAnimatorControl::HitDown() {
    SetTrigger(IsInThrowState() ? "HitFlyRolling" : "HitDown");
    // A knock-down sets "GetUp" after 0.1 seconds, a flight only after 1.5.
    StartHitDownTimer(0.1f);
    AfterThrow();
    DazeStop();
}

void CharacterAnimatorControl::StartHitDownTimer(float seconds) {
    // Only the latest timer fires "GetUp".
    if (hitDownRoutine_) StopCoroutine(hitDownRoutine_);
    hitDownRoutine_ = StartCoroutine(ProcessHitDownTime(seconds));
}

eng::Routine CharacterAnimatorControl::ProcessHitDownTime(float seconds) {
    // Done before the wait: a "GetUp" left from an earlier fall would end this one at once, and a
    // daze motion must not take over meanwhile.
    ResetTrigger("GetUp");
    SetBool("MotionLoop", false);
    ResetTrigger("MotionOnce");
    co_yield eng::WaitSeconds{seconds};
    SetTrigger("GetUp");
}

// Plays a motion once or in a loop over the current pose. The tests that can refuse come before
// the first change, so a false result leaves the animator as it was.
bool CharacterAnimatorControl::Daze(const std::string& motion, bool loop) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController()) return false;
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (fighter && !fighter->CanMove()) return false;
    if (fighter && fighter->CharacterSkillControl && fighter->CharacterSkillControl->IsSkillUsing()) return false;
    if (!GetClip(motion)) return false;
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty() || !clips.front().clip) return false;
    // Name and time are read before the reset below, which may install another controller.
    const std::string current = clips.front().clip->name();
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    ResetAnimatorClip();
    // The first slot gets the clip that is playing now; the loop slot and the single slot both get
    // the motion, and the parameter set below picks one of them.
    const std::array<std::string, 3> fill = {current, motion, motion};
    ChangeAnimatorStateClip(kDazeSlots, fill);
    if (loop) {
        SetBool("MotionLoop", true);
    } else {
        SetTrigger("MotionOnce");
    }
    // Resumes the current clip where it was: a clip at 0.4 of its length goes on from 0.4 in the
    // new state, so the swap does not show as a jump.
    animator->Play("MotionFront", 0, time);
    if (GNetSkillCharacter* room = RoomCharacterOf(fighter)) room->OnDaze(motion, loop);
    return true;
}

// Clears both ways a daze can be running, without asking which was used, and also tells the room
// when no daze was on.
void CharacterAnimatorControl::DazeStop() {
    if (!Animator()) return;
    SetBool("MotionLoop", false);
    ResetTrigger("MotionOnce");
    if (GNetSkillCharacter* room = RoomCharacterOf(CharacterControl.Get())) room->OnDazeStop();
}

void CharacterAnimatorControl::Dizzy(bool on, bool atOnce) {
    if (!Animator()) return;
    // Only the start is refused for a dead fighter; ending the dizzy state still works.
    if (on && CharacterControl && CharacterControl->IsDead()) return;
    // The direct form is a bool that holds until it is switched off; the other form uses separate
    // triggers for start and end.
    if (atOnce) {
        SetBool("DizzyDirect", on);
    } else {
        SetTrigger(on ? "DizzyStart" : "DizzyEnd");
    }
}

// Returns true without an animator, since there is nothing to play. False means that layer 0 has
// no current clip, and nothing has been changed then.
bool CharacterAnimatorControl::SkillAnimation(const SkillStaticData& skill) {
    eng::Animator* animator = Animator();
    if (!animator) return true;
    const auto clips =
        animator->hasController() ? animator->GetCurrentAnimatorClipInfo(0) : std::vector<eng::AnimatorClipInfo>{};
    if (clips.empty() || !clips.front().clip) return false;
    const std::string current = clips.front().clip->name();
    const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    ResetAnimatorClip();
    // The running clip fills the first slot and goes on from its present time, so the skill's own
    // clips follow without a jump.
    const std::array<std::string, 4> fill = {current, skill.ANIMATON_START, skill.ANIMATON_CASTING,
                                             skill.ANIMATON_FIRE};
    ChangeAnimatorStateClip(kSkillSlots, fill);
    animator->Play("skill_fire_a", 0, time);
    // Our controller holds the casting state while the runner counts a cast time, and leaves it at once else.
    SetBool("CastHold", skill.CAST_TIME > 0);
    Game::CharacterControl* fighter = CharacterControl.Get();
    // A skill with a start clip enters through "MagicTrigger" and marks the runner as starting;
    // one without goes in through "SkillTrigger" and leaves that mark alone.
    if (!skill.ANIMATON_START.empty()) {
        if (fighter && fighter->CharacterSkillControl) fighter->CharacterSkillControl->IsSkillStart = true;
        SetTrigger("MagicTrigger");
    } else {
        SetTrigger("SkillTrigger");
    }
    return true;
}

void CharacterAnimatorControl::PauseAnimator(float seconds) {
    // Overwrites the end of an earlier pause, even a later one. Called at time 10 with 0.2, it
    // pauses up to and including 10.2.
    AnimationPauseTime = Now() + seconds;
}

bool CharacterAnimatorControl::IsAnimationPause() {
    if (Now() <= AnimationPauseTime) return true;
    Game::CharacterControl* fighter = CharacterControl.Get();
    // A status can hold the pause on its own, whatever the timer says.
    return fighter && fighter->CharacterStatusControl && fighter->CharacterStatusControl->IsPauseAnimator();
}

// Tests whether layer 0 is in one of the given states, or on request is already blending into one.
bool CharacterAnimatorControl::StateIn(std::span<const int> hashes, bool includeNext) {
    // Without an animator (or its controller) no state matches.
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController()) return false;
    const int current = animator->CurrentStateFullPathHash(0);
    const int next = includeNext ? animator->NextStateFullPathHash(0) : 0;
    for (int h : hashes) {
        // A next hash of 0 means that no transition is running, so it is not compared.
        if (h == current || (next != 0 && h == next)) return true;
    }
    return false;
}

bool CharacterAnimatorControl::IsInThrowState() {
    return StateIn(thrownHashes_, true);
}

bool CharacterAnimatorControl::IsOnAir() {
    eng::Animator* animator = Animator();
    // Tested here because StateIn would answer false: an animator that cannot be asked counts as
    // in the air.
    if (!animator || !animator->isActiveAndEnabled() || !animator->hasController()) return true;
    return StateIn({&spiralHash_, 1}, true);
}

bool CharacterAnimatorControl::MotionMoveLimit() {
    eng::Animator* animator = Animator();
    // An animator that cannot play counts as limited, so OnHit sets no trigger that would wait
    // there.
    if (!animator || !animator->isActiveAndEnabled() || !animator->hasController()) return true;
    if (IsInThrowState()) return true;
    // Outside a throw only an idle hit limits motion, and only until MotionMoveLimitTime.
    return IsIdleHit && Now() <= MotionMoveLimitTime;
}

bool CharacterAnimatorControl::IsInWalkMoveState() {
    // Only the current state counts, so a fighter still blending into a walk is not yet moving by
    // this test.
    return StateIn(movingHashes_, false);
}

bool CharacterAnimatorControl::IsInSkillState() {
    return StateIn(skillHashes_, true);
}

bool CharacterAnimatorControl::IsInCastingState() {
    return StateIn({&castingHash_, 1}, false);
}

float CharacterAnimatorControl::GetNowSkillStateNormalizedTime() {
    eng::Animator* animator = Animator();
    // The result -1 means that the fire state is neither current nor next, which sets it apart
    // from 0, the start of the clip.
    if (!animator || !animator->hasController()) return -1;
    const eng::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    if (current.fullPathHash == fireBHash_) return current.normalizedTime;
    const eng::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    // While blending in, the fire state is still the next one, and its time is taken from there.
    if (next.valid() && next.fullPathHash == fireBHash_) return next.normalizedTime;
    return -1;
}

bool CharacterAnimatorControl::GetMoveTransitionSpeed(float& speed) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    // The speed is written whatever the result; the return value only tells whether layer 0 is in
    // a transition.
    speed = fighter ? fighter->NowSpeed() : 0.0f;
    eng::Animator* animator = Animator();
    return animator && animator->hasController() && animator->IsInTransition(0);
}

float CharacterAnimatorControl::GetAnimationUsingTimeRate(std::string_view clipName, float seconds) {
    const auto clip = GetClip(clipName);
    // Gives the share of the clip that the seconds cover: 1 second of a clip of 2 seconds is 0.5.
    // With an unknown clip or one of zero length the seconds come back unchanged, which also
    // avoids a division by zero.
    return clip && clip->length() > 0 ? seconds / clip->length() : seconds;
}

bool CharacterAnimatorControl::IsIdle() {
    // IsInState("Idle") as one compare of the whole path: the reaction to every hit asks it.
    static constexpr std::string_view kIdlePath = "Base Layer.Idle";
    eng::Animator* animator = Animator();
    return animator && animator->hasController() && animator->CurrentStateFullPath(0) == kIdlePath;
}

bool CharacterAnimatorControl::IsInState(std::string_view name) {
    eng::Animator* animator = Animator();
    if (!animator || !animator->hasController()) return false;
    const std::string_view path = animator->CurrentStateFullPath(0);
    // Compares length, prefix and rest without building a string. For "Dead.dead" the path must
    // have 11 + 9 = 20 characters, so a longer path that merely begins the same does not match.
    return path.size() == kLayer.size() + name.size() && path.starts_with(kLayer) && path.substr(kLayer.size()) == name;
}

// Takes the whole path, layer name included, unlike IsInState.
bool CharacterAnimatorControl::IsInSubState(std::string_view fullName) {
    eng::Animator* animator = Animator();
    return animator && animator->hasController() && animator->CurrentStateFullPath(0) == fullName;
}

// The speed is set anew on each call, so it returns to 1 by itself once the pause has run out.
void CharacterAnimatorControl::Update() {
    // The hit pause: a paused fighter creeps on at a twentieth of its speed.
    if (eng::Animator* animator = Animator()) animator->SetSpeed(IsAnimationPause() ? 0.05f : 1.0f);
}

} // namespace Game
