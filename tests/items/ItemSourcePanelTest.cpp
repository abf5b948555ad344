/*
 * Checks how ItemSourcePanel finds the places that give an item, and how its rows show them, lock
 * and lead there. The fixture loads small item, drop, shop and scene tables. FindSources joins
 * them into a list of scene ids in which an empty string stands for the summon shop, and SetData
 * turns that list into rows. The panel tests open the panel, set the item, step, and only then
 * read the rows. Navigation ends in a fake screen opener whose recorded calls are compared. The
 * last two tests cover the shop table's own parsing and the shipped demo tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/TextAsset.h"
#include "items/data/DropMainStaticData.h"
#include "items/ui/ItemSourceItem.h"
#include "items/ui/ItemSourcePanel.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/NewStoreStaticData.h"

namespace {

using Game::ItemSourcePanel;

// A role fragment that a summon banner gives through its free list, and that stage 1-2 gives through two of its
// drop lists; stage 1-3 is behind switch 9; a story scene (type 4) also drops it but is no stage.
class ItemSourceTest : public inventory_test::InventoryTest {
protected:
    // The base class is built first, so account already exists when the scene takes its pointer.
    ItemSourceTest() : scene(account.get()) {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,STACK_LIMIT,Value\n6101,18,RoleShard,999,1001\n"
                                             "7001,16,Ore,999,\n1,0,Money,0,\n",
                                             true);
        Game::DropMainStaticData::InitStaticData("ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                                 "D_SUMMON,Item,6101,1,1,1,1\nD_A,Item,6101,1,1,1,1\n"
                                                 "D_B,Item,6101,1,1,1,1\nD_ORE,Item,7001,1,1,1,1\n",
                                                 true);
        // Type 4 is the summon kind. S0 lists the fragment's drop list but has type 3, so it does
        // not count, and S1 gives only ore. The fragment therefore reaches the shop through S2's
        // free column alone.
        Game::NewStoreStaticData::InitStaticData("ID,Type,ItemIDs,FreeDiamodItemIDs\nS0,3,D_SUMMON,\n"
                                                 "S1,4,D_ORE,\nS2,4,D_ORE,D_SUMMON\n",
                                                 true);
        // Types 1, 2 and 101 count as stages here. DropID holds several drop lists joined by
        // hyphens, so 1-2 gives the fragment through D_A and again through D_B, with the ore list
        // between them.
        Game::SceneStaticData::InitStaticData("ID,SceneType,VERSION_SWITCH,Name,DropID\n"
                                              "1-1,1,,UI_S11,D_ORE\n1-2,2,,UI_S12,D_A-D_ORE-D_B\n"
                                              "1-3,1,9,UI_S13,D_A\nST,4,,UI_ST,D_A\nSS-1,101,,UI_SS1,D_B\n",
                                              true);
    }

    // Returns null when the template cannot be instantiated or has no ItemSourcePanel on its root,
    // so callers assert on the result before using it.
    ItemSourcePanel* Open() {
        eng::GameObject* copy = Game::UiAssetLoader::InstantiateUnder(ItemSourcePanel::Name, scene.canvasObject);
        auto* panel = copy ? copy->GetComponent<ItemSourcePanel>() : nullptr;
        if (panel) scene.main->AddPanel(ItemSourcePanel::Name, panel);
        return panel;
    }
    // Adds a scene record with nothing but its id set. That is enough to unlock the rows of that
    // scene.
    void Reach(const std::string& sceneId) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = sceneId;
        account->AccountData->Scenes.push_back(record);
    }
    // Rows come back in FindSources order. For item 6101 without switches, index 0 is the shop, 1
    // and 2 are stage 1-2, and 3 is SS-1.
    std::vector<Game::ItemSourceItem*> Rows(ItemSourcePanel& panel) {
        return panel.ScrollList->gameObject().GetComponentsInChildren<Game::ItemSourceItem>(false);
    }

    screen_test::ScreenScene scene;
    std::shared_ptr<gc_test::FakeItemScreens> screens = gc_test::FakeItemScreens::Install();
    // A reference into the fake, so it sees calls recorded later. It must stay declared after
    // screens, because members are initialised in declaration order.
    std::vector<std::string>& gone = screens->calls;
};

TEST_F(ItemSourceTest, TheShopComesFirstThenEachStageOncePerDropListThatGivesTheItem) {
    EXPECT_EQ(ItemSourcePanel::FindSources("6101", ""), (std::vector<std::string>{"", "1-2", "1-2", "SS-1"}));
    EXPECT_EQ(ItemSourcePanel::FindSources("6101", screen_test::Switches({9})),
              (std::vector<std::string>{"", "1-2", "1-2", "1-3", "SS-1"}));
    // Both S1 and S2 sell the ore list, yet the shop appears once. Stages repeat per matching drop
    // list, but the shop does not.
    EXPECT_EQ(ItemSourcePanel::FindSources("7001", ""), (std::vector<std::string>{"", "1-1", "1-2"}));
}

TEST_F(ItemSourceTest, WithoutASummonShopOrAStageTheNoSourceNoteShows) {
    // Without the free column and without a type 4 row no summon shop gives the fragment, so the
    // leading empty string is gone and the stages stay.
    Game::NewStoreStaticData::InitStaticData("ID,Type,ItemIDs\nS0,3,D_SUMMON\n", true);
    EXPECT_EQ(ItemSourcePanel::FindSources("6101", ""), (std::vector<std::string>{"1-2", "1-2", "SS-1"}));
    ItemSourcePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // No drop list in the fixture gives item 1, so the panel gets an empty list and shows the note
    // instead of rows.
    panel->SetData(Game::ItemStaticData::GetStaticData("1"));
    EXPECT_TRUE(panel->SceneIDList().empty());
    EXPECT_TRUE(panel->ActivityOrStore->activeSelf());
}

TEST_F(ItemSourceTest, RowsNameTheirPlaceAndStayLockedUntilThePlayerHasBeenThere) {
    screen_test::ScreenScene::UseTexts("UI_ItemSource_Store@Summon\nUI_S12@Forest\nUI_SS1@Side\n");
    // Only 1-2 is reached. Its rows unlock, while the shop row, which waits for scene 1, and the
    // SS-1 row stay locked.
    Reach("1-2");
    ItemSourcePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SetData(Game::ItemStaticData::GetStaticData("6101"));
    EXPECT_FALSE(panel->ActivityOrStore->activeSelf());
    EXPECT_EQ(panel->ItemName->text, "RoleShard");
    Step();
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Info->text, "Summon");
    EXPECT_TRUE(rows[0]->StoreIcon->activeSelf());
    EXPECT_TRUE(rows[0]->Lock->activeSelf()) << "scene 1 not reached";
    EXPECT_EQ(rows[1]->Info->text, "Forest");
    EXPECT_TRUE(rows[1]->StageIcon->activeSelf());
    EXPECT_FALSE(rows[1]->Lock->activeSelf());
    EXPECT_EQ(rows[3]->Info->text, "Side");
    EXPECT_TRUE(rows[3]->Lock->activeSelf());
}

TEST_F(ItemSourceTest, ARowOfASceneWithoutARowUnderTheSwitchesIsHidden) {
    ItemSourcePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Step();
    Game::ItemSourceItem* row = panel->ScrollList->cellTemplate->GetComponent<Game::ItemSourceItem>();
    ASSERT_NE(row, nullptr);
    // The cell is made active first, so that finding it inactive afterwards proves SetData hid it.
    // Scene 1-3 needs switch 9, which is not on here.
    row->gameObject().SetActive(true);
    row->SetData("1-3");
    EXPECT_FALSE(row->gameObject().activeSelf());
    row->SetData("1-2"); // the recycled row gets a stage with a row again
    EXPECT_TRUE(row->gameObject().activeSelf());
}

TEST_F(ItemSourceTest, GoOpensTheShopOrTheStageAndHidesThePanel) {
    ItemSourcePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SetData(Game::ItemStaticData::GetStaticData("6101"));
    Step();
    const auto rows = Rows(*panel);
    ASSERT_GE(rows.size(), 2u);
    rows[1]->OnGo();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // The first OnGo hid the panel, so it is shown again before the second row is used.
    panel->gameObject().SetActive(true);
    rows[0]->OnGo();
    EXPECT_EQ(gone, (std::vector<std::string>{"1-2", "store"}));
}

TEST_F(ItemSourceTest, TappingALockedRowTellsThatItIsNotOpen) {
    ItemSourcePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SetData(Game::ItemStaticData::GetStaticData("6101"));
    Step();
    Rows(*panel)[0]->OnLockClick();
    // The expected strings are text keys, since this test sets up no texts of its own.
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Confirm|UI_ItemSourceMsg_NotOpen"}));
}

} // namespace

namespace {

// Grouping by kind leaves two summon rows, A and C, as B has type 3. C's blank cell splits into
// one empty string, not into an empty list, and a kind without rows gives null, so callers must
// check the pointer before walking the list.
TEST_F(ItemSourceTest, ShopRowsKeepTheirKindInTableOrderAndSplitTheirDropLists) {
    Game::NewStoreStaticData::InitStaticData("ID,Type,ItemIDs,FreeDiamodItemIDs\nA,4,D1-D2,\nB,3,,\nA,4,D3,X\n"
                                             "C,4,,\n,4,D9,\n",
                                             true);
    const auto* summons = Game::NewStoreStaticData::GetStaticDataList(Game::NewStoreStaticData::EStoreType::Summon);
    ASSERT_NE(summons, nullptr);
    ASSERT_EQ(summons->size(),
              2u); // the later A replaces the earlier one in its place; the row without an id is skipped
    EXPECT_EQ((*summons)[0]->ItemIDList(), (std::vector<std::string>{"D3"}));
    EXPECT_EQ((*summons)[0]->FreeDiamodItemIDList(), (std::vector<std::string>{"X"}));
    EXPECT_EQ((*summons)[1]->ItemIDList(), (std::vector<std::string>{""}));
    EXPECT_EQ(Game::NewStoreStaticData::GetStaticDataList(Game::NewStoreStaticData::EStoreType::Rename), nullptr);
}

TEST_F(ItemSourceTest, TheDemoTablesOfferTheDemoRoleFragmentFromTheSummonShop) {
    // A missing asset becomes an empty table, so the test then fails on its expectations and not
    // on a null pointer.
    auto table = [](const char* path) {
        const auto text = eng::Resources::LoadText(path);
        return text ? text->text() : std::string();
    };
    Game::ItemStaticData::InitStaticData(table("StaticData/ITEM"), true);
    Game::DropMainStaticData::InitStaticData(table("StaticData/DropMain"), true);
    Game::NewStoreStaticData::InitStaticData(table("StaticData/NewStore"), true);
    Game::SceneStaticData::InitStaticData(table("StaticData/SCENE"), true);
    const auto sources = ItemSourcePanel::FindSources("6101", "");
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front(), "");
    ASSERT_NE(Game::SceneStaticData::GetStaticData("2"), nullptr);
    EXPECT_EQ(Game::SceneStaticData::GetStaticData("2")->DropIDs(), (std::vector<std::string>{"DROP_STAGE_1"}));
}

} // namespace
