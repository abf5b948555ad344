#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of a guild activity ranking (of guilds, or of the player's guild members): the place, head pictures,
// names and the activity value.
class GuildPVEActivityRankInfo {
public:
    int Rank = 0;
    std::string HeadPic;
    std::string HeadFrame;
    std::string Name;
    std::string GName;
    int Value = 0;
};
ENG_RECORD(GuildPVEActivityRankInfo, ENG_FIELD(Rank), ENG_FIELD(HeadPic), ENG_FIELD(HeadFrame), ENG_FIELD(Name),
           ENG_FIELD(GName), ENG_FIELD(Value))

// A guild activity ranking: the rows and the player's (or the player's guild's) own row.
class GuildPVEActivityRankInfoList {
public:
    std::vector<std::shared_ptr<GuildPVEActivityRankInfo>> List;
    std::shared_ptr<GuildPVEActivityRankInfo> PlayerData;
};
ENG_RECORD(GuildPVEActivityRankInfoList, ENG_FIELD(List), ENG_FIELD(PlayerData))

} // namespace Game
