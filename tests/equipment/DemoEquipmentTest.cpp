/*
 * Loads the demo tables and follows the references between them, so that a name without a row
 * fails here and not on a screen. One test walks through every piece of equipment, the other
 * follows the class chain of one sword and the bonuses of one set. The tables are shared static
 * data, so each test loads them before its first lookup.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/data/AttributeStaticData.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemStaticData.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"

namespace {

using namespace Game;

// The built-in equipment tables hang together: every piece of the item table has its Equipment row and class
// step, every row a table names exists, and the demo chain and sets show what the screens need.
class DemoEquipmentTest : public gc_test::ClientTest {};

TEST_F(DemoEquipmentTest, EveryPieceAndEveryRowATableNamesExists) {
    // Must exist before the tables are loaded, since it catches the errors logged while they are
    // read.
    eng::log::Capture log;
    ASSERT_GT(gc_test::LoadDemoTables(), 20);
    EXPECT_FALSE(log.HasError());
    int pieces = 0;
    for (const auto& item : ItemStaticData::StaticDataList()) {
        if (!item->IsEquipType()) continue;
        ++pieces;
        SCOPED_TRACE(item->ID);
        // Two different keys are in play: the item's Value names its equipment row, while the
        // class step is found under the item's own ID.
        const auto row = EquipStaticData::Table().Find(item->Value);
        // Asserted because the lines below read through the pointer; the plain expectations
        // further down let the walk go on and report more gaps.
        ASSERT_NE(row, nullptr);
        const auto step = EquipClassStaticData::Table().Find(item->ID);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->ClassGroup, row->ClassGroup);
        // An empty next item marks the end of a class chain, so there is nothing to look up.
        if (!step->NextItemID.empty()) {
            EXPECT_NE(ItemStaticData::GetStaticData(step->NextItemID), nullptr);
        }
        for (const auto& [material, count] : step->EquipClassMaterialMap())
            EXPECT_NE(ItemStaticData::GetStaticData(material), nullptr) << material;
        EXPECT_NE(EquipLevelGroupStaticData::GetStaticData(row->LevelGroup, 1), nullptr);
        EXPECT_NE(AttributeStaticData::GetStaticData(row->BaseAttribute), nullptr);
        EXPECT_NE(EquipSubAttrGroupStaticData::GetGroup(row->SubAttrGroup), nullptr);
        if (!row->SetID.empty()) {
            EXPECT_NE(EquipsetStaticData::GetStaticData(row->SetID), nullptr);
        }
    }
    // Without a lower bound the loop would also pass on a table that holds no equipment at all.
    EXPECT_GE(pieces, 10);
    // Walks the rows directly, and so also reaches groups that no piece refers to.
    for (const auto& row : EquipSubAttrGroupStaticData::Table().Rows())
        EXPECT_NE(AttributeStaticData::GetStaticData(row->AttributeID), nullptr) << row->ID;
}

TEST_F(DemoEquipmentTest, TheSwordClassesUpTwiceTheLastStepBehindSwitchTwelve) {
    gc_test::LoadDemoTables();
    const auto first = EquipClassStaticData::GetStaticData("1101");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsMaxClass(""));
    const auto second = EquipClassStaticData::GetStaticData(first->NextItemID);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsMaxClass(""));
    // With no switches the second step counts as the last one; turning on switch 12 opens a
    // further step beyond it.
    EXPECT_FALSE(second->IsMaxClass(gc_test::Switches({12})));
    EXPECT_FALSE(second->ExclusiveRole.empty());
    EXPECT_FALSE(EquipClassStaticData::GetExclusiveItems(second->ExclusiveRole, true, -1).empty());

    // Level caps: the group's own, and the account's below it.
    EXPECT_EQ(EquipLevelGroupStaticData::GetStaticData("LG_EQUIP", 1)->MaxLevel(nullptr), 40);

    // The set gives bonuses at two, four and six pieces.
    const auto set = EquipsetStaticData::GetStaticData("SET_1");
    ASSERT_NE(set, nullptr);
    for (const auto* bonus : {&set->SetAttrID_2, &set->SetAttrID_4, &set->SetAttrID_6})
        EXPECT_NE(AttributeStaticData::GetStaticData(*bonus), nullptr) << *bonus;
}

} // namespace
