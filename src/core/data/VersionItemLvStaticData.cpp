#include "core/data/VersionItemLvStaticData.h"

#include <string>

#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/BaseBitData.h"
#include "core/RunState.h"
#include "engine/base/GccWarnings.h"

namespace Game {

ENG_RECORD_DEFINE(VersionItemLvStaticData, ENG_FIELD(ID), ENG_FIELD(WhiteLv), ENG_FIELD(GreenLv), ENG_FIELD(BlueLv),
                  ENG_FIELD(PurpleLv), ENG_FIELD(GoldLv), ENG_FIELD(RedLv))

namespace {

VersionItemLvStaticData::ItemColorSource& ItemColors() {
    static VersionItemLvStaticData::ItemColorSource source;
    return source;
}

StaticTable<VersionItemLvStaticData>& ItemLvRows() {
    static StaticTable<VersionItemLvStaticData> rows{std::string(VersionItemLvStaticData::TableName)};
    return rows;
}

} // namespace

void VersionItemLvStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    ItemLvRows().Fill(inDataText, IsFouce, [](const auto& row) {
        // The table reader leaves a "0" cell at the field's default, so the default row "0" arrives with an
        // empty id; file it under "0" where GetDefaultLvSetting looks for it.
        if (row->ID.empty()) {
            // g++ 12 sees an overlap or an overflow in the inlined copy of the literal that cannot happen.
            ENG_GCC_IGNORE_STRING_BEGIN
            row->ID = "0";
            ENG_GCC_IGNORE_END
        }
    });
}

std::shared_ptr<VersionItemLvStaticData> VersionItemLvStaticData::GetStaticData(std::string_view inID) {
    return ItemLvRows().Get(inID);
}

std::shared_ptr<VersionItemLvStaticData> VersionItemLvStaticData::GetDefaultLvSetting() {
    return GetStaticData("0");
}

int VersionItemLvStaticData::GetMaxItemLv(std::string_view inVersionInfo, std::string_view inItemID) {
    const auto& colors = ItemColors();
    const std::optional<int> color = colors ? colors(inItemID) : std::nullopt;
    if (!color) {
        return 0;
    }
    const BaseBitData bits(inVersionInfo);
    std::shared_ptr<VersionItemLvStaticData> row;
    bool anySet = false;
    for (int bit = 45; bit >= 41; --bit) {
        if (bits.IsContainIndex(bit)) {
            row = GetStaticData(std::to_string(bit));
            anySet = true;
            break;
        }
    }
    if (!anySet) {
        row = GetDefaultLvSetting();
    }
    if (!row) {
        return 0;
    }
    switch (*color) {
    case 0:
        return row->WhiteLv;
    case 1:
        return row->GreenLv;
    case 2:
        return row->BlueLv;
    case 3:
        return row->PurpleLv;
    case 4:
        return row->GoldLv;
    case 5:
        return row->RedLv;
    default:
        return 0;
    }
}

void VersionItemLvStaticData::SetItemColorSource(ItemColorSource source) {
    ItemColors() = std::move(source);
}

void VersionItemLvStaticData::Clear() {
    ItemLvRows().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kVersionItemLvStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &VersionItemLvStaticData::Clear);
} // namespace

} // namespace Game
