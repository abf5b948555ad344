#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "rooms/data/ServerInfo.h"

namespace Game {

// A list of room servers (the region list, the server list of the broker).
class ServerInfos {
public:
    std::vector<std::shared_ptr<ServerInfo>> InfoList;
};

ENG_RECORD(ServerInfos, ENG_FIELD(InfoList))

} // namespace Game
