/*
 * Loads the feature-switch rows into two process-wide stores: a list of all rows and a table by
 * id. Both share the same row objects, and InitStaticData and Clear change them together. Lookups
 * by id use the table, while All returns the list.
 */
#include "core/data/VersionControlStaticData.h"

#include "content/LocalizationText.h"
#include "content/StaticList.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(VersionControlStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(Description))

namespace {

// Every row in table order (All), and the first row of each id.
StaticList<VersionControlStaticData>& SwitchRows() {
    static StaticList<VersionControlStaticData> list{std::string(VersionControlStaticData::TableName)};
    return list;
}

StaticTable<VersionControlStaticData>& SwitchesById() {
    static StaticTable<VersionControlStaticData> table{std::string(VersionControlStaticData::TableName)};
    return table;
}

} // namespace

std::string VersionControlStaticData::DescText() const {
    return LocalizationText::Get(Description);
}

void VersionControlStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    if (!IsFouce && !SwitchRows().Empty()) {
        return;
    }
    // The callback keeps an id that is already present, so old rows left here would win over the
    // reloaded ones.
    SwitchesById().Clear();
    SwitchRows().Fill(inDataText, true, [](const std::shared_ptr<VersionControlStaticData>& row) {
        // If two rows have the id "5", both stay in the list but GetVersionName sees only the
        // first.
        if (!SwitchesById().Contains(row->ID)) SwitchesById().Add(row);
    });
}

std::string VersionControlStaticData::GetVersionName(std::string_view inVersion) {
    const auto row = SwitchesById().Find(inVersion);
    return row ? row->Description : std::string();
}

const std::vector<std::shared_ptr<VersionControlStaticData>>& VersionControlStaticData::All() {
    return SwitchRows().Rows();
}

void VersionControlStaticData::Clear() {
    SwitchRows().Clear();
    SwitchesById().Clear();
}

} // namespace Game
