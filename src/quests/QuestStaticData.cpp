/*
 * Keeps the quest rows in one table, built on first use and shared by InitStaticData and
 * GetStaticData, so a lookup sees what the fills have loaded.
 */
#include "quests/QuestStaticData.h"

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(QuestStaticData, ENG_FIELD(ID), ENG_FIELD(MainType), ENG_FIELD(VersionControl))

namespace {
StaticTable<QuestStaticData>& Rows() {
    static StaticTable<QuestStaticData> rows("StaticData/Quest");
    return rows;
}
} // namespace

void QuestStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<QuestStaticData> QuestStaticData::GetStaticData(std::string_view id) {
    return Rows().Find(id);
}

} // namespace Game
