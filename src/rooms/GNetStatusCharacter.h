#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "rooms/NetComponent.h"

namespace Game {

class StatusData;

// The status companion of a networked fighter: a status this client accepted goes to the room as a "Buff" command
// (and into StatusPackage) as JSON by its field names, "EndTime" carrying the seconds left, and the spawn
// announcement carries the fighter's statuses ("Buffs"). Received records are applied on the local copy, ending
// as many seconds after arrival as the sender had left; records that arrive before the copy exists are kept and
// applied in arrival order once it is ready.
class GNetStatusCharacter : public NetComponent {
public:
    // A status id whose resisted-status tip is shown over the fighter (sent by the room server).
    static constexpr const char* ImmunologyKey = "Immunology";
    // The command of one status added here: its record.
    static constexpr const char* DataKey = "Buff";
    // The snapshot: every status the fighter carries.
    static constexpr const char* DatasKey = "Buffs";

    // The status messages waiting in the room package, oldest first (compact JSON).
    std::vector<std::string> StatusPackage;

    void OnAddStatus(const StatusData& status);
    // For the spawn announcement: a command package with "Buffs", the records of the fighter's statuses in their
    // map's order ("EndTime" the seconds left); an empty list without a fighter.
    nlohmann::ordered_json OnSerialize() override;
    void OnDeserialize(const nlohmann::ordered_json& inData) override;
    void OnCommand(const nlohmann::ordered_json& inData) override;
    // Applies the kept records in arrival order.
    void OnRemoteReady();

    // Applies one received record: adds the status as often as its stack count exceeds the stacks the fighter
    // holds of its stack type, then stores the record. Kept while the fighter does not exist yet; a negative
    // "EndTime" is logged and read as 0.
    void AddStatus(const nlohmann::ordered_json& inRecord);

    // Received records waiting for the fighter, oldest first (compact JSON, so that the header needs no complete
    // JSON type wherever the component's registration is compiled).
    std::vector<std::string> CacheStatuses;

    std::string_view TypeName() const override { return "GNetStatusCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(GNetStatusCharacter)

} // namespace Game
