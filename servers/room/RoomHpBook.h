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

// The room's authoritative hit points: one entry per announced fighter, made from the fighter data of its spawn
// announcement by the client's own attribute computation, and changed by the relayed hits and heals with the
// fighter's own HP and shell rule. A hit that two clients report (both ends of a duel see it) counts once.
class RoomHpBook {
public:
    struct Entry {
        std::int64_t hp = 0;
        std::int64_t maxHp = 0;
        std::int64_t shell = 0;
    };
    // Reports of one hit within this many milliseconds are the same hit.
    static constexpr std::int64_t DoubleHitWindowMs = 500;

    // Reads the fighter data ("Data", or its short key) of a spawn snapshot's fighter record; false (nothing kept)
    // when it has none or it cannot be read.
    bool Add(const std::string& objectId, const nlohmann::ordered_json& fighterRecord, const RoomKeyTable& keys);
    void Add(const std::string& objectId, Entry entry);
    void Remove(const std::string& objectId);
    std::optional<Entry> Of(const std::string& objectId) const;

    // Applies one relayed hit on `target` (heals too: a negative damage, and the source's vampire HP) and fills
    // the record's "PreHP" and "SHP" with the target's HP and shell after it. The same hit reported by another
    // member (same source, target, skill, trigger and amount within DoubleHitWindowMs) is not counted again and
    // only gets those values. False when the target is not kept.
    //
    // Clients compute no damage on networked fighters: a skill hit reported with damage 0 and no hit number
    // ("ShowHitValue" false) gets its amount here, from the trigger's row and both fighters' data by the
    // client's own formula, written into the record's "Damage" (with its hit number and critical flag) before it
    // is applied; `computed` (when given) is set then, since the reporter does not hear the relayed record.
    bool ApplyHit(const std::string& target, nlohmann::ordered_json& damage, const std::string& reporter,
                  std::int64_t nowMs, const RoomKeyTable& keys, bool* computed = nullptr);
    // A heal of a known amount (an HP item); false when the fighter is not kept.
    bool Heal(const std::string& objectId, std::int64_t amount);
    // The fighter back at its full HP (a revival, a new king); false when the fighter is not kept.
    bool Fill(const std::string& objectId);
    // The fighter's data as the book keeps it; none for a fighter not kept or kept by its values only.
    std::shared_ptr<const Game::CharacterData> DataOf(const std::string& objectId) const;

private:
    struct Fighter;
    struct Hit {
        std::string source;
        std::string target;
        std::string key; // what else tells hits apart: skill, trigger, damage
        std::string reporter;
        std::int64_t at = 0;
        std::int64_t preHp = 0;
        std::int64_t shell = 0;
    };
    // The amount of a skill hit that came without one; none when the record names no damaging trigger.
    std::optional<std::int64_t> Formula(Fighter& victim, Fighter& attacker, nlohmann::ordered_json& damage,
                                        const RoomKeyTable& keys);

    std::map<std::string, std::shared_ptr<Fighter>> fighters_;
    std::vector<Hit> recent_;
    eng::Random random_; // the formula's draws: the room's own, never the client thread's source
};

} // namespace room
