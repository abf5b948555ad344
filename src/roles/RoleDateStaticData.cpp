/*
 * Keeps the role dating rows in one shared table, filled from text by InitStaticData, read by
 * GetStaticData and emptied by Clear, which is also registered to run at a new run.
 */
#include "roles/RoleDateStaticData.h"

#include <unordered_map>

#include "character/TableRowReader.h"
#include "content/RunState.h"
#include "content/StaticTable.h"

namespace Game {

ENG_RECORD_DEFINE(RoleDateStaticData, ENG_FIELD(ID), ENG_FIELD(DateGroup), ENG_FIELD(DateItem))

namespace {
// The table is built on the first call, so it doesn't depend on the initialization order of other
// statics.
StaticTable<RoleDateStaticData>& Map() {
    static StaticTable<RoleDateStaticData> table(std::string(RoleDateStaticData::TableName),
                                                 [](const RoleDateStaticData& row) { return std::to_string(row.ID); });
    return table;
}
} // namespace

void RoleDateStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().Empty() && !force) return;
    // Clearing before the read makes a forced load replace the rows, not merge into them.
    Clear();
    for (auto& row : TableRowReader::Read<RoleDateStaticData>(text))
        if (!Map().Contains(std::to_string(row->ID))) Map().Add(std::move(row));
}

void RoleDateStaticData::Clear() {
    Map().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRoleDateStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &RoleDateStaticData::Clear);
} // namespace

std::shared_ptr<RoleDateStaticData> RoleDateStaticData::GetStaticData(std::string_view roleId) {
    return Map().Get(roleId);
}

} // namespace Game
