/*
 * Exercises the card exchange screen from the store shortcut down to the trade on the development
 * server. A test gives the account its cards, enters the lobby and opens the screen, in that
 * order, and then compares the offered icons, the card line and the rarity choice with what the
 * account holds. A trade changes the account's items only once the answer is back, so the tests
 * step until the held count has moved. The screen follows that count and hides itself when no card
 * is left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "shops/ui/FreeChooseCardUIControl.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace card_exchange {

using Game::FreeChooseCardUIControl;
using Color = FreeChooseCardUIControl::FreeChooseCardColor;

// The shipped lobby of the development server's known account, given the free-choice cards of each test. The
// shipped item table offers colour 3 items 1105, 1106, 1111, 1131, 2001, 2102, 4001 and colour 4 items 1107, 1108,
// 1121, 2103, 4002 (equipment, pets and skill items, no switches).
class CardExchangeTest : public gc_test::LobbyTest {
protected:
    // A failed ASSERT in a helper ends the helper but not the test that called it, though the test
    // is still marked as failed.
    void Give(const std::vector<std::pair<std::string, int>>& cards) { ASSERT_TRUE(GiveItems(cards)); }
    // The login and the tables are checked before the lobby is entered, so a broken setup fails
    // here and not later as a missing panel.
    void Enter() {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        ASSERT_TRUE(EnterLobby());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
    // The lobby's store, then its card-exchange shortcut.
    FreeChooseCardUIControl* OpenFromTheStore() {
        // Gives null when the shortcut cannot be pressed, and also when the screen has not
        // appeared by the time limit, so callers must check the result.
        if (!PressStoreShortcut("ExchangeCardObject")) return nullptr;
        FreeChooseCardUIControl* panel = nullptr;
        // The argument true makes the search include inactive objects, so a screen that has
        // already hidden itself is found too.
        StepUntilReal([&] { return (panel = engine->FindObjectOfType<FreeChooseCardUIControl>(true)) != nullptr; }, 10);
        StepFor(0.3);
        return panel;
    }
    // Reads the offer from the icon objects, which are named after their item ids. Inactive icons
    // are left out, because a reused icon may stay in the list switched off.
    static std::vector<std::string> Offered(const FreeChooseCardUIControl& panel) {
        std::vector<std::string> ids;
        for (const auto& icon : panel.Icons.ItemList)
            if (icon && icon->gameObject().activeSelf()) ids.push_back(icon->gameObject().name());
        return ids;
    }
    // Adds up the counts of the entries with this id, so an item spread over several stacks is
    // counted in full; an item not held gives 0.
    int Held(const std::string& id) {
        int count = 0;
        for (const auto& item : Account().AccountData->Items)
            if (item && item->StaticID() == id) count += item->Count;
        return count;
    }
};

// The offers are compared as ordered lists, so these ids must stand in the order in which the
// screen shows them.
const std::vector<std::string> kPurpleOffer = {"1105", "1106", "1111", "1131", "2001", "2102", "4001"};
const std::vector<std::string> kGoldOffer = {"1107", "1108", "1121", "2103", "4002"};

TEST_F(CardExchangeTest, PurpleCardsAloneGiveOneButtonNoRarityChoiceAndThePurpleOfferUntilTheLastIsTraded) {
    Give({{"120", 2}});
    Enter();
    FreeChooseCardUIControl* panel = OpenFromTheStore();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->FreeChooseCardTypes, std::vector{FreeChooseCardUIControl::FreeChooseCardType::Character_ALL});
    EXPECT_EQ(panel->NowColor, Color::Purple);
    EXPECT_FALSE(panel->ColorSelectObject->activeSelf()) << "one card entry: no rarity choice";
    EXPECT_EQ(Offered(*panel), kPurpleOffer);
    ASSERT_NE(panel->NowDKPItem, nullptr);
    EXPECT_EQ(panel->NowDKPItem->StaticID(), "120");
    EXPECT_EQ(panel->DKPItemNameText->text, panel->NowDKPItem->Name() + "x2");
    ASSERT_EQ(panel->ButtonsLoopScrollRect->ActiveCells().size(), 1u);
    auto* button = panel->ButtonsLoopScrollRect->ActiveCells().front()->GetComponent<Game::FreeChooseCardButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Count->text, "2");
    EXPECT_TRUE(button->SelectObject->activeSelf());

    // Tapping an offered icon chooses it; the exchange trades one card for it.
    panel->OnShowItemInfo(panel->Icons.ItemList[4].Get());
    // Index 4 is the fifth icon: 1105, 1106, 1111, 1131, then 2001.
    EXPECT_EQ(panel->ChosenItemID, "2001");
    // The account may hold this item already, so the trade is judged by the difference and not by
    // a fixed count.
    const int before = Held("2001");
    panel->OnExchange();
    // Two cards less one traded leaves 1. The wait is needed because the count changes only after
    // the server's answer.
    ASSERT_TRUE(StepUntilReal([&] { return Held("120") == 1; }, 10));
    EXPECT_EQ(Held("2001"), before + 1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->DKPItemNameText->text, panel->NowDKPItem->Name() + "x1");

    // Trades for an id given directly, without choosing an icon first, and uses up the last card.
    panel->OnExchangeCardUse("4001");
    ASSERT_TRUE(StepUntilReal([&] { return Held("120") == 0; }, 10));
    StepFor(0.2);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "no card left: the screen hides itself";
}

TEST_F(CardExchangeTest, BothCardsOfferTheRarityChoiceAndGoldShowsColourFourWithTheGoldCard) {
    Give({{"120", 1}, {"125", 3}});
    Enter();
    FreeChooseCardUIControl* panel = OpenFromTheStore();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(panel->ColorSelectObject->activeSelf());
    // Switching the colour changes three things together: the marked choice, the offer and the
    // card that pays, here from 120 to 125.
    panel->OnClickGold();
    EXPECT_EQ(panel->NowColor, Color::Gold);
    EXPECT_TRUE(panel->ColorSelect_Gold->activeSelf());
    EXPECT_FALSE(panel->ColorSelect_Purple->activeSelf());
    EXPECT_EQ(Offered(*panel), kGoldOffer);
    ASSERT_NE(panel->NowDKPItem, nullptr);
    EXPECT_EQ(panel->NowDKPItem->StaticID(), "125");
    EXPECT_EQ(panel->DKPItemNameText->text, panel->NowDKPItem->Name() + "x3");
    panel->OnClickPurple();
    EXPECT_EQ(Offered(*panel), kPurpleOffer);
    EXPECT_EQ(panel->NowDKPItem->StaticID(), "120");
    // Gold needs five icons and purple seven. Shown and cached icons together must still be seven
    // after the switches; building new ones for each colour would give more.
    EXPECT_EQ(panel->Icons.ItemList.size() + panel->Icons.CacheList.size(), kPurpleOffer.size())
        << "icons are reused, not made anew";
}

TEST_F(CardExchangeTest, WithoutCardsTheScreenHidesItself) {
    Enter();
    // Opens the screen directly, without the store, and accepts an inactive one, since it may have
    // hidden itself before the search first sees it.
    FreeChooseCardUIControl::ShowPanel();
    FreeChooseCardUIControl* panel = nullptr;
    ASSERT_TRUE(StepUntilReal(
        [&] { return (panel = engine->FindObjectOfType<FreeChooseCardUIControl>(true)) != nullptr; }, 10));
    Step(2);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->FreeChooseCardTypes.empty());
}

} // namespace card_exchange
