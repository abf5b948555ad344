#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply of taking and of handing in a quest: either record when it changed, and the reward items.
class GuildActivityQuestResult {
public:
    std::shared_ptr<GuildActivityQuest_GuildInfo> GInfo;
    std::shared_ptr<GuildActivityQuest_MemberInfo> MInfo;
    std::vector<std::shared_ptr<ItemData>> Items;
};
ENG_RECORD(GuildActivityQuestResult, ENG_FIELD(GInfo), ENG_FIELD(MInfo), ENG_FIELD(Items))

} // namespace Game
