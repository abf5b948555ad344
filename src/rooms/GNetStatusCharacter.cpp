#include "rooms/GNetStatusCharacter.h"

#include <nlohmann/json.hpp>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/StatusData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "rooms/GNetCharacter.h"

namespace Game {

void GNetStatusCharacter::OnAddStatus(const StatusData& status) {
    nlohmann::ordered_json record = status.ToRoomJson(eng::Time::time());
    StatusPackage.push_back(record.dump());
    nlohmann::ordered_json package = CreatePackage();
    package[DataKey] = std::move(record);
    SendToRoom(package);
}

nlohmann::ordered_json GNetStatusCharacter::OnSerialize() {
    nlohmann::ordered_json package = CreatePackage();
    nlohmann::ordered_json statuses = nlohmann::ordered_json::array();
    const auto* net = gameObject().GetComponent<GNetCharacter>();
    const CharacterControl* fighter = net ? net->CharacterControl.Get() : nullptr;
    if (fighter && fighter->CharacterData) {
        const double now = eng::Time::time();
        for (const auto& [stackType, status] : fighter->CharacterData->StatusMap)
            if (status) statuses.push_back(status->ToRoomJson(now));
    }
    package[DatasKey] = std::move(statuses);
    return package;
}

} // namespace Game
