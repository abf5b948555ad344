/*
 * Loads the switch table into one process-wide list that lookups scan in table order. Until
 * InitStaticData has run, and again after Clear, lookups find nothing.
 */
#include "core/VersionControlStaticData.h"

#include "content/DataTable.h"
#include "content/LocalizationText.h"

namespace Game {

ENG_RECORD_DEFINE(VersionControlStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(Description))

namespace {

std::vector<std::shared_ptr<VersionControlStaticData>>& Rows() {
    static std::vector<std::shared_ptr<VersionControlStaticData>> rows;
    return rows;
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
    rows.clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<VersionControlStaticData>()) {
        // Null rows are dropped here because GetVersionName dereferences each held row without a
        // check.
        if (row) {
            rows.push_back(std::move(row));
        }
    }
}

// Returns the Description cell as stored, without the LocalizationText lookup that DescText makes.
// The first row with the id wins; an unknown id gives an empty string.
std::string VersionControlStaticData::GetVersionName(std::string_view inVersion) {
    for (const auto& row : Rows()) {
        if (row->ID == inVersion) {
            return row->Description;
        }
    }
    return {};
}

const std::vector<std::shared_ptr<VersionControlStaticData>>& VersionControlStaticData::All() {
    return Rows();
}

void VersionControlStaticData::Clear() {
    Rows().clear();
}

} // namespace Game
