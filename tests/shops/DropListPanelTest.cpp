/*
 * Checks how a summon's drop table turns into the rows of the drop list and how the cells then
 * show those rows. The fixture fills small item and summon tables, SetData builds the row list for
 * one summon id from them, and the scroll list draws cells from the rows. Tests of the rows can
 * read them right after SetData, while the test of the cells has to step first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/SummonProStaticData.h"
#include "shops/ui/DropListPanel.h"
#include "shops/ui/NewStoreDropInfoUIControl.h"
#include "support/client/ScreenTest.h"

namespace drop_list {

using Game::DropListPanel;
using Game::NewStoreDropInfoUIControl;

// Summon T10 has rows in sections 3 and 1 (listed in that order in the table) and a row whose item is missing;
// summon T2 has rows only in section 2.
class DropListPanelTest : public gc_test::ScreenTest {
protected:
    // The summon rows refer to the items by id. 4242 is absent from the item table on purpose, to
    // exercise the skipped row.
    DropListPanelTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,Color\n6001,17,R_A,4\n6002,17,R_B,1\n2001,4,P_A,5\n"
                                             "1901,25,M_A,3\n",
                                             true);
        Game::SummonProStaticData::InitStaticData("SummonID,SummonType,ItemID,SummonPRO,SummonSpe\n"
                                                  "T10,3,1901,80%,0\n"
                                                  "T10,1,6002,9%,0\n"
                                                  "T10,1,4242,1%,0\n"
                                                  "T10,1,6001,1%,1\n"
                                                  "T2,2,2001,3%,0\n"
                                                  "T2,2,6002,7%,0\n",
                                                  true);
    }
    // The summon table is static and outlives the fixture, so it is emptied here to keep these
    // rows out of later tests.
    ~DropListPanelTest() override { Game::SummonProStaticData::Clear(); }

    DropListPanel* Open() {
        DropListPanel* opened = nullptr;
        // The panel arrives through the callback, so the method steps until it is there; if it
        // never comes, the result is null.
        DropListPanel::ShowPanel([&](DropListPanel* panel) { opened = panel; });
        StepUntil([&] { return opened != nullptr; });
        return opened;
    }
    // Turns each row into one word, so that a whole list can be compared at once: title and header
    // rows give their kind and item rows their item name.
    static std::vector<std::string> Kinds(const DropListPanel& panel) {
        std::vector<std::string> kinds;
        for (const auto& row : panel.DropInfoList)
            kinds.push_back(row.IsTitle() ? "title" : row.IsHeader() ? "header" : row.Name);
        return kinds;
    }
};

TEST_F(DropListPanelTest, SectionsComeInTheirOrderEachWithATitleAndAHeaderAndARowWithoutItemIsSkipped) {
    DropListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Starts capturing before SetData, since that call logs the missing item.
    eng::log::Capture log;
    panel->SetData("T10");
    // Section 1 comes first although the table lists section 3 first. Within a section the table
    // order stays: R_B, then the skipped 4242, then R_A. That makes four rows for section 1 and
    // three for section 3, seven in all.
    EXPECT_EQ(Kinds(*panel), (std::vector<std::string>{"title", "header", "R_B", "R_A", "title", "header", "M_A"}));
    // A title carries a text key that ends in its section number, so index 0 belongs to section 1
    // and index 4 to section 3.
    EXPECT_EQ(panel->DropInfoList[0].Name, "Backend_Store_SummonProInfo1");
    EXPECT_EQ(panel->DropInfoList[4].Name, "Backend_Store_SummonProInfo3");
    EXPECT_TRUE(log.HasError("4242"));
    EXPECT_EQ(panel->DropListScroll->totalCount(), 7);
}

TEST_F(DropListPanelTest, ASummonWithRowsOnlyInSectionTwoShowsOneTitleAndOneHeader) {
    DropListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SetData("T2");
    EXPECT_EQ(Kinds(*panel), (std::vector<std::string>{"title", "header", "P_A", "R_B"}));
    EXPECT_EQ(panel->DropInfoList[0].Name, "Backend_Store_SummonProInfo2");
    // Each call rebuilds the rows; an id without rows shows an empty list.
    panel->SetData("");
    EXPECT_TRUE(panel->DropInfoList.empty());
    EXPECT_EQ(panel->DropListScroll->totalCount(), 0);
}

TEST_F(DropListPanelTest, TheShippedCellsShowTitleHeaderAndItemRows) {
    DropListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SetData("T10");
    // The cells are made while the screen steps, so they cannot be read straight after SetData.
    Step(2);
    const auto cells = panel->DropListScroll->ActiveCells();
    ASSERT_GE(cells.size(), 4u);
    // Cells follow the row order: 0 is the title, 1 the header, 2 R_B and 3 R_A.
    auto* title = cells[0]->GetComponent<NewStoreDropInfoUIControl>();
    auto* header = cells[1]->GetComponent<NewStoreDropInfoUIControl>();
    auto* item = cells[3]->GetComponent<NewStoreDropInfoUIControl>();
    ASSERT_TRUE(title && header && item);
    // One kind of cell serves the three kinds of row, so each row must also switch off the parts
    // of the other kinds, or a reused cell could show leftovers.
    EXPECT_TRUE(title->TitleText->gameObject().activeSelf());
    EXPECT_FALSE(title->NameText->gameObject().activeSelf());
    EXPECT_FALSE(title->LittleTitle->activeSelf());
    EXPECT_TRUE(header->LittleTitle->activeSelf());
    EXPECT_FALSE(header->TitleText->gameObject().activeSelf());
    EXPECT_FALSE(header->PercentText->gameObject().activeSelf());
    EXPECT_FALSE(item->TitleText->gameObject().activeSelf());
    EXPECT_EQ(item->NameText->text, "R_A");
    EXPECT_EQ(item->PercentText->text, "1%") << "a chance that is no text key shows as it is";
    // R_A is item 6001, whose colour 4 gives these letters.
    EXPECT_EQ(item->RareText->text, "SSR");
    EXPECT_TRUE(item->PickUpText->activeSelf()) << "SummonSpe 1 is a pick-up";
    // Cell 2 is R_B, whose SummonSpe is 0, so the mark has to be off there.
    EXPECT_FALSE(cells[2]->GetComponent<NewStoreDropInfoUIControl>()->PickUpText->activeSelf());
}

struct RareCase {
    const char* rare;
    const char* letters;
};
// RareLetters is static and depends on its argument alone, so these cases need no screen.
class RareLettersTest : public ::testing::TestWithParam<RareCase> {};
TEST_P(RareLettersTest, ColoursOneToFourHaveLettersAndOthersNone) {
    EXPECT_EQ(NewStoreDropInfoUIControl::RareLetters(GetParam().rare), GetParam().letters);
}
// The colour is passed as text. The cases cover both sides of the range, 0 and 5, and an empty
// colour, which gives no letters either.
INSTANTIATE_TEST_SUITE_P(Colours, RareLettersTest,
                         ::testing::Values(RareCase{"1", "N"}, RareCase{"2", "R"}, RareCase{"3", "SR"},
                                           RareCase{"4", "SSR"}, RareCase{"5", ""}, RareCase{"0", ""},
                                           RareCase{"", ""}));

TEST_F(DropListPanelTest, HidingThePanelRunsItsHideAction) {
    DropListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    int hidden = 0;
    panel->onDisable = [&] { ++hidden; };
    panel->OnClose();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

} // namespace drop_list
