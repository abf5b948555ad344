/*
 * Checks the rules an item record applies on top of the static tables: its defaults, sell price,
 * attributes, class steps, cloning and JSON form, and also the helper that sorts items by role and
 * the choice of info view. SetUp loads small tables that refer to each other, from item to
 * equipment row to level, attribute and sub attribute groups. Owned makes a bare record and
 * Equipment one with its equipment data; tests that need rune or pet data attach it themselves.
 * Expected numbers come from those tables, so a changed row usually means a changed expectation.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "items/ItemControl.h"
#include "items/ItemFixture.h"
#include "items/ItemInfoViews.h"
#include "items/data/ItemData.h"
#include "items/data/ItemHelper.h"
#include "net/json/JsonSerializer.h"
#include "pets/data/PetData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::ItemData;

// Sets the static id alone, so the count stays at its default of 1. Equipment, rune or pet data
// must be attached by the test that needs it.
std::shared_ptr<ItemData> Owned(const std::string& staticId) {
    auto item = std::make_shared<ItemData>();
    item->_StaticID = staticId;
    return item;
}

class ItemDataTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        items_test::LoadDrops("ID,DropType,DropRefrence,Rate\nD_ITEM,Item,7001,1\n", "ITEM\n", "ID\n", "ID\n");
        // Class steps 2001 -> 2005 -> 2006 (top); equipment rows with 2, 4 and 1 gem holes.
        Game::ItemStaticData::InitStaticData(std::string(items_test::kItems) + "2005,2,Sword+1,1,4,4,300,1,E2005,,,1\n"
                                                                               "2006,2,Sword+2,1,4,4,300,1,E2006,,,1\n",
                                             true);
        Game::EquipStaticData::InitStaticData("ID,GemHole,SubAttrGroup,SubAttrCount,LevelGroup,BaseAttribute\n"
                                              "E2001,1-2,SG,2,LG,atk\n"
                                              "E2005,1-2--3-4,SG,2,LG,atk\n"
                                              "E2006,1,SG,1,LG,atk\n",
                                              true);
        Game::EquipClassStaticData::InitStaticData("ID,NextItemID\n2001,2005\n2005,2006\n2006,\n", true);
        // Two absolute rows first, then weighted picks.
        Game::EquipSubAttrGroupStaticData::InitStaticData("ID,GroupID,AttributeID,ValueMin,ValueMax,Weight,Absolute\n"
                                                          "S1,SG,ATTACK,1,5,1,2\nS2,SG,DEFENSE,1,5,1,1\n"
                                                          "S3,SG,MAX_HP,10,50,1,0\n",
                                                          true);
        // The sword sells by the rate 2 of level 1, the level that Equipment gives its items.
        Game::EquipLevelGroupStaticData::InitStaticData("GroupID,Level,CostExp,SellRate\nLG,1,10,2\nLG,2,20,3\n", true);
        Game::AttributeStaticData::InitStaticData("ID,ATTACK\natk,12\n", true);
        Game::RuneBasicStaticData::InitStaticData("ID,LevelGroup\nR1,RL\n", true);
        // There are rates for levels 1 and 2 only; the sell test uses level 9 as the case without
        // a row.
        Game::RuneLevelGroupStaticData::InitStaticData("GroupID,Level,CostExp,SellRate\nRL,1,0,1.5\nRL,2,0,0.333\n",
                                                       true);
        Game::SkillStaticData::InitStaticData("ID,SKILL_NAME\nSK1,Slash\n", true);
    }

    // The number of holes is taken from the caller and not from the equipment table, so a test has
    // to pass the number that fits its equipId: 2 for E2001, 4 for E2005 and 1 for E2006.
    static std::shared_ptr<ItemData> Equipment(const std::string& itemId, const std::string& equipId, int holes) {
        auto item = Owned(itemId);
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->ItemID = itemId;
        item->EquipData->EquipID = equipId;
        item->EquipData->Level = 1;
        item->EquipData->GemItemIDList.assign(static_cast<std::size_t>(holes), "");
        return item;
    }
};

TEST_F(ItemDataTest, DefaultsAndCurrencyLines) {
    const ItemData item;
    EXPECT_EQ(item.Level, 1);
    EXPECT_EQ(item.Count, 1);
    const auto money = ItemData::CreateMoneyItem(250);
    EXPECT_EQ(money->StaticID(), "1");
    EXPECT_EQ(money->Count, 250);
    EXPECT_TRUE(money->IsMoneyOrGold());
    EXPECT_EQ(ItemData::CreateGoldItem(3)->StaticID(), "50");

    // The amount passed here goes into GetCount, while Count keeps its default of 1; the third
    // argument becomes Point.
    const ItemData line(Game::ItemStaticData::GetStaticData("7001"), 4, 9);
    EXPECT_EQ(line.StaticID(), "7001");
    EXPECT_EQ(line.Count, 1);
    EXPECT_EQ(line.GetCount, 4);
    EXPECT_EQ(line.Point, 9);
}

TEST_F(ItemDataTest, NameXCountJoinsNameAndCount) {
    auto item = Owned("7001");
    item->Count = 3;
    EXPECT_EQ(item->NameXCount(), "Ore x 3");
}

TEST_F(ItemDataTest, ChangeStaticIdDropsTheCachedRow) {
    auto item = Owned("7001");
    // This first read matters: it makes the item look up and keep its row. Without it the check
    // after the change would pass even if the old row were never dropped.
    EXPECT_EQ(item->GetQuality(), 4);
    item->ChangeStaticID("7002");
    EXPECT_EQ(item->GetQuality(), 7);
}

// A rune level and the price expected for it.
struct SellCase {
    int runeLevel;
    int expected;
};

class RuneSellTest : public ItemDataTest, public ::testing::WithParamInterface<SellCase> {};

TEST_P(RuneSellTest, ARuneSellsForItsPriceTimesTheLevelRateTruncated) {
    auto rune = Owned("4001");
    rune->RuneData = std::make_shared<Game::RuneData>();
    rune->RuneData->RuneID = "R1";
    rune->RuneData->Level = GetParam().runeLevel;
    EXPECT_EQ(rune->SoldSingleMoeny(), GetParam().expected);
}

// With a table price of 100, level 1 gives 100 * 1.5 = 150 and level 2 gives 100 * 0.333 = 33.3,
// cut to 33. Level 9 has no row in the level group, and the rune then sells for 0.
INSTANTIATE_TEST_SUITE_P(Rates, RuneSellTest, ::testing::Values(SellCase{1, 150}, SellCase{2, 33}, SellCase{9, 0}));

TEST_F(ItemDataTest, OtherItemsSellForTheirTablePrice) {
    EXPECT_EQ(Owned("7001")->SoldSingleMoeny(), 5);
    EXPECT_EQ(Equipment("2001", "E2001", 2)->SoldSingleMoeny(), 600); // 300 * 2 at level 1
}

TEST_F(ItemDataTest, OnlyEquipmentHasAttributes) {
    auto rune = Owned("4001");
    rune->RuneData = std::make_shared<Game::RuneData>();
    // A rune still returns an attribute set, so callers need no null check here; its attack is
    // simply 0. The same holds for the pet below.
    EXPECT_EQ(rune->AttributeData()->AttributeStaticData()->ATTACK, 0);
    auto pet = Owned("3001");
    pet->PetData = std::make_shared<Game::PetData>();
    EXPECT_EQ(pet->AttributeData()->ATTACK(), 0);
    const auto sword = Equipment("2001", "E2001", 2);
    // The 12 comes from the row "atk", which E2001 names as its base attribute. The second read
    // repeats the call because the set is filled on request and must not grow with each one.
    EXPECT_EQ(sword->AttributeData()->AttributeStaticData()->ATTACK, 12);
    EXPECT_EQ(sword->AttributeData()->AttributeStaticData()->ATTACK, 12) << "refilled, not added again";
}

TEST_F(ItemDataTest, ClassUpToAnEquipmentWithMoreHolesAppendsEmptyGems) {
    const auto item = Equipment("2001", "E2001", 2);
    // One hole is filled, so the test can see that the gem keeps its place when the list grows
    // from 2 to 4.
    item->EquipData->GemItemIDList = {"g1", ""};
    item->EquipClassUp();
    EXPECT_EQ(item->StaticID(), "2005");
    EXPECT_EQ(item->EquipData->ItemID, "2005");
    EXPECT_EQ(item->EquipData->EquipID, "E2005");
    // Read through the row of the new id, as after ChangeStaticID.
    EXPECT_EQ(item->GetQuality(), 4);
    EXPECT_EQ(item->EquipData->GemItemIDList, (std::vector<std::string>{"g1", "", "", ""}));
    // The item had no sub attributes before, so these two were given by the class step, as many as
    // the SubAttrCount of E2005.
    EXPECT_EQ(item->EquipData->SubAttrMap.size(), 2u);
}

TEST_F(ItemDataTest, ClassUpToFewerHolesKeepsTheGemList) {
    const auto item = Equipment("2005", "E2005", 4);
    item->EquipClassUp();
    EXPECT_EQ(item->StaticID(), "2006");
    // E2006 has a single hole, but the list is not cut, so gems already set are not lost. Code
    // that reads the list must allow for more entries than the row has holes.
    EXPECT_EQ(item->EquipData->GemItemIDList.size(), 4u);
    // The number of sub attributes does follow the new row, whose SubAttrCount is 1.
    EXPECT_EQ(item->EquipData->SubAttrMap.size(), 1u);
}

TEST_F(ItemDataTest, ClassUpAtTheTopClassChangesNothing) {
    for (const char* top : {"2006", "7001"}) { // an empty next class, and no class row at all
        const auto item = Equipment(top, "E2006", 1);
        // A known sub attribute is put in first. The step from E2005 to E2006 sets sub attributes,
        // so a step that wrongly ran here could replace it.
        item->EquipData->SubAttrMap = {{"ATTACK", 3.0f}};
        item->EquipClassUp();
        EXPECT_EQ(item->StaticID(), top);
        EXPECT_EQ(item->EquipData->EquipID, "E2006");
        EXPECT_EQ(item->EquipData->SubAttrMap.size(), 1u);
        EXPECT_EQ(item->EquipData->GemItemIDList.size(), 1u);
    }
    auto plain = Owned("7001");
    // An item without equipment data must pass through the same call unharmed.
    plain->EquipClassUp();
    EXPECT_EQ(plain->StaticID(), "7001");
}

// A clone is shallow: both items point to the same equipment record, so a gem or level changed
// through the copy changes the original too. Code that needs an independent item has to copy the
// part records itself.
TEST_F(ItemDataTest, CloneSharesThePartRecordsAndTheAttributeSet) {
    const auto item = Equipment("2001", "E2001", 2);
    const auto copy = item->Clone();
    EXPECT_EQ(copy->EquipData, item->EquipData);
    EXPECT_EQ(copy->AttributeData(), item->AttributeData());
}

TEST_F(ItemDataTest, WithoutAReferenceRowItemsNeverUpgrade) {
    const auto item = Owned("7001");
    EXPECT_EQ(item->ItemReferenceStaticData(), nullptr);
    // With no reference row the maximum level is 0 and the item counts as having reached it, so
    // CanUpgrade refuses whatever amount is passed.
    EXPECT_TRUE(item->IsMaxLevel("", nullptr));
    EXPECT_EQ(item->GetMaxLevel(""), 0);
    EXPECT_FALSE(item->CanUpgrade(nullptr, 1000000, "", std::nullopt, true));
}

TEST_F(ItemDataTest, MapsToJsonByFieldNamesWithoutClientState) {
    const auto item = Equipment("2001", "E2001", 2);
    item->_id = "u1";
    item->Count = 2;
    // The record goes to JSON and back, and the checks read the new object, so a field lost in
    // either direction shows up. The equipment data travels inside the item, and the pet data that
    // was not set comes back as null.
    const auto json = Game::JsonSerializer::SerializeToJson(*item);
    const auto back = Game::JsonSerializer::Deserialize<ItemData>(json);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->UID(), "u1");
    EXPECT_EQ(back->Count, 2);
    ASSERT_NE(back->EquipData, nullptr);
    EXPECT_EQ(back->EquipData->EquipID, "E2001");
    EXPECT_EQ(back->EquipData->GemItemIDList.size(), 2u);
    EXPECT_EQ(back->PetData, nullptr);
}

TEST_F(ItemDataTest, TheRolePartMapIgnoresPartsOutsideTheSlots) {
    std::vector<std::shared_ptr<ItemData>> items;
    // 2001 and 2005 are both swords for part 1, and 2005 stands later in the list to show which
    // one is kept. 3001 is a pet worn by the same role.
    for (const char* id : {"2001", "2002", "3001", "2005"}) {
        auto item = Owned(id);
        item->EquipRoleID = "role1";
        items.push_back(item);
    }
    items.push_back(Owned("2101")); // in the bag
    const Game::ItemHelper helper(items);
    const auto equip = helper.GetRoleEquipPartMap("role1", 2);
    // The map has nine entries although the role wears just parts 1 and 2, so a slot can be read
    // without checking first that it exists.
    EXPECT_EQ(equip.size(), 9u);
    EXPECT_EQ(equip.at(1)->StaticID(), "2005") << "a later item of the same part wins";
    EXPECT_EQ(equip.at(2)->StaticID(), "2002");
    const auto pets = helper.GetRoleEquipPartMap("role1", 4);
    // The pet's part 11 is not among the slots of this map. It is left out without adding a key,
    // and the slots that are there stay null.
    EXPECT_EQ(pets.count(11), 0u);
    for (const auto& [part, item] : pets) {
        EXPECT_EQ(item, nullptr) << part;
    }
    // Counts by type and ignores who wears the item: 2001, 2002 and 2005 from the role and 2101
    // from the bag.
    EXPECT_EQ(helper.GetItemsByType(2).size(), 4u);
    // The pet missing from the part map is still found here, since this query does not go by
    // slots.
    EXPECT_EQ(helper.GetEquipItemsByRole("role1", 4).size(), 1u);
}

// Stands in for the real views and notes which one was opened and with what, in call order.
class RecordingViews final : public Game::ItemInfoViews {
public:
    std::vector<std::string> calls;
    void ShowTreasureBox(const std::string& dropId, const std::string& name) override {
        calls.push_back("box " + dropId + " " + name);
    }
    void ShowSkill(const std::shared_ptr<Game::SkillStaticData>& skill) override {
        // A missing skill is written down as "none", so such a call would show up as a failed
        // comparison and not as a crash.
        calls.push_back("skill " + (skill ? skill->SKILL_NAME : std::string("none")));
    }
    void ShowEquipment(const std::shared_ptr<ItemData>& item) override { calls.push_back("equip " + item->StaticID()); }
    void ShowItem(const std::shared_ptr<ItemData>& item) override { calls.push_back("item " + item->StaticID()); }
};

TEST_F(ItemDataTest, ShowItemInfoOpensTheViewThatFitsTheItem) {
    auto views = std::make_shared<RecordingViews>();
    // Must be registered before the loop, because ShowItemInfo is static and gets the views from
    // the client services.
    clientServices.Set<Game::ItemInfoViews>(views);
    for (const char* id : {"4001", "6002", "6001", "5001", "2001", "7001"}) {
        Game::ItemControl::ShowItemInfo(Owned(id));
    }
    // Six ids give five calls: 6002 and 6001 together open one box view, with the drop id from
    // SetUp's table. The skill book is shown by its skill, the rune and the ore by the plain item
    // view.
    EXPECT_EQ(views->calls,
              (std::vector<std::string>{"item 4001", "box D_ITEM Box", "skill Slash", "equip 2001", "item 7001"}));
}

} // namespace
