#pragma once

#include <memory>
#include <vector>

#include "account/data/AccountInfo.h"
#include "engine/reflect/Reflect.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/data/GuildData.h"

namespace Game {

// The reply of the guild's member query: the guild, its members and its check-in state.
class GuildMembersResult {
public:
    std::shared_ptr<GuildData> Guild = std::make_shared<GuildData>();
    std::vector<std::shared_ptr<AccountInfo>> Members;
    std::shared_ptr<GuildCheckinDataResult> CheckinResult = std::make_shared<GuildCheckinDataResult>();
};

ENG_RECORD(GuildMembersResult, ENG_FIELD(Guild), ENG_FIELD(Members), ENG_FIELD(CheckinResult))

} // namespace Game
