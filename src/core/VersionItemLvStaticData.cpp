#include "core/VersionItemLvStaticData.h"

#include <unordered_map>

#include "content/DataTable.h"
#include "engine/base/GccWarnings.h"

namespace Game {

ENG_RECORD_DEFINE(VersionItemLvStaticData, ENG_FIELD(ID), ENG_FIELD(WhiteLv), ENG_FIELD(GreenLv), ENG_FIELD(BlueLv),
                  ENG_FIELD(PurpleLv), ENG_FIELD(GoldLv), ENG_FIELD(RedLv))

namespace {

std::unordered_map<std::string, std::shared_ptr<VersionItemLvStaticData>>& Rows() {
    static std::unordered_map<std::string, std::shared_ptr<VersionItemLvStaticData>> rows;
    return rows;
}

} // namespace

void VersionItemLvStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& rows = Rows();
    if (!IsFouce && !rows.empty()) {
        return;
    }
    rows.clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<VersionItemLvStaticData>()) {
        if (row) {
            // The table reader leaves a "0" cell at the field's default, so the default row "0" arrives with an
            // empty id; file it under "0" where GetDefaultLvSetting looks for it.
            if (row->ID.empty()) {
                // g++ 12 sees an overlap or an overflow in the inlined copy of the literal that cannot happen.
                ENG_GCC_IGNORE_STRING_BEGIN
                row->ID = "0";
                ENG_GCC_IGNORE_END
            }
            std::string id = row->ID;
            rows.insert_or_assign(std::move(id), std::move(row));
        }
    }
}

std::shared_ptr<VersionItemLvStaticData> VersionItemLvStaticData::GetStaticData(std::string_view inID) {
    const auto& rows = Rows();
    const auto it = rows.find(std::string(inID));
    return it == rows.end() ? nullptr : it->second;
}

std::shared_ptr<VersionItemLvStaticData> VersionItemLvStaticData::GetDefaultLvSetting() {
    return GetStaticData("0");
}

void VersionItemLvStaticData::Clear() {
    Rows().clear();
}

} // namespace Game
