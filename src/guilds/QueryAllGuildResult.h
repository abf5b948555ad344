#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildData.h"

namespace Game {

// A page of the guild list (or a search result) with the guilds the account has asked to join.
class QueryAllGuildResult {
public:
    std::vector<std::shared_ptr<GuildData>> Guilds;
    std::vector<std::shared_ptr<GuildData>> Requests;
};

ENG_RECORD(QueryAllGuildResult, ENG_FIELD(Guilds), ENG_FIELD(Requests))

} // namespace Game
