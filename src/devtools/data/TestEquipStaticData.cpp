/*
 * Holds the test equipment table in one shared list, grouped by each row's Group.
 * RegisterParseEntry hands InitStaticData to StaticDataControl under the table's name, and
 * InitStaticData fills the list. GetGroup and GetTestEquipList then read from it.
 */
#include "devtools/data/TestEquipStaticData.h"

#include "content/StaticDataControl.h"
#include "content/StaticList.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(TestEquipStaticData, ENG_FIELD(Group), ENG_FIELD(ItemID), ENG_FIELD(RedicalHead),
                  ENG_FIELD(RedicalTail))

namespace {
// A function-local static is built on first use, so the list exists whichever method is called
// first.
StaticList<TestEquipStaticData>& TestEquipGroups() {
    static StaticList<TestEquipStaticData> list(TestEquipStaticData::Name,
                                                [](const TestEquipStaticData& row) { return row.Group; });
    return list;
}
} // namespace

void TestEquipStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    TestEquipGroups().Fill(inDataText, IsFouce);
}

void TestEquipStaticData::Clear() {
    TestEquipGroups().Clear();
}

const std::vector<std::shared_ptr<TestEquipStaticData>>* TestEquipStaticData::GetGroup(const std::string& group) {
    return TestEquipGroups().Find(group);
}

bool TestEquipStaticData::RegisterParseEntry() {
    return StaticDataControl::RegisterParseEntry(Name, &TestEquipStaticData::InitStaticData);
}

std::vector<std::shared_ptr<TestEquipStaticData>> TestEquipStaticData::GetTestEquipList(const std::string& group,
                                                                                        int /*characterType*/) {
    std::vector<std::shared_ptr<TestEquipStaticData>> out;
    // The item lookup runs on each call, so the result follows the item table's current contents;
    // the returned vector is new but shares the row objects.
    for (const auto& row : TestEquipGroups().RowsOf(group))
        if (ItemStaticData::GetStaticData(row->ItemID)) out.push_back(row);
    return out;
}

} // namespace Game
