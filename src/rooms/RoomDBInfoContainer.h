#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "rooms/data/RoomDBInfo.h"

namespace Game {

// The broker's room list.
class RoomDBInfoContainer {
public:
    std::vector<std::shared_ptr<RoomDBInfo>> Infos;
};

ENG_RECORD(RoomDBInfoContainer, ENG_FIELD(Infos))

} // namespace Game
