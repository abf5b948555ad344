#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/GuildCheckinReward": a check-in reward tier of a guild level. The rows join the tier
// lists of the guild level table, which must be read first.
class GuildCheckinRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildCheckinReward";

    int Level = 0;
    // The number of check-ins the tier needs.
    int Count = 0;
    std::string DropID;

    // Rebuilds the tier lists of the level rows from the text (the force flag is not looked at: the lists follow
    // the level table, so a reload of either gives each tier once). A row of a level without a row is skipped
    // and logged.
    static void InitStaticData(std::string_view text, bool force);

    // The item ids and counts of the items the tier's drops show under the account's version text.
    std::vector<std::pair<std::string, int>> ShowRewardItems(std::string_view versionInfo) const;
};

ENG_RECORD_DECLARE(GuildCheckinRewardStaticData)

} // namespace Game
