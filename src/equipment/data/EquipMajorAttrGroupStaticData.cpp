/*
 * Files weighted rows by GroupID and either returns a group's first row or draws one row's ID by
 * weight.
 */
#include "equipment/data/EquipMajorAttrGroupStaticData.h"

#include "content/RowGroups.h"
#include "core/MathHelper.h"

namespace Game {

ENG_RECORD_DEFINE(EquipMajorAttrGroupStaticData, ENG_FIELD(ID), ENG_FIELD(GroupID), ENG_FIELD(MainAttrRefrence),
                  ENG_FIELD(Weight))

namespace {
RowGroups<EquipMajorAttrGroupStaticData>& MajorAttrGroups() {
    static RowGroups<EquipMajorAttrGroupStaticData> groups;
    return groups;
}
} // namespace

void EquipMajorAttrGroupStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    MajorAttrGroups().Fill(text, [](const EquipMajorAttrGroupStaticData& row) { return row.GroupID; });
}

std::shared_ptr<EquipMajorAttrGroupStaticData>
EquipMajorAttrGroupStaticData::GetStaticDataByGroupID(const std::string& group) {
    const auto* rows = MajorAttrGroups().Find(group);
    return rows && !rows->empty() ? rows->front() : nullptr;
}

std::string EquipMajorAttrGroupStaticData::RandMajorAttrID(const std::string& group) {
    const auto* rows = MajorAttrGroups().Find(group);
    if (!rows) return {};
    float sum = 0;
    for (const auto& row : *rows)
        sum += row->Weight;
    float number = MathHelper::RandomFloat(0.0f, sum);
    for (const auto& row : *rows) {
        number -= row->Weight;
        // With weights 1 and 3 and a roll of 2.5, the first row leaves 1.5 and the second -1.5, so
        // the second is drawn. The strict comparison means a row of weight 0 cannot be drawn.
        if (number < 0) return row->ID;
    }
    // Reached for instance when the weights are all 0, so callers must expect empty text.
    return {};
}

} // namespace Game
