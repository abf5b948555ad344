/*
 * Holds the carnival quest rows in one process-wide table and joins them to the quest table.
 * InitStaticData fills the table, and until then the lookups have no rows to search. Rows are
 * found by version and quest id together, while the quest itself is resolved at each call from the
 * id's text.
 */
#include "activities/data/CarnivalQuestStaticData.h"

#include <charconv>

#include "content/StaticTable.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(CarnivalQuestStaticData, ENG_FIELD(VersionControl), ENG_FIELD(QuestID), ENG_FIELD(Day),
                  ENG_FIELD(Tab), ENG_FIELD(ToogleName), ENG_FIELD(Sort))

namespace {
// Builds the key for both storing and finding, so the two can't drift apart: version "261" and
// quest "1005" give "261|1005".
std::string RowKey(std::string_view version, std::string_view questId) {
    std::string key(version);
    key += '|';
    key += questId;
    return key;
}

StaticTable<CarnivalQuestStaticData>& Rows() {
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

std::shared_ptr<QuestStaticData> CarnivalQuestStaticData::QuestStaticData() const {
    int id = 0;
    const char* end = QuestID.data() + QuestID.size();
    const auto [last, error] = std::from_chars(QuestID.data(), end, id);
    // The whole text must be a number: "12a" stops before the end, and empty or out-of-range text
    // sets the error, so each gives null.
    if (error != std::errc() || last != end) return nullptr;
    // The Game:: prefix is needed because inside this class the plain name means the member
    // function.
    return Game::QuestStaticData::GetQuestStaticData(id);
}

std::vector<std::shared_ptr<QuestStaticData>>
CarnivalQuestStaticData::GetAllQuestStaticData(std::string_view inVersionID) {
    std::vector<std::shared_ptr<Game::QuestStaticData>> quests;
    for (const auto& row : Rows().Rows()) {
        if (!row || row->VersionControl != inVersionID) continue;
        if (auto quest = row->QuestStaticData()) quests.push_back(std::move(quest));
    }
    return quests;
}

} // namespace Game
