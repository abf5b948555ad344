/*
 * Keeps the quest rows in one table shared by the whole program. The static methods pass straight
 * through to it, so InitStaticData has to fill it before GetStaticData can find a row.
 */
#include "guilds/GuildActivityQuestStaticData.h"

#include <string>

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestStaticData, ENG_FIELD(ID), ENG_FIELD(Name), ENG_FIELD(QuestID), ENG_FIELD(Level),
                  ENG_FIELD(Type), ENG_FIELD(Weight), ENG_FIELD(Score), ENG_FIELD(GuildScore),
                  ENG_FIELD(VersionControl))

namespace {
StaticTable<GuildActivityQuestStaticData>& Table() {
    // Built on the first call, so it doesn't depend on the order in which other statics are set
    // up. Rows are keyed by their ID as decimal text: ID 12 is found as "12".
    static StaticTable<GuildActivityQuestStaticData> table(
        std::string(GuildActivityQuestStaticData::TableName),
        [](const GuildActivityQuestStaticData& row) { return std::to_string(row.ID); });
    return table;
}
} // namespace

void GuildActivityQuestStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void GuildActivityQuestStaticData::Clear() {
    Table().Clear();
}

std::shared_ptr<GuildActivityQuestStaticData> GuildActivityQuestStaticData::GetStaticData(std::string_view id) {
    return Table().Find(id);
}

} // namespace Game
