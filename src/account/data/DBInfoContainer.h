#pragma once

#include <memory>
#include <vector>

#include "account/data/DBInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "AccountHandler.GetDBList": the game servers.
class DBInfoContainer {
public:
    std::vector<std::shared_ptr<DBInfo>> Infos;
};

ENG_RECORD(DBInfoContainer, ENG_FIELD(Infos))

} // namespace Game
