/*
 * Keeps the sub-attribute candidates by ID and by GroupID, and picks the sub-attributes of a new
 * rune. Creation splits a group into guaranteed and weighted rows, hands out the guaranteed ones
 * first and rolls a value for each row given. The result maps row IDs to values; RuneData later
 * resolves those IDs through the keyed table and applies each value as the rate of the attribute
 * row.
 */
#include "runes/data/RuneSubAttrGroupStaticData.h"

#include <algorithm>

#include "content/RowGroups.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "runes/data/RuneDraw.h"

namespace Game {

ENG_RECORD_DEFINE(RuneSubAttrGroupStaticData, ENG_FIELD(ID), ENG_FIELD(GroupID), ENG_FIELD(AttributeID),
                  ENG_FIELD(ValueMin), ENG_FIELD(ValueMax), ENG_FIELD(Weight), ENG_FIELD(Absolute))

namespace {
RowGroups<RuneSubAttrGroupStaticData>& SubAttrGroups() {
    static RowGroups<RuneSubAttrGroupStaticData> groups;
    return groups;
}
} // namespace

StaticTable<RuneSubAttrGroupStaticData>& RuneSubAttrGroupStaticData::Table() {
    static StaticTable<RuneSubAttrGroupStaticData> table(std::string{TableName});
    return table;
}

void RuneSubAttrGroupStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<RuneSubAttrGroupStaticData>()) {
        // Has to come before the next line, which moves the row pointer away.
        SubAttrGroups().Add(row->GroupID, row);
        Table().Add(std::move(row));
    }
}

void RuneSubAttrGroupStaticData::Clear() {
    Table().Clear();
    SubAttrGroups().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRuneSubAttrGroupStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &RuneSubAttrGroupStaticData::Clear);
} // namespace

std::shared_ptr<RuneSubAttrGroupStaticData> RuneSubAttrGroupStaticData::GetStaticData(std::string_view id) {
    return Table().Find(std::string(id));
}

std::vector<std::shared_ptr<RuneSubAttrGroupStaticData>>
RuneSubAttrGroupStaticData::GetStaticDataList(const std::string& group) {
    const auto* rows = SubAttrGroups().Find(group);
    return rows ? *rows : std::vector<std::shared_ptr<RuneSubAttrGroupStaticData>>{};
}

std::map<std::string, float> RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup(const std::string& group,
                                                                                    int count) {
    return CreateRuneValueDataByGroup(group, count, MathHelper::Generator());
}

std::map<std::string, float> RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup(const std::string& group, int count,
                                                                                    eng::Random& random) {
    std::map<std::string, float> values;
    std::vector<std::shared_ptr<RuneSubAttrGroupStaticData>> absolute;
    std::vector<std::shared_ptr<RuneSubAttrGroupStaticData>> weighted;
    // Both lists are local, so the sorting and erasing below leave the stored group untouched for
    // the next rune.
    for (const auto& row : GetStaticDataList(group))
        (row->Absolute >= 1 ? absolute : weighted).push_back(row);
    // A stable sort keeps rows of equal Absolute in table order, which settles who is given when
    // count is smaller than the number of guaranteed rows.
    std::stable_sort(absolute.begin(), absolute.end(),
                     [](const auto& a, const auto& b) { return a->Absolute > b->Absolute; });
    std::size_t nextAbsolute = 0;
    // With guaranteed rows of Absolute 1 and 2, two weighted rows and a count of 3, the passes
    // give the row of 2, the row of 1 and then one weighted row. A count of 0 or less gives an
    // empty map.
    for (int pass = 0; pass < count; ++pass) {
        std::shared_ptr<RuneSubAttrGroupStaticData> given;
        if (nextAbsolute < absolute.size()) {
            given = absolute[nextAbsolute++];
        } else {
            const long drawn = WeightedRuneDraw(weighted, random);
            // Reached when the weighted rows have run out, for example. The draw has still taken a
            // number from the generator, so such a pass adds nothing but does advance it.
            if (drawn < 0) continue;
            given = weighted[static_cast<std::size_t>(drawn)];
            // Removing the row prevents a second pick and also shrinks the next sum: of weights 1,
            // 3 and 4, once the 4 is gone the others share a total of 4 instead of 8.
            weighted.erase(weighted.begin() + drawn);
        }
        // A range of 0.5 to 1.5 with a random value of 0.25 gives 0.75. Equal bounds give that
        // bound but still use up a random number.
        values[given->ID] = RuneRandomValue(random, given->ValueMin, given->ValueMax);
    }
    return values;
}

} // namespace Game
