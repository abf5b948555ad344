#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The test equipment groups ("StaticData/TESTITEM"): rows of a group name and an item id, kept per group in table
// order; the rows belong to the run. RedicalHead and RedicalTail are carried, not read.
class TestEquipStaticData {
public:
    static constexpr const char* Name = "StaticData/TESTITEM";

    std::string Group;
    std::string ItemID;
    std::string RedicalHead;
    std::string RedicalTail;

    // Fills the groups from the table text; returns at once when a group is held and IsFouce is false.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static void Clear();
    // The group's rows in table order, or null for an unknown group.
    static const std::vector<std::shared_ptr<TestEquipStaticData>>* GetGroup(const std::string& group);
    static bool RegisterParseEntry();
    // The group's rows whose item has an item-table row, in table order; empty for an unknown group. The
    // character type is not used.
    static std::vector<std::shared_ptr<TestEquipStaticData>> GetTestEquipList(const std::string& group,
                                                                              int characterType = 0);
};
ENG_RECORD_DECLARE(TestEquipStaticData)

} // namespace Game
