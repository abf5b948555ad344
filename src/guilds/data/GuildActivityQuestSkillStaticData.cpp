/*
 * Keeps two tables, skills by id and level costs by level, each in a function-local static that
 * the class's static methods share. InitStaticData fills a table from text, Clear empties it, and
 * lookups answer from what it holds at that moment. A skill's attribute row is not kept in the
 * skill: its group is resolved again on each call.
 */
#include "guilds/data/GuildActivityQuestSkillStaticData.h"

#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestSkillStaticData, ENG_FIELD(ID), ENG_FIELD(Element), ENG_FIELD(AttributeGroupID),
                  ENG_FIELD(MaxLv), ENG_FIELD(Icon), ENG_FIELD(Info))
ENG_RECORD_DEFINE(GuildActivityQuestSkillLevelStaticData, ENG_FIELD(Level), ENG_FIELD(Cost))

namespace {
StaticTable<GuildActivityQuestSkillStaticData>& SkillTable() {
    static StaticTable<GuildActivityQuestSkillStaticData> table{
        std::string(GuildActivityQuestSkillStaticData::TableName)};
    return table;
}
StaticTable<GuildActivityQuestSkillLevelStaticData, int>& LevelTable() {
    // The lambda makes the int Level the key, so a cost is found by the level to be reached, not
    // by a text id.
    static StaticTable<GuildActivityQuestSkillLevelStaticData, int> table(
        std::string(GuildActivityQuestSkillLevelStaticData::TableName),
        [](const GuildActivityQuestSkillLevelStaticData& row) { return row.Level; });
    return table;
}
} // namespace

std::shared_ptr<AttributeStaticData> GuildActivityQuestSkillStaticData::AttributeStaticData() const {
    auto row = AttributeGroupStaticData::GetAttributeStaticData(AttributeGroupID);
    // A blank row replaces null, because the skill level sum passes this result on without
    // checking it. The Game:: prefix is needed since the plain name means this member function
    // inside the class.
    return row ? row : std::make_shared<Game::AttributeStaticData>();
}

void GuildActivityQuestSkillStaticData::InitStaticData(std::string_view text, bool force) {
    SkillTable().Fill(text, force);
}

void GuildActivityQuestSkillStaticData::Clear() {
    SkillTable().Clear();
}

std::shared_ptr<GuildActivityQuestSkillStaticData>
GuildActivityQuestSkillStaticData::GetStaticData(std::string_view id) {
    return SkillTable().Find(id);
}

const std::vector<std::shared_ptr<GuildActivityQuestSkillStaticData>>& GuildActivityQuestSkillStaticData::Rows() {
    return SkillTable().Rows();
}

void GuildActivityQuestSkillLevelStaticData::InitStaticData(std::string_view text, bool force) {
    LevelTable().Fill(text, force);
}

void GuildActivityQuestSkillLevelStaticData::Clear() {
    LevelTable().Clear();
}

std::shared_ptr<GuildActivityQuestSkillLevelStaticData>
GuildActivityQuestSkillLevelStaticData::GetStaticData(int level) {
    return LevelTable().Find(level);
}

} // namespace Game
