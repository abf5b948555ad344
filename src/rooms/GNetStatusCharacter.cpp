#include "rooms/GNetStatusCharacter.h"

#include <nlohmann/json.hpp>

#include "combat/StatusData.h"
#include "engine/core/Time.h"

namespace Game {

void GNetStatusCharacter::OnAddStatus(const StatusData& status) {
    nlohmann::ordered_json record = status.ToRoomJson(eng::Time::time());
    StatusPackage.push_back(record.dump());
    nlohmann::ordered_json package = CreatePackage();
    package[DataKey] = std::move(record);
    SendToRoom(package);
}

} // namespace Game
