/*
 * Fills the treasure box panel from a bare drop id or from a store row and checks the buttons,
 * price and content lines that result, then buys one box through the panel. The first suite runs
 * the same body once per BoxCase, with the expected buttons stored in the case itself. The second
 * follows a purchase until the show is up, the panel is closed and the price is gone from the
 * account.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/ui/widgets/DropDKPItem.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/TreasureBoxPanel.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace treasure_box_sale {

using Game::TreasureBoxPanel;

// How the panel is filled: a box item's drop (as the inventory opens it) or a store row with its can-buy flag.
struct BoxCase {
    // Becomes the last part of the gtest name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* storeId; // empty: the box item's drop
    // Passed to SetData together with the store row; it has no effect when storeId is empty.
    bool canBuy;
    // Makes SetUp give one ticket before the lobby is entered.
    bool holdsTicket;
    bool buyShown;
    bool freeShown;
    const char* cost; // empty: not checked
};

// The shipped lobby of the development server's known account. The shipped chest 5002 gives 1000 money, 20 premium
// currency (two point currencies) and 2 of item 7001; the store sells it paid (120 premium), free once a day, and
// paid or for the summon ticket 65.
class TreasureBoxSaleTest : public gc_test::LobbyTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        if (GetParam().holdsTicket) {
            ASSERT_TRUE(GiveItems({{"65", 1}}));
        }
        ASSERT_TRUE(EnterLobby());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
};

TEST_P(TreasureBoxSaleTest, ShowsTheChestsContentsAndTheButtonsItsSaleOffers) {
    const BoxCase& c = GetParam();
    TreasureBoxPanel* panel = nullptr;
    // The panel arrives through the callback, so the test waits for the pointer instead of using
    // it straight after the call.
    TreasureBoxPanel::ShowPanel([&](TreasureBoxPanel* shown) { panel = shown; });
    ASSERT_TRUE(StepUntilReal([&] { return panel != nullptr; }, 10));
    // Going through std::string compares the characters; comparing the two const char pointers
    // would compare addresses.
    if (std::string(c.storeId).empty()) {
        panel->SetData("BOX_5002", "Gold Chest");
    } else {
        const auto row = Game::NewStoreStaticData::GetStaticData(c.storeId);
        ASSERT_NE(row, nullptr);
        panel->SetData(row, c.canBuy, true);
        EXPECT_EQ(panel->NowStoreData, row);
    }
    Step(2);
    EXPECT_EQ(panel->DropID(), "BOX_5002");
    EXPECT_EQ(panel->GetButton->activeSelf(), c.buyShown);
    EXPECT_EQ(panel->FreeButton->activeSelf(), c.freeShown);
    if (std::string(c.cost).size()) {
        EXPECT_EQ(panel->Cost->text, c.cost);
    }
    // The two point currencies have lines of their own; the rest goes to the list.
    std::vector<std::string> lines;
    // Only active children with a DropDKPItem count, so an inactive child or one of another kind
    // under the same anchor does not raise the number.
    for (eng::GameObject* child : panel->DKPItemAnchor->Children())
        if (child->activeSelf() && child->GetComponent<Game::DropDKPItem>()) lines.push_back(child->name());
    EXPECT_EQ(lines.size(), 2u);
    ASSERT_EQ(panel->ItemListUIControl->Items().size(), 1u);
    EXPECT_EQ(panel->ItemListUIControl->Items().front()->StaticID(), "7001");
    // A second filling replaces the lines of the first.
    panel->SetData("BOX_5002", "Again");
    Step(2);
    lines.clear();
    for (eng::GameObject* child : panel->DKPItemAnchor->Children())
        if (child->activeSelf() && child->GetComponent<Game::DropDKPItem>()) lines.push_back(child->name());
    EXPECT_EQ(lines.size(), 2u);
}

// The paid and the free box each run with canBuy true and false, so the flag alone decides whether
// their button shows. The ticket box runs with canBuy false and a ticket held, so its free button
// can only come from the ticket.
INSTANTIATE_TEST_SUITE_P(
    , TreasureBoxSaleTest,
    ::testing::Values(
        BoxCase{"AnInventoryBoxOnlyInforms", "", false, false, false, false, ""},
        BoxCase{"APaidBoxThePlayerCannotBuyShowsOnlyItsPrice", "BOX_PAID_1", false, false, false, false, "120"},
        BoxCase{"APaidBoxOnSale", "BOX_PAID_1", true, false, true, false, "120"},
        BoxCase{"AFreeBoxOffersOnlyTheFreeButton", "BOX_FREE_1", true, false, false, true, ""},
        BoxCase{"AFreeBoxNotDueOffersNothing", "BOX_FREE_1", false, false, false, false, ""},
        BoxCase{"AHeldTicketOffersTheFreeButtonWhateverCanBuySays", "BOX_TICKET_1", false, true, false, true, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// Has no BoxCase parameter, so the purchase runs once; the test does its own setup because the
// parameterised fixture's SetUp reads GetParam.
class TreasureBoxBuyTest : public gc_test::LobbyTest {};

TEST_F(TreasureBoxBuyTest, TheBuyButtonBuysThroughTheStoreIntoTheShowAndClosesThePanel) {
    ASSERT_TRUE(loggedIn);
    ASSERT_GT(gc_test::LoadDemoTables(), 0);
    ASSERT_TRUE(EnterLobby());
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    // Both kinds of gold are added up, so the check holds whichever of them pays: 100 free and 50
    // real make 150, and 30 must be left after a price of 120, however the two are split.
    const int gold = Info().FreeGold + Info().RealGold;
    TreasureBoxPanel* panel = nullptr;
    TreasureBoxPanel::ShowPanel([&](TreasureBoxPanel* shown) { panel = shown; });
    ASSERT_TRUE(StepUntilReal([&] { return panel != nullptr; }, 10));
    panel->SetData(Game::NewStoreStaticData::GetStaticData("BOX_PAID_1"), true, true);
    ASSERT_TRUE(Screen().Press(*panel->GetButton->GetComponent<eng::ui::Button>()));
    Game::OpenBoxUIControl* show = nullptr;
    // The show appearing and the panel closing are awaited together, so the test does not depend
    // on which happens first.
    ASSERT_TRUE(StepUntilReal(
        [&] {
            show = engine->FindObjectOfType<Game::OpenBoxUIControl>();
            return show && show->gameObject().activeInHierarchy() && !panel->gameObject().activeSelf();
        },
        10));
    EXPECT_EQ(show->StoreID, "BOX_PAID_1");
    EXPECT_FALSE(TreasureBoxPanel::IsShow());
    EXPECT_EQ(Info().FreeGold + Info().RealGold, gold - 120);
}

} // namespace treasure_box_sale
