/*
 * Keeps the main attribute candidates in two stores, by ID for lookups and by GroupID for draws. A
 * new rune gets its MainAttrID from a weighted draw over one group; RuneData later resolves that
 * id through the keyed table to reach MainAttrRefrence. Both stores are filled and cleared
 * together, so they describe the same load.
 */
#include "runes/data/RuneMajorAttrGroupStaticData.h"

#include "content/RowGroups.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "runes/data/RuneDraw.h"

namespace Game {

ENG_RECORD_DEFINE(RuneMajorAttrGroupStaticData, ENG_FIELD(ID), ENG_FIELD(GroupID), ENG_FIELD(MainAttrRefrence),
                  ENG_FIELD(Weight))

namespace {
RowGroups<RuneMajorAttrGroupStaticData>& MajorAttrGroups() {
    static RowGroups<RuneMajorAttrGroupStaticData> groups;
    return groups;
}
} // namespace

StaticTable<RuneMajorAttrGroupStaticData>& RuneMajorAttrGroupStaticData::Table() {
    static StaticTable<RuneMajorAttrGroupStaticData> table(std::string{TableName});
    return table;
}

void RuneMajorAttrGroupStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    // Rows are added one at a time below, so without this the rows of an earlier load would stay
    // among the candidates.
    Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<RuneMajorAttrGroupStaticData>()) {
        // Grouped first because the next line moves the pointer away, after which GroupID could
        // not be read through it.
        MajorAttrGroups().Add(row->GroupID, row);
        Table().Add(std::move(row));
    }
}

void RuneMajorAttrGroupStaticData::Clear() {
    Table().Clear();
    MajorAttrGroups().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRuneMajorAttrGroupStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &RuneMajorAttrGroupStaticData::Clear);
} // namespace

std::shared_ptr<RuneMajorAttrGroupStaticData> RuneMajorAttrGroupStaticData::GetStaticData(std::string_view id) {
    return Table().Find(std::string(id));
}

std::vector<std::shared_ptr<RuneMajorAttrGroupStaticData>>
RuneMajorAttrGroupStaticData::GetStaticDataList(const std::string& group) {
    const auto* rows = MajorAttrGroups().Find(group);
    // Hands out a copy of the list, so a caller may reorder or shrink it without changing the
    // group; the rows themselves are shared.
    return rows ? *rows : std::vector<std::shared_ptr<RuneMajorAttrGroupStaticData>>{};
}

std::string RuneMajorAttrGroupStaticData::CreateIDByGroup(const std::string& group) {
    return CreateIDByGroup(group, MathHelper::Generator());
}

std::string RuneMajorAttrGroupStaticData::CreateIDByGroup(const std::string& group, eng::Random& random) {
    const auto* rows = MajorAttrGroups().Find(group);
    if (!rows || rows->empty()) return {};
    const long drawn = WeightedRuneDraw(*rows, random);
    // A draw of -1 falls back to the first row. When all weights are 0, r starts at 0 and the walk
    // itself already picks index 0.
    return (*rows)[drawn < 0 ? 0 : static_cast<std::size_t>(drawn)]->ID;
}

} // namespace Game
