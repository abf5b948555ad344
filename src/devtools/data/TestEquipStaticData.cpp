#include "devtools/data/TestEquipStaticData.h"

#include "content/DataTable.h"
#include "content/StaticDataControl.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(TestEquipStaticData, ENG_FIELD(Group), ENG_FIELD(ItemID), ENG_FIELD(RedicalHead),
                  ENG_FIELD(RedicalTail))

std::map<std::string, std::vector<std::shared_ptr<TestEquipStaticData>>> TestEquipStaticData::s_StaticDataMap;

void TestEquipStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    if (!s_StaticDataMap.empty() && !IsFouce) return;
    s_StaticDataMap.clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<TestEquipStaticData>())
        if (row) s_StaticDataMap[row->Group].push_back(row);
}

bool TestEquipStaticData::RegisterParseEntry() {
    return StaticDataControl::RegisterParseEntry(Name, &TestEquipStaticData::InitStaticData);
}

std::vector<std::shared_ptr<TestEquipStaticData>> TestEquipStaticData::GetTestEquipList(const std::string& group,
                                                                                        int /*characterType*/) {
    std::vector<std::shared_ptr<TestEquipStaticData>> out;
    const auto found = s_StaticDataMap.find(group);
    if (found == s_StaticDataMap.end()) return out;
    for (const auto& row : found->second)
        if (ItemStaticData::GetStaticData(row->ItemID)) out.push_back(row);
    return out;
}

} // namespace Game
