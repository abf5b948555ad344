/*
 * Plays sales and uses of items through the real views: a test logs in, gives the account a stack,
 * opens it in the plain view and works the view's handlers. The server's answer arrives later, so
 * tests wait on the counters that the view's callbacks raise and check counts, money and toasts
 * after that. Login has to come before Give, and Give before Show, because Show looks the item up
 * by the uid Give returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "core/ui/UiAssetLoader.h"
#include "items/ItemManager.h"
#include "items/ui/BackpackUIControl.h"
#include "items/ui/ItemInfoProps.h"
#include "items/ui/SellAmountItemPanel.h"

namespace {

using Game::ItemInfo_FullScreen;
using Game::ItemInfoProps;

// The plain view's sale and use against the development server, with the backpack open on the normal tab.
class ItemInfoFlowTest : public item_server_test::ItemServerTest {
protected:
    ItemInfoFlowTest() : scene(account.get()) {
        // Fixed texts, one key@text pair to a line, let the tests compare toasts word for word.
        // For a sale {0} becomes the amount and {1} the money.
        screen_test::ScreenScene::UseTexts("UI_Equip_SellMsg@Sold {0} for {1}\nUI_ItemUse_PreCheck@Used {0}: {1}\n");
    }
    ~ItemInfoFlowTest() override {
        // Closed while the fixture still lives: the views' close handlers capture it.
        if (ItemInfo_FullScreen* host = ItemInfo_FullScreen::Existing()) host->gameObject().SetActive(false);
    }

    Game::BackpackUIControl* OpenBackpack() {
        eng::GameObject* copy =
            Game::UiAssetLoader::InstantiateUnder(Game::BackpackUIControl::Name, scene.canvasObject);
        auto* panel = copy ? copy->GetComponent<Game::BackpackUIControl>() : nullptr;
        // When the copy or its component is missing, nothing is registered and null is returned,
        // so callers assert on the result.
        if (panel) scene.main->AddPanel(Game::BackpackUIControl::Name, panel);
        return panel;
    }
    // Opens the item as if from the backpack, with callbacks that count closings and sales. The
    // result is null when no host exists afterwards, for example because the uid matched no item.
    ItemInfoProps* Show(const std::string& uid) {
        ItemInfo_FullScreen::ShowItemInfo(
            Items().GetItemByUID(uid), [this] { ++closed; }, true, [this] { ++sold; });
        ItemInfo_FullScreen* host = ItemInfo_FullScreen::Existing();
        return host ? host->ItemInfoProps.Get() : nullptr;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (auto* toast : scene.canvasObject->GetComponentsInChildren<Game::FloatingUpMessage>(false)) {
            if (toast->Message) out.push_back(toast->Message->text);
        }
        return out;
    }

    screen_test::ScreenScene scene;
    int closed = 0;
    int sold = 0;
};

TEST_F(ItemInfoFlowTest, ConfirmingASaleSellsTheTypedAmountAndClosesTheView) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("7001", 5);
    ItemInfoProps* view = Show(uid);
    ASSERT_NE(view, nullptr);
    const int money = Info().Money;
    view->OnShowSellPanel();
    view->SellAmountItemPanel->OnClickNumber(3);
    view->OnSell();
    Game::MessageBoxControl* box = scene.FirstBox();
    ASSERT_NE(box, nullptr);
    // Taken after the box is up, so the one extra request counted below can come from the Yes
    // alone.
    const std::size_t before = Requests();
    box->OnOKButtonClick(); // Yes
    ASSERT_TRUE(WaitFor([&] { return sold == 1; }));
    EXPECT_EQ(Requests(), before + 1);
    // Three ores bring 300, which is 100 apiece, and 5 - 3 leaves 2 under the same uid.
    EXPECT_EQ(Info().Money, money + 300);
    EXPECT_EQ(Items().GetItemByUID(uid)->Count, 2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Sold 3 for 300"}));
}

TEST_F(ItemInfoFlowTest, AnsweringNoOrConfirmingNothingSendsNoSale) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("7001", 5);
    ItemInfoProps* view = Show(uid);
    ASSERT_NE(view, nullptr);
    const std::size_t before = Requests();
    view->OnShowSellPanel();
    view->OnSell(); // amount 0
    // A box comes up even with nothing typed, and its OK must not send a sale.
    scene.FirstBox()->OnOKButtonClick();
    view->SellAmountItemPanel->OnClickNumber(2);
    view->OnSell();
    // The answered box gets a step to go away, so that FirstBox finds the one raised by the second
    // OnSell.
    Step();
    scene.FirstBox()->OnNOButtonClick();
    // A request that must not happen cannot be waited for, so twenty steps give a stray one time
    // to show up.
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(sold, 0);
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
}

TEST_F(ItemInfoFlowTest, UsingOneOfFiveLeavesTheViewOpenAndTheBackpackCellShowsFour) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("8001", 5);
    Game::BackpackUIControl* backpack = OpenBackpack();
    ASSERT_NE(backpack, nullptr);
    ItemInfoProps* view = Show(uid);
    ASSERT_NE(view, nullptr);
    int used = 0;
    view->onUse = [&] { ++used; };
    view->OnUse();
    ASSERT_TRUE(WaitFor([&] { return used == 1; }));
    // Two further steps let the open view and the backpack list catch up with the use before both
    // are read.
    Step(2);
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    EXPECT_EQ(view->ShownItem()->Count, 4);
    const auto& list = backpack->ShowItemList();
    // The cell is looked up by row id, so the test does not depend on the backpack's sort order.
    const auto cell =
        std::find_if(list.begin(), list.end(), [](const auto& item) { return item->StaticID() == "8001"; });
    ASSERT_NE(cell, list.end());
    EXPECT_EQ((*cell)->Count, 4);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Used EnergyPotion: 10AP"}));
}

TEST_F(ItemInfoFlowTest, UsingTheLastEnergyPotionClosesTheView) {
    ASSERT_TRUE(session.started);
    ASSERT_TRUE(Login());
    const std::string uid = Give("8001", 1);
    ASSERT_NE(OpenBackpack(), nullptr);
    ItemInfoProps* view = Show(uid);
    ASSERT_NE(view, nullptr);
    view->OnUse();
    // Using 1 of 1 leaves nothing, so the close callback is the signal to wait for. By then the
    // uid must no longer resolve.
    ASSERT_TRUE(WaitFor([&] { return closed == 1; }));
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(Items().GetItemByUID(uid), nullptr);
}

} // namespace
