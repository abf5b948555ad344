#include "core/data/VersionControlStaticData.h"

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(VersionControlStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(Description))

namespace {

// Every row in table order (All), and the first row of each id.
std::vector<std::shared_ptr<VersionControlStaticData>>& Rows() {
    static std::vector<std::shared_ptr<VersionControlStaticData>> rows;
    return rows;
}

StaticTable<VersionControlStaticData>& ById() {
    static StaticTable<VersionControlStaticData> table{std::string(VersionControlStaticData::TableName)};
    return table;
}

} // namespace

std::string VersionControlStaticData::DescText() const {
    return LocalizationText::Get(Description);
}

void VersionControlStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& rows = Rows();
    if (!IsFouce && !rows.empty()) {
        return;
    }
    rows = DataTable::View(inDataText).CreateDataObjectByTable<VersionControlStaticData>();
    ById().Clear();
    for (const auto& row : rows)
        if (!ById().Contains(row->ID)) ById().Add(row);
}

std::string VersionControlStaticData::GetVersionName(std::string_view inVersion) {
    const auto row = ById().Find(inVersion);
    return row ? row->Description : std::string();
}

const std::vector<std::shared_ptr<VersionControlStaticData>>& VersionControlStaticData::All() {
    return Rows();
}

void VersionControlStaticData::Clear() {
    Rows().clear();
    ById().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kVersionControlStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &VersionControlStaticData::Clear);
} // namespace

} // namespace Game
