/*
 * Keeps the carnival quest rows in one shared table. Filling and lookup both build their key with
 * RowKey, so the two sides cannot drift apart.
 */
#include "activities/CarnivalQuestStaticData.h"

#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(CarnivalQuestStaticData, ENG_FIELD(VersionControl), ENG_FIELD(QuestID), ENG_FIELD(Day),
                  ENG_FIELD(Tab), ENG_FIELD(ToogleName), ENG_FIELD(Sort))

namespace {
// Version "3" with quest "12" gives "3|12", while "31" with "2" gives "31|2"; without the
// separator both would read "312".
std::string RowKey(std::string_view version, std::string_view questId) {
    std::string key(version);
    key += '|';
    key += questId;
    return key;
}

StaticTable<CarnivalQuestStaticData>& Rows() {
    // Built on the first call, so it does not depend on initialisation order between source files.
    static StaticTable<CarnivalQuestStaticData> rows(
        std::string(CarnivalQuestStaticData::TableName),
        [](const CarnivalQuestStaticData& row) { return RowKey(row.VersionControl, row.QuestID); });
    return rows;
}
} // namespace

void CarnivalQuestStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Rows().Fill(inDataText, IsFouce);
}

std::shared_ptr<CarnivalQuestStaticData> CarnivalQuestStaticData::GetStaticData(std::string_view inVersionID,
                                                                                std::string_view inQuestID) {
    return Rows().Find(RowKey(inVersionID, inQuestID));
}

} // namespace Game
