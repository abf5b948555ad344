#pragma once

#include <memory>

#include "account/data/AccountInfo.h"
#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildData.h"
#include "shops/data/NewStoreProducts.h"

namespace Game {

// The reply of a guild skill level-up: the account summary, the guild and the account's shop state.
class GuildSkillUpResult {
public:
    std::shared_ptr<Game::AccountInfo> AccountInfo = std::make_shared<Game::AccountInfo>();
    std::shared_ptr<Game::GuildData> GuildData = std::make_shared<Game::GuildData>();
    std::shared_ptr<NewStoreProducts> StoreProducts = std::make_shared<NewStoreProducts>();
};

ENG_RECORD(GuildSkillUpResult, ENG_FIELD(AccountInfo), ENG_FIELD(GuildData), ENG_FIELD(StoreProducts))

} // namespace Game
