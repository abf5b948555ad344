#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "shops/NewStoreProducts.h"
#include "shops/NewStoreReset.h"
#include "shops/ShopResetStaticData.h"
#include "shops/StoreManager.h"
#include "shops/StoreUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenTest.h"

namespace store_screen {

// The store panel with its reset button and arrows, reading the test's account; the shop tab's rule costs 50,
// then 100.
class StoreScreenTest : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    void SetUp() override {
        RequestsServerTest::SetUp();
        Game::ShopResetStaticData::InitStaticData("ShopType,ResetType,ResetInterval,ResetCostsString\n3,0,1,50-100\n",
                                                  true);
        auto* root = eng::ui::CreateUIObject("Store", canvasObject);
        auto* button = eng::ui::CreateUIObject("ResetMoneyShopButton", root);
        eng::ui::CreateUIObject("ResetMoneyShopCostText", button)->AddComponent<eng::ui::Text>();
        eng::ui::CreateUIObject("UpArrow", root);
        eng::ui::CreateUIObject("DownArrow", root);
        store = root->AddComponent<Game::StoreUIControl>();
        store->AccountModel = account.get();
        ForgetSent();
    }
    void TearDown() override { gc_test::LoadDemoTables(); }
    void ResetsTaken(int count) {
        auto& products = account->AccountData->StoreProducts;
        if (!products) products = std::make_shared<Game::NewStoreProducts>();
        products->ResetCount.clear();
        auto record = std::make_shared<Game::NewStoreReset>();
        record->Type = Game::StoreUIControl::ResetShopType;
        record->ResetCount = count;
        products->ResetCount.push_back(record);
    }
    std::vector<std::string> TakeBoxTexts() {
        std::vector<std::string> texts;
        while (auto* box = engine->FindObjectOfType<Game::MessageBoxControl>()) {
            texts.push_back(box->ContentText ? box->ContentText->text : "");
            box->gameObject().SetActive(false);
        }
        return texts;
    }
    bool ButtonShown() const { return store->ResetMoneyShopButton->activeSelf(); }

    Game::StoreUIControl* store = nullptr;
};

TEST_F(StoreScreenTest, TheResetButtonShowsTheNextResetsCostUntilNoPaidResetIsLeft) {
    struct Case {
        int taken;
        bool shown;
        const char* cost;
    };
    for (const Case& c : {Case{0, true, "50"}, Case{1, true, "100"}, Case{2, false, "0"}}) {
        ResetsTaken(c.taken);
        store->OnShop();
        EXPECT_EQ(ButtonShown(), c.shown) << c.taken << " taken";
        EXPECT_EQ(store->ResetMoneyShopCostText->text, c.cost) << c.taken << " taken";
    }
    account->AccountData->StoreProducts->ResetCount.clear();
    store->OnShop();
    EXPECT_FALSE(ButtonShown()) << "no reset record";
}

TEST_F(StoreScreenTest, AResetOutOfReachShowsTheShortOfPremiumBoxAndSendsNothing) {
    ResetsTaken(1);
    Info().FreeGold = 99;
    Info().RealGold = 0;
    store->OnResetMoneyShop();
    Step(3);
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{Game::LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy")});
    EXPECT_TRUE(SentTo(Game::StoreManager::ResetDropByTypeRoute).empty());
    // With every paid reset taken nothing happens at all.
    ResetsTaken(2);
    Info().FreeGold = 1000;
    store->OnResetMoneyShop();
    EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(StoreScreenTest, AConfirmedResetIsSentAndTheButtonShowsTheNextCost) {
    account->AccountData->StoreProducts.reset();
    ASSERT_TRUE(Await<bool>([this](auto done) { account->StoreManager->QueryStoreProducts(done); }));
    ResetsTaken(0);
    store->OnResetMoneyShop();
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get("UI_Store_ShopResetConfrim"));
    box->OnOKButtonClick();
    ASSERT_TRUE(WaitFor([this] { return store->ResetMoneyShopCostText->text == "100"; }));
    EXPECT_EQ(SentTo(Game::StoreManager::ResetDropByTypeRoute).size(), 1u);
    EXPECT_EQ(Info().Gold(), 250);
}

TEST_F(StoreScreenTest, TheScrollArrowsShowWhereMoreOfTheListLies) {
    EXPECT_FALSE(store->UpArrow->activeSelf());
    EXPECT_FALSE(store->DownArrow->activeSelf());
    struct Case {
        float value;
        bool up;
        bool down;
    };
    for (const Case& c : {Case{1.0f, false, true}, Case{0.0f, true, false}, Case{0.5f, true, true},
                          Case{0.995f, false, true}, Case{0.005f, true, false}}) {
        store->UpdateArrow(c.value);
        EXPECT_EQ(store->UpArrow->activeSelf(), c.up) << c.value;
        EXPECT_EQ(store->DownArrow->activeSelf(), c.down) << c.value;
    }
}

} // namespace store_screen
