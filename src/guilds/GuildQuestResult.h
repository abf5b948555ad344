#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildAccountInfo.h"
#include "items/data/ItemData.h"

namespace Game {

// The reply to a guild quest hand-in: the member's quest state after it, the reward items gained and the owned
// items consumed (unique id to count).
class GuildQuestResult {
public:
    std::shared_ptr<GuildAccountInfo> Info;
    std::vector<std::shared_ptr<ItemData>> Items;
    std::map<std::string, int> CostItems;
};

ENG_RECORD(GuildQuestResult, ENG_FIELD(Info), ENG_FIELD(Items), ENG_FIELD(CostItems))

} // namespace Game
