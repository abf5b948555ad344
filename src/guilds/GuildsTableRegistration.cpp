/*
 * Ties each guild table's name to the static function that parses its text. Nothing is parsed
 * here; the registry only receives the entries, so this has to run before the tables load. The
 * returned flag sums up all the bindings.
 */
#include "guilds/GuildsTableRegistration.h"

#include <string>

#include "content/StaticDataControl.h"
#include "guilds/data/GuildActivityQuestRewardStaticData.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "guilds/data/GuildCheckinRewardStaticData.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "guilds/data/GuildRankStaticData.h"
#include "guilds/data/GuildSkillIconStaticData.h"
#include "guilds/data/GuildStaticData.h"

namespace Game {

bool GuildsTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](std::string_view name, StaticDataControl::ParseEntry entry) {
        // The registration stands before && all so that it runs even after an earlier failure. If
        // the second of the ten bindings fails, all turns false and stays false, but the remaining
        // eight are still made.
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    // This order only registers the entries; the order in which the tables are read belongs to the
    // registry.
    bind(GuildStaticData::TableName, &GuildStaticData::InitStaticData);
    bind(GuildCheckinRewardStaticData::TableName, &GuildCheckinRewardStaticData::InitStaticData);
    bind(GuildBossRewardStaticData::TableName, &GuildBossRewardStaticData::InitStaticData);
    bind(GuildQuestStaticData::TableName, &GuildQuestStaticData::InitStaticData);
    bind(GuildSkillIconStaticData::TableName, &GuildSkillIconStaticData::InitStaticData);
    bind(GuildActivityQuestStaticData::TableName, &GuildActivityQuestStaticData::InitStaticData);
    bind(GuildActivityQuestRewardStaticData::TableName, &GuildActivityQuestRewardStaticData::InitStaticData);
    bind(GuildActivityQuestSkillStaticData::TableName, &GuildActivityQuestSkillStaticData::InitStaticData);
    bind(GuildActivityQuestSkillLevelStaticData::TableName, &GuildActivityQuestSkillLevelStaticData::InitStaticData);
    bind(GuildRankStaticData::TableName, &GuildRankStaticData::InitStaticData);
    return all;
}

} // namespace Game
