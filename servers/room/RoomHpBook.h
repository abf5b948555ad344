#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Random.h"

namespace Game {
class CharacterData;
}

namespace room {

class RoomKeyTable;

// The room's authoritative fighters: one entry per announced fighter, with the fighter data the server trusts (a
// monster's from the design tables, a player's as announced within its bounds) through the client's own attribute
// computation and the statuses the fighter carries now. Every hit the book applies is computed here, by the
// client's formula over the trigger's row and both fighters' data with the statuses they carry; a member's own
// amount, heal or life steal is never taken. A hit that two clients report (both ends of a duel see it) counts once.
class RoomHpBook {
public:
    struct Entry {
        std::int64_t hp = 0;
        std::int64_t maxHp = 0;
        std::int64_t shell = 0;
    };
    // Reports of one hit within this many milliseconds are the same hit.
    static constexpr std::int64_t DoubleHitWindowMs = 500;

    // Seeds the formula's and the status rolls' draws.
    void Seed(std::uint64_t seed);
    // Keeps the fighter with its data; a fighter announced with its HP keeps it, one without starts full. False
    // (nothing kept) for data without a maximum HP.
    bool Add(const std::string& objectId, std::shared_ptr<Game::CharacterData> data);
    void Remove(const std::string& objectId);
    std::optional<Entry> Of(const std::string& objectId) const;
    // The fighter's HP alone, without the attribute computation of its maximum: what a fight's end check reads
    // after every hit.
    std::optional<std::int64_t> HpOf(const std::string& objectId) const;

    // What ApplyHit made of a report.
    struct Outcome {
        enum class Kind { Applied, Repeated, Refused };
        Kind kind = Kind::Refused;
        std::string reason;                // why a report was refused
        std::vector<std::string> resisted; // statuses of the hit the target shrugged off
        std::vector<std::string> added;    // statuses of the hit that took hold on the target
        std::int64_t vampire = 0;          // HP the source drank
    };
    // Applies one reported hit on `target` by the record's source fighter: the record's "Damage", "IsCriticalHit",
    // "ShowHitValue", "VampireValue" and status lists are replaced by what the formula and the trigger's status roll
    // made of it, and "PreHP" and "SHP" are filled with the target's HP and shell after it. The same hit reported
    // by the other end (same source, target, skill and trigger within DoubleHitWindowMs) is not counted again and
    // gets the first report's outcome. A miss counts only when the source's owner reports it (`fromSource`). Refused
    // (the record left as it came): a target or source the book does not keep, a skill the source does not have,
    // a trigger the tables do not hold or that does no damage.
    Outcome ApplyHit(const std::string& target, nlohmann::ordered_json& damage, const std::string& reporter,
                     bool fromSource, std::int64_t nowMs, const RoomKeyTable& keys);
    // A living fighter's HP full (an HP item); false when not kept or dead.
    bool Refill(const std::string& objectId);
    // The fighter back at its full HP, its harmful statuses gone (a revival, a new king); false when not kept.
    bool Fill(const std::string& objectId, std::int64_t nowMs);
    // A status on the fighter as its owner reports it (a "Buff" record: its id, stacks and seconds left), bounded
    // by the status's row: at most its stacks and its longest duration, its shell the row's. False (nothing kept)
    // for a fighter not kept or a status the tables do not hold.
    bool AddStatus(const std::string& objectId, const nlohmann::ordered_json& record, std::int64_t nowMs,
                   const RoomKeyTable& keys);
    // A status the server gives (the king's), held until removed.
    bool AddStatus(const std::string& objectId, const std::string& statusId, std::int64_t nowMs);
    void RemoveStatus(const std::string& objectId, const std::string& statusId);
    void RemoveStatuses(const std::string& objectId);
    // The status records of the fighter's statuses as a "Buff" command carries them (seconds left at `nowMs`).
    std::vector<nlohmann::ordered_json>
    StatusRecords(const std::string& objectId, const std::vector<std::string>& statusIds, std::int64_t nowMs) const;
    // The fighter's data as the book keeps it; none for a fighter not kept.
    std::shared_ptr<const Game::CharacterData> DataOf(const std::string& objectId) const;

private:
    struct Fighter;
    // The fields of a hit the book decided, as the first report got them.
    struct Decided {
        std::int64_t damage = 0;
        bool critical = false;
        int vampire = 0;
        std::vector<std::string> added; // the target's statuses of the roll
        std::int64_t hp = 0;            // the target's HP and shell after the hit
        std::int64_t shell = 0;
    };
    struct Hit {
        std::string source;
        std::string target;
        std::string key; // what else tells hits apart: skill and trigger
        std::string reporter;
        std::int64_t at = 0;
        Decided outcome;
    };
    // Writes what the book decided into a hit record.
    static void WriteDecided(nlohmann::ordered_json& damage, const Decided& decided, const RoomKeyTable& keys);
    // Statuses past their end leave the fighter.
    void Expire(Fighter& fighter, std::int64_t nowMs);
    // Seconds since the book's first time.
    double Since(std::int64_t nowMs) const;

    std::map<std::string, std::shared_ptr<Fighter>> fighters_;
    std::vector<Hit> recent_;
    mutable std::int64_t epochMs_ = -1;
    eng::Random random_; // the formula's and the status rolls' draws: the room's own, never the client thread's
};

} // namespace room
