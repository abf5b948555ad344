#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The team presets: team name to the role ids of that team.
class TeamData {
public:
    std::map<std::string, std::vector<std::string>> TeamMap;
};

ENG_RECORD(TeamData, ENG_FIELD(TeamMap))

} // namespace Game
