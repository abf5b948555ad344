/*
 * Holds the rune kinds in one table and builds new rune records from its rows. Creation finds the
 * row by id, then lets the level, main attribute and sub-attribute tables each draw their part
 * from the group ids the row names, all with one generator. Those tables have to be filled first:
 * while they are empty, a new rune comes out at level 1 with no attributes.
 */
#include "runes/data/RuneBasicStaticData.h"

#include "core/MathHelper.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/RuneMajorAttrGroupStaticData.h"
#include "runes/data/RuneSubAttrGroupStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(RuneBasicStaticData, ENG_FIELD(ID), ENG_FIELD(SetID), ENG_FIELD(LevelGroup),
                  ENG_FIELD(MajorAttrGroup), ENG_FIELD(SubAttrGroup), ENG_FIELD(SubAttrCount), ENG_FIELD(SetStatus_2),
                  ENG_FIELD(SetStatus_4), ENG_FIELD(Icon))

StaticTable<RuneBasicStaticData>& RuneBasicStaticData::Table() {
    static StaticTable<RuneBasicStaticData> table(std::string{TableName});
    return table;
}

void RuneBasicStaticData::InitStaticData(std::string_view text, bool /*force*/) {
    Table().Fill(text, true);
}

std::shared_ptr<RuneBasicStaticData> RuneBasicStaticData::GetStaticData(const std::string& id) {
    return Table().Find(id);
}

std::shared_ptr<RuneData> RuneBasicStaticData::CreateRuneData(const std::string& id) {
    return CreateRuneData(id, MathHelper::Generator());
}

std::shared_ptr<RuneData> RuneBasicStaticData::CreateRuneData(const std::string& id, eng::Random& random) {
    const auto row = GetStaticData(id);
    if (!row) return nullptr;
    auto rune = std::make_shared<RuneData>();
    rune->RuneID = id;
    // The three draws take numbers from the same generator in this order, so swapping them changes
    // which rune a given generator state produces.
    rune->Level = RuneLevelGroupStaticData::CreateLevelByGroup(row->LevelGroup, random);
    rune->MainAttrID = RuneMajorAttrGroupStaticData::CreateIDByGroup(row->MajorAttrGroup, random);
    rune->SubAttrMap =
        RuneSubAttrGroupStaticData::CreateRuneValueDataByGroup(row->SubAttrGroup, row->SubAttrCount, random);
    rune->Exp = 0;
    return rune;
}

std::string RuneBasicStaticData::RuneName() const {
    // Scans the item rows on each call and stops at the first match.
    for (const auto& item : ItemStaticData::GettAllRuneItem())
        if (item && item->Value == ID) return item->ItemName();
    return {};
}

} // namespace Game
