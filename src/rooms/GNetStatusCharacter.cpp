#include "rooms/GNetStatusCharacter.h"

#include <nlohmann/json.hpp>

#include "combat/StatusData.h"
#include "engine/core/Time.h"

namespace Game {

void GNetStatusCharacter::OnAddStatus(const StatusData& status) {
    StatusPackage.push_back(status.ToRoomJson(eng::Time::time()).dump());
}

} // namespace Game
