/*
 * Loads the sub-attribute rows into two indexes, by row id and by group, and rolls the
 * sub-attributes of a new piece from one group. The rolling overload without a generator passes on
 * to the one that takes it, so both follow the same rules. Both indexes share the same row objects
 * and are cleared and filled together in InitStaticData. The result of a roll is keyed by row ID,
 * and AttributeStaticData() leads from a row to the attribute it concerns.
 */
#include "equipment/data/EquipSubAttrGroupStaticData.h"

#include <algorithm>

#include "character/data/AttributeStaticData.h"
#include "content/DataTable.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"

namespace Game {

ENG_RECORD_DEFINE(EquipSubAttrGroupStaticData, ENG_FIELD(ID), ENG_FIELD(GroupID), ENG_FIELD(AttributeID),
                  ENG_FIELD(ValueMin), ENG_FIELD(ValueMax), ENG_FIELD(Weight), ENG_FIELD(Absolute))

namespace {

using SubAttrRow = EquipSubAttrGroupStaticData;

// minimum + u x width, u uniform in [0, 1): the client's uniform draw, on the given generator.
float Uniform(eng::Random& random, float minimum, float maximum) {
    return minimum + random.Value() * (maximum - minimum);
}

} // namespace

StaticTable<EquipSubAttrGroupStaticData>& EquipSubAttrGroupStaticData::Table() {
    static StaticTable<EquipSubAttrGroupStaticData> table{std::string(TableName)};
    return table;
}

RowGroups<EquipSubAttrGroupStaticData>& EquipSubAttrGroupStaticData::Groups() {
    static RowGroups<EquipSubAttrGroupStaticData> groups;
    return groups;
}

void EquipSubAttrGroupStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    Table().Clear();
    Groups().Clear();
    for (auto& row : DataTable(std::string(text)).CreateDataObjectByTable<SubAttrRow>()) {
        // The group index takes its shared pointer first: the next statement moves `row` away,
        // after which row->GroupID could no longer be read.
        Groups().Add(row->GroupID, row);
        Table().Add(std::move(row));
    }
}

std::shared_ptr<EquipSubAttrGroupStaticData> EquipSubAttrGroupStaticData::GetStaticData(const std::string& id) {
    return Table().Get(id);
}

const std::vector<std::shared_ptr<EquipSubAttrGroupStaticData>>*
EquipSubAttrGroupStaticData::GetGroup(const std::string& group) {
    return Groups().Find(group);
}

std::map<std::string, float>
EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup(const std::string& group, int count,
                                                                const std::vector<std::string>& existingAbsoluteIds) {
    return CreateEquipSubAttrValueDataByGroup(group, count, existingAbsoluteIds, MathHelper::Generator());
}

std::map<std::string, float> EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup(
    const std::string& group, int count, const std::vector<std::string>& existingAbsoluteIds, eng::Random& random) {
    std::map<std::string, float> result;
    const auto* rows = Groups().Find(group);
    if (!rows) return result;
    // Plain pointers are enough here because the group index keeps the rows alive; it must not be
    // refilled during the roll.
    std::vector<const SubAttrRow*> absolute;
    std::vector<const SubAttrRow*> weighted;
    for (const auto& row : *rows) {
        // The match is on the row's ID, not on its AttributeID.
        const bool present =
            std::find(existingAbsoluteIds.begin(), existingAbsoluteIds.end(), row->ID) != existingAbsoluteIds.end();
        (row->Absolute >= 1 && !present ? absolute : weighted).push_back(row.get());
    }
    // Stable, so rows of equal Absolute keep table order: 1, 3, 1 is drawn as 3, then the first 1,
    // then the second.
    std::stable_sort(absolute.begin(), absolute.end(),
                     [](const SubAttrRow* a, const SubAttrRow* b) { return a->Absolute > b->Absolute; });
    std::size_t nextAbsolute = 0;
    for (int draw = 0; draw < count; ++draw) {
        // Each absolute row uses up one of the `count` draws. With three such rows and a count of
        // 2, the lowest is left out and no weighted draw happens.
        if (nextAbsolute < absolute.size()) {
            const SubAttrRow* row = absolute[nextAbsolute++];
            result[row->ID] = Uniform(random, row->ValueMin, row->ValueMax);
            continue;
        }
        float sum = 0;
        for (const SubAttrRow* row : weighted)
            sum += row->Weight;
        // Weights 10, 30 and 60 sum to 100. A number of 35 becomes 25 after the first row and -5
        // after the second, so the second is picked. A row of weight 0 leaves the number unchanged
        // and is passed over.
        float number = Uniform(random, 0.0f, sum);
        const SubAttrRow* picked = nullptr;
        for (const SubAttrRow* row : weighted) {
            number -= row->Weight;
            if (number < 0) {
                picked = row;
                break;
            }
        }
        if (!picked) continue; // the weights sum to nothing: this draw adds nothing
        const float value = Uniform(random, picked->ValueMin, picked->ValueMax);
        // Picked rows stay in the pool, so a repeat is possible: 1.5 followed by 1.25 for the same
        // row is stored as 2.75.
        auto [it, added] = result.try_emplace(picked->ID, value);
        if (!added) it->second += value;
    }
    return result;
}

std::shared_ptr<AttributeStaticData> EquipSubAttrGroupStaticData::AttributeStaticData() const {
    // The `Game::` prefix is required, since inside the class the plain name means this method.
    return Game::AttributeStaticData::GetStaticData(AttributeID);
}

} // namespace Game
