#pragma once

#include <memory>

#include "account/data/AccountInfo.h"
#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildData.h"

namespace Game {

// The reply of a guild creation: the founder's account summary and the new guild.
class CreateGuildResult {
public:
    std::shared_ptr<AccountInfo> Account = std::make_shared<AccountInfo>();
    std::shared_ptr<GuildData> Guild = std::make_shared<GuildData>();
};

ENG_RECORD(CreateGuildResult, ENG_FIELD(Account), ENG_FIELD(Guild))

} // namespace Game
