/*
 * Loads the guild skill icon rows into one table keyed by the SkillType text and looks them up
 * there.
 */
#include "guilds/data/GuildSkillIconStaticData.h"

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(GuildSkillIconStaticData, ENG_FIELD(SkillType), ENG_FIELD(Icon))

namespace {
StaticTable<GuildSkillIconStaticData>& SkillIconTable() {
    // Built on the first call and shared by the load, clear and lookup functions, so none of them
    // depends on startup order.
    static StaticTable<GuildSkillIconStaticData> table(
        std::string(GuildSkillIconStaticData::TableName),
        [](const GuildSkillIconStaticData& row) { return row.SkillType; });
    return table;
}
} // namespace

void GuildSkillIconStaticData::InitStaticData(std::string_view text, bool force) {
    SkillIconTable().Fill(text, force);
}

void GuildSkillIconStaticData::Clear() {
    SkillIconTable().Clear();
}

std::shared_ptr<GuildSkillIconStaticData> GuildSkillIconStaticData::GetStaticData(std::string_view skillType) {
    return SkillIconTable().Find(skillType);
}

} // namespace Game
