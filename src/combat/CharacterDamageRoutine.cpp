// The damage routine of one record (HP through the shell, vampire, statuses, death, pushes, hit reactions), the
// pushes and the body shake.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/FightCalculator.h"
#include "combat/FlashControl.h"
#include "combat/MissileControl.h"
#include "combat/data/HitCRTStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "content/PrefabCacheControl.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/PlatformBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/ComboHitControl.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {

CharacterControl* MainCharacter() {
    auto* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

float Now() {
    return static_cast<float>(eng::Time::time());
}

// The hit is the main character's pet's normal attack.
bool IsPetNormalAttack(const CharacterControl* main, const DamageInfo& record) {
    const CharacterData* data = main ? main->CharacterData.get() : nullptr;
    return data && data->EquipingPet && record.SourceSkillID == data->PetNormalAttackSkillID();
}

// Whether a hit of that interrupt value interrupts the fighter of that weight (its animator, none without one),
// and whether the fighter was idle.
bool Interrupts(const CharacterControl& self, CharacterAnimatorControl* animator, float interrupt, float weight,
                bool& idle) {
    idle = false;
    if (self.IsHitAnimByAI || self.CharacterData->HaveShell()) return false;
    if (interrupt > weight) return true;
    if (animator && animator->IsIdle()) {
        idle = true;
        return true;
    }
    return false;
}

} // namespace

struct CharacterDamageControl::MissileRequest {
    bool Done = false;
    eng::Ref<MissileControl> Template;
};

namespace {

// The push of a hit: the record's force; with a source missile, its time, rate and pull less the fighter's friction.
[[gnu::always_inline]] inline void MakePush(HitForceState& push, const Game::CharacterControl& fighter,
                                            const DamageInfo& record) {
    push.HitForce = record.HitForce;
    if (const MissileControl* missile = record.SourceMissile()) {
        push.NowTime = missile->RepulseTime;
        push.RepulseTimeRate = 1.0f / (missile->RepulseTime == 0 ? 0.0001f : missile->RepulseTime);
        push.IsAttract = missile->IsAttract;
        push.AttractForce = std::max(0.0f, missile->RepulseForce - fighter.RepulseFriction());
    }
}

} // namespace

HitForceState::HitForceState(const Game::CharacterControl& fighter, const DamageInfo& record) {
    MakePush(*this, fighter, record);
}

HitForceData::HitForceData(Game::CharacterControl& fighter, const DamageInfo& record)
    : HitForceState(fighter, record), CharacterControl(&fighter) {}

void HitForceData::Update() {
    Update(static_cast<float>(eng::Time::deltaTime()));
}

namespace {

// A pull's velocity of this frame: toward its point at its force, none without a fighter or at the point.
eng::Vector3 Pull(const HitForceState& force, const Game::CharacterControl* fighter) {
    const eng::Vector3 toward = fighter ? force.HitForce - fighter->transform().position() : eng::Vector3{};
    return toward.SqrMagnitude() > 0 ? toward.Normalized() * force.AttractForce : eng::Vector3{};
}

// A push's force of this frame faded toward zero by frame time x friction x its rate (`fade` is the first two
// multiplied, as the rate's product takes them).
[[gnu::always_inline]] inline eng::Vector3 Fade(HitForceState& force, float fade) {
    force.HitForce = eng::Vector3::Lerp(force.HitForce, eng::Vector3{}, fade * force.RepulseTimeRate);
    return force.HitForce;
}

#if defined(__SSE2__)
// A pull's velocity as Pull gives it, in a register's first three lanes.
__m128 PullLanes(eng::Vector3 point, float force, const Game::CharacterControl* owner) {
    HitForceState pull;
    pull.HitForce = point;
    pull.AttractForce = force;
    const eng::Vector3 v = Pull(pull, owner);
    return _mm_set_ps(0, v.z, v.y, v.x);
}
#endif

} // namespace

eng::Vector3 HitForceData::GetForce() {
    const Game::CharacterControl* fighter = CharacterControl.Get();
    if (IsAttract) return Pull(*this, fighter);
    return GetForce(static_cast<float>(eng::Time::deltaTime()), fighter ? fighter->RepulseFriction() : 0);
}

eng::Vector3 HitForceData::GetForce(float deltaTime, float friction) {
    if (IsAttract) return GetForce();
    return Fade(*this, deltaTime * friction);
}

void CharacterDamageControl::CoProcessDamage(std::shared_ptr<DamageInfo> record, bool showHitText) {
    Game::CharacterControl* self = CharacterControl.Get();
    if (!record || !self || self->IsDead() || !gameObject().activeInHierarchy()) return;

    if (auto* part = dynamic_cast<CharacterControlProxy*>(record->SourceCharacterControlProxy.Get()))
        part->OnDamage(*record);
    if (record->Damage >= 0) {
        if (Game::FlashControl* flash = FlashControl()) flash->Flash();
    }
    auto* stage = BattleStageControl::Instance();
    MissileControl* missile = record->SourceMissile();
    Game::CharacterControl* main = MainCharacter();
    if (stage && missile && missile->IsNeedHitShake() && (missile->m_SourceCharacter.Get() == main || self == main))
        stage->StartShake(missile->HitShakeVector, missile->HitShakeFrequency, missile->HitShakeTime);

    Game::CharacterControl* source = record->GetSourceCharacter();
    const SkillTriggerStaticData* trigger = record->TriggerRow();
    if (record->Damage > 1 && source && source->CharacterData && trigger)
        FightCalculator::CalculatePowerValue(*self->CharacterData, *source->CharacterData);
    ProcessCombo(*record);

    // A record without missile (a room message) takes its settings from the trigger's missile template, waiting
    // for it to load when it is not cached yet.
    if (!missile && trigger && !trigger->MISSILE_NAME.empty()) {
        if (PrefabCacheControl* cache = PrefabCacheControl::Instance()) {
            auto request = std::make_shared<MissileRequest>();
            cache->GetMissilePrefab<MissileControl>("Missile", trigger->MISSILE_NAME, [request](MissileControl* t) {
                request->Done = true;
                request->Template = t;
            });
            if (!request->Done) {
                StartCoroutine(AwaitMissileTemplate(record, showHitText, request));
                return;
            }
            if (request->Template) {
                // The template's source stands in now: the record's source is read again.
                record->SetSourceMissile(request->Template.Get());
                ApplyDamage(record, showHitText);
                return;
            }
        }
    }
    ApplyDamage(record, showHitText, source);
}

eng::Routine CharacterDamageControl::AwaitMissileTemplate(std::shared_ptr<DamageInfo> record, bool showHitText,
                                                          std::shared_ptr<MissileRequest> request) {
    while (!request->Done)
        co_yield eng::WaitEndOfFrame{};
    if (request->Template) record->SetSourceMissile(request->Template.Get());
    ApplyDamage(record, showHitText);
}

void CharacterDamageControl::ProcessCombo(const DamageInfo& record) {
    const MissileControl* missile = record.SourceMissile();
    Game::CharacterControl* main = MainCharacter();
    ComboHitControl* combo = ComboHitControl::Instance();
    if (!missile || !main || missile->m_SourceCharacter.Get() != main || !ComboHitControl::IsActive() ||
        record.Damage <= 1 || IsPetNormalAttack(main, record))
        return;
    std::string text;
    if (const auto row = HitCRTStaticData::GetStaticData(combo->NowHitCount() + 1)) {
        text = LocalizationText::Get(row->HitText);
        if (!row->Status_ID.empty() && main->CharacterStatusControl) {
            if (auto status = StatusStaticData::GetStaticData(row->Status_ID))
                main->CharacterStatusControl->AddStatusNoNetSync(status, main, nullptr);
        }
    }
    combo->ComboHit(text);
}

void CharacterDamageControl::ApplyDamage(const std::shared_ptr<DamageInfo>& record, bool showHitText) {
    ApplyDamage(record, showHitText, record->GetSourceCharacter());
}

void CharacterDamageControl::ApplyDamage(const std::shared_ptr<DamageInfo>& record, bool showHitText,
                                         Game::CharacterControl* source) {
    Game::CharacterControl* self = CharacterControl.Get();
    if (!self || !self->CharacterData) return;
    StageParts parts;
    parts.stage = BattleStageControl::Instance();
    parts.main = parts.stage ? parts.stage->MainPlayerControl.Get() : nullptr;
    ApplyHP(*record, showHitText, source, parts);
    if (source && source->CharacterData && record->VampireValue > 0)
        source->CharacterData->AddHP(record->VampireValue, 0);
    ProcessHitStatus(*record, source);
    // The statuses may have ended the stage or changed its main character: read again.
    parts.stage = BattleStageControl::Instance();
    parts.main = parts.stage ? parts.stage->MainPlayerControl.Get() : nullptr;
    ProcessReward(source, parts);
    ProcessStageMission(*record, parts);
    if (record->IsBUFF) return;

    HitShakeTime = Now() + MiscSetting::Instance().HitShakeTime;
    if (self->IsDead()) {
        if (!self->GNetCharacter.Get()) OnDeadAfterDamage();
        return;
    }
    // Read once for the push and the reaction: adding the push changes neither the skill nor the animator state.
    const bool invincible = self->IsInvincibility();
    if (!invincible && gameObject().activeInHierarchy() && !record->IsDoubleHit &&
        record->HitForce.SqrMagnitude() > 0) {
        // Only a push behind a hit pause waits; the others join at once, without a routine per hit.
        const MissileControl* missile = record->SourceMissile();
        if (missile && missile->IsNeedPauseAnimation)
            StartCoroutine(ProcessHitForce(record));
        else
            HitForceDataList.Add(*self, *record);
    }
    ProcessReaction(*record, invincible);
}

void CharacterDamageControl::ApplyHP(DamageInfo& record, bool showHitText, Game::CharacterControl* source,
                                     const StageParts& parts) {
    Game::CharacterControl* self = CharacterControl.Get();
    auto* stage = parts.stage;
    if (stage && !stage->IsDamage() && self == parts.main) return;
    const int element = record.GetDamageElement(source ? source->CharacterData.get() : nullptr);
    record.Shell = self->CharacterData->AddHP(record.GetHPDiff(), element);
    if (!showHitText || !record.ShowHitValue || (record.Damage <= 1 && record.Damage >= -1)) return;
    if (stage && stage->BattleHUDControl) stage->BattleHUDControl->OnShowHitValue(record, self);
    if (BloodControl* bar = self->BloodUI.Get()) bar->OnHit();
}

void CharacterDamageControl::ProcessReward(Game::CharacterControl* source, const StageParts& parts) {
    Game::CharacterControl* self = CharacterControl.Get();
    Game::CharacterControl* main = parts.main;
    auto* stage = parts.stage;
    if (!self->IsDead() || !self->IsDropItem || !main || self->Camp == main->Camp || !source) return;
    if (source != main && source != stage->HelperControl.Get()) return;
    ClientServices::Current().Get<PlatformBridge>().MonsterKillAchievement(self->IsBoss);
}

void CharacterDamageControl::ProcessStageMission(const DamageInfo& record, const StageParts& parts) {
    Game::CharacterControl* self = CharacterControl.Get();
    Game::CharacterControl* main = parts.main;
    auto* stage = parts.stage;
    StageMissionControl* mission = stage ? stage->StageMissionControl.get() : nullptr;
    if (!mission) return;
    // The statistics take 32-bit amounts: a huge hit counts as the largest one, never as a wrapped negative.
    const int damage = eng::Mathf::ClampToInt(record.Damage);
    const bool dead = self->IsDead();
    const std::string& id = self->CharacterData->StaticID;
    if (main && self->Camp == main->Camp) {
        if (self == main && !record.IsBUFF) mission->OnBeDamge(damage);
        if (dead) mission->OnDead(id);
        return;
    }
    mission->OnDamge(damage);
    if (dead) mission->OnKillEnemy(record.SourceSkillID, id);
    const CharacterData* mainData = main ? main->CharacterData.get() : nullptr;
    if (!mainData || !mainData->EquipingPet) return;
    auto petReports = [&] {
        mission->OnPetDamge(damage);
        if (dead) mission->OnPetKillEnemy();
    };
    if (record.SourceSkillID == mainData->PetNormalAttackSkillID()) petReports();
    if (record.SourceStatus() && record.SourceStatus()->StatusStaticID == mainData->PetSkillStatusID()) petReports();
}

void CharacterDamageControl::ProcessHitStatus(const DamageInfo& record, Game::CharacterControl* source) {
    // Most hits give no status: they return before anything is set up.
    if (record.TAddTStatusIDList.empty() && record.TAddSStatusIDList.empty() && record.SAddSStatusIDList.empty() &&
        record.SAddTStatusIDList.empty())
        return;
    Game::CharacterControl* self = CharacterControl.Get();
    auto add = [&record](Game::CharacterControl* to, Game::CharacterControl* from, const std::vector<std::string>& ids,
                         bool withSkill) {
        if (ids.empty() || !to || !to->CharacterStatusControl) return;
        const SkillStaticData* skill = withSkill ? record.SkillRow() : nullptr;
        for (const auto& id : ids) {
            if (auto row = StatusStaticData::GetStaticData(id))
                to->CharacterStatusControl->AddStatusNoNetSync(row, from, skill);
        }
    };
    add(self, self, record.TAddTStatusIDList, true);
    if (!source) return;
    add(source, self, record.TAddSStatusIDList, true);
    add(source, source, record.SAddSStatusIDList, false);
    add(self, source, record.SAddTStatusIDList, false);
}

CharacterDamageControl::Reaction CharacterDamageControl::GetReaction(const DamageInfo& record) {
    Reaction out;
    const MissileControl* missile = record.SourceMissile();
    const Game::CharacterControl* source = missile ? missile->m_SourceCharacter.Get() : nullptr;
    if (source && source->CharacterData && source->CharacterData->Attr) {
        if (const auto& row = source->CharacterData->Attr->AttributeStaticData()) {
            out.Interrupt = static_cast<float>(row->IRT_VALUE);
            out.Fly = static_cast<float>(row->HitFlyValue);
        }
    }
    // The missile's own trigger row when it has one (what TriggerRow answers first), without asking for the missile
    // again.
    const SkillTriggerStaticData* trigger =
        missile && missile->SkillTriggerStaticData ? missile->SkillTriggerStaticData.get() : record.TriggerRow();
    if (trigger) {
        out.Interrupt += trigger->IRT_VALUE;
        out.Fly += trigger->FLY_VALUE;
    }
    return out;
}

void CharacterDamageControl::ProcessReaction(DamageInfo& record, bool invincible) {
    Game::CharacterControl* self = CharacterControl.Get();
    CharacterAnimatorControl* animator = self->CharacterAnimatorControl();
    if (record.SourceStatus() || record.TriggerIndex < 0 || !animator || invincible || record.IsDoubleHit) return;
    const Reaction reaction = GetReaction(record);
    const float weight = self->CharacterData->Attr ? static_cast<float>(self->CharacterData->Attr->WEIGHT()) : 0;
    CharacterSkillControl* skills = self->CharacterSkillControl.Get();
    if (reaction.Fly > weight) {
        animator->HitFly(reaction.Fly - weight);
        if (skills) skills->StopUsingSkill();
        ProcessBonusSkillOnHitForce(record);
        return;
    }
    bool idle = false;
    if (Interrupts(*self, animator, reaction.Interrupt, weight, idle) && record.Damage > 0) {
        if (skills) skills->NextSkillStaticData = nullptr;
        const int index = eng::Vector3::Dot(transform().forward(), record.HitForce) > 0 ? 1 : 0;
        animator->OnHit(index, idle);
        if (skills) skills->StopUsingSkill();
    }
}

bool CharacterDamageControl::CheckInterrupt(float interrupt, float weight, bool& idle) {
    Game::CharacterControl* self = CharacterControl.Get();
    return Interrupts(*self, self->CharacterAnimatorControl(), interrupt, weight, idle);
}

eng::Routine CharacterDamageControl::ProcessHitForce(std::shared_ptr<DamageInfo> record) {
    if (record->HitForce.SqrMagnitude() == 0) co_return;
    if (MissileControl* missile = record->SourceMissile(); missile && missile->IsNeedPauseAnimation) {
        const float pause = missile->HitPauseTime;
        CharacterControl->m_MoveDirection = {};
        PauseAnimationOverTime = Now() + pause;
        co_yield eng::WaitSeconds{pause};
    }
    if (CharacterControl) HitForceDataList.Add(*CharacterControl, *record);
}

void CharacterDamageControl::OnDeadAfterDamage() {
    for (auto* fighter : gameObject().GetComponentsInChildren<Game::CharacterControl>(true)) {
        if (fighter->CharacterData) fighter->CharacterData->DirectSetHP(0);
        fighter->StartDeadProcess();
    }
}

HitForceState HitForceList::operator[](std::size_t index) const {
    HitForceState push;
    const Entry& entry = entries_[first_ + index];
    push.HitForce = {entry.x, entry.y, entry.z};
    push.RepulseTimeRate = entry.rate;
    push.NowTime = times_[first_ + index];
    push.IsAttract = entry.attract;
    push.AttractForce = entry.attractForce;
    return push;
}

void HitForceList::clear() {
    first_ = 0;
    end_ = 0;
    odd_ = 0;
    sum_ = {};
}

bool HitForceList::IsOdd(const Entry& entry) {
#if defined(__SSE2__)
    // By the bits, the four lanes at once: an exponent of all ones is not finite, 0x80000000 is -0 (a rate of -0
    // counts as odd too, which only sends the sum the long way).
    const __m128i lanes = _mm_castps_si128(_mm_load_ps(&entry.x));
    const __m128i exponent = _mm_set1_epi32(0x7f800000);
    const __m128i changed = _mm_or_si128(_mm_cmpeq_epi32(_mm_and_si128(lanes, exponent), exponent),
                                         _mm_cmpeq_epi32(lanes, _mm_set1_epi32(static_cast<int>(0x80000000u))));
    return entry.attract || _mm_movemask_epi8(changed) != 0;
#else
    const auto notFinite = [](float v) { return (std::bit_cast<std::uint32_t>(v) & 0x7f800000u) == 0x7f800000u; };
    const auto changed = [&](float v) { return notFinite(v) || std::bit_cast<std::uint32_t>(v) == 0x80000000u; };
    return entry.attract || changed(entry.x) || changed(entry.y) || changed(entry.z) || changed(entry.rate);
#endif
}

[[gnu::always_inline]] inline void HitForceList::Append(const HitForceState& push) {
    Entry entry;
    entry.x = push.HitForce.x;
    entry.y = push.HitForce.y;
    entry.z = push.HitForce.z;
    entry.rate = push.RepulseTimeRate;
    entry.attractForce = push.AttractForce;
    entry.attract = push.IsAttract;
    if (end_ == times_.size()) [[unlikely]]
        Grow();
    entries_[end_] = entry;
    times_[end_] = push.NowTime;
    ++end_;
    if (IsOdd(entry)) {
        ++odd_;
        return;
    }
    // The sum in list order with one term more.
    sum_.x += entry.x;
    sum_.y += entry.y;
    sum_.z += entry.z;
    sum_.rate += entry.rate;
}

void HitForceList::push_back(const HitForceState& push) {
    Append(push);
}

void HitForceList::Add(const Game::CharacterControl& fighter, const DamageInfo& record) {
    HitForceState push;
    MakePush(push, fighter, record);
    Append(push);
}

void HitForceList::SumAgain() {
    const Entry* entry = entries_.data() + first_;
    const Entry* const end = entries_.data() + end_;
#if defined(__SSE2__)
    // Added one after the other in list order, four to a turn of the loop.
    __m128 sum = _mm_setzero_ps();
    for (; end - entry >= 4; entry += 4) {
        sum = _mm_add_ps(sum, _mm_load_ps(&entry[0].x));
        sum = _mm_add_ps(sum, _mm_load_ps(&entry[1].x));
        sum = _mm_add_ps(sum, _mm_load_ps(&entry[2].x));
        sum = _mm_add_ps(sum, _mm_load_ps(&entry[3].x));
    }
    for (; entry != end; ++entry)
        sum = _mm_add_ps(sum, _mm_load_ps(&entry->x));
    _mm_store_ps(&sum_.x, sum);
#else
    Entry sum;
    for (; entry != end; ++entry) {
        sum.x += entry->x;
        sum.y += entry->y;
        sum.z += entry->z;
        sum.rate += entry->rate;
    }
    sum_ = sum;
#endif
}

void HitForceList::Recount() {
    odd_ = 0;
    for (std::size_t i = first_; i < end_; ++i)
        odd_ += IsOdd(entries_[i]) ? 1 : 0;
    SumAgain();
}

void HitForceList::MoveUp() {
    if (first_ < 16 || first_ < size()) return;
    ShiftToFront();
}

void HitForceList::ShiftToFront() {
    const auto from = static_cast<std::ptrdiff_t>(first_);
    const auto to = static_cast<std::ptrdiff_t>(end_);
    std::copy(entries_.begin() + from, entries_.begin() + to, entries_.begin());
    std::copy(times_.begin() + from, times_.begin() + to, times_.begin());
    end_ -= first_;
    first_ = 0;
}

void HitForceList::Grow() {
    if (first_ > 0) ShiftToFront();
    if (end_ < times_.size()) return;
    const std::size_t room = std::max<std::size_t>(16, times_.size() * 2);
    entries_.resize(room);
    times_.resize(room);
}

void HitForceList::Age(float deltaTime) {
    const std::size_t count = end_;
    float* left = times_.data();
    // The last push that is over, `count` for none.
    std::size_t last = count;
    std::size_t i = first_;
#if defined(__SSE2__)
    const __m128 step = _mm_set1_ps(deltaTime);
    const __m128 zero = _mm_setzero_ps();
    // Eight to a turn of the loop, then four.
    for (; i + 8 <= count; i += 8) {
        const __m128 low = _mm_sub_ps(_mm_loadu_ps(left + i), step);
        const __m128 high = _mm_sub_ps(_mm_loadu_ps(left + i + 4), step);
        _mm_storeu_ps(left + i, low);
        _mm_storeu_ps(left + i + 4, high);
        const int over = _mm_movemask_ps(_mm_cmple_ps(low, zero)) | (_mm_movemask_ps(_mm_cmple_ps(high, zero)) << 4);
        if (over != 0) last = i + static_cast<std::size_t>(31 - __builtin_clz(static_cast<unsigned>(over)));
    }
    for (; i + 4 <= count; i += 4) {
        const __m128 aged = _mm_sub_ps(_mm_loadu_ps(left + i), step);
        _mm_storeu_ps(left + i, aged);
        // A time left that is not a number is not over, as with IsOver.
        if (const int over = _mm_movemask_ps(_mm_cmple_ps(aged, zero)); over != 0)
            last = i + static_cast<std::size_t>(31 - __builtin_clz(static_cast<unsigned>(over)));
    }
#endif
    for (; i < count; ++i) {
        left[i] -= deltaTime;
        if (left[i] <= 0) last = i;
    }
    if (last == count) return;
    std::size_t leading = first_;
    while (leading <= last && left[leading] <= 0)
        ++leading;
    if (leading <= last) {
        // Some further on are over too: the rest move up over them.
        std::size_t kept = leading;
        for (std::size_t read = leading; read < count; ++read) {
            if (left[read] <= 0) continue;
            entries_[kept] = entries_[read];
            left[kept] = left[read];
            ++kept;
        }
        end_ = kept;
    }
    first_ = leading;
    MoveUp();
    if (odd_ == 0)
        SumAgain();
    else
        Recount();
}

void HitForceList::Lengthen(float seconds) {
    for (std::size_t i = first_; i < end_; ++i)
        times_[i] += seconds;
}

eng::Vector3 HitForceList::Sum(const Game::CharacterControl* owner, float fade) {
    // Without friction (the tables' usual case) a push fades by a rate of zero: every push that is not odd comes
    // out of the fade as it went in, and so does the kept sum.
    if (fade == 0 && odd_ == 0) return {sum_.x, 0, sum_.z};
    eng::Vector3 sum{};
#if defined(__SSE2__)
    // The three coordinates of a push fade in one register, each by the same operations in the same order as
    // Fade's (0 - a, times the clamped rate, plus a), and join the sum coordinate by coordinate in list order: the
    // results are those of the scalar form, bit for bit. The rate, loaded beside them and faded with them, is
    // written back as it was after the register is stored.
    static_assert(offsetof(Entry, x) == 0 && offsetof(Entry, rate) == 3 * sizeof(float));
    const __m128 zero = _mm_setzero_ps();
    __m128 total = zero;
    if (fade == 0) {
        // Odd pushes among them: the pushes are added up as they are, pulls as Pull gives them, unless a push is
        // one the fade could change (a coordinate or the rate not finite or -0), which sends the list through the
        // fade below. A value that is not finite makes its sum not finite, so the sum tells it once at the end.
        const __m128i minusZero = _mm_set1_epi32(static_cast<int>(0x80000000u));
        __m128i negativeZero = _mm_setzero_si128();
        for (std::size_t i = first_; i < end_; ++i) {
            const Entry& entry = entries_[i];
            if (entry.attract) {
                total = _mm_add_ps(total, PullLanes({entry.x, entry.y, entry.z}, entry.attractForce, owner));
                continue;
            }
            const __m128 lanes = _mm_load_ps(&entry.x);
            negativeZero = _mm_or_si128(negativeZero, _mm_cmpeq_epi32(_mm_castps_si128(lanes), minusZero));
            total = _mm_add_ps(total, lanes);
        }
        // x - x is zero for a finite x and not a number otherwise.
        if (_mm_movemask_ps(_mm_cmpunord_ps(_mm_sub_ps(total, total), zero)) == 0 &&
            _mm_movemask_epi8(negativeZero) == 0) {
            alignas(16) float out[4];
            _mm_store_ps(out, total);
            return {out[0], 0, out[2]};
        }
        total = zero;
    }
    const __m128 one = _mm_set_ss(1.0f);
    const __m128 frameFade = _mm_set_ss(fade);
    for (std::size_t i = first_; i < end_; ++i) {
        Entry& force = entries_[i];
        if (force.attract) {
            total = _mm_add_ps(total, PullLanes({force.x, force.y, force.z}, force.attractForce, owner));
            continue;
        }
        // rate < 0 ? 0 : (rate > 1 ? 1 : rate), without branches: minss and maxss give their second operand for a
        // rate that is not a number, as the comparisons do.
        const float rate = force.rate;
        const __m128 t = _mm_max_ss(zero, _mm_min_ss(one, _mm_mul_ss(frameFade, _mm_set_ss(rate))));
        const __m128 was = _mm_load_ps(&force.x);
        const __m128 faded = _mm_add_ps(was, _mm_mul_ps(_mm_sub_ps(zero, was), _mm_shuffle_ps(t, t, 0)));
        _mm_store_ps(&force.x, faded);
        force.rate = rate;
        total = _mm_add_ps(total, faded);
    }
    alignas(16) float out[4];
    _mm_store_ps(out, total);
    sum = {out[0], 0, out[2]};
#else
    for (std::size_t i = 0; i < size(); ++i) {
        HitForceState push = (*this)[i];
        if (push.IsAttract) {
            sum = sum + Pull(push, owner);
            continue;
        }
        const eng::Vector3 faded = Fade(push, fade);
        Entry& entry = entries_[first_ + i];
        entry.x = faded.x;
        entry.y = faded.y;
        entry.z = faded.z;
        sum = sum + faded;
    }
    sum.y = 0;
#endif
    // The forces are faded: what is odd, and the kept sum, are worked out again.
    Recount();
    return sum;
}

eng::Vector3 CharacterDamageControl::GetAllHitForce(eng::Vector3 fallVelocity) {
    if (HitForceDataList.empty()) return eng::Vector3{} + GetShakeValue(fallVelocity);
    // The pushes are this fighter's: its friction and the frame time are read once, not once a push.
    const Game::CharacterControl* owner = CharacterControl.Get();
    const float deltaTime = static_cast<float>(eng::Time::deltaTime());
    const float friction = owner ? owner->RepulseFriction() : 0;
    return HitForceDataList.Sum(owner, deltaTime * friction) + GetShakeValue(fallVelocity);
}

eng::Vector3 CharacterDamageControl::GetShakeValue(eng::Vector3 fallVelocity) {
    if (HitShakeTime > Now() && CharacterControl.Get() != MainCharacter()) {
        NowTime += static_cast<float>(eng::Time::deltaTime());
        const MiscSetting& setting = MiscSetting::Instance();
        const eng::Vector3 shake = eng::Vector3{setting.HitShakeValue, 2, 0} * std::sin(setting.HitShakeFrg * NowTime);
        auto* stage = BattleStageControl::Instance();
        if (stage && stage->GameCameraControl) return stage->GameCameraControl->transform().rotation() * shake;
        return shake;
    }
    NowTime = 0;
    return fallVelocity;
}

void CharacterDamageControl::AddPauseTime(float seconds) {
    HitForceDataList.Lengthen(seconds);
}

void CharacterDamageControl::StartShake() {
    StartCoroutine(PositionShake());
}

eng::Routine CharacterDamageControl::PositionShake() {
    const float start = Now();
    const float w = MiscSetting::Instance().HitShakeWave;
    for (int i = 0; i < MiscSetting::Instance().HitShakePeriod; ++i) {
        transform().SetPosition(transform().position() + eng::Vector3{w, 0, w});
        co_yield eng::WaitEndOfFrame{};
        transform().SetPosition(transform().position() - eng::Vector3{w, 0, w});
        co_yield eng::WaitEndOfFrame{};
        if (Now() - start > 0.4f) co_return;
    }
}

void CharacterDamageControl::Update() {
    if (!CharacterControl || !CharacterControl->CharacterData) return;
    HitForceDataList.Age(static_cast<float>(eng::Time::deltaTime()));
}

} // namespace Game
