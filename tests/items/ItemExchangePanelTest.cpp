/*
 * Drives the exchange panel over three formulas held in a string table and checks which rows each
 * mode lists, how a click marks a cell and what the forging screen shows in answer. The fixture
 * builds a canvas, a forging screen and a recycling list whose factory makes the formula cells.
 * SetData chooses the rows, and the tests step a frame before they look at a cell. A click goes
 * from the cell to the panel and on to the forging screen, which keeps the chosen ID in a static
 * member.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/CanvasControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/widgets/ItemExchangeFormulaItem.h"
#include "items/ui/widgets/ItemExchangePanel.h"
#include "runes/ui/PetForgingPanel.h"
#include "support/EngineTest.h"

namespace {

using Game::ItemExchangePanel;

// P1 and P2 share type 1, and their SortValues 10 and 20 make the expected order P2, P1 the
// reverse of the table order. P3 is the one row of type 2. The price of 300 on P1 is what the
// click test looks for on the forging screen.
constexpr const char* kFormulas =
    "ID,Type,SortValue,SourceItem,SourceCount,TargetItem,TargetCount,CostMoney,LevelLimit,Version\n"
    "P1,1,10,7001,10,7002,1,300,1,\n"
    "P2,1,20,7002,5,7001,1,0,1,\n"
    "P3,2,5,7001,1,7002,1,0,1,\n";

// The formula list in a view tall enough for every cell, and the forging screen registered on the main canvas.
class ItemExchangePanelTest : public gc_test::EngineTest {
protected:
    ItemExchangePanelTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,STACK_LIMIT\n7001,16,Ore,999\n7002,16,Dust,999\n", true);
        Game::ItemExchangeStaticData::InitStaticData(kFormulas, true);
        auto* canvasObject = eng::ui::CreateUIObject("Canvas");
        auto* canvas = canvasObject->AddComponent<Game::CanvasControl>();
        auto* forgingObject = eng::ui::CreateUIObject("Forging", canvasObject);
        // The formula list shows on the forging screen's material tabs.
        Game::PetForgingPanel::_NowType = Game::PetForgingPanel::eForgingType::EquipMaterial;
        forging = forgingObject->AddComponent<Game::PetForgingPanel>();
        forging->OKButton = eng::ui::CreateUIObject("OK", forgingObject);
        forging->CostMoneyObject = eng::ui::CreateUIObject("Cost", forgingObject);
        forging->CostText = forging->CostMoneyObject->AddComponent<eng::ui::Text>();
        // Both objects start hidden, so finding them active after a click proves that the click
        // showed them.
        forging->OKButton->SetActive(false);
        forging->CostMoneyObject->SetActive(false);
        canvas->AddPanel(Game::PetForgingPanel::Name, forging);

        auto* listObject = eng::ui::CreateUIObject("List", canvasObject);
        // A height of 1000 with cells of 100 leaves room for ten rows, so both rows of the longest
        // list get a cell without scrolling.
        eng::ui::RectTransform::Of(*listObject).sizeDelta = {100, 1000};
        auto* viewport = eng::ui::CreateUIObject("Viewport", listObject);
        eng::ui::RectTransform::Of(*viewport).Stretch();
        auto* content = eng::ui::CreateUIObject("Content", viewport);
        auto* scroll = listObject->AddComponent<eng::ui::ScrollRect>();
        scroll->content.Reset(&eng::ui::RectTransform::Of(*content));
        scroll->viewport.Reset(&eng::ui::RectTransform::Of(*viewport));
        auto* recycling = listObject->AddComponent<eng::ui::RecyclingList>();
        recycling->cellSize = {100, 100};
        // Each cell gets just the Select mark, hidden at first; the formula item's other widgets
        // stay unset in these tests.
        recycling->cellFactory = [](eng::GameObject& parent) {
            auto* cell = eng::ui::CreateUIObject("Cell", &parent);
            auto* item = cell->AddComponent<Game::ItemExchangeFormulaItem>();
            item->Select = eng::ui::CreateUIObject("Select", cell);
            item->Select->SetActive(false);
            return cell;
        };
        panel = listObject->AddComponent<ItemExchangePanel>();
        // The list is attached before the first Step, so whatever the panel does in that frame
        // finds it set.
        panel->List.Reset(recycling);
        Step();
    }
    // The formula table is static and would otherwise outlive the fixture and reach the next test.
    ~ItemExchangePanelTest() override { Game::ItemExchangeStaticData::Clear(); }

    // Null means either that the list has no cell for this index or that the cell carries no
    // formula item, so the tests assert on the result before using it.
    Game::ItemExchangeFormulaItem* Cell(int index) {
        eng::GameObject* cell = panel->List->CellFor(index);
        return cell ? cell->GetComponent<Game::ItemExchangeFormulaItem>() : nullptr;
    }
    // Reads the panel's rows and not the cells, so it can be called right after SetData without a
    // Step.
    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& row : panel->FormulaList())
            ids.push_back(row->ID);
        return ids;
    }

    Game::PetForgingPanel* forging = nullptr;
    ItemExchangePanel* panel = nullptr;
};

TEST_F(ItemExchangePanelTest, TheModesListTheirTypeAndEquipKeepsTheList) {
    panel->SetData(ItemExchangePanel::eMode::EquipMaterial);
    Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"P2", "P1"}));
    ASSERT_NE(Cell(1), nullptr);
    EXPECT_EQ(Cell(1)->GetStaticID(), "P1");
    panel->SetData(ItemExchangePanel::eMode::SkillMaterial);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"P3"}));
    // Equip comes after SkillMaterial on purpose: P3 still being listed shows that this mode
    // neither clears nor reloads the rows.
    panel->SetData(ItemExchangePanel::eMode::Equip);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"P3"}));
    EXPECT_EQ(panel->List->totalCount(), 1);
}

TEST_F(ItemExchangePanelTest, AClickMarksOnlyThatCellAndTellsTheForgingScreen) {
    panel->SetData(ItemExchangePanel::eMode::EquipMaterial);
    Step();
    ASSERT_NE(Cell(0), nullptr);
    ASSERT_NE(Cell(1), nullptr);
    // Row 1 is P1, because its SortValue 10 places it after P2 with 20.
    Cell(1)->OnClick();
    EXPECT_FALSE(Cell(0)->Select->activeSelf());
    EXPECT_TRUE(Cell(1)->Select->activeSelf());
    EXPECT_EQ(Game::PetForgingPanel::_ItemExchangeFormulaID, "P1");
    EXPECT_TRUE(forging->OKButton->activeSelf());
    EXPECT_TRUE(forging->CostMoneyObject->activeSelf());
    EXPECT_EQ(forging->CostText->text, "300");

    panel->OnFormulaClick(""); // ignored
    EXPECT_TRUE(Cell(1)->Select->activeSelf());
    // Cancel removes the mark, which the empty ID just before it left in place.
    panel->Cancel();
    EXPECT_FALSE(Cell(1)->Select->activeSelf());
}

} // namespace
