/*
 * Binds a StoreProductItemControl to rows of a small shop table and checks what it shows and what
 * its buttons do. The cell takes its state from the row, the account's record of the product,
 * special offers, switches and held tickets, so a test arranges these first and then calls Bind,
 * which redraws the cell. Presses go through OnBuyClick or OnUse: refusals are read as message
 * boxes with nothing sent, and successes through the panel, the account and the cell's texts.
 * Unlike a loaded shop, the records start empty and are written by the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/StoreProductItemControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenTest.h"

namespace store_cell {

using Game::StoreProductItemControl;

// Expected texts are looked up by key, so they follow whichever language is loaded.
std::string T(const char* key) {
    return Game::LocalizationText::Get(key);
}

// The message box texts showing now, each box then put away.
std::vector<std::string> TakeBoxTexts() {
    std::vector<std::string> texts;
    // The search ends because each box found is hidden before the next look.
    while (auto* box = eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>()) {
        texts.push_back(box->ContentText ? box->ContentText->text : "");
        box->gameObject().SetActive(false);
    }
    return texts;
}

// BOXI is the box item: its value BOXDROP names the extra-drop lines loaded in SetUp. P77 and P
// are the items among those lines that the bonus badge can show. Item 1202 leads through its value
// 502 to role 1002, as the skin tests need.
constexpr const char* kItems =
    "ID,TYPE,NAME,StarCount,Value,STACK_LIMIT\n"
    "1,0,Money,0,,0\n50,0,Gems,0,,0\n1901,25,M,0,,999\n65,22,T,0,,999\n100,0,FP,0,,99999\n6002,17,R1,1,1002,1\n"
    "1202,13,S,0,502,1\nSUMMON_BOX,25,B,0,,1\nBOXI,9,Box,0,BOXDROP,9\nP77,0,P77,0,,0\nP,0,P,0,,0\n";
constexpr const char* kDrops = "ID,DropType,DropRefrence,Rate,Count,Min,Max\nSUMMON_BOX,Item,6002,1,1,1,1\n"
                               "ROLLED,Item,1901,1,1,1,1\n";
// Plain goods, goods behind switch 77, a rolled product, goods of three a day, a premium-currency summon with a
// ticket, a free-only product, a friend-point summon, a paid-only summon, a skin, two boxes, goods with a ticket.
constexpr const char* kShop =
    "ID,Type,NameKey,ItemIDs,Count,DropID,PriceItemID,Price,ResetInterval,BuyLimit,FreeInterval,FreeCumulative,"
    "FreeExchangeItemID,Value,VersionControls\n"
    "GOODS,3,N,1901,1,,1,100,,,,,,,\n"
    "SWITCHED,3,N,1901,1,,1,100,,,,,,,77\n"
    "ROLLED,3,N,,1,ROLLED,1,100,,,,,,,\n"
    "DAILY,3,N,1901,1,,1,10,1,3,,,,,\n"
    "GEMSUMMON,4,N,SUMMON_BOX,1,,50,100,,,,,65,1,\n"
    "FREEONLY,3,N,1901,1,,,,,,240,1,,,\n"
    "FRIEND,13,N,SUMMON_BOX,1,,100,10,,,,,,1,\n"
    "PAID,5,N,SUMMON_BOX,1,,50,200,,,,,,1,\n"
    "SKIN,3,N,1202,1,,1,10,,,,,,,\n"
    "BOXGOODS,3,N,BOXI,1,DESCRIBED,1,100,,,,,,,\n"
    "UNDESCRIBED,3,N,BOXI,1,PLAIN,1,100,,,,,,,\n"
    "TICKETED,3,N,1901,1,,1,100,,,,,65,,\n";

// A product cell with every named child, on the main canvas, reading the test's account.
class StoreCellTest : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    // The base SetUp creates the account, so it runs before everything that uses it. The cell is
    // made after the tables, the store rules and the panel are in place, and the request log is
    // cleared at the end.
    void SetUp() override {
        RequestsServerTest::SetUp();
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::DropMainStaticData::InitStaticData(kDrops, true);
        Game::FashionStaticData::InitStaticData("ID,Role\n502,1002\n", true);
        Game::NewStoreStaticData::InitStaticData(kShop, true);
        // The order of the lines matters to the badge test: an ordinary item first, then P77,
        // which needs switch 77, then P, which needs none.
        Game::ExtraDropStaticData::InitStaticData("ID,Item,MinCount,MaxCount,Probability,VersionControl\n"
                                                  "BOXDROP,1901,1,9,1,\nBOXDROP,P77,1,5,1,77\nBOXDROP,P,1,3,1,\n",
                                                  true);
        // Two drop rows that differ only in the description key, one filled and one empty, to turn
        // the description button on and off.
        Game::DropManagerStaticData::InitStaticData("ID,DescKey\nDESCRIBED,UI_Drop_Desc\nPLAIN,\n", true);
        // No query to the server here. Record appends to this object, so it has to exist even
        // though it is empty.
        account->AccountData->StoreProducts = std::make_shared<Game::NewStoreProducts>();
        // The setting belongs to a shared instance, so the old value is kept for TearDown to
        // restore.
        diamondSummons = Game::MiscSetting::Instance().CanUseDiamondSummon;
        Game::MiscSetting::Instance().CanUseDiamondSummon = true;
        rules = eng::ui::CreateUIObject("Rules")->AddComponent<Game::StoreControl>();
        rules->AccountModel = account.get();
        auto* showObject = eng::ui::CreateUIObject("OpenBox", canvasObject);
        show = showObject->AddComponent<Game::OpenBoxUIControl>();
        showObject->SetActive(false);
        mainCanvas->AddPanel(Game::OpenBoxUIControl::Name, show);
        cell = MakeCell();
        ForgetSent();
    }
    void TearDown() override {
        Game::MiscSetting::Instance().CanUseDiamondSummon = diamondSummons;
        gc_test::LoadDemoTables();
    }

    // Builds the children a cell knows by name, and adds the component only afterwards, so they
    // are present whenever it looks for them. The three groups differ in what they carry: plain
    // objects, texts and images. A child missing here would make Shown report false and TextOf
    // report "(none)".
    StoreProductItemControl* MakeCell() {
        auto* root = eng::ui::CreateUIObject("Cell", canvasObject);
        for (const char* name :
             {"SubObj", "ItemIconParent", "FreeObj", "FreeButton", "FreeHide", "BuyButton", "UseButton",
              "CantUseButton", "DiscountObj", "FreeExchangeButton", "SoldOut", "DescButton", "SpObj"})
            eng::ui::CreateUIObject(name, root);
        for (const char* name : {"NameText", "SubText", "FreeTime", "FreeButtonText", "PriceText", "DiscountText",
                                 "DiscountPriceText", "FreeExchangeCountText", "SoldOutText", "DKPCount", "SpText"})
            eng::ui::CreateUIObject(name, root)->AddComponent<eng::ui::Text>();
        for (const char* name : {"FreeBar", "PriceItemIcon", "FreeExchangeIcon", "DKPIcon"})
            eng::ui::CreateUIObject(name, root)->AddComponent<eng::ui::Image>();
        auto* made = root->AddComponent<StoreProductItemControl>();
        made->AccountModel = account.get();
        return made;
    }
    // Appends a record without looking for an earlier one, so call it once per product in a test.
    // The caller can go on changing the record through the returned pointer.
    std::shared_ptr<Game::NewStoreProduct> Record(const std::string& id, int bought = 0) {
        auto record = std::make_shared<Game::NewStoreProduct>();
        record->StoreID = id;
        record->BuyCount = bought;
        // Dated now, so a bought count belongs to the current reset period. With an old date, the
        // three purchases of DAILY could count as already reset.
        record->LastReset = Game::TimeHelper::NowTime();
        account->AccountData->StoreProducts->Products.push_back(record);
        return record;
    }
    // The discount is the part of the price still to be paid: 0.8 turns 100 into 80, and 1.0 takes
    // nothing off.
    void Offer(const std::string& id, float discount) {
        auto offer = std::make_shared<Game::NewStoreSummonSpecialData>();
        offer->StoreID = id;
        offer->BuyCount = 1;
        offer->Discount = discount;
        account->AccountData->StoreSummonSpecialList.push_back(offer);
    }
    // The cell shows the state of the moment it is bound, so the tests bind again after changing
    // an offer, a record or a setting.
    void Bind(const std::string& id) { cell->SetStoreStaticData(Game::NewStoreStaticData::GetStaticData(id)); }
    // A missing object counts as hidden. Only the object's own flag is read, so a child may count
    // as shown while a parent is hidden.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    template <class C> static bool Shown(const eng::Ref<C>& control) {
        return control && control->gameObject().activeSelf();
    }
    // The marker keeps a missing text apart from one that is merely empty.
    static std::string TextOf(const eng::Ref<eng::ui::Text>& text) { return text ? text->text : "(none)"; }

    bool diamondSummons = false;
    Game::StoreControl* rules = nullptr;
    Game::OpenBoxUIControl* show = nullptr;
    StoreProductItemControl* cell = nullptr;
};

// ---- what the cell shows ----

TEST_F(StoreCellTest, ACellIsHiddenWhenItsSwitchIsOffOrItsRolledProductHasNoRecord) {
    struct Case {
        const char* id;
        bool record;
        bool shown;
    };
    // The order of the cases matters: records stay for the whole test, so ROLLED has to be tried
    // without one before it gets one. Its row names no item, and the record supplies 1901.
    for (const Case& c : {Case{"GOODS", false, true}, Case{"SWITCHED", false, false}, Case{"ROLLED", false, false},
                          Case{"ROLLED", true, true}}) {
        if (c.record) Record(c.id)->ItemID = "1901";
        // An earlier case may have hidden the cell, so it is shown again and each case starts from
        // the same state.
        cell->gameObject().SetActive(true);
        Bind(c.id);
        EXPECT_EQ(cell->gameObject().activeSelf(), c.shown) << c.id << (c.record ? " with a record" : "");
    }
    cell->gameObject().SetActive(true);
    cell->SetStoreStaticData(nullptr);
    EXPECT_FALSE(cell->gameObject().activeSelf()) << "no row";
}

TEST_F(StoreCellTest, ASpecialOfferShowsTheTablePriceTheOfferPriceAndTheRoundedPercent) {
    // With 0.8 on a price of 100, the cell shows 100 as the table price, 80 as the offer price and
    // 20% off.
    Offer("GOODS", 0.8f);
    Bind("GOODS");
    EXPECT_TRUE(Shown(cell->DiscountObj));
    EXPECT_EQ(TextOf(cell->PriceText), "100");
    EXPECT_EQ(TextOf(cell->DiscountPriceText), "80");
    EXPECT_EQ(TextOf(cell->DiscountText), "20%\noff");
    // Without an offer, and with one that takes nothing off, the price stands alone.
    account->AccountData->StoreSummonSpecialList.clear();
    Bind("GOODS");
    EXPECT_FALSE(Shown(cell->DiscountObj));
    EXPECT_EQ(TextOf(cell->PriceText), "100");
    // An offer exists again but leaves the full price, so the discount part has to stay hidden.
    Offer("GOODS", 1.0f);
    Bind("GOODS");
    EXPECT_FALSE(Shown(cell->DiscountObj));
}

TEST(StoreCellDiscountTest, ThePercentOffIsRoundedToTheNearestWholePercent) {
    struct Case {
        float discount;
        int percent;
    };
    // In single precision 1 - d lies just below the advertised fraction for most of these.
    for (const Case& c : {Case{0.8f, 20}, Case{0.9f, 10}, Case{0.55f, 45}, Case{0.7f, 30}, Case{0.5f, 50},
                          Case{0.99f, 1}, Case{0.0f, 100}, Case{0.333f, 67}})
        EXPECT_EQ(StoreProductItemControl::DiscountPercent(c.discount), c.percent) << c.discount;
}

TEST_F(StoreCellTest, ADailyLimitReachedShowsTheSoldOutCoverWithTheDaysToItsReset) {
    // Three bought is exactly the row's limit, so the limit counts as reached at equality.
    Record("DAILY", 3);
    Bind("DAILY");
    EXPECT_TRUE(Shown(cell->SoldOut));
    EXPECT_EQ(TextOf(cell->SoldOutText), Game::LocalizationText::GetFormat("UI_Store_SoldOutCanReset", 1));
    EXPECT_EQ(TextOf(cell->SubText), Game::LocalizationText::GetFormat("UI_Store_ToDayBuyCount", 3, 3));
    // The cover does not swallow the press: the player gets the limit box, and no request goes
    // out.
    cell->OnBuyClick();
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{T("UI_LimitBuyCount")});
    EXPECT_TRUE(SentTo(Game::StoreManager::BuyItemRoute).empty());
}

TEST_F(StoreCellTest, AForbiddenPremiumSummonShowsItsTicketAtZeroAndOffersTheTicketPopup) {
    // Has to be set before Bind, because the choice between price and ticket button is read from
    // what the binding shows.
    Game::MiscSetting::Instance().CanUseDiamondSummon = false;
    Bind("GEMSUMMON");
    EXPECT_FALSE(Shown(cell->BuyButton));
    EXPECT_TRUE(Shown(cell->FreeExchangeButton));
    // No ticket is held, and the button still appears with a count of 0. It is the only way to buy
    // this summon while premium currency is forbidden.
    EXPECT_EQ(TextOf(cell->FreeExchangeCountText), Game::LocalizationText::GetFormat("UI_Store_FreeExchangeItem", 0));
    cell->OnBuyClick();
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{T("UI_MsgBox_SummonTicketNotEnoughConfirmBuy")});
    // Allowed, the same summon shows its price and no ticket.
    Game::MiscSetting::Instance().CanUseDiamondSummon = true;
    // The setting alone does not redraw the cell. With no ticket held and the price allowed, only
    // the price button is left.
    Bind("GEMSUMMON");
    EXPECT_TRUE(Shown(cell->BuyButton));
    EXPECT_FALSE(Shown(cell->FreeExchangeButton));
}

TEST_F(StoreCellTest, AFreeOnlyProductStillEarningItsUseIgnoresAPress) {
    auto record = Record("FREEONLY");
    // Starts the free interval of 240 now, so no use has been earned yet. The row has no price
    // item either, so the press has nothing to fall back on.
    record->LastFreeTime = Game::TimeHelper::NowTime();
    Bind("FREEONLY");
    EXPECT_TRUE(Shown(cell->FreeButton));
    EXPECT_TRUE(Shown(cell->FreeHide));
    EXPECT_TRUE(Shown(cell->FreeObj)) << "the free timer runs";
    cell->OnBuyClick();
    Step(3);
    EXPECT_TRUE(TakeBoxTexts().empty());
    EXPECT_TRUE(SentTo(Game::StoreManager::BuyItemRoute).empty());
}

// ---- the buy button's checks, in order ----

struct BuyCase {
    const char* name;
    const char* storeID;
    // The key of the one box expected; each case here is refused with a box.
    const char* boxKey;
};

class StoreCellBuyTest : public StoreCellTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(StoreCellBuyTest, ARefusedPurchaseShowsItsOneBoxAndSendsNothing) {
    const BuyCase& c = GetParam();
    // All cases share one setup, and each is refused by its own part of it: the full record for
    // DAILY, the missing role for SKIN, and for PAID a paid balance of 50 against 200, although
    // the total of 300 would do.
    Record("DAILY", 3);
    account->AccountData->RoleMap.erase("1002");
    Info().FreeGold = 250;
    Info().RealGold = 50;
    Bind(c.storeID);
    cell->OnBuyClick();
    Step(3);
    // Comparing the whole list also fails on a second box, so the checks have to stop at the first
    // refusal.
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{T(c.boxKey)});
    EXPECT_TRUE(SentTo(Game::StoreManager::BuyItemRoute).empty());
}

INSTANTIATE_TEST_SUITE_P(, StoreCellBuyTest,
                         ::testing::Values(BuyCase{"SoldOut", "DAILY", "UI_LimitBuyCount"},
                                           BuyCase{"FriendPointsShort", "FRIEND", "UI_Friend_FriendPointNotEnough"},
                                           BuyCase{"PaidPremiumShort", "PAID", "UI_MsgBox_GoldNotEnoughConfirmBuy"},
                                           BuyCase{"SkinWithoutItsRole", "SKIN", "UI_Store_BuyConditionNoRole"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Shares the fixture of the cases above but has no parameter of its own, so GetParam() must not be
// used here.
TEST_F(StoreCellBuyTest, AHeldTicketSkipsThePaymentAndOpensTheShow) {
    // Forbidding premium currency closes the way of paying the price, so the ticket is what makes
    // the purchase possible.
    Game::MiscSetting::Instance().CanUseDiamondSummon = false;
    Give("65", 1);
    Bind("GEMSUMMON");
    cell->OnBuyClick();
    ASSERT_TRUE(StepUntilReal([this] { return show->gameObject().activeSelf(); }, 10));
    EXPECT_TRUE(show->IsTicket);
    EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(StoreCellTest, APlainPurchaseRefreshesTheCellRunsItsActionAndTheOpenSummonScreen) {
    auto* summonObject = eng::ui::CreateUIObject("Summon", canvasObject);
    auto* summon = summonObject->AddComponent<Game::NewStoreUIControl>();
    // The cell finds the open summon screen through the canvas, so the screen has to be registered
    // under its name before the press.
    mainCanvas->AddPanel(Game::NewStoreUIControl::Name, summon);
    int ended = 0;
    cell->onBuyEnd = [&] { ++ended; };
    Bind("DAILY");
    cell->OnBuyClick();
    // The action is the signal that the purchase has been answered; the refreshed texts and the
    // new balance are checked only after it.
    ASSERT_TRUE(WaitFor([&] { return ended == 1; }));
    EXPECT_EQ(summon->ProductRefreshCount, 1);
    // DAILY is used because its text carries the count: one of three bought after the refresh. Its
    // price of 10 leaves 4990 of 5000 money.
    EXPECT_EQ(TextOf(cell->SubText), Game::LocalizationText::GetFormat("UI_Store_ToDayBuyCount", 1, 3));
    EXPECT_EQ(Info().Money, 4990);
}

TEST_F(StoreCellTest, TheItemIconIsMadeOnceUnderItsParentAndShowsTheShownItem) {
    // A leftover child under the parent, there to show that the first binding clears it away.
    eng::ui::CreateUIObject("Placeholder", cell->ItemIconParent.Get());
    Bind("GOODS");
    Step();
    // Kept for the comparison after the next binding: the same object must still be there, showing
    // another item, so the icon is reused and not built again.
    auto children = cell->ItemIconParent->Children();
    ASSERT_EQ(children.size(), 1u) << "the parent's earlier children make way for the icon";
    auto* icon = children.front()->GetComponent<Game::ItemIconControl>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->ItemData(), nullptr);
    EXPECT_EQ(icon->ItemData()->_StaticID, "1901");
    Bind("SKIN");
    Step();
    ASSERT_EQ(cell->ItemIconParent->Children().size(), 1u);
    EXPECT_EQ(cell->ItemIconParent->Children().front(), children.front()) << "kept for the cell's life";
    EXPECT_EQ(icon->ItemData()->_StaticID, "1202");
    cell->ShowItemIcon = false;
    Bind("GOODS");
    EXPECT_FALSE(Shown(cell->ItemIconParent));
}

TEST_F(StoreCellTest, TheSpecialOfferTipShowsTheTextOfTheOfferTheTipCounterPointsAt) {
    // A discount of 1.0 shows that the tip does not depend on the offer lowering the price.
    Offer("GOODS", 1.0f);
    Bind("GOODS");
    EXPECT_FALSE(Shown(cell->SpObj)) << "an offer without a tip";
    // The text before the underscore is the language, the rest is the tip shown in it.
    account->AccountData->StoreSummonSpecialList.back()->TipList.SetData("ENG_Today only");
    Bind("GOODS");
    EXPECT_TRUE(Shown(cell->SpObj));
    EXPECT_EQ(TextOf(cell->SpText), "Today only");
    // The counter starts from zero: 0 points at the first tip and 1 at the second, which this list
    // does not have.
    Record("GOODS")->SpCount = 1;
    Bind("GOODS");
    EXPECT_FALSE(Shown(cell->SpObj)) << "no offer for the second tip";
}

TEST_F(StoreCellTest, TheBonusDropBadgeShowsTheFirstBonusPointItemOfTheShownBoxUnderItsSwitch) {
    struct Case {
        const char* id;
        std::vector<int> switches;
        bool shown;
        const char* count;
    };
    for (const Case& c :
         {Case{"BOXGOODS", {}, true, "x3"}, Case{"BOXGOODS", {77}, true, "x5"}, Case{"GOODS", {77}, false, ""}}) {
        // With switch 77 off, the P77 line is passed over and P supplies x3; with it on, P77 comes
        // first and supplies x5. Both numbers are the line's MaxCount, and item 1901 at the head
        // of the list is no bonus item.
        account->AccountData->VersionControlInfo = gc_test::Switches(c.switches);
        // The cell may leave the text alone when it hides the badge, so a count from the case
        // before would otherwise fail the comparison with an empty text.
        cell->DKPCount->text.clear();
        Bind(c.id);
        EXPECT_EQ(Shown(cell->DKPIcon), c.shown) << c.id;
        EXPECT_EQ(Shown(cell->DKPCount), c.shown) << c.id;
        EXPECT_EQ(TextOf(cell->DKPCount), c.count) << c.id;
    }
}

TEST_F(StoreCellTest, TheDescriptionButtonFollowsTheDropsDescriptionAndStaysAsItWasWithoutADropRow) {
    Bind("BOXGOODS");
    EXPECT_TRUE(Shown(cell->DescButton));
    Bind("UNDESCRIBED");
    EXPECT_FALSE(Shown(cell->DescButton));
    // GOODS names no drop, and the button is tried from both states: hidden stays hidden here, and
    // shown stays shown after it is switched on by hand below.
    Bind("GOODS");
    EXPECT_FALSE(Shown(cell->DescButton)) << "no drop row: unchanged";
    cell->DescButton->SetActive(true);
    Bind("GOODS");
    EXPECT_TRUE(Shown(cell->DescButton)) << "no drop row: unchanged";
}

TEST_F(StoreCellTest, UsingTheLastOfAnItemUseCellsItemShowsTheNewCountAndTheDisabledButton) {
    // The known account holds a stack of class stones; the cell uses them one at a time until none is left.
    cell->ItemID = "1901";
    // Puts the cell into its item-use form, bound to an item row instead of a shop row; ItemID is
    // set beforehand.
    cell->SetItemStaticData(Game::ItemStaticData::GetStaticData("1901"));
    const int before = Items().GetItemCount("1901");
    ASSERT_GE(before, 1);
    ASSERT_TRUE(Shown(cell->UseButton));
    EXPECT_FALSE(Shown(cell->CantUseButton));
    for (int left = before; left > 0; --left) {
        cell->OnUse();
        // The use is answered by the server, so the loop waits until the held count drops below
        // the last one seen.
        ASSERT_TRUE(WaitFor([&] { return Items().GetItemCount("1901") < left; }));
        if (Items().GetItemCount("1901") > 0) {
            EXPECT_EQ(TextOf(cell->SubText),
                      Game::LocalizationText::GetFormat("UI_Store_OwnCount", Items().GetItemCount("1901")));
            EXPECT_TRUE(Shown(cell->UseButton));
        }
        // Sets left one above the held count, so the loop's own decrement lands on it. With 3
        // held, a use leaves 2, left becomes 3 and then 2; at 0 held it becomes 1 and then 0, and
        // the loop ends.
        left = Items().GetItemCount("1901") + 1;
    }
    EXPECT_EQ(TextOf(cell->SubText), Game::LocalizationText::GetFormat("UI_Store_OwnCount", 0));
    EXPECT_FALSE(Shown(cell->UseButton));
    EXPECT_TRUE(Shown(cell->CantUseButton));
    const std::size_t uses = SentTo("ItemHandler.UseItems").size();
    EXPECT_GE(uses, 1u);
    // Pressing with nothing left must not add a request, so the number sent stays what it was.
    cell->OnUse();
    Step(3);
    EXPECT_EQ(SentTo("ItemHandler.UseItems").size(), uses) << "nothing left to use";
}

} // namespace store_cell
