#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/PVEBossInfo.h"

namespace Game {

// The guild boss rooms of a list reply.
class PVERoomDBInfoContainer {
public:
    std::vector<std::shared_ptr<PVEBossInfo>> Infos;
};

ENG_RECORD(PVERoomDBInfoContainer, ENG_FIELD(Infos))

} // namespace Game
