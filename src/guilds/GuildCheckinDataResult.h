#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildCheckinData.h"
#include "items/data/ItemData.h"

namespace Game {

// The guild's check-in state: the player's own record, who checked in today, yesterday's count and the rewards
// of a check-in.
class GuildCheckinDataResult {
public:
    std::shared_ptr<GuildCheckinData> CheckinData = std::make_shared<GuildCheckinData>();
    std::vector<std::string> AllCheckinList;
    int AllLastdayCheckinCount = 0;
    std::vector<std::shared_ptr<ItemData>> Items;

    int AllCheckinCount() const { return static_cast<int>(AllCheckinList.size()); }
};

ENG_RECORD(GuildCheckinDataResult, ENG_FIELD(CheckinData), ENG_FIELD(AllCheckinList), ENG_FIELD(AllLastdayCheckinCount),
           ENG_FIELD(Items))

} // namespace Game
