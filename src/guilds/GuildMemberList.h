#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/GuildAccountInfo.h"
#include "guilds/GuildCheckinData.h"
#include "guilds/GuildData.h"

namespace Game {

// The reply of the guild's member query: the members, the guild record and today's check-in data.
class GuildMemberList {
public:
    std::vector<std::shared_ptr<GuildAccountInfo>> Members;
    std::shared_ptr<GuildData> Guild;
    std::shared_ptr<Game::GuildCheckinData> GuildCheckinData;
};

ENG_RECORD(GuildMemberList, ENG_FIELD(Members), ENG_FIELD(Guild), ENG_FIELD(GuildCheckinData))

} // namespace Game
