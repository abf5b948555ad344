#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "rooms/data/ServerInfo.h"

namespace Game {

// The server list an entry server delivers.
class ServerSetting {
public:
    std::vector<std::shared_ptr<ServerInfo>> Servers;
};

ENG_RECORD(ServerSetting, ENG_FIELD(Servers))

} // namespace Game
