/*
 * Binds five static-data tables by name to the functions that parse them, and reports whether
 * every binding was accepted.
 */
#include "account/AccountTableRegistration.h"

#include <string>

#include "account/data/AchievementStaticData.h"
#include "account/data/CNChannelStaticData.h"
#include "account/data/LevelEventStaticData.h"
#include "content/StaticDataControl.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "social/data/GFInviteRewardStaticData.h"

namespace Game {

bool AccountTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        // The registration stands left of && on purpose: with the operands swapped, one refusal
        // would skip the later tables. If the second table fails, the third to fifth are still
        // registered and the result stays false.
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind(LevelEventStaticData::TableName, &LevelEventStaticData::InitStaticData);
    bind(AchievementStaticData::TableName, &AchievementStaticData::InitStaticData);
    bind(CNChannelStaticData::TableName, &CNChannelStaticData::InitStaticData);
    bind(FBInviteRewardStaticData::TableName, &FBInviteRewardStaticData::InitStaticData);
    bind(GFInviteRewardStaticData::TableName, &GFInviteRewardStaticData::InitStaticData);
    return all;
}

} // namespace Game
