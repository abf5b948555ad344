#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Component;
}

namespace Game {

class CharacterControl;
class CharacterData;
class MissileControl;
class SkillStaticData;
class SkillTriggerStaticData;
class StatusData;

// The record of one hit or heal on a fighter: how much, whether it was critical, which missile, status or fighter
// caused it, the push it gives and the statuses it adds. In rooms it travels as JSON by its field names, without
// the six run-time fields (IsDoubleHit, IsMiss, the three sources and the body part).
class DamageInfo {
public:
    // JSON key of ShowHitValue.
    static constexpr const char* ShowHitValueKey = "ShowHitValue";

    // Provided, not defaulted: a record made by value-initialisation (every hit's) then only runs the member
    // initialisers, instead of zeroing all of it first (padding and the unset optionals' storage included).
    DamageInfo() noexcept {}

    // Amount of the hit, or healed for IsBUFF; a negative amount on a harmful record heals.
    std::int64_t Damage = 0;
    // HP the source regains from this hit.
    int VampireValue = 0;
    bool IsCriticalHit = false;
    // Push given to the target (units per second), or the point an attracting missile pulls it toward.
    eng::Vector3 HitForce{};
    bool IsBUFF = false;
    // Combo number of this hit.
    int HitCount = 0;
    // HP change actually applied after the target's shell (negative for damage).
    std::int64_t Shell = 0;
    // Set by the room layer on hits that neither push nor make the target react.
    bool IsDoubleHit = false;
    // Statuses the source adds to the target and to itself; the target adds to the source and to itself.
    std::vector<std::string> SAddTStatusIDList;
    std::vector<std::string> SAddSStatusIDList;
    std::vector<std::string> TAddSStatusIDList;
    std::vector<std::string> TAddTStatusIDList;
    // Target HP and shell value after the hit, carried by room damage messages.
    std::int64_t PreHP = 0;
    int SHP = 0;
    // The target was immune or invincible.
    bool IsMiss = false;
    eng::Ref<Game::MissileControl> m_SourceMissile;
    std::shared_ptr<Game::StatusData> m_SourceStatus;
    eng::Ref<Game::CharacterControl> _SourceCharacter;
    // Network object id of the source fighter in rooms.
    std::optional<std::string> SourceNetID;
    // The body part the hit landed on, and its object name.
    eng::Ref<eng::Component> SourceCharacterControlProxy;
    std::optional<std::string> ProxyID;
    // Skill and trigger index of the hit.
    std::string SourceSkillID;
    int TriggerIndex = 0;
    // A hit number may be shown for this record.
    bool ShowHitValue = true;

    Game::MissileControl* SourceMissile() const { return m_SourceMissile.Get(); }
    // Stores the missile; one with a trigger row gives its skill and index, one whose source is networked gives
    // SourceNetID. None only clears the reference.
    void SetSourceMissile(Game::MissileControl* missile);
    const std::shared_ptr<Game::StatusData>& SourceStatus() const { return m_SourceStatus; }
    // Stores the status; a networked source fighter of it gives SourceNetID.
    void SetSourceStatus(std::shared_ptr<Game::StatusData> status);
    Game::CharacterControl* SourceCharacter() const;
    // Stores the fighter; a networked one gives SourceNetID.
    void SetSourceCharacter(Game::CharacterControl* fighter);

    // The source missile's trigger row, else the table's row of (SourceSkillID, TriggerIndex), else none.
    std::shared_ptr<Game::SkillTriggerStaticData> SkillTriggerStaticData() const;
    // The same row without a shared copy (the missile or the table holds it).
    const Game::SkillTriggerStaticData* TriggerRow() const;
    // The skill table's row of SourceSkillID, without a shared copy: through the source missile's trigger row, which
    // keeps it, when the id is the trigger's.
    const Game::SkillStaticData* SkillRow() const;
    // The source missile's source, else the source status's source, else SourceCharacter; none when all are gone.
    Game::CharacterControl* GetSourceCharacter() const;
    // The element code used against the target's shell.
    int GetDamageElement(const Game::CharacterData* character) const;
    // The HP change of the record: +Damage for a heal, -Damage otherwise (64-bit, so huge hits stay hits).
    std::int64_t GetHPDiff() const;
    // Damage for a heal, Shell otherwise.
    std::int64_t DisplayDamage() const { return IsBUFF ? Damage : Shell; }
    // Stores a 64-bit shell value in SHP, saturated to its 32-bit range.
    void SetSHP(std::int64_t value);
};
ENG_RECORD_DECLARE(DamageInfo)

} // namespace Game
