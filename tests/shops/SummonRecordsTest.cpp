/*
 * Checks the records behind the summon screen: the banner with its time window, kind, keys and
 * products, the once-only setting, the special offer and the odds table. Records are built by hand
 * and hold ids; their lookup methods resolve those ids in shared static tables, which the fixture
 * or the test has to load first. An id without a row gives null, and an odds row without its item
 * is dropped from the display list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetStaticData.h"
#include "shops/data/NewStoreDropInfo.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "shops/data/SummonProStaticData.h"
#include "support/client/ClientTest.h"

namespace summon_records {

using eng::DateTime;
using Game::NewStoreSummonData;
using Game::SummonProStaticData;
using eType = NewStoreSummonData::eType;

class SummonRecordsTest : public gc_test::ClientTest {
protected:
    // S1 and S10 are the single and the ten-draw product that banners and offers name. The item
    // colours differ from row to row, so a wrong item would show in the rarity read back by the
    // odds test.
    SummonRecordsTest() {
        Game::NewStoreStaticData::InitStaticData("ID,Type,Value\nS1,4,1\nS10,4,10\n", true);
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,Color\n6001,17,R_A,4\n6002,17,R_B,2\n2001,4,P_A,5\n"
                                             "1901,25,M_A,1\n",
                                             true);
    }
    // A filled odds table ignores an unforced load, so rows left behind could hide what a later
    // test loads.
    ~SummonRecordsTest() override { SummonProStaticData::Clear(); }
};

// A window given relative to the current time, with the answer expected at that time.
struct WindowCase {
    const char* name;
    // Zero puts this end of the window exactly on the time that is asked about; a negative number
    // lies in the past.
    int startMinutes; // from now
    int endMinutes;
    bool inTime;
};

class SummonWindowTest : public SummonRecordsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SummonWindowTest, ABannerIsInTimeWithBothEndsOfItsWindowIncluded) {
    const WindowCase& c = GetParam();
    // Read once and used for both ends and for the question. A second reading would be slightly
    // later and push the EndsNow case out of its window.
    const DateTime now = Game::TimeHelper::NowTime();
    NewStoreSummonData banner;
    banner.StartTime = now.AddMinutes(c.startMinutes);
    banner.EndTime = now.AddMinutes(c.endMinutes);
    EXPECT_EQ(banner.IsInTime(now), c.inTime);
}

// The last argument names the tests after their case. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, SummonWindowTest,
                         ::testing::Values(WindowCase{"Open", -10, 10, true}, WindowCase{"StartsNow", 0, 10, true},
                                           WindowCase{"EndsNow", -10, 0, true}, WindowCase{"NotStarted", 1, 10, false},
                                           WindowCase{"Ended", -10, -1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SummonRecordsTest, AFreshBannerIsANormalOneWhoseWindowHasEnded) {
    NewStoreSummonData banner;
    EXPECT_EQ(banner.Type, "Normal");
    EXPECT_FALSE(banner.IsInTime()) << "both ends default to the minimum date";
}

TEST_F(SummonRecordsTest, IsShowComparesTheKindAsTextAndNeedsTheWindow) {
    // The window reaches a day to each side, so it does not matter that IsShow() takes the current
    // time by itself a little later.
    const DateTime now = Game::TimeHelper::NowTime();
    NewStoreSummonData banner;
    banner.Type = "Friend";
    banner.StartTime = now.AddDays(-1);
    banner.EndTime = now.AddDays(1);
    EXPECT_TRUE(banner.IsShow(eType::Friend));
    EXPECT_FALSE(banner.IsShow(eType::Normal));
    banner.Type = "friend";
    EXPECT_FALSE(banner.IsShow(eType::Friend)) << "the name must match exactly";
    banner.Type = "RealGold";
    EXPECT_TRUE(banner.IsShow(eType::RealGold));
    // The kind still matches here, so the closed window alone turns the answer to false.
    banner.EndTime = now.AddDays(-1);
    EXPECT_FALSE(banner.IsShow(eType::RealGold));
}

// An unset key gives an empty list, not a list with one empty entry, so its size can be used as
// the number of pictures. Bonus keys stay text here: "0-2" gives "0" and "2".
TEST_F(SummonRecordsTest, TheKeyListsSplitOnDashesAndAnEmptyStringHasNone) {
    NewStoreSummonData banner;
    EXPECT_TRUE(banner.BannerKeyList().empty());
    EXPECT_TRUE(banner.BannerBonusKeyList().empty());
    banner.BannerKey = "Pic_A-Pic_B-Pic_C";
    banner.BannerBonusKey = "0-2";
    EXPECT_EQ(banner.BannerKeyList(), (std::vector<std::string>{"Pic_A", "Pic_B", "Pic_C"}));
    EXPECT_EQ(banner.BannerBonusKeyList(), (std::vector<std::string>{"0", "2"}));
}

TEST_F(SummonRecordsTest, TheProductLookupsFindTheStoreRowsAndXMeansNoTenSummon) {
    NewStoreSummonData banner;
    banner.OneStoreID = "S1";
    banner.TenStoreID = "S10";
    ASSERT_NE(banner.OneStoreStaticData(), nullptr);
    EXPECT_EQ(banner.OneStoreStaticData()->ID, "S1");
    ASSERT_NE(banner.TenStoreStaticData(), nullptr);
    EXPECT_EQ(banner.TenStoreStaticData()->ID, "S10");
    EXPECT_TRUE(banner.HasTenStore());
    // X marks a banner without a ten-summon. HasTenStore() reports that, and the row lookup gives
    // null just as it does for an unknown id.
    banner.TenStoreID = "X";
    EXPECT_FALSE(banner.HasTenStore());
    EXPECT_EQ(banner.TenStoreStaticData(), nullptr);
    banner.OneStoreID = "NOPE";
    EXPECT_EQ(banner.OneStoreStaticData(), nullptr);
}

TEST_F(SummonRecordsTest, TheFeaturedPetIsLookedUpByShowIdAndItsLevelOneReference) {
    Game::PetStaticData::InitStaticData("ID,NAME\nP7,Pet_7\n", true);
    // Two levels are loaded for the same pet, so the lookup has to pick by level as well as by id.
    // It must return the row of level 1.
    Game::PetLevelRefrenceStaticData::InitStaticData("ID,Level\nP7,1\nP7,2\n", true);
    NewStoreSummonData banner;
    // ShowType is stored as a number, and EShowType() turns 2 into Pet. The lookups below take the
    // same ShowID, whichever table they search.
    banner.ShowType = 2;
    banner.ShowID = "P7";
    EXPECT_EQ(banner.EShowType(), NewStoreSummonData::eShowType::Pet);
    ASSERT_NE(banner.PetStaticData(), nullptr);
    ASSERT_NE(banner.PetLevelRefrenceStaticData(), nullptr);
    EXPECT_EQ(banner.PetLevelRefrenceStaticData()->Level, 1);
    EXPECT_EQ(banner.CharacterStaticData(), nullptr) << "no character row of that id";
    banner.ShowID = "P8";
    EXPECT_EQ(banner.PetStaticData(), nullptr);
}

TEST_F(SummonRecordsTest, TheOnlySettingNamesItsProductsAndAnEmptyListIsNone) {
    Game::NewStoreSummonSpecialLoopAndOnlySetting setting;
    // An empty string gives no value at all, unlike the banner's key lists, which come back empty.
    // Callers have to test the optional before they use it.
    EXPECT_FALSE(setting.OnlyList().has_value());
    EXPECT_FALSE(setting.LoopList().has_value());
    EXPECT_FALSE(setting.IsOnly("S1"));
    // Only and Loop are separate lists: S5 stands in Loop, so IsOnly("S5") stays false.
    setting.Only = "S1-S10";
    setting.Loop = "S5";
    EXPECT_EQ(setting.OnlyList(), (std::vector<std::string>{"S1", "S10"}));
    EXPECT_EQ(setting.LoopList(), (std::vector<std::string>{"S5"}));
    EXPECT_TRUE(setting.IsOnly("S10"));
    EXPECT_FALSE(setting.IsOnly("S5"));
    EXPECT_FALSE(setting.IsOnly("S")) << "whole ids, not prefixes";
}

TEST_F(SummonRecordsTest, ASpecialOfferFindsItsProductRow) {
    Game::NewStoreSummonSpecialData offer;
    EXPECT_FLOAT_EQ(offer.Discount, 1.0f);
    EXPECT_FALSE(offer.IsSpecialDrop);
    // The offer keeps just the product id and finds the row when asked, so changing StoreID
    // changes the answer at once.
    offer.StoreID = "S10";
    ASSERT_NE(offer.StoreStaticData(), nullptr);
    EXPECT_EQ(offer.StoreStaticData()->ID, "S10");
    offer.StoreID = "NOPE";
    EXPECT_EQ(offer.StoreStaticData(), nullptr);
}

// ---- odds table ----

constexpr const char* kOdds = "SummonID,SummonType,ItemID,SummonPRO,SummonSpe\n"
                              "S10,2,6002,10%,0\n"
                              "S1,2,6001,1%,0\n"
                              "S10,1,2001,UI_Odds_Key,0\n"
                              "S10,2,6001,2%,1\n"
                              "S10,2,9999,5%,0\n"
                              "S10,3,1901,80%,0\n";

// Reduces the rows to their names in the order given, so that one comparison covers both the
// selection and the order.
std::vector<std::string> Names(const std::vector<Game::NewStoreDropInfo>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.Name);
    return names;
}

TEST_F(SummonRecordsTest, TheOddsRowsOfASummonAndSectionKeepTheTableOrder) {
    SummonProStaticData::InitStaticData(kOdds, true);
    // Opened after the load, so the error expected below must come from building the display list:
    // items are resolved there and not when the table is read.
    eng::log::Capture log;
    // Three rows match S10 and section 2: items 6002, 6001 and 9999. The last has no item row,
    // which leaves R_B and R_A. The S1 row for 6001 stands between other S10 rows and must not
    // slip in.
    const auto rows = SummonProStaticData::UIShowDropRateList("S10", "2");
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"R_B", "R_A"}));
    ASSERT_EQ(rows.size(), 2u);
    // The rarity is the item's Color as text, 4 for item 6001. The rate is passed on as written,
    // percent sign included.
    EXPECT_EQ(rows[1].Rare, "4");
    EXPECT_EQ(rows[1].Rate, "2%");
    EXPECT_EQ(rows[1].Type, "2");
    EXPECT_EQ(rows[1].SummonSpe, 1);
    EXPECT_EQ(rows[0].SummonSpe, 0);
    EXPECT_TRUE(log.HasError("9999")) << "a row whose item the table lacks is skipped and logged";
    // The rate of this row is a text key instead of a percentage, and the row is listed all the
    // same.
    EXPECT_EQ(Names(SummonProStaticData::UIShowDropRateList("S10", "1")), (std::vector<std::string>{"P_A"}));
    EXPECT_TRUE(SummonProStaticData::UIShowDropRateList("", "2").empty());
    EXPECT_TRUE(SummonProStaticData::UIShowDropRateList("S1", "1").empty());
}

TEST_F(SummonRecordsTest, TheOddsTableKeepsAFilledListUnlessForced) {
    SummonProStaticData::InitStaticData(kOdds, true);
    SummonProStaticData::InitStaticData("SummonID,SummonType,ItemID,SummonPRO,SummonSpe\nS1,1,1901,1%,0\n", false);
    // All six rows of kOdds count, even the one for item 9999: the table keeps what the display
    // list leaves out. The unforced load in between changed nothing.
    EXPECT_EQ(SummonProStaticData::GetAll().size(), 6u);
    SummonProStaticData::InitStaticData("SummonID,SummonType,ItemID,SummonPRO,SummonSpe\nS1,1,1901,1%,0\n", true);
    EXPECT_EQ(SummonProStaticData::GetAll().size(), 1u);
}

} // namespace summon_records
