#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "rooms/NetComponent.h"

namespace Game {

class StatusData;

// The status companion of a networked fighter. So far the outgoing side: a status this client accepted goes to
// the room as a "Buff" command (and into StatusPackage) as JSON by its field names, "EndTime" carrying the seconds
// left, and the spawn announcement carries the fighter's statuses; applying received statuses lands with the rooms.
class GNetStatusCharacter : public NetComponent {
public:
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

    std::string_view TypeName() const override { return "GNetStatusCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(GNetStatusCharacter)

} // namespace Game
