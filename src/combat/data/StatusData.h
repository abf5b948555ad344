#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterControl;
class StatusStaticData;

// One status on one fighter: its row, the skill and fighter that gave it, its stacks, end time, tick timer,
// element rate and what is left of its shell. Made by whoever gives the status; once accepted the fighter's
// status map owns it (or an older record of the same stack type that gained a stack from it). In rooms it
// travels as JSON by its field names, "EndTime" carrying the seconds left.
class StatusData {
public:
    // The JSON key of the end time, which carries the remaining seconds on the wire.
    static constexpr const char* EndTime_Key = "EndTime";

    std::string StatusStaticID;
    std::string SkillStaticID;
    // The duration in seconds at acceptance, then the game time at which the status ends.
    float EndTime = 0;
    // Seconds until the next tick: -9999 (tick on the first frame) or the row's DelayTrigger when above 0.
    float NowTriggerTime = -9999;
    int StackCount = 1;
    // The element rate applied to the duration.
    float DamageRate = 1;
    // Shell hit points and shell hits left, copied from the row when the record is made.
    std::int64_t HPShell = 0;
    int HitCountShell = 0;
    // The fighter that gave the status, and its room object id when it has a room link.
    eng::Ref<Game::CharacterControl> SourceCharacter;
    std::string NetSourceObjID;

    // An empty record (read from room messages).
    StatusData() = default;
    // A status of the row with one stack and the row's full shell.
    explicit StatusData(const std::shared_ptr<Game::StatusStaticData>& row);
    // A status given by a fighter (none allowed) through a skill (empty for none); it carries the fighter's room
    // object id when the fighter has one (FighterNetIdSource).
    StatusData(eng::Ref<Game::CharacterControl> source, const std::string& statusId, const std::string& skillId);
    // The same for the status of a row of the status table (its id's row), which is kept without a look-up.
    StatusData(eng::Ref<Game::CharacterControl> source, const std::shared_ptr<Game::StatusStaticData>& row,
               const std::string& skillId);
    // The same record made in a block the fighters' status adds reuse: every status a hit gives makes one, and the
    // record it replaces or stacks onto frees one.
    static std::shared_ptr<StatusData> Make(eng::Ref<Game::CharacterControl> source,
                                            const std::shared_ptr<Game::StatusStaticData>& row,
                                            const std::string& skillId);
    // A status given by no fighter.
    StatusData(std::nullptr_t, const std::string& statusId, const std::string& skillId)
        : StatusData(eng::Ref<Game::CharacterControl>(), statusId, skillId) {}
    // A status given by a room object.
    StatusData(const std::string& sourceObjectId, const std::string& statusId, const std::string& skillId);

    // How the fighter component names a fighter's room replica: its object id, none without a room link. The combat
    // folder sets it where the fighter component is defined; unset, no fighter has a room object id.
    using FighterNetIdSource = std::function<std::optional<std::string>(const Game::CharacterControl*)>;
    static void SetFighterNetIdSource(FighterNetIdSource source);
    static std::optional<std::string> FighterNetId(const Game::CharacterControl* fighter);

    // The status row, looked up once and kept while the id is unchanged; null when missing.
    std::shared_ptr<Game::StatusStaticData> StatusStaticData() const;
    // The same row without a shared copy, for checks run over every held status on every hit; valid until the
    // next call of either.
    const Game::StatusStaticData* StatusRow() const;
    // The row exists and is a buff.
    bool IsBUFF() const;
    // The row gives a shell.
    bool IsShell() const;
    // The row gives a shell and this status has some of it left.
    bool CanShell() const;
    // The row's attribute set has a maximum HP of 1 or more or an HP rate above 0.
    bool IsMaxHPChange() const;
    static bool ChangesMaxHP(const Game::StatusStaticData& row);
    // Hits left for a hit-count shell, else hit points left.
    std::int64_t ShellValue() const;
    // What is left of the row's shell, 0 to 1 (hits before hit points); 0 without a shell.
    float ShellValueRate() const;
    // Takes one hit into the shell and returns the damage left over: a hit-count shell loses one count and takes
    // it all; a hit-point shell absorbs up to what it has left.
    std::int64_t ShellDamage(std::int64_t damage);

    // The record as a room message: its fields by name, "EndTime" as the seconds left after `now`.
    nlohmann::ordered_json ToRoomJson(double now) const;
    // A record read from a room message, its end time made the game time `now` plus the seconds left; null for a
    // message that is not a status record (logged).
    static std::shared_ptr<StatusData> FromRoomJson(const nlohmann::ordered_json& message, double now);

private:
    void CopyShell();
    // The same from the row the record was made with (its id's row).
    void CopyShell(const Game::StatusStaticData* row);

    mutable std::shared_ptr<Game::StatusStaticData> row_;
};
ENG_RECORD_DECLARE(StatusData)

} // namespace Game
