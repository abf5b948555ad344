/*
 * Keeps the rune set rows in one process-wide table, filled from text and read by set id. The
 * table pairs a hash map for lookup with a list of ids, because the map alone would lose the order
 * of the rows.
 */
#include "runes/RuneSetStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"
#include "content/LocalizationText.h"

namespace Game {

ENG_RECORD_DEFINE(RuneSetStaticData, ENG_FIELD(SetID), ENG_FIELD(SetStatus_2), ENG_FIELD(SetStatus_4),
                  ENG_FIELD(SetStatus_6), ENG_FIELD(Icon), ENG_FIELD(Info), ENG_FIELD(description),
                  ENG_FIELD(SetInfo_2), ENG_FIELD(SetInfo_4), ENG_FIELD(VersionControl))

namespace {
struct Table {
    std::vector<std::string> order;
    std::unordered_map<std::string, std::shared_ptr<RuneSetStaticData>> rows;
};
Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

// Replaces the whole table on every call, whatever the force argument says.
void RuneSetStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    auto& table = TheTable();
    Clear();
    for (auto& row : TableRowReader::Read<RuneSetStaticData>(text)) {
        // The id is copied first because the row pointer is moved from in the next statement.
        const auto id = row->SetID;
        // Just a new id joins the order. Rows A, B, A give the order A, B, with A holding the
        // later row.
        if (table.rows.insert_or_assign(id, std::move(row)).second) table.order.push_back(id);
    }
}

void RuneSetStaticData::Clear() {
    TheTable().order.clear();
    TheTable().rows.clear();
}

std::shared_ptr<RuneSetStaticData> RuneSetStaticData::GetStaticData(std::string_view setId) {
    const auto it = TheTable().rows.find(std::string(setId));
    return it == TheTable().rows.end() ? nullptr : it->second;
}

std::vector<std::string> RuneSetStaticData::GetAllSetIDs() {
    return TheTable().order;
}

std::string RuneSetStaticData::SetName() const {
    return LocalizationText::Get(Info);
}

std::string RuneSetStaticData::SetInfo() const {
    return LocalizationText::Get(description);
}

} // namespace Game
