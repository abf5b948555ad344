/*
 * Makes, flies and recycles missiles. CreateMissileControl takes a waiting instance from the
 * template's pool or copies the template, and Init then ties it to a source, a target and a
 * trigger row and resets its clocks. Physics steps move it and note the fighters it overlaps;
 * Update hands those over as hits, runs the clocks down and decides when the flight is over.
 * Finish fires the follow-up and passes the missile to DestoryMissile, which strips the state of
 * the flight and parks it. The pools and the name registry are shared by all missiles, and their
 * references are tested before use because the object behind one may be gone.
 */
#include "combat/MissileControl.h"

#include <algorithm>
#include <exception>
#include <map>
#include <type_traits>
#include <typeinfo>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/MissileChain.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "content/FileSystem.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/AudioSourceControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/CharacterSkillDuplicateControl.h"
#include "presentation/CharacterSoundControl.h"
#include "presentation/SoundControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

namespace {

// The first component of the object whose type is T (a final type: no other type is a T), found by comparing type
// identities, where a cast searched the bases of every component before it. Every physics step asks this for each
// trigger overlap.
template <class T> T* ComponentOfType(const eng::GameObject& object) {
    // The search below matches the exact type, so an object of a class derived from T would be
    // missed; the assertion stops such a T from compiling.
    static_assert(std::is_final_v<T>);
    for (std::size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
        eng::Component* component = object.ComponentAt(i);
        // The null test has to come first: typeid of a dereferenced null pointer throws.
        if (component && typeid(*component) == typeid(T)) return static_cast<T*>(component);
    }
    return nullptr;
}

// Radius a pure moving missile's collider shrinks to: it only carries its user and should touch nobody.
constexpr float kPureMoveRadius = 0.1f;
// How long a carrying missile holds its user's animator, renewed every physics step.
constexpr float kBindMissileHold = 0.1f;
// Ignore time of a continuous missile whose FREQUENCY is 0: once for its whole life.
constexpr float kOnceForLife = 10000.0f;

// The map key is a bare address, so prefab is kept beside the list to tell whether that address
// still means the same template. Creating, parking and counting all compare the two before they
// use the list.
struct Pool {
    eng::Ref<MissileControl> prefab;
    std::vector<eng::Ref<MissileControl>> list;
};

// Template to its waiting instances. Keyed by the template's address; an entry whose template is gone (so the
// address may be reused by another template) is dropped on its next use.
std::map<const MissileControl*, Pool>& Pools() {
    // Built on the first call, so it is ready whichever initializer or run reset asks for it
    // first.
    static std::map<const MissileControl*, Pool> pools;
    return pools;
}

// Object name to the live missile registered last under it.
std::map<std::string, eng::Ref<MissileControl>, std::less<>>& Registry() {
    static std::map<std::string, eng::Ref<MissileControl>, std::less<>> registry;
    return registry;
}

// The pools and the registry belong to the run: a new run (RunState) starts with neither.
[[maybe_unused]] const bool kMissilesEndWithTheRun = RunState::AtNewRun(nullptr, [] {
    Pools().clear();
    Registry().clear();
});

// The ignore times, the hit sound interval and the animator hold are all measured on this clock,
// in seconds.
float Now() {
    return static_cast<float>(eng::Time::time());
}

// Falls back to 1 when the fighter has no data or attributes, which leaves a speed multiplied by
// it unchanged.
float AttackSpeed(const CharacterControl& fighter) {
    return fighter.CharacterData && fighter.CharacterData->Attr ? fighter.CharacterData->Attr->ATK_SPEED() : 1.0f;
}

// The random square offset: (a - R/2, 0, b - R/2) with a and b uniform in [0, R].
eng::Vector3 RandomShift(float range) {
    if (range <= 0) return {};
    // With a range of 4 and draws of 3 and 1 the shift is (1, 0, -1).
    return {MathHelper::RandomFloat(0, range) - range / 2, 0, MathHelper::RandomFloat(0, range) - range / 2};
}

// The first object of that name among the object and its descendants.
eng::GameObject* FindBone(eng::GameObject& root, const std::string& name) {
    if (root.name() == name) return &root;
    return root.FindDescendant(name);
}

// The effect service's stop (its children stop, as it is a missile's); a put-away missile is silent as well.
void StopEffect(EffectControl& effect) {
    effect.StopEffect();
    eng::AudioSource::StopAllInTree(effect.gameObject());
}

// The result points into the list, so it holds only while the list is unchanged; it is null for an
// empty list.
template <class T> const T* PickOne(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    const int last = static_cast<int>(list.size()) - 1;
    // The clamp covers a draw equal to the upper end: with 3 entries a draw of 2.7 gives index 2,
    // and a draw of 3.0 would give 3, which becomes 2.
    const int index =
        std::clamp(static_cast<int>(MathHelper::RandomFloat(0, static_cast<float>(list.size()))), 0, last);
    return &list[static_cast<std::size_t>(index)];
}

// Starts from the template's scale, since a pooled missile still carries whatever ScaleSpeed did
// to its own in the last flight. A template scale of (2, 2, 2) and a factor of (1.5, 1, 1) give
// (3, 2, 2).
void ApplyScale(MissileControl& missile, const MissileControl& prefab, eng::Vector3 scale) {
    eng::Vector3 local = prefab.transform().localScale;
    if (prefab.IsScaleByModelSize) local = {local.x * scale.x, local.y * scale.y, local.z * scale.z};
    missile.transform().localScale = local;
}

// Null without a stage or a main player; the callers allow for that.
CharacterControl* MainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

} // namespace

// ---- statics ----

MissileControl* MissileControl::CreateMissileControl(MissileControl* prefab, eng::Vector3 position,
                                                     eng::Quaternion rotation, eng::Vector3 scale) {
    if (!prefab) return nullptr;
    // The lookup also creates the entry, even when nothing waits in it. DestoryMissile depends on
    // this: it parks a missile only when its template has an entry.
    Pool& pool = Pools()[prefab];
    if (pool.prefab.Get() != prefab) {
        pool.prefab = prefab;
        pool.list.clear();
    }
    if (!pool.list.empty()) {
        // The reference leaves the list whether or not it still resolves. Only this last one is
        // tried; if its object is gone, a new copy is made and the others wait for later calls.
        eng::Ref<MissileControl> waiting = pool.list.back();
        pool.list.pop_back();
        if (MissileControl* missile = waiting.Get()) {
            missile->transform().SetPosition(position);
            missile->transform().SetRotation(rotation);
            ApplyScale(*missile, *prefab, scale);
            // Activated only after it is placed and scaled, so it does not come alive at the spot
            // where it was parked.
            missile->gameObject().SetActive(true);
            return missile;
        }
    }
    return InstantiateMissile(prefab, position, rotation, scale);
}

MissileControl* MissileControl::InstantiateMissile(MissileControl* prefab, eng::Vector3 position,
                                                   eng::Quaternion rotation, eng::Vector3 scale) {
    if (!prefab) return nullptr;
    eng::GameObject* copy = FileSystem::InstantiateObject(&prefab->gameObject(), position, rotation);
    MissileControl* missile = copy ? copy->GetComponent<MissileControl>() : nullptr;
    if (!missile) {
        if (copy) eng::Destroy(copy);
        eng::log::Error("missile template {} could not be copied", prefab->gameObject().name());
        return nullptr;
    }
    // This reference leads DestoryMissile to the right pool; a missile without it is destroyed
    // instead of parked.
    missile->m_Prefab = prefab;
    ApplyScale(*missile, *prefab, scale);
    copy->SetActive(true);
    return missile;
}

// The missile must not be waiting in its pool already. Nothing here checks that; Finish ensures it
// through finished_ before it calls.
void MissileControl::DestoryMissile(MissileControl* missile) {
    if (!missile) return;
    // The source's keeper forgets it first: a parked missile reused by another fighter must not be finished as
    // an older use of this fighter's skill.
    if (CharacterControl* source = missile->m_SourceCharacter.Get())
        if (auto* keeper = source->gameObject().GetComponent<CharacterSkillDuplicateControl>())
            keeper->DestoryMissile(missile);
    for (const auto& effect : missile->m_AllEffects)
        if (EffectControl* e = effect.Get()) StopEffect(*e);
    // Gives up the chain place now, so that the chain's live count does not include parked
    // missiles.
    missile->LeaveChain();
    missile->m_HitPlayer.Reset();
    missile->m_HitPlayerMap.clear();
    // Init does not empty this list, so an entry left here would keep a fighter from being
    // collected in the next flight.
    missile->m_IgnoreHitPlayerMap.clear();
    // ReleaseAnimator may still be waiting for the end of the frame, and would otherwise reset the
    // clocks and the parent of a parked missile.
    missile->StopAllCoroutines();
    eng::GameObject& object = missile->gameObject();
    // Detached before FakeRoot is destroyed below, because the missile hangs under that object and
    // would go with it. It also stops a parked missile from depending on a fighter's bone.
    object.SetParent(nullptr, true);
    object.SetActive(false);
    if (eng::GameObject* root = missile->FakeRoot.Get()) eng::Destroy(root);
    missile->FakeRoot.Reset();
    if (eng::GameObject* own = missile->OwnEffect.Get()) eng::Destroy(own);
    missile->OwnEffect.Reset();
    const MissileControl* prefab = missile->m_Prefab.Get();
    // The missile is destroyed instead of parked when its template is gone, when the template has
    // no entry (after ClearAllCache, for instance) or when the entry stands for another template.
    auto it = prefab ? Pools().find(prefab) : Pools().end();
    if (it != Pools().end() && it->second.prefab.Get() == prefab) {
        it->second.list.emplace_back(missile);
    } else {
        eng::Destroy(&object);
    }
}

// Only the map is emptied: no Destroy is called on the waiting missiles, and the registry keeps
// its entries.
void MissileControl::ClearAllCache() {
    Pools().clear();
}

void MissileControl::OnStartMissile(MissileControl* missile) {
    // Of two missiles with the same object name the later takes the entry; the earlier flies on
    // but can no longer be found by name.
    if (missile) Registry()[missile->gameObject().name()] = missile;
}

MissileControl* MissileControl::GetMissile(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second.Get();
}

void MissileControl::OnMissileEnd(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return;
    // The missile is read out before the erase, which makes the iterator invalid. This way of
    // ending does not pass through Finish, so it fires no follow-up and does not return the
    // missile to its pool.
    MissileControl* missile = it->second.Get();
    Registry().erase(it);
    if (missile) eng::Destroy(&missile->gameObject());
}

std::size_t MissileControl::PooledCount(const MissileControl* prefab) {
    // Uses find so that merely asking creates no pool. References that no longer resolve are left
    // out: three entries with one of them gone count as 2.
    auto it = Pools().find(prefab);
    if (it == Pools().end() || it->second.prefab.Get() != prefab) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.list.begin(), it->second.list.end(),
                                                  [](const eng::Ref<MissileControl>& m) { return bool(m); }));
}

// ---- set-up ----

void MissileControl::Start() {
    // started_ is not reset between flights, so this set-up runs once per component however often
    // the missile is reused.
    if (started_) return;
    started_ = true;
    // Only exactly 0 is replaced; a negative Speed stays and moves the missile backwards.
    if (Speed == 0) Speed = MiniSpeed;
    SetupParabola();
    m_AllEffects.clear();
    for (EffectControl* effect : gameObject().GetComponentsInChildren<EffectControl>(true)) {
        effect->m_OwnerMissile.Reset(this);
        m_AllEffects.emplace_back(effect);
    }
}

// The vertical acceleration that brings the flight back to the reference fighter's height after its moving time.
void MissileControl::SetupParabola() {
    if (UpVelocity == 0) return;
    InitY = transform().position().y;
    // Without a source the arc is measured from world height 0, so it comes down to y = 0.
    float h = InitY;
    if (CharacterControl* source = m_SourceCharacter.Get()) {
        // A fighter that has a host is measured by the host's height.
        CharacterControl* reference = source->HostCharacter ? source->HostCharacter.Get() : source;
        h = InitY - reference->transform().position().y;
    }
    // The moving time leaves out the delay, during which Move does nothing.
    const float t = LiveTime - MoveDelayTime;
    // Solves h + UpVelocity * t + a * t * t / 2 = 0 for a. With h = 1, UpVelocity = 4 and t = 2 it
    // gives 2 * (-1 - 8) / 4 = -4.5, and Move then ends at InitY + 8 - 9, one unit lower, which is
    // the reference height. A moving time of 0 would divide by zero, so it gets no acceleration.
    UpAcceleration = t == 0 ? 0 : 2 * (-h - t * UpVelocity) / (t * t);
}

// Called for each flight once the missile has been placed. Order matters: the bones set the
// position before the sounds and effects start there, LiveTime is settled before the clocks are
// copied from it, and the arc comes last because it needs both.
void MissileControl::Init(CharacterControl* source, CharacterControl* target,
                          std::shared_ptr<Game::SkillTriggerStaticData> trigger) {
    ChainPlayers.clear();
    m_SourceCharacter = source;
    m_TargetCharacter = target;
    SkillTriggerStaticData = std::move(trigger);
    // Parking left this true; until it is cleared, Finish would return at once and the missile
    // could not end.
    finished_ = false;
    movedOnce_ = false;
    IsMoving = true;

    gameObject().SetLayer(BattleStageControl::GetMissileLayerByCamp(source ? source->Camp : CampEnum::NONE));

    if (SkillTriggerStaticData && SkillTriggerStaticData->IsPureMoveMissile()) {
        if (auto* sphere = gameObject().GetComponent<eng::SphereCollider>()) sphere->SetRadius(kPureMoveRadius);
        if (auto* capsule = gameObject().GetComponent<eng::CapsuleCollider>()) capsule->SetRadius(kPureMoveRadius);
    }

    // With both bone names set, the second call overrides the position chosen by the first, while
    // the parent given by BindBone remains.
    BindBone();
    CreateOnBone();

    NowEffectCount = 0;
    m_HitPlayer.Reset();
    m_HitPlayerMap.clear();

    const auto skill = SkillTriggerStaticData ? SkillTriggerStaticData->SkillStaticData() : nullptr;
    // Writes LiveTime itself and not just its countdown, because the damage window and the
    // parabola are worked out from it as well.
    if (DestoryByCastingTime && skill && skill->CAST_TIME > 0) LiveTime = skill->CAST_TIME;

    NowTriggerTime = 0;
    NowLiveTime = LiveTime;
    NowDamageDelayTime = DamageDelayTime;
    // Both damage clocks start here and run side by side: a delay of 0.2 and an off time of 0.5
    // leave 0.3 seconds in which fighters are collected.
    NowDamageOffTime = DamageOffTime > 0 ? DamageOffTime : LiveTime;
    NowMoveDelayTime = MoveDelayTime;

    // In this mode Move pins the missile to the source instead of advancing it, so the speed is
    // given to the source. Finish sets it back to 0.
    if (SkillTriggerStaticData && SkillTriggerStaticData->IsBindPlayer() && source)
        source->SetMissileBindSpeed(Speed * AttackSpeed(*source));

    // Every flight, the first from the pool included, restarts the effects through the effect service: sound,
    // camera shake, life timer and bone binding come again with each flight.
    for (const auto& effect : m_AllEffects) {
        EffectControl* e = effect.Get();
        if (!e) continue;
        e->gameObject().SetActive(true);
        e->m_OwnerMissile.Reset(this);
        e->RestartEffect();
    }

    if (source) {
        SoundControl::PlaySound(!Sound_OnCreate.empty() ? Sound_OnCreate : SoundName_OnCreate, &source->gameObject());
    }

    if (AudioSource) {
        // The copy is made on the first flight that finds none and is kept, so later flights only
        // move it and play it again.
        if (!AudioSourceInstance)
            if (AudioSourceControl* made = AudioSourceControl::CreateAudioSource(AudioSource.Get(), gameObject()))
                AudioSourceInstance = made->AudioSource;
        if (eng::AudioSource* instance = AudioSourceInstance.Get()) {
            instance->transform().SetPosition(transform().position());
            instance->transform().SetRotation(transform().rotation());
            instance->Play();
        }
    }

    OnStartMissile(this);
    // A pooled missile flies again from elsewhere: its arc is worked out anew from where it now starts.
    SetupParabola();
}

// ControlAnimator must resolve, since it is used here without a test; both calls in BindBone come
// after such a test.
void MissileControl::MakeFakeRoot(eng::GameObject* parent, eng::Vector3 position, eng::Quaternion rotation) {
    if (eng::GameObject* old = FakeRoot.Get()) {
        // The missile may still hang under the old root and would be destroyed with it.
        gameObject().SetParent(nullptr, true);
        eng::Destroy(old);
    }
    ControlAnimator->SetEnabled(true);
    eng::GameObject* root = eng::GameObject::Create(gameObject().name() + "_Root", parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    FakeRoot = root;
}

void MissileControl::BindBone() {
    CharacterControl* source = m_SourceCharacter.Get();
    eng::Transform& self = transform();
    if (!source || BindBoneName.empty()) {
        // With no bone to bind to, a missile without an animator stays where it was placed. An
        // animated one gets a free-standing root, with neither the random shift nor the source's
        // radius added.
        if (!ControlAnimator) return;
        MakeFakeRoot(nullptr, self.position() + self.rotation() * ShiftPosition, self.rotation());
        gameObject().SetParent(FakeRoot.Get(), true);
        return;
    }
    eng::GameObject* bone = FindBone(source->gameObject(), BindBoneName);
    // A bone name that is not found leaves the missile as it was placed, without a fake root even
    // when it has an animator.
    if (!bone) return;
    const eng::Transform& boneTransform = bone->transform();
    self.SetPosition(boneTransform.position());
    self.SetRotation(boneTransform.rotation());
    gameObject().SetParent(bone, true);
    // ShiftPosition follows the bone's axes, while the random shift and the lift by the source's
    // radius follow the world's. For an unrotated bone, a shift of (0, 0, 1), no random shift and
    // a radius of 0.5, the offset is (0, 0.5, 1).
    const eng::Vector3 offset =
        boneTransform.rotation() * ShiftPosition + RandomShift(RandomShiftRange) + eng::Vector3::up * source->Radius();
    if (ControlAnimator) {
        MakeFakeRoot(bone, boneTransform.position() + offset, self.rotation());
        // The root already holds the offset, so the missile's local pose is cleared to sit exactly
        // on it, whatever pose an earlier flight or animation left.
        gameObject().SetParent(FakeRoot.Get(), false);
        self.localPosition = {};
        self.localRotation = eng::Quaternion::identity;
    } else {
        self.SetPosition(self.position() + offset);
    }
}

// Sets no parent, so by itself it places the missile once and does not make it follow the bone.
void MissileControl::CreateOnBone() {
    CharacterControl* source = m_SourceCharacter.Get();
    if (!source || CreateOnBoneName.empty()) return;
    eng::GameObject* bone = FindBone(source->gameObject(), CreateOnBoneName);
    if (!bone) return;
    eng::Transform& self = transform();
    self.SetPosition(bone->transform().position());
    if (IsRefrenceBoneRotation)
        self.SetRotation(bone->transform().rotation() * eng::Quaternion::Euler(RefrenceBoneRotation));
    // Here ShiftPosition turns with the source fighter and not with the bone, and the source's
    // radius is not added.
    self.SetPosition(self.position() + source->transform().rotation() * ShiftPosition + RandomShift(RandomShiftRange));
}

// ---- physics steps ----

void MissileControl::FixedUpdate() {
    Move(eng::Time::fixedDeltaTime());
}

void MissileControl::Move(float dt) {
    // Update counts this delay down per frame. Until it reaches 0 the missile does not turn,
    // advance or grow.
    if (NowMoveDelayTime > 0) return;
    if (!movedOnce_) {
        // Init clears the flag, so the sound comes once per flight, and only for a missile that
        // had a delay to wait out.
        movedOnce_ = true;
        if (MoveDelayTime > 0)
            SoundControl::PlaySound(!Sound_OnMove.empty() ? Sound_OnMove : SoundName_OnMove, &gameObject());
    }
    eng::Transform& self = transform();
    CharacterControl* target = m_TargetCharacter.Get();
    if (IsFollowTarget && target && !target->IsDead()) {
        eng::Vector3 direction = target->transform().position() - self.position();
        if (!IsFollowTargetUseY) direction.y = 0;
        // A target at the missile's own position, or straight above or below it once y is dropped,
        // gives no direction to look in, so the heading is kept.
        if (direction.SqrMagnitude() > 0) {
            // The factor is the share of the remaining turn made in this step: a step of 0.02 s at
            // a rotation speed of 40 covers 0.8 of it.
            self.SetRotation(eng::Quaternion::Slerp(self.rotation(), eng::Quaternion::LookRotation(direction),
                                                    dt * FollowTargetRotationSpeed));
        }
    }
    const auto& row = SkillTriggerStaticData;
    if (!row) return;
    CharacterControl* source = m_SourceCharacter.Get();
    if (row->IsBindPlayer() && source) {
        self.SetPosition(source->transform().position() + self.rotation() * ShiftPosition);
    } else if (source) {
        CharacterAnimatorControl* animator = source->CharacterAnimatorControl();
        const bool paused = animator && animator->IsAnimationPause();
        CharacterStatusControl* statuses = source->CharacterStatusControl.Get();
        // A paused source animation stops the advance of either kind of missile; a status that
        // forbids moving stops only one that carries its source.
        if (!paused && (!statuses || statuses->CanMove() || !row->IsBindMissile())) {
            const float speed = Speed * (row->IsBindMissile() ? AttackSpeed(*source) : 1.0f);
            self.SetPosition(self.position() + self.forward() * (speed * dt));
            if (UpVelocity != 0) {
                // The time since moving began: with LiveTime 2, MoveDelayTime 0.5 and NowLiveTime
                // 1 it is 0.5. The height is computed afresh from it each step, replacing any
                // climb from the forward step, so step errors do not add up.
                const float t = LiveTime - MoveDelayTime - NowLiveTime;
                eng::Vector3 position = self.position();
                position.y = InitY + UpVelocity * t + 0.5f * UpAcceleration * t * t;
                self.SetPosition(position);
            }
        }
    }
    if (row->IsBindMissile() && source) {
        if (CharacterAnimatorControl* animator = source->CharacterAnimatorControl())
            animator->BindMissileTime = Now() + kBindMissileHold;
        // The gap between the missile, less its offset, and the source is how far the source has
        // to be carried. Its height is dropped, and the source's own fall is added in its place.
        eng::Vector3 carry = self.position() - self.rotation() * ShiftPosition - source->transform().position();
        carry.y = 0;
        carry = carry + source->FallVelocity * dt;
        source->MoveBody(carry);
        source->transform().SetRotation(self.rotation());
        // Placed again from where the source really ended up, so the missile does not run ahead
        // when MoveBody moves it less than asked.
        self.SetPosition(source->transform().position() + self.rotation() * ShiftPosition);
    }
    if (ScaleSpeed != 0) {
        // The same amount is added to each axis: a ScaleSpeed of 0.5 and a step of 0.02 s add
        // 0.01, so a scale with unequal axes changes its proportions.
        const float step = ScaleSpeed * dt;
        auto& scale = self.localScale;
        scale = {scale.x + step, scale.y + step, scale.z + step};
    }
}

// ---- collection ----

bool MissileControl::IsIgnored(const CharacterControl* fighter) const {
    // Expired entries are passed over, not removed; ProcessHit renews the entry of a fighter it
    // hits again.
    const float now = Now();
    for (const auto& [ignored, until] : m_IgnoreHitPlayerMap)
        if (ignored.Get() == fighter && until > now) return true;
    return false;
}

void MissileControl::OnTriggerStay(eng::Collider& other) {
    if (!SkillTriggerStaticData || NowDamageDelayTime > 0 || NowDamageOffTime <= 0) return;
    // A body part with its own collider stands for its owner, and the hit lands on that part.
    CharacterControl* fighter = nullptr;
    if (auto* part = ComponentOfType<CharacterControlProxy>(other.gameObject())) {
        fighter = part->CharacterControl.Get();
        // A part without an owner ends the call here; its object is not searched for a fighter of
        // its own.
        if (!fighter) return;
        fighter->m_HitCharacterControlProxy = part;
    } else {
        fighter = ComponentOfType<CharacterControl>(other.gameObject());
        // The body itself was touched, so a part noted by an earlier overlap must not be passed on
        // with this hit.
        if (fighter) fighter->m_HitCharacterControlProxy.Reset();
    }
    Collect(fighter);
}

// Only notes the fighter. The hit waits for Update, because several physics steps can fall into
// one frame and would each strike. The trigger row must be set, which OnTriggerStay checks.
void MissileControl::Collect(CharacterControl* fighter) {
    CharacterControl* source = m_SourceCharacter.Get();
    if (!fighter || !source || fighter == source) return;
    if (!fighter->Visible() || fighter->IsDead()) return;
    // Invincibility keeps only the main player from being collected here.
    if (fighter == MainPlayer() && fighter->IsInvincibility()) return;
    const bool sameCamp = fighter->Camp == source->Camp;
    if (sameCamp != OnlyHitTheSameCamp) return;
    if (IsIgnored(fighter) || ChainPlayers.contains(fighter) || fighter->IsNetNoBeHit()) return;
    if (SkillTriggerStaticData->IsContinue()) {
        // Several overlaps with one fighter before the next hit pass, from more steps or more
        // colliders, leave a single entry. A single-hit missile just keeps the last fighter seen.
        if (std::find(m_HitPlayerMap.begin(), m_HitPlayerMap.end(), eng::Ref<CharacterControl>(fighter)) ==
            m_HitPlayerMap.end())
            m_HitPlayerMap.emplace_back(fighter);
    } else {
        m_HitPlayer = fighter;
    }
}

void MissileControl::OnCollisionEnter(const eng::Collision& collision) {
    m_HitPlayer = collision.gameObject ? collision.gameObject->GetComponent<CharacterControl>() : nullptr;
}

// ---- frames ----

void MissileControl::Update() {
    IsNowUpdateHit = false;
    // Hits go before the clocks, so fighters already collected still count in the frame in which
    // the life runs out. True means the missile has been put away, and nothing below may run for
    // it.
    if (ProcessHit()) return;

    const float dt = eng::Time::deltaTime();
    NowLiveTime -= dt;
    NowDamageDelayTime -= dt;
    NowDamageOffTime -= dt;
    NowMoveDelayTime -= dt;
    NowTriggerTime += dt;

    if (TriggerSkillID_OnTriggerPeriod > 0 && NowTriggerTime > TriggerPeriod) {
        // The excess is dropped, so at most one follow-up comes per frame: with a period of 0.5
        // and frames of 0.2 s they fire at 0.6 and 1.2.
        NowTriggerTime = 0;
        if (m_SourceCharacter) FireFollowUp(TriggerSkillID_OnTriggerPeriod, nullptr);
        // The follow-up may have finished this very missile, which is then already parked.
        if (finished_) return;
    }

    CharacterControl* source = m_SourceCharacter.Get();
    bool end = NowLiveTime < 0;
    if (source && source->IsDead() && PlayerDeadRecover) end = true;
    if (IsDestoryOnSkillEnd && SkillTriggerStaticData && source) {
        CharacterSkillControl* runner = source->CharacterSkillControl.Get();
        const auto& running = runner ? runner->NowSkillStaticData : nullptr;
        // A source with no skill control or no running skill counts as having ended the skill.
        if (!running || running->ID != SkillTriggerStaticData->SKILL_ID) end = true;
    }
    // Counts as a normal end in all three cases, so the finish follow-up fires even when the
    // source's death ended the flight, with no hit fighter to pass on.
    if (end) Finish(nullptr, true);
}

bool MissileControl::ProcessHit() {
    if (!SkillTriggerStaticData) return false;
    const bool continuous = SkillTriggerStaticData->IsContinue();
    // Nothing collected, nothing to hand over, whoever fired it: the usual frame of a missile in flight.
    if (continuous ? m_HitPlayerMap.empty() : !m_HitPlayer.Get()) return false;
    CharacterControl* source = m_SourceCharacter.Get();
    if (source && source->IsRemotePlayer()) return false;
    if (!continuous) {
        CharacterControl* hit = m_HitPlayer.Get();
        // A fighter that died after being collected does not use the missile up; it flies on.
        if (!hit || hit->IsDead()) return false;
        Hit(*hit);
        PlayHitSound(*hit);
        Finish(hit, true);
        return true;
    }
    const float frequency = SkillTriggerStaticData->FREQUENCY;
    // A FREQUENCY of 4 shuts the fighter out for 0.25 seconds. Zero is handled apart because it
    // would divide by zero.
    const float until = Now() + (frequency == 0 ? kOnceForLife : 1.0f / frequency);
    // The loop runs over a list of its own: a hit can lead to Finish, whose DestoryMissile clears
    // m_HitPlayerMap and would break an iteration over it.
    const auto collected = std::move(m_HitPlayerMap);
    m_HitPlayerMap.clear();
    for (const auto& ref : collected) {
        CharacterControl* fighter = ref.Get();
        if (!fighter) continue;
        Hit(*fighter);
        auto entry = std::find_if(m_IgnoreHitPlayerMap.begin(), m_IgnoreHitPlayerMap.end(),
                                  [fighter](const auto& e) { return e.first.Get() == fighter; });
        if (entry != m_IgnoreHitPlayerMap.end())
            entry->second = until;
        else
            m_IgnoreHitPlayerMap.emplace_back(fighter, until);
        PlayHitSound(*fighter);
        // Once a hit has finished the missile, the fighters left in the list are not hit.
        if (finished_) return true;
    }
    return false;
}

void MissileControl::Hit(CharacterControl& fighter) {
    if (!fighter.gameObject().activeInHierarchy() || fighter.IsDead()) return;
    if (CharacterDamageControl* damage = fighter.CharacterDamageControl.Get())
        damage->OnMissileHit(this, fighter.m_HitCharacterControlProxy.Get());
}

void MissileControl::PlayHitSound(CharacterControl& fighter) {
    const float now = Now();
    // LastSoundTime holds the moment from which the next sound is allowed. It belongs to the
    // missile and not to the fighter, so three fighters struck in one pass give a sound for the
    // first only.
    if (now < LastSoundTime) return;
    if (const std::string* clip = PickOne(HitSoundList)) SoundControl::PlaySound(*clip, &fighter.gameObject());
    if (const auto* source = PickOne(HitAudioSourceList)) {
        if (eng::AudioSource* audio = source->Get(); audio && fighter.CharacterSoundControl)
            fighter.CharacterSoundControl->Play(*audio);
    }
    LastSoundTime = now + HitSoundInterval;
}

// ---- the end ----

void MissileControl::FireFollowUp(int index, CharacterControl* hit) {
    // The missile makes nothing itself: it asks the callback on its source's skill control, and
    // without a source, control or callback nothing is fired.
    CharacterControl* source = m_SourceCharacter.Get();
    CharacterSkillControl* runner = source ? source->CharacterSkillControl.Get() : nullptr;
    if (runner && runner->MissileFollowUp) runner->MissileFollowUp(this, index, hit);
}

void MissileControl::Finish(CharacterControl* hit, bool normalEnd) {
    // A missile already put away (finished by its hit and then by the duplicate bookkeeping, say) stays in its
    // pool once.
    if (finished_) return;
    // Set before the follow-up runs, since that may come back to Finish for the same missile; the
    // second call then returns at once.
    finished_ = true;
    CharacterControl* source = m_SourceCharacter.Get();
    if (SkillTriggerStaticData && SkillTriggerStaticData->IsBindPlayer() && source) source->SetMissileBindSpeed(0);
    auto registered = Registry().find(gameObject().name());
    // A later missile of the same name may have taken the entry, which must then stay.
    if (registered != Registry().end() && registered->second.Get() == this) Registry().erase(registered);
    // Gathered again because the children may have changed since Start; DestoryMissile stops the
    // effects in this list, and Init restarts them on the next flight.
    m_AllEffects.clear();
    for (EffectControl* effect : gameObject().GetComponentsInChildren<EffectControl>(true))
        m_AllEffects.emplace_back(effect);
    // Fired before the missile is put away, while its place, source and chain can still be read
    // from it.
    if (normalEnd && TriggerSkillID_OnFinish != 0 && source) {
        // An exception let through here would skip DestoryMissile and leave the missile active
        // with finished_ set, so that no later Finish could end it.
        try {
            FireFollowUp(TriggerSkillID_OnFinish, hit);
        } catch (const std::exception& e) {
            eng::log::Error("missile {}: the finish trigger failed: {}", gameObject().name(), e.what());
        }
    }
    IsMoving = false;
    DestoryMissile(this);
}

void MissileControl::JoinChain(std::shared_ptr<Game::MissileChain> chain, int generation) {
    // The old chain's count drops before the new one's rises. The chain passed in is held by the
    // parameter, so it survives even when it is the one being left.
    LeaveChain();
    Chain = std::move(chain);
    ChainGeneration = generation;
    if (Chain) Chain->Join();
}

void MissileControl::LeaveChain() {
    if (Chain) Chain->Leave();
    // The reset makes a second call do nothing, so a missile that is parked and later destroyed is
    // counted out once.
    Chain.reset();
}

void MissileControl::OnDestroy() {
    // Covers a missile destroyed without being put away, as by OnMissileEnd; its place would
    // otherwise stay taken and count towards the chain's bound.
    LeaveChain();
}

bool MissileControl::IsPlayerSameCamp() const {
    CharacterControl* source = m_SourceCharacter.Get();
    CharacterControl* main = MainPlayer();
    // True for allies of the main player, not for the main player's own missiles.
    return source && main && source != main && source->Camp == main->Camp;
}

bool MissileControl::IsNeedFireShake() const {
    if (LevelDesignControl::IsAIPVP()) return true;
    CharacterControl* source = m_SourceCharacter.Get();
    CharacterControl* main = MainPlayer();
    if (!source) return false;
    // The main player's own missiles and those of other camps shake, those of allies do not.
    // Without a main player any missile with a source does.
    return !main || source == main || source->Camp != main->Camp;
}

bool MissileControl::IsNeedHitShake() const {
    if (HitShakeTime <= 0) return false;
    return IsNeedFireShake();
}

void MissileControl::AddNowLiveTime(float seconds) {
    NowLiveTime += seconds;
    NowDamageOffTime += seconds;
}

EffectControl* MissileControl::GetCacheExplosionEffect(eng::Vector3 position, eng::Quaternion rotation) {
    // References that no longer resolve are dropped on the way. The effect returned has left the
    // cache, so it is not handed out twice.
    while (!CacheExplosionEffects.empty()) {
        eng::Ref<EffectControl> last = CacheExplosionEffects.back();
        CacheExplosionEffects.pop_back();
        EffectControl* effect = last.Get();
        if (!effect) continue;
        effect->gameObject().SetActive(true);
        effect->transform().SetPosition(position);
        effect->transform().SetRotation(rotation);
        effect->RestartEffect();
        return effect;
    }
    return nullptr;
}

void MissileControl::OnDisableAnimator() {
    SoundControl::PlaySound(!Sound_OnMove.empty() ? Sound_OnMove : SoundName_OnMove, &gameObject());
    if (ControlAnimator && gameObject().activeInHierarchy()) StartCoroutine(ReleaseAnimator());
}

eng::Routine MissileControl::ReleaseAnimator() {
    // The rest waits for the end of the frame, because the call comes from the animation that is
    // about to be switched off.
    co_yield eng::WaitEndOfFrame{};
    if (eng::Animator* animator = ControlAnimator.Get()) animator->SetEnabled(false);
    // Detached with its world pose kept, so it flies on from where the animation left it. The
    // empty root remains until DestoryMissile destroys it.
    gameObject().SetParent(nullptr, true);
    // Life and damage window start over at the full LiveTime, so the animated part does not count
    // against them; DamageOffTime plays no part in this restart.
    NowLiveTime = LiveTime;
    NowDamageOffTime = LiveTime;
}

bool MissileControl::OnMessage(std::string_view name, const eng::MessageArg& /*arg*/) {
    if (name != "OnDisableAnimator") return false;
    OnDisableAnimator();
    return true;
}

// Lists template settings only; run-time state such as m_Prefab, Chain and the clocks is not part
// of the record. A new setting has to be added here as well as in the class.
ENG_RECORD_DEFINE(MissileControl, ENG_FIELD(ColliderPreview), ENG_FIELD(DuplicateType), ENG_FIELD(DestoryByCastingTime),
                  ENG_FIELD(EffectPrefab), ENG_FIELD(ExplosionEffectPrefab), ENG_FIELD(CriticalExplosionEffectPrefab),
                  ENG_FIELD(IsHitEffectRefrenceMissile), ENG_FIELD(ScaleSpeed), ENG_FIELD(Speed), ENG_FIELD(IsAttract),
                  ENG_FIELD(ShiftPosition), ENG_FIELD(RandomShiftRange), ENG_FIELD(IsRotationRepulseDirection),
                  ENG_FIELD(RepulseForce), ENG_FIELD(RepulseTime), ENG_FIELD(IsRepulseFalloff),
                  ENG_FIELD(FireShakeVector), ENG_FIELD(FireShakeFrequency), ENG_FIELD(FireShakePeriod),
                  ENG_FIELD(HitShakeVector), ENG_FIELD(HitShakeFrequency), ENG_FIELD(HitShakeTime),
                  ENG_FIELD(IsNeedPauseAnimation), ENG_FIELD(HitPauseTime), ENG_FIELD(IsChainNearTarget),
                  ENG_FIELD(UpVelocity), ENG_FIELD(IsFollowTarget), ENG_FIELD(FollowTargetRotationSpeed),
                  ENG_FIELD(IsFollowTargetUseY), ENG_FIELD(IsAtTargetPosition), ENG_FIELD(ControlAnimator),
                  ENG_FIELD(LiveTime), ENG_FIELD(DamageDelayTime), ENG_FIELD(DamageOffTime), ENG_FIELD(MoveDelayTime),
                  ENG_FIELD(CacheExplosionEffects), ENG_FIELD(AudioSource), ENG_FIELD(HitAudioSourceList),
                  ENG_FIELD(HitSoundList), ENG_FIELD(SoundName_OnCreate), ENG_FIELD(SoundName_OnMove),
                  ENG_FIELD(Sound_OnCreate), ENG_FIELD(Sound_OnMove), ENG_FIELD(BindBoneName),
                  ENG_FIELD(CreateOnBoneName), ENG_FIELD(IsRefrenceBoneRotation), ENG_FIELD(RefrenceBoneRotation),
                  ENG_FIELD(PlayerDeadRecover), ENG_FIELD(TriggerSkillID_OnTriggerPeriod), ENG_FIELD(TriggerPeriod),
                  ENG_FIELD(TriggerSkillID_OnFinish), ENG_FIELD(IsTriggerMissileOnGround), ENG_FIELD(IniRadiusHeight),
                  ENG_FIELD(MVsMDamageReduce), ENG_FIELD(IsDestoryOnSkillEnd), ENG_FIELD(OnlyHitTheSameCamp),
                  ENG_FIELD(IsScaleByModelSize))

} // namespace Game
