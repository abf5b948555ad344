#include "account/AccountTableRegistration.h"

#include <string>

#include "account/AchievementStaticData.h"
#include "account/CNChannelStaticData.h"
#include "account/LevelEventStaticData.h"
#include "content/StaticDataControl.h"
#include "social/FBInviteRewardStaticData.h"
#include "social/GFInviteRewardStaticData.h"

namespace Game {

bool AccountTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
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
