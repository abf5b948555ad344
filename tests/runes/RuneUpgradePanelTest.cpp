/*
 * Checks the level-up sub-panel on its own, with runes and stacks built in memory. A test gives
 * the panel a rune through SetData, which starts an empty selection, then hands over picked
 * materials through UpdateAddExpMaterial, which redraws the list and previews the level they would
 * reach. Panel and caller share one selection through a pointer, so what either does to it shows
 * to both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RunesServerTest.h"
#include "core/ClientServices.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/AttrItem.h"
#include "items/data/ItemData.h"
#include "runes/data/RuneData.h"
#include "runes/ui/RuneInfoUI.h"
#include "runes/ui/RuneUpgradePanel.h"
#include "support/client/ScreenScene.h"

namespace {

// The known account logged in and the level-up sub-panel made from its template (four sub-attribute rows).
class RuneUpgradePanelTest : public gc_test::RunesServerTest {
protected:
    RuneUpgradePanelTest() : scene(account.get()) {}
    void SetUp() override {
        RunesServerTest::SetUp();
        // Each line is a key, an @ and its text. A key without a text shows as itself, which is
        // why the rune's name below ends in UI_Item_Name_3203.
        gc_test::ScreenScene::UseTexts("UI_RuneLockInfo@L{0}\nUI_ItemLevel@Lv\n");
        Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(Game::RuneUpgradePanel::Name, scene.canvasObject);
        ASSERT_NE(made, nullptr);
        panel = made->GetComponent<Game::RuneUpgradePanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->ViceAttrItemList.size(), 4u);
        Step();
    }
    // Each rune made here has the same uid, so a test that must tell several apart renames them.
    static ItemPtr Rune(int level, std::map<std::string, float> subs) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-up";
        item->_StaticID = "3203";
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->RuneID = "R3203";
        item->RuneData->Level = level;
        item->RuneData->MainAttrID = "RM_ATK";
        item->RuneData->SubAttrMap = std::move(subs);
        return item;
    }
    static ItemPtr Stack(const std::string& uid, const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = itemId;
        item->Count = count;
        return item;
    }
    // The material cells the list holds, each drawn on the template's cell: the item's uid and the count text.
    std::vector<std::string> Cells() {
        Step();
        std::vector<std::string> out;
        eng::GameObject& cell = *panel->MaterialCellTemplate;
        auto* icon = cell.GetComponent<Game::ItemIconControl>();
        for (int i = 0; i < panel->AddExpSelectItemsScroll->totalCount(); ++i) {
            // One cell is drawn over for each index, so its uid and count are copied out before
            // the next draw.
            panel->DisplayMaterialItems(cell, i);
            out.push_back(icon->ItemData()->UID() + ":" + icon->Count->text);
        }
        return out;
    }
    // Sums a row up as "hidden", "lock:" with its text, or its value. Hidden is tested first,
    // since the lock and the value do not matter on a row that is off.
    std::string Row(std::size_t i) const {
        const auto& row = panel->ViceAttrItemList[i];
        if (!row->gameObject().activeSelf()) return "hidden";
        if (row->LockObject->activeSelf()) return "lock:" + row->LockInfo->text;
        return row->AttrValue_1->text;
    }

    gc_test::ScreenScene scene;
    Game::RuneUpgradePanel* panel = nullptr;
};

TEST_F(RuneUpgradePanelTest, SubRowsFillInReverseWithPlusBeforePlainValuesAndLockTheRest) {
    // The map sorts RSUB_CRT before RSUB_HP, so 4.5 shows as a percentage in row 0 and 1.2 as +120
    // in row 1. Slots open at levels that divide by three; from level 4 the next are 6 and 9,
    // which label the two unfilled rows.
    panel->SetData(Rune(4, {{"RSUB_HP", 1.2f}, {"RSUB_CRT", 4.5f}}));
    EXPECT_EQ(Row(0), "4.5%");
    EXPECT_EQ(Row(1), "+120");
    EXPECT_EQ(Row(2), "lock:L6");
    EXPECT_EQ(Row(3), "lock:L9");

    // From level 14 the next openings are 15 and 18: the first can still be reached and shows as
    // locked, the second cannot.
    panel->SetData(Rune(14, {{"RSUB_HP", 1}}));
    EXPECT_EQ(Row(1), "lock:L15");
    EXPECT_EQ(Row(2), "hidden") << "level 18 lies above the group's top, 15";
    panel->SetData(Rune(14, {{"RSUB_HP", 1}, {"RSUB_CRT", 1}, {"RSUB_DEF", 1}}));
    EXPECT_NE(Row(2), "hidden") << "a row hidden for the last rune shows again when filled";
    EXPECT_EQ(panel->RuneName->text, "+14UI_Item_Name_3203");
}

TEST_F(RuneUpgradePanelTest, TheListShowsTheLastTenPickedWithCountsOnlyForStacks) {
    panel->SetData(Rune(0, {}));
    auto picked = std::make_shared<Game::RuneMaterialMap>();
    for (int i = 0; i < 11; ++i)
        picked->emplace_back(Rune(0, {}), 1);
    // Replaces the common uid with r0 to r10, so the cells tell which entries are shown.
    for (int i = 0; i < 11; ++i)
        (*picked)[static_cast<std::size_t>(i)].first->_id = "r" + std::to_string(i);
    picked->emplace_back(Stack("exp", "3301", 7), 3);
    panel->UpdateAddExpMaterial(picked);
    // Entries are counted and not units: 11 runes and one stack make 12, though three units of the
    // stack are picked.
    EXPECT_EQ(panel->MaterialCount_Text->text, "12");
    const auto cells = Cells();
    // Twelve entries less the first two leave r2 to r10 and the stack, in the order they were
    // picked.
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells.front(), "r2:") << "a rune does not stack: no count";
    EXPECT_EQ(cells.back(), "exp:3/7");
    EXPECT_EQ(panel->SelectedMaterials(), picked) << "the caller's own map is kept";

    // The selection is cleared in place, so a caller that still holds the map loses its picks and
    // must fill it after SetData.
    panel->SetData(Rune(0, {}));
    EXPECT_TRUE(picked->empty()) << "a new rune empties the caller's map";
    EXPECT_EQ(panel->MaterialCount_Text->text, "0");
    EXPECT_TRUE(Cells().empty());
}

TEST_F(RuneUpgradePanelTest, APreviewWorksOnACopyAndShowsAnEmptyBarAtTheTop) {
    const auto rune = Rune(14, {});
    rune->RuneData->Exp = 100;
    panel->SetData(rune);
    // 100 of the 800 that level 14 costs is 12.5%.
    EXPECT_EQ(panel->ExpBar_Text->text, "12.5%");
    EXPECT_EQ(panel->Exp_Text->text, "100/800");

    auto picked = std::make_shared<Game::RuneMaterialMap>();
    picked->emplace_back(Stack("exp", "3301", 10), 9); // 900 experience: level 15, the top
    // The held 100 plus 900 passes the 800 needed. The leftover 200 is dropped at the top, and
    // with no further level to pay for the bar reads 0% and 0/0.
    panel->UpdateAddExpMaterial(picked);
    EXPECT_EQ(panel->Level_New_Text->text, "Lv15");
    EXPECT_EQ(panel->Level_Source_Text->text, "Lv14");
    EXPECT_EQ(panel->ExpBar_Text->text, "0%");
    EXPECT_EQ(panel->Exp_Text->text, "0/0");
    EXPECT_EQ(rune->RuneData->Level, 14) << "only the copy levels";
    EXPECT_EQ(rune->RuneData->Exp, 100);
    // The main attribute grows from level 14 to 15, so the current and the previewed value must
    // differ.
    EXPECT_NE(panel->MainAttrItem->AttrValue_1->text, panel->MainAttrItem->AttrValue_2->text);

    // An empty selection has to undo the preview and not leave level 15 standing.
    panel->UpdateAddExpMaterial(std::make_shared<Game::RuneMaterialMap>());
    EXPECT_EQ(panel->Level_New_Text->text, "Lv14") << "nothing picked previews the current level";
    EXPECT_EQ(panel->MaterialCount_Text->text, "0");
}

} // namespace
