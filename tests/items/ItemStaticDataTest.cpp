/*
 * Pins down how the item table is parsed and queried: row replacement, stack limits, drop tags and
 * tag queries, switch gates, ordered lookups and the predicates on an item's type. The tables are
 * static and shared by the whole process, so the fixture reloads the item table before each of its
 * tests, and a test may replace it freely. The predicate test at the end builds a row by hand and
 * needs no table. Two further tests cover the default set table and the registration of this
 * area's tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "items/ItemFixture.h"
#include "items/data/DefaultSetStaticData.h"
#include "items/data/ItemStaticData.h"

namespace {

using Game::ItemStaticData;

class ItemTableTest : public ::testing::Test {
protected:
    void SetUp() override { ItemStaticData::InitStaticData(items_test::kItems, true); }
};

TEST_F(ItemTableTest, RowsWithoutIdAreSkippedAndARepeatedIdReplacesTheRowInPlace) {
    // Taken before the reload below. As it is above two, the later size of exactly two shows that
    // loading replaces the old table and does not append to it.
    const auto count = ItemStaticData::StaticDataList().size();
    EXPECT_EQ(ItemStaticData::GetStaticData(""), nullptr);
    EXPECT_EQ(ItemStaticData::GetStaticData("missing"), nullptr);

    // The third row reuses id 1, so it takes over position 0 and row 2 keeps position 1. Both the
    // list and the lookup by id must then give the new row.
    ItemStaticData::InitStaticData("ID,TYPE,NAME\n1,0,First\n2,0,Second\n1,16,Again\n", true);
    ASSERT_EQ(ItemStaticData::StaticDataList().size(), 2u);
    EXPECT_EQ(ItemStaticData::StaticDataList()[0]->NAME, "Again");
    EXPECT_EQ(ItemStaticData::GetStaticData("1")->TYPE, 16);
    EXPECT_GT(count, 2u);
}

TEST_F(ItemTableTest, StackLimitZeroMeansUnlimited) {
    // The largest 32-bit signed integer stands for no limit, so callers can compare counts with it
    // without a special case for zero.
    EXPECT_EQ(ItemStaticData::GetStaticData("1")->StackLimit(), 2147483647);
    EXPECT_EQ(ItemStaticData::GetStaticData("2001")->StackLimit(), 1);
}

TEST_F(ItemTableTest, TheEnergyRowIsKeptWhileLoading) {
    ASSERT_NE(ItemStaticData::EnergyItemStaticData(), nullptr);
    EXPECT_EQ(ItemStaticData::EnergyItemStaticData()->ID, "11");
}

struct TagCase {
    const char* id;
    std::set<std::string> expected;
};

class DropTagTest : public ItemTableTest, public ::testing::WithParamInterface<TagCase> {};

// The set mixes the words of the row's DropTag cell with tags derived from other columns: colour,
// character letter, T plus the type and EP plus the equipment part. Item 2001 gets Boss and Rare
// from its cell and Gold, H, T2 and EP1 from the rest. The sets are compared whole, so an extra
// tag fails as well as a missing one.
TEST_P(DropTagTest, BuildsTheDropTagsOfTheRow) {
    EXPECT_EQ(ItemStaticData::GetStaticData(GetParam().id)->DropTags, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DropTagTest,
                         ::testing::Values(TagCase{"2001", {"Boss", "Rare", "Gold", "H", "T2", "EP1"}},
                                           TagCase{"2101", {"", "Gold", "A", "T2", "EP1"}},
                                           TagCase{"7001",
                                                   {"", "Gold", "T16", "EP0"}}, // type 16 gets no character letter
                                           TagCase{"7002", {"", "T16", "EP0"}}, // colour 7 gets no colour tag
                                           TagCase{"3001", {"", "Purple", "H", "T4", "EP11"}}),
                         [](const auto& tpi) { return std::string("Item") + tpi.param.id; });

struct QueryCase {
    const char* query;
    const char* id;
    bool matches;
};

class TagQueryTest : public ItemTableTest, public ::testing::WithParamInterface<QueryCase> {};

// A bar separates alternatives and a hyphen joins tags that must all be present. For Gold-T2|Red,
// item 2001 has both Gold and T2 and matches. Item 7001 has Gold but T16 in place of T2, and no
// Red, so neither alternative holds.
TEST_P(TagQueryTest, MatchesWhenOneAlternativeIsFullyCovered) {
    const auto query = Game::DropMainStaticData::GetTagsByString(GetParam().query);
    EXPECT_EQ(ItemStaticData::GetStaticData(GetParam().id)->CheckTags(query), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Queries, TagQueryTest,
                         ::testing::Values(QueryCase{"Gold-T2|Red", "2001", true}, QueryCase{"Gold-T2|Red", "50", true},
                                           QueryCase{"Gold-T2|Red", "7001", false}, QueryCase{"Gold-T4", "2001", false},
                                           QueryCase{"Boss-H", "2001", true},
                                           QueryCase{"", "7001", true}, // the empty tag of an empty DropTag
                                           QueryCase{"", "2001", false}, QueryCase{"T16-EP0", "7002", true}));

TEST_F(ItemTableTest, AQueryWithNoAlternativeMatchesNothingAndAnEmptyAlternativeMatchesAll) {
    const auto row = ItemStaticData::GetStaticData("2001");
    // These two differ from an empty query string, which parses to one alternative holding one
    // empty tag and so matches only rows that carry the empty tag.
    EXPECT_FALSE(row->CheckTags(ItemStaticData::TagQuery{}));
    EXPECT_TRUE(row->CheckTags(std::vector<std::string>{}));
}

TEST_F(ItemTableTest, TheSwitchGatePassesEmptyAndNonNumericGatesAndTestsTheBitOtherwise) {
    Game::BaseBitData bits;
    EXPECT_TRUE(ItemStaticData::GetStaticData("7001")->CheckVersion(bits));
    EXPECT_TRUE(ItemStaticData::GetStaticData("7004")->CheckVersion(bits));
    const auto gated = ItemStaticData::GetStaticData("7003");
    EXPECT_FALSE(gated->CheckVersion(bits));
    // Bit 11 is the neighbour of the one item 7003 waits for, so an index that is off by one would
    // show here. The gate opens once bit 12 is set too.
    bits.SetIndex(11);
    EXPECT_FALSE(gated->CheckVersion(bits.BitString()));
    bits.SetIndex(12);
    EXPECT_TRUE(gated->CheckVersion(bits.BitString()));
}

TEST_F(ItemTableTest, LookupsWalkTheTableInOrder) {
    EXPECT_EQ(ItemStaticData::GetRoleStaticData(""), nullptr);
    EXPECT_EQ(ItemStaticData::GetRoleStaticData("R100")->ID, "9001");
    // An empty character type means any type: three pets in all, two of them for type 4.
    EXPECT_EQ(ItemStaticData::GetAllPetStaticData("").size(), 3u);
    EXPECT_EQ(ItemStaticData::GetAllPetStaticData("4").size(), 2u);
    // Type 4 has pets 3001 and 3002 in that order. Ignoring the first gives the second, and a null
    // list ignores nothing.
    const std::vector<std::string> ignore{"3001"};
    EXPECT_EQ(ItemStaticData::GetPetByCharacterType("4", &ignore)->ID, "3002");
    EXPECT_EQ(ItemStaticData::GetPetByCharacterType("4", nullptr)->ID, "3001");
    EXPECT_EQ(ItemStaticData::GetEquipItemByType("4", 1, 4)->ID, "2001");
    EXPECT_EQ(ItemStaticData::GetEquipItem_RoleType_Color("", 4).size(), 2u);
    EXPECT_TRUE(ItemStaticData::IsDKPItem("50"));
    EXPECT_FALSE(ItemStaticData::IsDKPItem("11"));
    // The ids follow the table's order, not their numeric order, which is why 50 comes before 11.
    EXPECT_EQ(ItemStaticData::NoBagCountIDList(), (std::vector<std::string>{"1", "50", "11"}));
}

TEST_F(ItemTableTest, ChangeToRoleItemFindsTheRowAtTheSamePositionForTheOtherType) {
    // The position is counted among matching rows of one character type. Pet 3001 is the first of
    // type 4 and maps to 3101, the first of type 3. When there is no counterpart, as for 3002 or
    // the material 7001, the row itself comes back, not null.
    EXPECT_EQ(ItemStaticData::GetStaticData("2001")->ChangeToRoleItem("3")->ID, "2101");
    EXPECT_EQ(ItemStaticData::GetStaticData("3002")->ChangeToRoleItem("3")->ID, "3002") << "no second pet of type 3";
    EXPECT_EQ(ItemStaticData::GetStaticData("3001")->ChangeToRoleItem("3")->ID, "3101");
    EXPECT_EQ(ItemStaticData::GetStaticData("7001")->ChangeToRoleItem("3")->ID, "7001");
}

struct PredicateCase {
    const char* id;
    bool canGet;
    int sortIndex;
};

class PredicateTest : public ItemTableTest, public ::testing::WithParamInterface<PredicateCase> {};

// The sort index is the type's place in the backpack order: type 2 stands at position 6, and a
// type outside the order gives 999. Items 2001 and 2003 share index 6 but differ in IsCanGet, so
// that predicate depends on more than the type.
TEST_P(PredicateTest, CanGetAndSortIndexFollowTheType) {
    const auto row = ItemStaticData::GetStaticData(GetParam().id);
    EXPECT_EQ(row->IsCanGet(), GetParam().canGet);
    EXPECT_EQ(row->SortIndex(), GetParam().sortIndex);
}

INSTANTIATE_TEST_SUITE_P(Types, PredicateTest,
                         ::testing::Values(PredicateCase{"2003", false, 6}, PredicateCase{"2001", true, 6},
                                           PredicateCase{"3001", true, 999}, PredicateCase{"1", true, 17},
                                           PredicateCase{"6001", false, 8}, PredicateCase{"11", true, 12}));

// The predicates that name several types, and the backpack order, over every type number and one on each side.
TEST(ItemTypePredicates, HoldForExactlyTheirTypes) {
    const std::set<int> equipList{2, 4, 10, 13}, usableInBag{28, 29}, fragments{15, 18}, equipExp{16, 19},
        neverGot{9, 14};
    const std::vector<int> backpackOrder{12, 11, 17, 23, 18, 13, 2, 22, 9, 14, 16, 27, 28, 29, 19, 3, 26, 0};
    ItemStaticData row;
    // Both fields are nonzero so that the type alone decides in the loop. With no experience, for
    // example, IsEquipExpItem would fail for type 16 too.
    row.Exp_Lv1 = 1;
    row.EQUIP_PART = 1;
    for (int type = -1; type <= 31; ++type) {
        row.TYPE = type;
        EXPECT_EQ(row.IsInEquipListItem(), equipList.count(type) == 1) << type;
        EXPECT_EQ(row.CanUseInBag(), usableInBag.count(type) == 1) << type;
        EXPECT_EQ(row.IsFragmentItem(), fragments.count(type) == 1) << type;
        EXPECT_EQ(row.IsEquipExpItem(), equipExp.count(type) == 1) << type;
        EXPECT_EQ(row.IsCanGet(), neverGot.count(type) == 0) << type;
        const auto place = std::find(backpackOrder.begin(), backpackOrder.end(), type);
        // Type 16 stands at position 10 and must give 10, while type 4 is not in the order and
        // must give 999.
        EXPECT_EQ(row.SortIndex(), place == backpackOrder.end() ? 999 : static_cast<int>(place - backpackOrder.begin()))
            << type;
    }
    row.TYPE = 16;
    row.Exp_Lv1 = 0;
    EXPECT_FALSE(row.IsEquipExpItem()) << "an experience item needs experience";
    // Is holds when one of the listed types fits. Type 16 passes through Normal, since the next
    // line shows that Equip does not match it.
    EXPECT_TRUE(row.Is(Game::ItemType::Equip, Game::ItemType::Normal));
    EXPECT_FALSE(row.Is(Game::ItemType::Equip, Game::ItemType::NotForSale));
}

TEST(DefaultSetTable, ARepeatedCharacterKeepsTheFirstRowAndTheRestStillLoads) {
    // The opposite of the item table, where the last row with an id wins: here the second c1 row
    // is dropped and c1 keeps 2001 and 2002.
    Game::DefaultSetStaticData::InitStaticData("CharacterID,EquipItemID,DropID\n"
                                               "c1,2001-2002,D1\n"
                                               "c1,9999,D9\n"
                                               "c2,2101,D2-D3\n",
                                               true);
    const auto c1 = Game::DefaultSetStaticData::GetStaticData("c1");
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->EquipItemIDs(), (std::vector<std::string>{"2001", "2002"}));
    ASSERT_NE(Game::DefaultSetStaticData::GetStaticData("c2"), nullptr);
    EXPECT_EQ(Game::DefaultSetStaticData::GetStaticData("c2")->DropIDs(), (std::vector<std::string>{"D2", "D3"}));
    EXPECT_EQ(Game::DefaultSetStaticData::GetStaticData("c3"), nullptr);
}

} // namespace

#include "content/StaticDataControl.h"
#include "items/ItemTableRegistration.h"

namespace {

TEST(ItemTableRegistration, BindsEveryTableOfThisAreaInTheRegistry) {
    EXPECT_TRUE(Game::ItemTableRegistration::RegisterParseEntries());
    for (const char* name : {"StaticData/ITEM", "StaticData/DropMain", "StaticData/ExtraDrop", "StaticData/Attribute",
                             "StaticData/STANDARD"}) {
        bool bound = false;
        for (const auto& [key, entry] : Game::StaticDataControl::StaticDataInfoMap()) {
            // The or keeps an earlier hit while the loop goes on through the other entries. A name
            // that is present with a null entry counts as not bound.
            bound = bound || (key == name && entry != nullptr);
        }
        EXPECT_TRUE(bound) << name;
    }
}

} // namespace
