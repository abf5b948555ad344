#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "rooms/NetComponent.h"

namespace Game {

class StatusData;

// The status companion of a networked fighter. So far the outgoing side: a status this client accepted goes into
// the component's room package as JSON by its field names, "EndTime" carrying the seconds left; sending the
// package and applying received statuses land with the rooms.
class GNetStatusCharacter : public NetComponent {
public:
    // The status messages waiting in the room package, oldest first (compact JSON).
    std::vector<std::string> StatusPackage;

    void OnAddStatus(const StatusData& status);

    std::string_view TypeName() const override { return "GNetStatusCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(GNetStatusCharacter)

} // namespace Game
