/*
 * Loads the resource tables from disk and checks that they fit together. The first test follows
 * references from boxes to drops, from drops to items and from the default set to items. The
 * second adds two attribute rows into one set and compares the totals. Both read through one
 * helper and fill static tables before any lookup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "items/data/DefaultSetStaticData.h"
#include "items/data/DropGroupStaticData.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemStaticData.h"

namespace {

std::string ReadTable(const std::string& name) {
    // Without the variable the path is relative, so the working directory must hold "resources". A
    // file that cannot be opened gives an empty string, not an error.
    const char* root = std::getenv("GC_RESOURCES");
    std::ifstream in(std::string(root ? root : "resources") + "/StaticData/" + name + ".txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo tables are consistent: every item a drop names exists, every box opens a drop, the default sets name
// real items.
TEST(DemoTables, DropsBoxesAndDefaultSetsNameItemsOfTheItemTable) {
    using namespace Game;
    ItemStaticData::InitStaticData(ReadTable("ITEM"), true);
    DropMainStaticData::InitStaticData(ReadTable("DropMain"), true);
    DropGroupStaticData::InitStaticData(ReadTable("DropGroup"), true);
    DropManagerStaticData::InitStaticData(ReadTable("DropManager"), true);
    ExtraDropStaticData::InitStaticData(ReadTable("ExtraDrop"), true);
    DefaultSetStaticData::InitStaticData(ReadTable("DefaultSet"), true);
    // Stops the test when the item table did not load; over an empty list the box loop below would
    // pass without checking anything.
    ASSERT_GT(ItemStaticData::StaticDataList().size(), 30u);

    for (const auto& item : ItemStaticData::StaticDataList()) {
        if (item->IsTreasureBox()) {
            EXPECT_NE(DropMainStaticData::GetStaticData(item->DropID()), nullptr) << item->ID;
            EXPECT_FALSE(DropMainStaticData::GetAllDropItems(item->DropID(), "").empty()) << item->ID;
        }
    }
    for (const char* drop : {"DROP_START", "DROP_STAGE_1", "BOX_5001"}) {
        for (const auto& row : *DropMainStaticData::GetStaticData(drop)) {
            // DropRefrence holds an item ID in Item rows alone; Tag rows carry tags and Drop rows
            // carry group names, which the item table would not find.
            if (row->DropType == "Item") {
                EXPECT_NE(ItemStaticData::GetStaticData(row->DropRefrence), nullptr) << drop;
            }
        }
    }
    for (const auto& id : DefaultSetStaticData::GetStaticData("1001")->EquipItemIDs()) {
        EXPECT_NE(ItemStaticData::GetStaticData(id), nullptr) << id;
    }
    // The roll is random, so the DROP_START rows must give something on any roll with no switches
    // on.
    EXPECT_FALSE(DropMainStaticData::RandDropData("DROP_START", "", nullptr).Empty());
}

TEST(DemoTables, AttributeRowsLoadAndAddUp) {
    Game::AttributeStaticData::InitStaticData(ReadTable("Attribute"), true);
    Game::AttributeData set;
    set.CalculateAttr(Game::AttributeStaticData::GetStaticData("ATTR_ROLE_1001"), 1.0f);
    set.CalculateAttr(Game::AttributeStaticData::GetStaticData("ATTR_EQUIP_WEAPON"), 1.0f);
    // The totals are sums over both rows, each taken at factor 1, so changing either row in the
    // table means changing these numbers.
    EXPECT_EQ(set.AttributeStaticData()->ATTACK, 110);
    EXPECT_EQ(set.AttributeStaticData()->MAX_HP, 1200);
    EXPECT_FLOAT_EQ(Game::AttributeStaticData::GetStaticData("ATTR_STATUS_GUARD")->ImmunityMap().at("Stun"), 0.5f);
}

} // namespace
