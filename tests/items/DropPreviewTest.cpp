/*
 * Checks what a player is shown about a drop before it is rolled. The first part compares the item
 * list computed from the drop, manager and item tables with expected counts. The rest drives the
 * widgets: the information panel, the point currency line and the card colour line. All tests
 * share one fixture, which loads the three tables and makes pictures resolve to their own path, so
 * a sprite can be compared with an icon path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "IconFixture.h"
#include "items/ItemWidgetLinks.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/ui/DropInfoControl.h"
#include "items/ui/DropUIItem.h"
#include "items/ui/widgets/DropDKPItem.h"
#include "support/client/FakeWidgetServices.h"

namespace icon_test {

using Game::DropManagerStaticData;
using ShowList = DropManagerStaticData::ShowItemList;

// Drop rows over the icon table: D1 lists two rows of one item and an unstackable sword; D2 repeats the ore;
// D3 has a box, a switch-gated item and a tag row; D4 shows a tag query over the table; D5 has no rows.
constexpr const char* kMain = "ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                              "D1,Item,7001,1,1,5,9\n"
                              "D1,Item,2001,1,1,5,9\n"
                              "D1,Item,7001,1,1,2,3\n"
                              "D1,Item,1,1,1,5,9\n"
                              "D2,Item,7001,1,1,4,4\n"
                              "D3,Item,6001,1,1,1,1\n"
                              "D3,Item,7003,1,1,3,3\n"
                              "D3,Tag,Rare,1,1,1,1\n"
                              "D3,Item,missing,1,1,1,1\n"
                              "D4,Item,7004,1,1,6,6\n";
// The two queries differ in reach. ShowItemsByDropTag picks among the items the drop id can give,
// while ShowItemsByItemTag searches the item table: D4 has a row for 7004 alone, yet its list also
// gains 6001.
constexpr const char* kManager = "ID,ShowItemsByDropTag,ShowItemsByItemTag\n"
                                 "D3,Rare,\n"
                                 "D4,,Rare\n"
                                 "D5,,Rare\n";

class DropPreviewTest : public IconTest {
protected:
    DropPreviewTest() {
        // Items tagged "Rare": the box, the crystal and the dust; the crystal is gated behind switch 12.
        Game::ItemStaticData::InitStaticData(std::string("ID,TYPE,NAME,ICON,Color,STACK_LIMIT,Value,DropTag,"
                                                         "VersionControl\n") +
                                                 "1,0,Money,Icon/Item/Money,0,0,,,\n"
                                                 "2001,2,Sword,Icon/Item/Sword,4,1,E2001,,\n"
                                                 "6001,9,Box,Icon/Item/Box,2,99,D1,Rare,\n"
                                                 "7001,16,Ore,Icon/Item/Ore,1,999,,,\n"
                                                 "7003,16,Crystal,Icon/Item/Crystal,3,999,,Rare,12\n"
                                                 "7004,16,Dust,Icon/Item/Dust,2,999,,Rare,\n",
                                             true);
        Game::DropMainStaticData::InitStaticData(kMain, true);
        Game::DropManagerStaticData::InitStaticData(kManager, true);
        // Pictures arrive at once, named after their path.
        gc_test::UseSprites();
    }

    // Builds the switch text with a single bit on. Bit 12 is the one named in the crystal's
    // VersionControl column, so it decides whether 7003 can appear.
    static std::string SwitchesOn(int id) {
        Game::BaseBitData bits;
        bits.SetIndex(id);
        return bits.BitString();
    }
};

struct ShowCase {
    const char* name;
    const char* ids;
    bool gateOn;
    ShowList expected;
};

class ShowItemDropsTest : public DropPreviewTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowItemDropsTest, SumsItemRowsAndAddsWhatTheTagQueriesReachWithCountOne) {
    const ShowCase& c = GetParam();
    EXPECT_EQ(DropManagerStaticData::GetShowItemDrops(c.ids, c.gateOn ? SwitchesOn(12) : std::string()), c.expected);
}

// Worked counts: D1 holds ore with minimums 5 and 2, giving 7, and D2 adds 4 for 11. The sword's
// minimum is 5 too, but its stack limit of 1 makes it show 1. In D4 the gate is off, so 7003 stays
// out although its tag matches.
INSTANTIATE_TEST_SUITE_P(
    Lists, ShowItemDropsTest,
    ::testing::Values(
        // Two rows of one item sum their minimums; unstackable equipment shows 1, a point currency its Min.
        ShowCase{"OneDropId", "D1", false, {{"7001", 7}, {"2001", 1}, {"1", 5}}},
        ShowCase{"TheSameItemUnderTwoDropIds", "D1-D2", false, {{"7001", 11}, {"2001", 1}, {"1", 5}}},
        // No box through Item rows, but through the drop-tag query over what the drop id can give.
        ShowCase{"BoxesOnlyThroughTags", "D3", true, {{"7003", 3}, {"6001", 1}, {"7004", 1}}},
        // An item reached by its Item row and by a tag query keeps the row's count.
        ShowCase{"ATagQueryNeverChangesACount", "D4", false, {{"7004", 6}, {"6001", 1}}},
        // A drop id without rows is skipped whole, its manager row too.
        ShowCase{"NoRowsNoItems", "D5", false, {}}, ShowCase{"EmptyAndUnknownIds", "-nope-", false, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DropPreviewTest, NoIdTextGivesAnEmptyList) {
    // A null pointer is accepted like a text without ids, so callers need no check of their own.
    EXPECT_TRUE(DropManagerStaticData::GetShowItemDrops(nullptr, "").empty());
}

TEST_F(DropPreviewTest, TheInformationPanelShowsTheSecondDropAloneReusingTheFirstDropsIcons) {
    Game::DropInfoControl::ShowPanel("Stage drops", "D1");
    // The panel and its icons are inspected after a few frames have run, not straight after the
    // call.
    Step(3);
    auto* panel = dynamic_cast<Game::DropInfoControl*>(main->FindPanel(Game::DropInfoControl::Name));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Game::DropInfoControl::IsShow());
    EXPECT_EQ(panel->Title->text, "Stage drops");
    ASSERT_EQ(panel->ItemList.size(), 3u);
    // Each icon's object is named after its item ID, which identifies it without reading the item
    // data.
    EXPECT_EQ(panel->ItemList[0]->gameObject().name(), "7001");
    EXPECT_EQ(panel->ItemList[0]->ItemData()->Count, 7);
    // Kept to compare identity later: the second drop must reuse these very objects.
    std::vector<Game::ItemIconControl*> first;
    for (const auto& icon : panel->ItemList)
        first.push_back(icon.Get());

    // D2 lists the ore alone with a minimum of 4, so one of the three icons is enough. A count of
    // 11 here would mean the first drop had leaked into the second.
    Game::DropInfoControl::ShowPanel("Event drops", "D2");
    Step(2);
    ASSERT_EQ(panel->ItemList.size(), 1u);
    EXPECT_EQ(panel->ItemList[0].Get(), first[0]);
    EXPECT_EQ(panel->ItemList[0]->ItemData()->Count, 4);
    // The flag adds inactive objects to the count. One visible icon against three in total shows
    // that the two spare icons were hidden and kept for reuse, not destroyed.
    EXPECT_EQ(CountUnder<Game::ItemIconControl>(*panel->ItemParent, false), 1);
    EXPECT_EQ(CountUnder<Game::ItemIconControl>(*panel->ItemParent, true), 3);
    panel->ItemList[0]->Button->Press();
    // Comparing the whole list also proves that one press opens exactly one view. Reusing an icon
    // must not leave a second click handler behind, which would add another entry.
    EXPECT_EQ(views->opened, std::vector<std::string>{"item:7001"});

    Game::DropInfoControl::HidePanel();
    Step(1);
    EXPECT_FALSE(Game::DropInfoControl::IsShow());
}

TEST_F(DropPreviewTest, ThePointCurrencyLineShowsPictureNameAndCount) {
    auto* line = eng::ui::CreateUIObject("Line", canvasObject)->AddComponent<Game::DropDKPItem>();
    // The line is built in code, so its picture and texts have to be assigned before SetData fills
    // them.
    line->DKPIcon.Reset(eng::ui::AddControl<eng::ui::Image>("Icon", &line->gameObject()));
    line->DKPName.Reset(eng::ui::AddControl<eng::ui::Text>("Name", &line->gameObject()));
    line->DKPCount.Reset(eng::ui::AddControl<eng::ui::Text>("Count", &line->gameObject()));
    const auto money = Game::ItemStaticData::GetStaticData("1");
    line->SetData(money, 1500);
    EXPECT_EQ(line->DKPIcon->sprite, "Icon/Item/Money");
    EXPECT_EQ(line->DKPName->text, money->ItemName());
    // The currency count is the bare number, unlike the colour line below, which writes "x8".
    EXPECT_EQ(line->DKPCount->text, "1500");
}

TEST_F(DropPreviewTest, TheColourLineIndexesTheCardColoursOnlyWithinTheirBounds) {
    // Supplies three card pictures, so the valid colour indexes are 0 to 2. It has to be
    // registered before SetData looks the pictures up.
    struct ThreeCardColours final : Game::ItemWidgetLinks {
        std::optional<bool> PointReached(const eng::GameObject&, const Game::ItemData&) const override { return {}; }
        std::vector<std::string> CardColorIcons() const override { return {"Card_W", "Card_G", "Card_B"}; }
    };
    Game::ClientServices::Current().Set<Game::ItemWidgetLinks>(std::make_shared<ThreeCardColours>());
    auto* line = eng::ui::CreateUIObject("Line", canvasObject)->AddComponent<Game::DropUIItem>();
    line->Icon.Reset(eng::ui::AddControl<eng::ui::Image>("Icon", &line->gameObject()));
    line->Count.Reset(eng::ui::AddControl<eng::ui::Text>("Count", &line->gameObject()));
    line->SetData(2, 8);
    EXPECT_EQ(line->Icon->sprite, "Card_B");
    EXPECT_EQ(line->Count->text, "x8");
    // The values sit just past the end, below zero and far outside. Each one leaves the earlier
    // picture in place but still updates the count, so a bad colour never indexes the list.
    for (int colour : {3, -1, 1000}) {
        line->SetData(colour, 9);
        EXPECT_EQ(line->Icon->sprite, "Card_B");
        EXPECT_EQ(line->Count->text, "x9");
    }
    EXPECT_TRUE(log.HasError("card colour 1000"));
}

} // namespace icon_test
