/*
 * Holds the affection-experience curves in one process-wide table, which InitStaticData fills from
 * text and Clear empties. Each query, from the row lookups to IsMaxLevel, reads that same table,
 * so before a fill they find no rows.
 */
#include "roles/data/DateExpStaticData.h"

#include <vector>

#include "content/LevelTable.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(DateExpStaticData, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp))

namespace {

LevelTable<DateExpStaticData>& Table() {
    static LevelTable<DateExpStaticData> table{std::string(DateExpStaticData::TableName)};
    return table;
}

} // namespace

void DateExpStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force, [](const DateExpStaticData&) {});
}

void DateExpStaticData::Clear() {
    Table().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kDateExpStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &DateExpStaticData::Clear);
} // namespace

std::vector<std::shared_ptr<DateExpStaticData>> DateExpStaticData::GetStaticDataList(std::string_view group) {
    const auto* rows = Table().Group(group);
    // The vector is a copy, but its pointers share the table's rows, so a change made through one
    // shows in later lookups.
    return rows ? *rows : std::vector<std::shared_ptr<DateExpStaticData>>{};
}

std::shared_ptr<DateExpStaticData> DateExpStaticData::GetStaticData(std::string_view group, int level) {
    return Table().Get(group, level);
}

int DateExpStaticData::GetExp(std::string_view group, int level) {
    const auto row = GetStaticData(group, level);
    // A missing row also gives 0, so a caller cannot tell it from a row whose Exp is 0.
    return row ? row->Exp : 0;
}

bool DateExpStaticData::IsMaxLevel() const {
    const auto* rows = Table().Group(Group);
    const auto count = rows ? rows->size() : std::size_t{0};
    // The sign test guards the cast: -1 as size_t would be huge and pass as a top level. With 10
    // rows, Level 9 gives false and Level 10 gives true.
    return Level >= 0 && static_cast<std::size_t>(Level) >= count;
}

} // namespace Game
