/*
 * Drives the bulk sale and bulk break panels in a screen scene, and checks which items their
 * toggles list and what a confirmed action sends. SetUp() loads the item table and logs in; each
 * test then shapes the inventory before it opens a panel. Own() adds records that exist on the
 * client alone, which is enough for listing, while the tests that really sell or break use Give().
 * The callback handed to ShowPanel raises a counter, and those tests wait for it before reading
 * the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/UIObjects.h"
#include "equipment/ShippedTables.h"
#include "equipment/data/EquipData.h"
#include "equipment/ui/BreakEquipUI.h"
#include "equipment/ui/EquipmentInfo.h"
#include "equipment/ui/SellEquipUI.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyScreenLinks.h"
#include "lobby/ui/LobbyToolBar.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenScene.h"

namespace {

using gc_test::DemoTable;

// The demo tables with pieces of every colour (BK_0 to BK_5, BK_5 of colour 5), a piece without a break item
// (BK_NB), and class-up items of blue (CU_2) and gold (CU_4). The account's own items are replaced by the test's.
class BulkPanelsTest : public gc_test::AccountServerTest {
protected:
    // The sale panel leaves the lobby's history through the lobby's links, as the lobby's install sets them.
    BulkPanelsTest() : scene(account.get()) { Game::InstallLobbyLinks(services); }
    // The item table has to be in place before a test calls Own(), which looks up the row of each
    // item it adds.
    void SetUp() override {
        std::string rows;
        // The loop number becomes both the end of the id and the colour cell: 4 gives a row that
        // starts "BK_4,2,N,3,4". Apart from that the pieces are identical, so colour alone decides
        // between them.
        for (int c = 0; c <= 5; ++c)
            rows += "BK_" + std::to_string(c) + ",2,N,3," + std::to_string(c) +
                    ",1,5,1,4,100,1,E1102,I,1,,0,Equip,0,0.5,,1901,2,1,Icon/Item/Armour,1\n";
        // This row equals that of BK_4 except that the cell holding 1901 there is empty and the
        // next one is 0, so a panel that leaves it out can only do so for the missing break item.
        rows += "BK_NB,2,N,3,4,1,5,1,4,100,1,E1102,I,1,,0,Equip,0,0.5,,,0,1,Icon/Item/Armour,1\n"
                "CU_2,25,N,0,2,1,0,0,,30,999,,I,1,,0,Material,0,0,,,0,1,Icon/Item/ClassStone\n"
                "CU_4,25,N,0,4,1,0,0,,30,999,,I,1,,0,Material,0,0,,,0,1,Icon/Item/ClassStone\n";
        // The rows are appended to the demo table's own text, so their cells must follow the
        // column order of its header.
        Game::ItemStaticData::InitStaticData(DemoTable("ITEM") + rows, true);
        ASSERT_TRUE(Login());
        // Drops what the login sent, so that later counts cover the test's own requests.
        ForgetSent();
        gc_test::ScreenScene::UseTexts("");
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
    }
    // A client-side record (the lists only read the inventory).
    ItemPtr Own(const std::string& uid, const std::string& itemId) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = uid;
        item->_StaticID = itemId;
        // Only equipment gets an equipment record. Class-up items stay without one, as the panels
        // must cope with both kinds.
        if (Game::ItemStaticData::GetStaticData(itemId)->IsEquipType()) {
            item->EquipData = std::make_shared<Game::EquipData>();
            item->EquipData->ItemID = itemId;
            item->EquipData->EquipID = "E1102";
        }
        // The list and the caller share one record, so a test can still lock an item or mark it as
        // worn after adding it.
        Owned().push_back(item);
        return item;
    }
    // The client forgets the account's other items, so that only the given ones can be listed.
    void KeepOnly(const std::set<std::string>& uids) {
        // Empty entries are removed too, so the lists that remain hold nothing but the named
        // items.
        std::erase_if(Owned(), [&uids](const ItemPtr& item) { return !item || uids.count(item->UID()) == 0; });
    }
    template <class P> P* Open() {
        P* opened = nullptr;
        P::ShowPanel([this] { ++calls; });
        // The panel may take some frames to appear. If it never does, the result stays null, which
        // is why callers assert on it before use.
        StepUntil([&] { return (opened = FindPanel<P>()) != nullptr; });
        return opened;
    }
    template <class P> P* FindPanel() {
        for (auto* panel : scene.canvasObject->GetComponentsInChildren<P>(false))
            return panel;
        return nullptr;
    }
    // Collecting the ids in a set makes the comparison independent of the order in which a panel
    // lists its items.
    template <class List> static std::set<std::string> Uids(const List& items) {
        std::set<std::string> out;
        for (const auto& item : items)
            out.insert(item->UID());
        return out;
    }

    gc_test::ScreenScene scene;
    int calls = 0;
};

TEST_F(BulkPanelsTest, TheSellTogglesListWhatTheyLetThrough) {
    Owned().clear();
    Own("gold", "BK_4");
    Own("blue", "BK_2");
    // From here on, the worn, locked and recordless items share the gold colour of a listed item
    // and differ in one property, so each shows that this property alone keeps an item out.
    Own("worn", "BK_4")->EquipRoleID = "1001";
    Own("locked", "BK_4")->IsLock = true;
    Own("recordless", "BK_4")->EquipData.reset();
    Own("colour5", "BK_5");
    Own("cu-gold", "CU_4");
    Own("cu-blue", "CU_2");
    Own("cu-locked", "CU_4")->IsLock = true;
    auto* panel = Open<Game::SellEquipUI>();
    ASSERT_NE(panel, nullptr);

    struct Case {
        const char* name;
        // The weapon toggle lets equipment through, while class-up items follow their colour only:
        // with weapon off and blue on, the blue piece disappears and the blue class-up item stays.
        bool weapon, gold, blue;
        std::set<std::string> listed;
    };
    const Case cases[] = {
        {"opening", true, false, false, {}},
        {"gold", true, true, false, {"gold", "cu-gold"}},
        {"weapon off, blue", false, false, true, {"cu-blue"}},
        {"gold and blue", true, true, true, {"gold", "blue", "cu-gold", "cu-blue"}},
    };
    // One panel serves all the cases and toggles keep their state, so each round sets all of them
    // anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->WeaponToggle->SetIsOn(c.weapon);
        panel->GoldToggle->SetIsOn(c.gold);
        panel->BlueToggle->SetIsOn(c.blue);
        panel->WhiteToggle->SetIsOn(false);
        EXPECT_EQ(Uids(panel->_SellItemDatas), c.listed);
        EXPECT_EQ(panel->TotalCountText->text, "UI_Equip_SellCount");
    }
    // Every colour on: the worn, locked, recordless and colour-5 pieces and the locked class-up item stay out.
    for (auto* toggle : {&panel->GreenToggle, &panel->PurpleToggle, &panel->WhiteToggle})
        (*toggle)->SetIsOn(true);
    EXPECT_EQ(Uids(panel->_SellItemDatas), (std::set<std::string>{"gold", "blue", "cu-gold", "cu-blue"}));
    // Two pieces at the price of the first entry plus two class-up items at 30 each. The sum
    // relies on a piece of equipment standing first in the list.
    EXPECT_EQ(panel->SellMoneyText->text, std::to_string(panel->_SellItemDatas[0]->SoldSingleMoeny() * 2 + 30 * 2));
}

TEST_F(BulkPanelsTest, ASaleSendsOneUnitEachThenReturnsToTheOpeningState) {
    // The toolbar keeps the history of open panels, so it has to exist before the panel is opened.
    eng::GameObject* barObject = eng::ui::CreateUIObject("LobbyToolBar", scene.canvasObject);
    auto* bar = barObject->AddComponent<Game::LobbyToolBar>();
    const std::string gold = Give("BK_4");
    const std::string stones = Give("CU_4", 3);
    ASSERT_FALSE(gold.empty());
    ASSERT_FALSE(stones.empty());
    // Without this, other gold items of the account could be listed and sold along with the two
    // given here.
    KeepOnly({gold, stones});
    auto* panel = Open<Game::SellEquipUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(bar->HistoryPanels().empty());
    EXPECT_EQ(bar->HistoryPanels().back().Get(), &panel->gameObject()) << "the panel joins the lobby's history";
    EXPECT_TRUE(panel->_SellItemDatas.empty());
    EXPECT_EQ(panel->SellMoneyText->text, "0");

    panel->GoldToggle->SetIsOn(true);
    ASSERT_EQ(Uids(panel->_SellItemDatas), (std::set<std::string>{gold, stones}));
    panel->OnSell();
    // The sale goes through the server; the callback marks the point from which the inventory and
    // the panel can be read.
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    const auto sent = SentTo("ItemHandler.SellItems");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["SellItemInfo"], (Json{{gold, 1}, {stones, 1}})) << "one unit of the class-up stack";
    EXPECT_EQ(Item(gold), nullptr);
    ASSERT_NE(Item(stones), nullptr);
    // One of the three units was sold, so the stack stays with a count of two, while the single
    // piece above is gone.
    EXPECT_EQ(Item(stones)->Count, 2);
    // The opening state has the weapon toggle on and the colours off, so the list is empty again
    // and a second sale has to be chosen afresh.
    EXPECT_TRUE(panel->WeaponToggle->isOn());
    EXPECT_FALSE(panel->GoldToggle->isOn());
    EXPECT_TRUE(panel->_SellItemDatas.empty());

    panel->OnClose();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(bar->HistoryPanels().empty());
}

TEST_F(BulkPanelsTest, TheBreakPanelNeverListsAGemPieceOneWithoutABreakItemOrOfColourZero) {
    Owned().clear();
    Own("green", "BK_1");
    Own("gold", "BK_4");
    // A gold piece like the listed one, except for its gem: breaking it would take the gem along.
    Own("gem", "BK_4")->EquipData->GemItemIDList = {"GEM_RED"};
    Own("no-break", "BK_NB");
    Own("white", "BK_0");
    Own("worn", "BK_4")->EquipRoleID = "1001";
    // Gold as well, but not equipment, so this panel passes it over although the sale panel lists
    // it.
    Own("cu", "CU_4");
    auto* panel = Open<Game::BreakEquipUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_BreakItemDatas.empty()) << "every toggle starts off";
    // With these four colours on, an item that is still absent is kept out by its own properties
    // and not by a toggle that is off.
    for (auto* toggle : {&panel->GreenToggle, &panel->BlueToggle, &panel->PurpleToggle, &panel->GoldToggle})
        (*toggle)->SetIsOn(true);
    EXPECT_EQ(Uids(panel->_BreakItemDatas), (std::set<std::string>{"green", "gold"}));
}

TEST_F(BulkPanelsTest, ABreakSendsTheListedPiecesAndStartsAgain) {
    const std::string piece = Give("BK_2");
    ASSERT_FALSE(piece.empty());
    KeepOnly({piece});
    auto* panel = Open<Game::BreakEquipUI>();
    ASSERT_NE(panel, nullptr);
    panel->BlueToggle->SetIsOn(true);
    ASSERT_EQ(Uids(panel->_BreakItemDatas), (std::set<std::string>{piece}));
    panel->OnBreak();
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    const auto sent = SentTo("ItemExchangeHandler.BreakItemList");
    ASSERT_EQ(sent.size(), 1u);
    // The pieces travel as a map from item id to count, and a piece counts as 1.
    EXPECT_EQ(sent[0]["CostItemInfo"], (Json{{piece, 1}}));
    EXPECT_EQ(Item(piece), nullptr);
    // After the break the colour toggle is off again and the list is empty, so the same choice
    // cannot be sent twice by accident.
    EXPECT_FALSE(panel->BlueToggle->isOn());
    EXPECT_TRUE(panel->_BreakItemDatas.empty());
}

} // namespace
