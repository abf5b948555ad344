/*
 * Checks what the experience view, the class-up view and the class material box show and keep as
 * pieces and materials are handed to them. The first fixture adds its own rows to the demo tables,
 * logs in and builds the equipment view under a scene canvas. Its tests then set a piece, prepare
 * one of the two views, choose materials and read back labels, cells and selection fields. The
 * second fixture repeats that setup and places the material box beside it. Pieces and materials
 * are mostly made in memory, while the 7003 stack comes from the account's inventory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "core/ui/UiAssetLoader.h"
#include "equipment/ShippedTables.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/ui/EquipAddClassMaterialUI.h"
#include "equipment/ui/EquipmentInfo.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/ui/widgets/GemAttrItem.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenScene.h"

namespace {

using gc_test::DemoTable;

// The demo tables with a few rows of our own:
//  - T_A (colour 2, two holes) -> T_B (three holes) -> T_C (four holes), an exclusive chain; T_A3 is a colour-3
//    T_A; T_L1 -> T_L2 -> T_L1 loops;
//  - T_P asks for two pieces of 1101 and five of 7003 (each 7003 gives 100 experience); T25 is a one-star class-up
//    item, like the piece, T25_2 a two-star one;
//  - E_T_CAP levels in a group of two levels whose last one costs no experience.
class UpgradePanelsTest : public gc_test::AccountServerTest {
protected:
    // The account belongs to the base class, which is constructed first, so the scene can already
    // take it here.
    UpgradePanelsTest() : scene(account.get()) {}
    void SetUp() override {
        // DemoTable ends its text in a line break, so the first added row starts on a line of its
        // own. T_A and T_A3 differ only in the fifth value, the colour (2 and 3); T25 and T25_2
        // only in the sixth, the stars (1 and 2).
        Game::ItemStaticData::InitStaticData(
            DemoTable("ITEM") + "T_A,2,N,1,2,1,5,1,4,200,1,E1101,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_A3,2,N,1,3,1,5,1,4,200,1,E1101,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_B,2,N,1,3,2,5,1,4,200,1,E1111,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_C,2,N,1,4,3,5,1,4,200,1,E1121,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_L1,2,N,1,2,1,5,1,4,200,1,E1101,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_L2,2,N,1,2,1,5,1,4,200,1,E1111,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_P,2,N,1,2,1,5,1,4,200,1,E1101,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T_CAP,2,N,1,2,1,5,1,4,200,1,E_T_CAP,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Weapon,1\n"
                                "T25,25,N,0,3,1,0,0,,30,999,,I,1,,0,Material,0,0,,,0,1,Icon/Item/ClassStone\n"
                                "T25_2,25,N,0,3,2,0,0,,30,999,,I,1,,0,Material,0,0,,,0,1,Icon/Item/ClassStone\n",
            true);
        // The second value names the next class: T_C leaves it empty, which ends the chain, while
        // T_L1 and T_L2 name each other. The T_P row lists its materials as id and count pairs:
        // 1101 twice, 7003 five times, and one MISSING, an id with no item row.
        Game::EquipClassStaticData::InitStaticData(DemoTable("EquipClass") +
                                                       "T_A,T_B,CG_WEAPON,D_A,1001,,1,0,,0,,0,,0,,0,,0,\n"
                                                       "T_A3,T_B,CG_WEAPON,,,,1,0,,0,,0,,0,,0,,0,\n"
                                                       "T_B,T_C,CG_WEAPON,D_B,1001,,1,0,,0,,0,,0,,0,,0,\n"
                                                       "T_C,,CG_WEAPON,D_C,1001,,1,0,,0,,0,,0,,0,,0,\n"
                                                       "T_L1,T_L2,CG_WEAPON,,,,1,0,,0,,0,,0,,0,,0,\n"
                                                       "T_L2,T_L1,CG_WEAPON,,,,1,0,,0,,0,,0,,0,,0,\n"
                                                       "T_P,T_B,CG_WEAPON,,,,1,0,1101,2,7003,5,MISSING,1,,0,,0,\n",
                                                   true);
        Game::EquipStaticData::InitStaticData(
            DemoTable("Equipment") +
                "E_T_CAP,SET_1,LG_T_CAP,CG_T_CAP,MAJ_WEAPON,SUB_WEAPON,2,,,Sword,,ATTR_EQUIP_WEAPON,,,1\n",
            true);
        // Level 1 costs 100 and level 2, the last, costs 0, so a single 7003 already reaches the
        // cap.
        Game::EquipLevelGroupStaticData::InitStaticData(
            DemoTable("EquipLevelGroup") + "LG_T_CAP,1,100,0.5,1.0\nLG_T_CAP,2,0,0.5,1.0\n", true);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the view
        // without checking it for null.
        ASSERT_TRUE(Login());
        ForgetSent();
        gc_test::ScreenScene::UseTexts("");
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(Game::EquipmentInfo::Name, scene.canvasObject);
        ASSERT_NE(made, nullptr);
        view = made->GetComponent<Game::EquipmentInfo>();
        ASSERT_NE(view, nullptr);
        Step();
    }
    // The unique id is built from the item id alone, so two pieces of the same item share it
    // unless the test changes one.
    static ItemPtr Piece(const std::string& itemId, const std::string& equipId) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "uid-" + itemId;
        item->_StaticID = itemId;
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->ItemID = itemId;
        item->EquipData->EquipID = equipId;
        return item;
    }
    // Count is the size of the owned stack, not the number chosen. Pass a different n for each
    // stack of one item, or their unique ids will be equal.
    static ItemPtr Material(const std::string& itemId, int count, int n = 0) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "m-" + itemId + "-" + std::to_string(n);
        item->_StaticID = itemId;
        item->Count = count;
        return item;
    }
    Game::EquipmentInfo_LevelUp& LevelUp() { return *view->EquipAddExpUI.Get(); }
    Game::EquipmentInfo_ClassUp& ClassUp() { return *view->EquipAddClassUI.Get(); }

    gc_test::ScreenScene scene;
    // Found on the instantiated object in SetUp and null until then; the fixture does not delete
    // it.
    Game::EquipmentInfo* view = nullptr;
};

TEST_F(UpgradePanelsTest, TwelveMaterialsCountTwelveAndTheListShowsTheLastTen) {
    view->SetData(Piece("T_A", "E1101"), nullptr, false);
    view->PrepareAddExp();
    std::vector<ItemPtr> chosen;
    for (int i = 0; i < 12; ++i) {
        chosen.push_back(Material("7001", 3, i));
        view->OnSelectAddExpMaterial(chosen.back());
    }
    // A second unit of the last stack makes 13 units from 12 stacks. The text below still says 12,
    // so it counts stacks, not units.
    view->OnSelectAddExpMaterial(chosen[11]);
    Step();
    EXPECT_EQ(LevelUp().MaterialCountText->text, "12");
    EXPECT_EQ(LevelUp().AddExpSelectItemsScroll->totalCount(), 10);
    // Cell i of the list shows entry i + 2.
    const auto cells = LevelUp().AddExpSelectItemsScroll->ActiveCells();
    ASSERT_FALSE(cells.empty());
    auto* icon = cells.front()->GetComponentInChildren<Game::ItemIconControl>(true);
    std::vector<ItemPtr> shown;
    // Runs one index past the ten listed: index 10 would be entry 12, while the last entry is 11.
    for (int i = 0; i < 11; ++i) {
        // Cleared before each draw, so an item left by the previous index cannot pass for the
        // result of this one.
        icon->SetItemData(nullptr);
        LevelUp().DisplayMaterialItems(*cells.front(), i);
        shown.push_back(icon->ItemData());
    }
    EXPECT_EQ(std::vector<ItemPtr>(shown.begin(), shown.begin() + 10),
              std::vector<ItemPtr>(chosen.begin() + 2, chosen.end()));
    EXPECT_EQ(shown[10], nullptr) << "no entry past the last";
    // The loop ended on the empty index 10, so the cell is drawn again with index 9, which is
    // entry 11, the stack chosen twice out of 3 owned.
    LevelUp().DisplayMaterialItems(*cells.front(), 9);
    EXPECT_EQ(icon->Count->text, "2/3") << "chosen units over the owned count";
    EXPECT_EQ(LevelUp().GetMaterialItemObjects().size(), cells.size());
}

// Three 7003 bring 300 experience. The first 100 pay for level 1, and the other 200 have no level
// left to go to.
TEST_F(UpgradePanelsTest, ExperiencePastTheCapStopsAtTheCapAndACostlessRowShowsZero) {
    view->SetData(Piece("T_CAP", "E_T_CAP"), nullptr, false);
    view->PrepareAddExp();
    for (int i = 0; i < 3; ++i)
        view->OnSelectAddExpMaterial(Material("7003", 1, i));
    // Labels are compared with text keys, not with translated words.
    EXPECT_EQ(LevelUp().NowLevelText->text, "UI_ItemLevel1");
    EXPECT_EQ(LevelUp().NextLevelText->text, "UI_ItemLevel2");
    EXPECT_EQ(LevelUp().ExpBarText->text, "0%");
    EXPECT_EQ(LevelUp().ExpAddLvText->text, "0/0") << "the excess is lost";
}

TEST_F(UpgradePanelsTest, ALockedMaterialOrOneWithoutExperienceAddsNothing) {
    view->SetData(Piece("T_A", "E1101"), nullptr, false);
    view->PrepareAddExp();
    auto locked = Material("7003", 1, 1);
    locked->IsLock = true;
    view->OnSelectAddExpMaterial(locked);
    view->OnSelectAddExpMaterial(Material("7001", 1, 2)); // its row gives 0 experience
    // The locked 7003 alone would have filled the level with its 100 experience, so 0/100 shows
    // that it was not counted.
    EXPECT_EQ(LevelUp().ExpAddLvText->text, "0/100");
    EXPECT_EQ(LevelUp().NextLevelText->text, "UI_ItemLevel1");

    // A free one gives half the level: the bar and the values after follow.
    view->OnSelectAddExpMaterial(Material("7002", 1, 3));
    EXPECT_EQ(LevelUp().ExpAddLvText->text, "50/100");
    EXPECT_EQ(view->ShownItem()->EquipData->Exp, 0) << "the preview works on a copy";
    EXPECT_EQ(LevelUp().ExpBarText->text, "50%");
    EXPECT_FLOAT_EQ(LevelUp().NextExpBar->fillAmount(), 0.5f);

    // One unit of a stack-limit-1 item leaves the selection at once; hiding the view empties it.
    auto piece = Piece("T_B", "E1111");
    piece->Count = 1;
    view->OnSelectAddExpMaterial(piece);
    view->OnSelectAddExpMaterial(piece);
    // Choosing the piece twice brings its count to 2, so the 0 after one removal shows that the
    // whole entry goes, not just one unit.
    ASSERT_EQ(LevelUp().ChosenCount(piece), 2);
    view->OnRemoveAddExpMaterial(piece);
    EXPECT_EQ(LevelUp().ChosenCount(piece), 0);
    view->gameObject().SetActive(false);
    EXPECT_TRUE(LevelUp()._SelectedMaterialMap->empty());
}

TEST_F(UpgradePanelsTest, TheClassUpPreviewListsTheOpenHolesThenTheLockedOnesOfTheTopClass) {
    struct Case {
        std::string itemId;
        bool thirdSelected;
    };
    for (const Case& c : {Case{"T_A", false}, Case{"T_A3", true}}) {
        SCOPED_TRACE(c.itemId);
        auto piece = Piece(c.itemId, "E1101");
        // One entry for each of the piece's two holes; the empty string is an open hole without a
        // gem, which must not be shown as locked.
        piece->EquipData->GemItemIDList = {"GEM_RED", ""};
        piece->EquipData->SubAttrMap = {{"SW_CRT", 10.0f}};
        view->PrepareAddClass();
        view->SetData(piece, nullptr, false);
        const auto& holes = ClassUp()._GemAttrInfoList;
        // Stops the test here on a wrong size, because the checks below index the list up to 3.
        ASSERT_EQ(holes.size(), 4u) << "the top class has four holes";
        EXPECT_EQ(holes[0]->GemItemID, "GEM_RED");
        EXPECT_FALSE(holes[1]->IsLock);
        EXPECT_TRUE(holes[2]->IsLock);
        EXPECT_EQ(holes[2]->LockInfo, "UI_Lock_Quality_5_Gold");
        // Index 2 is hole number 3, so it is selected for T_A3 with colour 3 and not for T_A with
        // colour 2.
        EXPECT_EQ(holes[2]->IsSelect, c.thirdSelected) << "selected when its number is the piece's colour";
        EXPECT_EQ(holes[3]->LockInfo, "UI_Lock_Quality_6_Red");
        EXPECT_FALSE(holes[3]->IsSelect);
        // Both pieces step to T_B and from there to T_C, so the preview looks two classes ahead,
        // not one.
        ASSERT_EQ(ClassUp().TopItem()->StaticID(), "T_C");

        // One known sub-attribute shown as unknown, then the blank rows the top class adds.
        const auto& rows = ClassUp()._SubAttrItems;
        ASSERT_GE(rows.size(), 3u) << "the top class draws more";
        EXPECT_EQ(rows[0].IncreaseValue, "???");
        EXPECT_TRUE(rows[1].Name.empty());
        EXPECT_TRUE(rows[1].IsSelect);
        EXPECT_FALSE(rows[2].IsSelect);
    }
}

TEST_F(UpgradePanelsTest, TheExclusiveTextShowsNowAndNextInBlue) {
    view->PrepareAddClass();
    view->SetData(Piece("T_A", "E1101"), nullptr, false);
    EXPECT_TRUE(ClassUp().ExclusiveEquipObject->activeSelf());
    // The second text belongs to the next class, T_B; the top class T_C would have given D_C.
    EXPECT_EQ(ClassUp().ExclusiveDescriptionText->text, "D_A > <color=#0000FF>D_B</color>");
    EXPECT_EQ(ClassUp().Level_Next->text, "UI_ItemLevel1/40");
}

TEST_F(UpgradePanelsTest, ALoopingClassChainEndsAtTheRepeatedStep) {
    // Created before the piece is set, so that it is listening when the chain is walked and the
    // error is logged.
    eng::log::Capture log;
    view->PrepareAddClass();
    view->SetData(Piece("T_L1", "E1101"), nullptr, false);
    ASSERT_NE(ClassUp().TopItem(), nullptr);
    // From T_L1 the walk reaches T_L2, whose next class is T_L1 again. It stops there and keeps
    // T_L2 as the top.
    EXPECT_EQ(ClassUp().TopItem()->StaticID(), "T_L2");
    EXPECT_TRUE(log.HasError("loops back"));
}

// The class material box over T_P: two slots for 1101 and a line of 7003, of which the player owns 3.
class MaterialBoxTest : public UpgradePanelsTest {
protected:
    // The base setup goes first, because the box needs its tables, its login and its canvas.
    void SetUp() override {
        UpgradePanelsTest::SetUp();
        if (!Items().GetItemByID("7003")) {
            ASSERT_FALSE(Give("7003", 3).empty());
        }
        // Set even when the account already had the item, so that the line reads 3/5 whatever the
        // starting amount.
        Items().GetItemByID("7003")->Count = 3;
        eng::GameObject* made =
            Game::UiAssetLoader::InstantiateUnder("UI/TeamSet/EquipAddClassMaterial", scene.canvasObject);
        ASSERT_NE(made, nullptr);
        box = made->GetComponent<Game::EquipAddClassMaterialUI>();
        ASSERT_NE(box, nullptr);
        box->SetData(Piece("T_P", "E1101"));
        Step();
    }
    // Each cell's count text, "/faded" when it is faded and "/red" when its count is red.
    std::vector<std::string> Cells() {
        // Lets the list build its cells first. Every index is then drawn into the front cell,
        // however many cells are visible, so drawing must also reset the fade and the red, or one
        // index would colour the next.
        Step();
        std::vector<std::string> out;
        const auto cells = box->MaterialList->ActiveCells();
        if (cells.empty()) return out;
        auto* item = cells.front()->GetComponent<Game::EquipAddClassMaterialItem>();
        for (int i = 0; i < box->MaterialList->totalCount(); ++i) {
            box->DisplayItem(*cells.front(), i);
            std::string text = item->Count->text;
            if (item->Icon->color.a < 1.0f) text += "/faded";
            if (item->Count->color == eng::Color::red) text += "/red";
            out.push_back(text);
        }
        return out;
    }
    // The item held by each slot, in slot order; an empty slot gives null.
    std::vector<ItemPtr> Chosen() const {
        std::vector<ItemPtr> out;
        for (const auto& entry : box->_SelectedMaterialItems)
            out.push_back(entry.second);
        return out;
    }
    Game::EquipAddClassMaterialUI* box = nullptr;
};

TEST_F(MaterialBoxTest, SlotsFillInOrderAndTheBoxTellsWhenAllIsThere) {
    // A material without an item row gets nothing.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"0/1/faded/red", "0/1/faded/red", "3/5/faded/red"}));
    EXPECT_FALSE(box->IsMaterialEnough());
    ASSERT_EQ(box->_NowSelectMaterialInfo, box->_SelectedMaterialItems[1].first) << "the first material's last slot";

    const auto a1 = Piece("1101", "E1101");
    const auto a2 = Piece("1101", "E1101");
    // Without its own id a2 would carry the same one as a1, and the two could not be told apart by
    // it.
    a2->_id = "uid-1101-2";
    const auto other = Piece("1111", "E1111");
    const auto classUp = Material("T25", 1);
    const auto twoStars = Material("T25_2", 1);
    // Filled by IsCanAddMaterial; this test looks only at the returned answer.
    Game::EquipAddClassMaterialUI::SlotRecord slot;
    EXPECT_FALSE(box->IsCanAddMaterial(other, slot));
    EXPECT_FALSE(box->IsCanAddMaterial(twoStars, slot)) << "a class-up item of other stars";
    box->OnSelectMaterialItem(a1);
    box->OnSelectMaterialItem(classUp);
    // The box started with slot 1 as its current one, yet the first piece goes to slot 0.
    EXPECT_EQ(Chosen()[0], a1);
    EXPECT_EQ(Chosen()[1], classUp) << "a class-up item of the piece's stars fills a free slot";
    EXPECT_FALSE(box->IsCanAddMaterial(a2, slot)) << "both slots are full";
    EXPECT_EQ(Cells(), (std::vector<std::string>{"1/1", "1/1", "3/5/faded/red"}));
    EXPECT_FALSE(box->IsMaterialEnough()) << "three of five";

    box->OnRemoveMaterialItem(a1);
    EXPECT_EQ(Chosen()[0], nullptr);
    EXPECT_EQ(Chosen()[1], classUp) << "only the slot that held it is emptied";
    // Refused while both slots were full, a2 now takes the slot a1 left, and the class-up item
    // stays where it was.
    box->OnSelectMaterialItem(a2);
    EXPECT_EQ(Chosen()[0], a2);
}

TEST_F(MaterialBoxTest, EnoughOnceEveryMaterialIsPresent) {
    Items().GetItemByID("7003")->Count = 5;
    // The box was first set with 3 owned, so it gets its piece again after the count is raised to
    // 5.
    box->SetData(Piece("T_P", "E1101"));
    box->OnSelectMaterialItem(Piece("1101", "E1101"));
    EXPECT_FALSE(box->IsMaterialEnough());
    box->OnSelectMaterialItem(Material("T25", 1));
    // Both 1101 slots are filled and 7003 stands at 5 of 5; the MISSING material does not hold the
    // answer back.
    EXPECT_TRUE(box->IsMaterialEnough());
}

} // namespace
