/*
 * Records who and what caused a hit and answers later questions about it. Each setter keeps a live
 * reference to a missile, status or fighter and, where it can, copies plain ids beside it, because
 * only the ids travel in a room message. The lookups try the live references first and fall back
 * to the ids and the static tables. The setters share SourceNetID, so the last networked source
 * that was set is the one it names.
 */
#include "combat/DamageInfo.h"

#include <limits>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/RowKey.h"
#include "engine/assets/RefFields.h"
#include "rooms/GNetCharacter.h"

namespace Game {

// The mapped names are also the JSON keys, so renaming one changes the message between clients.
ENG_RECORD_DEFINE(DamageInfo, ENG_FIELD(Damage), ENG_FIELD(VampireValue), ENG_FIELD(IsCriticalHit), ENG_FIELD(HitForce),
                  ENG_FIELD(IsBUFF), ENG_FIELD(HitCount), ENG_FIELD(Shell), ENG_FIELD_NOT_MAPPED(IsDoubleHit),
                  ENG_FIELD(SAddTStatusIDList), ENG_FIELD(SAddSStatusIDList), ENG_FIELD(TAddSStatusIDList),
                  ENG_FIELD(TAddTStatusIDList), ENG_FIELD(PreHP), ENG_FIELD(SHP), ENG_FIELD_NOT_MAPPED(IsMiss),
                  ENG_FIELD_NOT_MAPPED(m_SourceMissile), ENG_FIELD_NOT_MAPPED(m_SourceStatus),
                  ENG_FIELD_NOT_MAPPED(_SourceCharacter), ENG_FIELD(SourceNetID),
                  ENG_FIELD_NOT_MAPPED(SourceCharacterControlProxy), ENG_FIELD(ProxyID), ENG_FIELD(SourceSkillID),
                  ENG_FIELD(TriggerIndex), ENG_FIELD(ShowHitValue))

namespace {

// The network object id of a fighter with a room link; none without one.
std::optional<std::string> NetIdOf(const CharacterControl* fighter) {
    if (!fighter || !fighter->GNetCharacter) return std::nullopt;
    return fighter->GNetCharacter->NetObjectID();
}

} // namespace

void DamageInfo::SetSourceMissile(MissileControl* missile) {
    m_SourceMissile.Reset(missile);
    // Clearing the missile leaves the skill id, trigger index and SourceNetID from an earlier call
    // in place.
    if (!missile) return;
    if (const auto& row = missile->SkillTriggerStaticData) {
        SourceSkillID = row->SKILL_ID;
        TriggerIndex = row->INDEX;
    }
    // A source without a room link yields no id, and the earlier SourceNetID then stays.
    if (auto id = NetIdOf(missile->m_SourceCharacter.Get())) SourceNetID = std::move(id);
}

void DamageInfo::SetSourceStatus(std::shared_ptr<StatusData> status) {
    m_SourceStatus = std::move(status);
    if (m_SourceStatus)
        if (auto id = NetIdOf(m_SourceStatus->SourceCharacter.Get())) SourceNetID = std::move(id);
}

CharacterControl* DamageInfo::SourceCharacter() const {
    return _SourceCharacter.Get();
}

void DamageInfo::SetSourceCharacter(CharacterControl* fighter) {
    _SourceCharacter = fighter;
    if (auto id = NetIdOf(fighter)) SourceNetID = std::move(id);
}

std::shared_ptr<SkillTriggerStaticData> DamageInfo::SkillTriggerStaticData() const {
    if (const MissileControl* missile = m_SourceMissile.Get(); missile && missile->SkillTriggerStaticData)
        return missile->SkillTriggerStaticData;
    // A record read from a message has no missile, so the ids have to find the row. Before "::"
    // only type names are looked up, so this names the class although the method has the same
    // name.
    return SkillTriggerStaticData::GetStaticData(SourceSkillID, TriggerIndex);
}

const SkillTriggerStaticData* DamageInfo::TriggerRow() const {
    if (const MissileControl* missile = m_SourceMissile.Get(); missile && missile->SkillTriggerStaticData)
        return missile->SkillTriggerStaticData.get();
    return SkillTriggerStaticData::GetStaticData(SourceSkillID, TriggerIndex).get();
}

const SkillStaticData* DamageInfo::SkillRow() const {
    const MissileControl* missile = m_SourceMissile.Get();
    const Game::SkillTriggerStaticData* trigger = missile ? missile->SkillTriggerStaticData.get() : nullptr;
    // SourceSkillID is a public field and may have been changed since the missile was set, so the
    // trigger's skill counts only while both ids agree.
    if (trigger && SameRowKey(trigger->SKILL_ID, SourceSkillID)) return trigger->SkillRow();
    return SkillStaticData::GetStaticData(SourceSkillID).get();
}

CharacterControl* DamageInfo::GetSourceCharacter() const {
    if (const MissileControl* missile = m_SourceMissile.Get()) {
        // A missile whose source is gone does not end the search; the status and then the stored
        // fighter are still tried.
        if (CharacterControl* source = missile->m_SourceCharacter.Get()) return source;
    }
    if (m_SourceStatus)
        if (CharacterControl* source = m_SourceStatus->SourceCharacter.Get()) return source;
    return _SourceCharacter.Get();
}

int DamageInfo::GetDamageElement(const CharacterData* character) const {
    // A source status decides alone: without a row the result is 0, and the skill is not
    // consulted.
    if (m_SourceStatus) {
        const auto* row = m_SourceStatus->StatusRow();
        return row ? row->Element() : 0;
    }
    const auto* trigger = TriggerRow();
    if (!trigger) return 0;
    const auto* skill = trigger->KeptSkillRow();
    if (!skill) return 0;
    // With a skill of element 2 and a character row of element 3, an overwriting skill gives 3;
    // without a character or its row it gives 2.
    if (character && skill->IsOverwriteByCharacter) {
        if (const auto* row = character->CharacterRow()) return row->Element;
    }
    return skill->Element();
}

std::int64_t DamageInfo::GetHPDiff() const {
    return IsBUFF ? Damage : -Damage;
}

void DamageInfo::SetSHP(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    // A value of 3000000000 is stored as 2147483647; a bare cast to int would make it negative.
    SHP = static_cast<int>(value < low ? low : (value > high ? high : value));
}

} // namespace Game
