/*
 * Drives StoreControl's message boxes, purchase checks and box purchases through real UI objects,
 * with the purchases answered by the devserver. The box test maps error ids to boxes with no
 * account involved. BoxPurchaseTest swaps in small item, drop, fashion and shop tables, loads the
 * shop state for them and registers an OpenBoxUIControl panel that a successful purchase activates
 * and fills. The tests then read three things: that panel, the boxes taken by TakeBoxes, and the
 * requests recorded since ForgetSent. The tables and the ShowComment flag are static, so SetUp and
 * TearDown have to put them back around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemManager.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/CustomDropData.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::MessageBoxControl;
using Game::OpenBoxUIControl;
using Game::StoreControl;
using Game::StoreManager;

// A message box as the player sees it.
struct Box {
    std::string title;
    std::string text;
    bool confirmation = false;
};

// Every box showing now, each then put away.
std::vector<Box> TakeBoxes() {
    std::vector<Box> boxes;
    // Hiding the box found is what moves the search on to the next one; without the
    // SetActive(false) below, the same box would be found again and the loop would not end.
    while (auto* box = eng::Engine::Current().FindObjectOfType<MessageBoxControl>()) {
        // An active NO button is what makes a box a confirmation; a box that has no such button
        // counts as a plain message.
        const bool asks = box->CheckNOButton && box->CheckNOButton->activeSelf();
        boxes.push_back(
            {box->TitleText ? box->TitleText->text : "", box->ContentText ? box->ContentText->text : "", asks});
        box->gameObject().SetActive(false);
    }
    return boxes;
}

// Expected texts go through the same localization lookup as the screen, so the cases name keys and
// do not depend on the wording of a language.
std::string T(const char* key) {
    return Game::LocalizationText::Get(key);
}

// ---- the box of each error id ----

struct BoxCase {
    const char* name;
    const char* error;
    const char* itemName;
    // When false, no box may appear and the fields after it are not read.
    bool shown;
    bool confirmation;
    const char* title;
    const char* textKey;
    // Stands before the localized text in the expected content: the Item case passes "Crystal" as
    // itemName and expects "Crystal" followed by the text of UI_MsgBox_ItemNotEnough.
    const char* textPrefix;
};

class StoreBoxTest : public gc_test::ScreenTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(StoreBoxTest, EachErrorIdShowsItsOwnBoxOrNone) {
    const BoxCase& c = GetParam();
    auto* holder = eng::ui::CreateUIObject("Rules");
    StoreControl* rules = holder->AddComponent<StoreControl>();
    // The call needs no account: the holder carries nothing but the component, and AccountModel
    // stays unset here.
    rules->ShowMsgBox(c.error, c.itemName);
    Step();
    const auto boxes = TakeBoxes();
    if (!c.shown) {
        // The streamed part is evaluated only when the expectation fails, and then there is at
        // least one box, so front() is never called on an empty vector.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        return;
    }
    // Fatal, because the lines below index the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].confirmation, c.confirmation);
    EXPECT_EQ(boxes[0].title, T(c.title));
    EXPECT_EQ(boxes[0].text, std::string(c.textPrefix) + T(c.textKey));
}

// Ids are matched exactly. "ErrorBuyConditionExist " with its trailing blank shows a box, while
// the same id without the blank shows none, as do the empty id, "Error NoItem" and
// "ErrorBuyLimit". The lambda turns each case's name into the test's name, so names must be unique
// and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    , StoreBoxTest,
    ::testing::Values(
        BoxCase{"StaticData", "ErrorStaticData", "", true, false, "UI_MsgBox_Msg", "UI_MsgBox_DataError", ""},
        BoxCase{"Data", "ErrorData", "", true, false, "UI_MsgBox_Msg", "UI_MsgBox_DataError", ""},
        BoxCase{"Points", "ErrorPointsNotEnough", "", true, false, "UI_MsgBox_Msg", "UI_MsgBox_PointsNotEnough", ""},
        BoxCase{"Gold", "ErrorGoldNotEnough", "", true, true, "UI_MsgBox_Confirm", "UI_MsgBox_GoldNotEnoughConfirmBuy",
                ""},
        BoxCase{"Money", "ErrorMoneyNotEnough", "", true, true, "UI_MsgBox_Confirm",
                "UI_MsgBox_MoneyNotEnoughConfirmBuy", ""},
        BoxCase{"Soul", "ErrorSoulNotEnough", "", true, false, "UI_MsgBox_Msg", "UI_MsgBox_SoulNotEnough", ""},
        BoxCase{"Item", "ErrorItemNotEnough", "Crystal", true, false, "UI_MsgBox_Msg", "UI_MsgBox_ItemNotEnough",
                "Crystal"},
        BoxCase{"ItemUnnamed", "ErrorItemNotEnough", "", true, false, "UI_MsgBox_Msg", "UI_MsgBox_ItemNotEnough", ""},
        BoxCase{"ManualRefresh", "ErrorMaxManualRefresh", "", true, false, "UI_MsgBox_Msg", "UI_Store_NotRefresh", ""},
        BoxCase{"NoRole", "ErrorBuyConditionNoRole", "", true, false, "UI_MsgBox_Msg", "UI_Store_BuyConditionNoRole",
                ""},
        BoxCase{"SkinOwned", "ErrorBuyConditionExist ", "", true, false, "UI_MsgBox_Msg",
                "UI_Store_ErrorBuyConditionExist", ""},
        BoxCase{"SkinOwnedWithoutTheBlank", "ErrorBuyConditionExist", "", false, false, "", "", ""},
        BoxCase{"NoItem", "Error NoItem", "", false, false, "", "", ""},
        BoxCase{"BuyLimit", "ErrorBuyLimit", "", false, false, "", "", ""},
        BoxCase{"Empty", "", "", false, false, "", "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the checks and the box purchase against the devserver ----

// Role cards of 2 and 1 stars, a skin of role 1002, a ticket, materials, the summons' own items; summons drawing each
// role card (the two-star one with ticket 65), a summon paid in paid premium currency only, a summon priced out of
// reach, a skin product and a product of an unknown item.
constexpr const char* kItems = "ID,TYPE,NAME,StarCount,Value,STACK_LIMIT\n"
                               "6001,17,R2,2,1001,1\n6002,17,R1,1,1002,1\n1202,13,S,0,502,1\n"
                               "65,22,T,0,,999\n6101,25,M,0,,999\n1901,25,M,0,,999\n"
                               "DROP_STAR2,25,B,0,,1\nDROP_STAR1,25,B,0,,1\nDROP_MAT,25,B,0,,1\n";
// Each drop has a single line with a count of one, so a draw has one possible result: STAR1 draws
// DROP_STAR1, which gives item 6002. That lets the tests name the item they expect.
constexpr const char* kDrops = "ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                               "DROP_STAR2,Item,6001,1,1,1,1\nDROP_STAR1,Item,6002,1,1,1,1\n"
                               "DROP_MAT,Item,6101,1,1,1,1\n";
// Prices are set against an account of 5000 money (item 1) and 300 premium currency (item 50): 100
// is affordable and 100000 is not. BANKED costs as much as DEAR but has a free use instead of a
// ticket. UNKNOWN names item 9999, which the item table lacks.
constexpr const char* kShop =
    "ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price,FreeInterval,FreeCumulative,FreeExchangeItemID,Value\n"
    "STAR2,4,N,DROP_STAR2,1,1,100,,,65,1\n"
    "STAR1,4,N,DROP_STAR1,1,1,100,,,,1\n"
    "PAID,5,N,DROP_MAT,1,50,200,,,,1\n"
    "DEAR,4,N,DROP_MAT,1,1,100000,,,65,1\n"
    "BANKED,4,N,DROP_MAT,1,1,100000,240,1,,1\n"
    "SKIN,3,N,1202,1,1,10,,,,\n"
    "UNKNOWN,3,N,9999,1,1,10,,,,\n";

class BoxPurchaseTest : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    // The base SetUp comes first because it provides the account used below. The tables go in
    // before the query so that the state loaded belongs to these products, the banked free use of
    // BANKED among them. If the query fails, the fatal assertion ends SetUp and the test body does
    // not run.
    void SetUp() override {
        RequestsServerTest::SetUp();
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::DropMainStaticData::InitStaticData(kDrops, true);
        Game::FashionStaticData::InitStaticData("ID,Role\n502,1002\n", true);
        Game::NewStoreStaticData::InitStaticData(kShop, true);
        // Drops the state held for the earlier tables, so what the tests read comes from the query
        // on the next line.
        account->AccountData->StoreProducts.reset();
        ASSERT_TRUE(Await<bool>([this](auto done) { Store().QueryStoreProducts(done); }));
        Game::StoreControl::ShowComment = false;
        auto* holder = eng::ui::CreateUIObject("Rules");
        rules = holder->AddComponent<StoreControl>();
        // Ties the rules to the fixture's account, the one whose money, roles and tickets the
        // tests change.
        rules->AccountModel = account.get();
        // The summon show's stand-in, registered under its name.
        auto* showObject = eng::ui::CreateUIObject("OpenBox", canvasObject);
        show = showObject->AddComponent<OpenBoxUIControl>();
        // Starts hidden, since ShowOpened takes an active panel as the sign that a purchase went
        // through.
        showObject->SetActive(false);
        mainCanvas->AddPanel(OpenBoxUIControl::Name, show);
        // Forgets the requests made during setup, so SentTo reports only what the test itself
        // causes.
        ForgetSent();
    }
    // The flag and the tables outlive the fixture; left as they are, they would reach tests that
    // expect the demo data.
    void TearDown() override {
        Game::StoreControl::ShowComment = false;
        gc_test::LoadDemoTables();
    }
    StoreManager& Store() { return *account->StoreManager; }
    // The purchase is answered by the server after the call has returned, so the panel is awaited
    // instead of being checked at once. A panel still open from an earlier purchase satisfies this
    // immediately; hide it before waiting for another.
    bool ShowOpened() {
        return StepUntilReal([this] { return show->gameObject().activeSelf(); }, 10);
    }
    // Replaces the whole switch data, so an id that is not in the list is off afterwards, even if
    // an earlier call had set it.
    void SwitchesOn(std::vector<int> ids) { account->AccountData->VersionControlInfo = gc_test::Switches(ids); }

    StoreControl* rules = nullptr;
    OpenBoxUIControl* show = nullptr;
};

TEST_F(BoxPurchaseTest, ABoxPurchaseOpensTheShowWithWhatItGave) {
    rules->BuyBoxItem("STAR1", true);
    ASSERT_TRUE(ShowOpened());
    EXPECT_EQ(show->StoreID, "STAR1");
    EXPECT_EQ(show->TitleText, T("UI_BuyItemResult"));
    EXPECT_TRUE(show->IsCallByStoreUI);
    EXPECT_FALSE(show->IsFree);
    EXPECT_FALSE(show->IsTicket);
    ASSERT_EQ(show->Items.size(), 1u);
    EXPECT_EQ(show->Items[0]->_StaticID, "6002");
    // 5000 money less the price of 100.
    EXPECT_EQ(Info().Money, 4900);
    EXPECT_FALSE(Game::ConnectionUI::IsShow()) << "the overlay closes with the answer";
}

// The checks refuse with one box each and send nothing.
struct RefusalCase {
    const char* name;
    const char* storeID;
    // An empty key means the purchase is refused silently, without any box.
    const char* textKey;
};

class BoxRefusalTest : public BoxPurchaseTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BoxRefusalTest, ARefusedCheckShowsItsBoxAndSendsNothing) {
    const RefusalCase& c = GetParam();
    // Only the SKIN case depends on this: item 1202 has the value 502, the fashion table ties 502
    // to role 1002, and that role is now missing.
    account->AccountData->RoleMap.erase("1002");
    // Enough premium currency in all, too little of it paid.
    Info().FreeGold = 250;
    // The total of 300 would cover PAID's price of 200, but the paid part of 50 does not. A check
    // of the total alone would let this purchase through.
    Info().RealGold = 50;
    rules->BuyBoxItem(c.storeID, false);
    // A few steps give a request or box that should not exist the time to turn up before its
    // absence is checked.
    Step(3);
    const auto boxes = TakeBoxes();
    // Looks at the key's first character, so the empty string takes the branch without a box.
    if (*c.textKey) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, T(c.textKey));
    } else {
        EXPECT_TRUE(boxes.empty());
    }
    EXPECT_TRUE(SentTo(StoreManager::BuyItemRoute).empty());
    EXPECT_FALSE(show->gameObject().activeSelf());
}

// DEAR fails on 100000 against 5000 money. NONE is no row of the shop table, and together with the
// empty id and the unknown item it is turned away without a box.
INSTANTIATE_TEST_SUITE_P(, BoxRefusalTest,
                         ::testing::Values(RefusalCase{"PricedOutOfReach", "DEAR",
                                                       "UI_MsgBox_MoneyNotEnoughConfirmBuy"},
                                           RefusalCase{"PaidPremiumShort", "PAID", "UI_MsgBox_GoldNotEnoughConfirmBuy"},
                                           RefusalCase{"SkinWithoutItsRole", "SKIN", "UI_Store_BuyConditionNoRole"},
                                           RefusalCase{"UnknownItem", "UNKNOWN", ""},
                                           RefusalCase{"MissingRow", "NONE", ""}, RefusalCase{"EmptyId", "", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoxPurchaseTest, ASkinTheRoleAlreadyHasIsRefusedWithItsBox) {
    auto role = std::make_shared<Game::RoleData>();
    role->StaticID = "1002";
    // The id matches the value of item 1202, which is what SKIN sells. The role is present here,
    // so the refusal can only come from the skin being owned already.
    role->SkinIDs = {"502"};
    account->AccountData->RoleMap["1002"] = role;
    EXPECT_FALSE(rules->CheckBuyCondition("SKIN"));
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T("UI_Store_ErrorBuyConditionExist"));
}

TEST_F(BoxPurchaseTest, ABankedFreeUseOrAHeldTicketSkipsTheCostCheck) {
    // Without this record the purchase would fail on its price of 100000, and the failure would
    // say nothing about the free use.
    ASSERT_NE(account->AccountData->GetStoreProduct("BANKED"), nullptr) << "the server seeds the banked use";
    rules->BuyBoxItem("BANKED", true);
    ASSERT_TRUE(ShowOpened());
    EXPECT_TRUE(show->IsFree);
    EXPECT_TRUE(TakeBoxes().empty());
    // Closes the first show; otherwise the next ShowOpened would pass on it before the ticket
    // purchase is answered.
    show->gameObject().SetActive(false);

    // DEAR accepts item 65 in exchange, so one ticket replaces a price the account cannot pay.
    Give("65", 1);
    rules->BuyBoxItem("DEAR", true);
    ASSERT_TRUE(ShowOpened());
    EXPECT_TRUE(show->IsTicket);
    EXPECT_FALSE(show->IsFree);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Info().Money, 5000) << "neither purchase was charged";
}

// The rating question: only under switch 49, only for a role above one star, once per purchase.
struct RatingCase {
    const char* name;
    bool switchOn;
    const char* storeID;
    // The number of rating requests expected, 0 or 1.
    std::size_t asked;
};

class RatingPromptTest : public BoxPurchaseTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingPromptTest, TheRatingQuestionGoesOutOnlyForARoleAboveOneStarUnderItsSwitch) {
    const RatingCase& c = GetParam();
    // Switches are set before the purchase. STAR2 gives item 6001 with two stars and STAR1 gives
    // item 6002 with one, so the last case fails on the star count alone while the switch is on.
    SwitchesOn(c.switchOn ? std::vector<int>{49} : std::vector<int>{});
    rules->BuyBoxItem(c.storeID, true);
    ASSERT_TRUE(ShowOpened());
    Step(5);
    // With none expected, the condition holds at once, so it cannot notice an unwanted request.
    // The steps before and after it give such a request, or a second one, time to be recorded.
    ASSERT_TRUE(WaitFor([&] { return SentTo(StoreManager::ShowCommentRoute).size() >= c.asked; }));
    Step(5);
    const auto asked = SentTo(StoreManager::ShowCommentRoute);
    EXPECT_EQ(asked.size(), c.asked);
    if (c.asked) {
        // The wait above has already shown at least one request, so the index is in range.
        EXPECT_EQ(asked[0].value("Comment", ""), "True");
    }
    // Asking with "finished" true, the devserver answers that the prompt is no longer due.
    EXPECT_FALSE(Game::StoreControl::ShowComment);
}

INSTANTIATE_TEST_SUITE_P(, RatingPromptTest,
                         ::testing::Values(RatingCase{"TwoStarsSwitchOn", true, "STAR2", 1},
                                           RatingCase{"TwoStarsSwitchOff", false, "STAR2", 0},
                                           RatingCase{"OneStarSwitchOn", true, "STAR1", 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the store screen's box purchase ----

TEST_F(BoxPurchaseTest, TheStoreScreensPurchaseOpensTheShowThenRunsItsActionWithoutTheRatingQuestion) {
    auto* storeObject = eng::ui::CreateUIObject("Store", canvasObject);
    auto* store = storeObject->AddComponent<Game::StoreUIControl>();
    SwitchesOn({49});
    int done = 0;
    // The same two-star summon under switch 49 makes StoreControl ask the rating question; here it
    // must not.
    store->OnBuyBoxItem("STAR2", true, [&] { ++done; });
    ASSERT_TRUE(ShowOpened());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(show->StoreID, "STAR2");
    Step(5);
    EXPECT_TRUE(SentTo(StoreManager::ShowCommentRoute).empty()) << "the store's purchase asks no rating question";

    // A missing row or a price out of reach runs the action; a refused condition does not.
    done = 0;
    // The three calls add up to the numbers below. NONE runs the action without a box, DEAR runs
    // it and shows the money box, and SKIN shows its box without running it: two actions, two
    // boxes.
    store->OnBuyBoxItem("NONE", true, [&] { ++done; });
    store->OnBuyBoxItem("DEAR", true, [&] { ++done; });
    // The role goes only now, since SKIN is the one purchase here that depends on it.
    account->AccountData->RoleMap.erase("1002");
    store->OnBuyBoxItem("SKIN", true, [&] { ++done; });
    Step(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(TakeBoxes().size(), 2u) << "the money box and the missing-role box";
}

// The demo's summons name their draws by an id that the buy condition looks up in the item table: with the demo
// tables a summon is bought and its show opens.
TEST_F(BoxPurchaseTest, TheDemoSummonsPassTheBuyConditionAndAreBought) {
    // Replaces the fixture's small tables, so from here on the shop rows and items are the demo's.
    gc_test::LoadDemoTables();
    for (const auto& row : Game::NewStoreStaticData::StaticDataList()) {
        if (row->IsSummonType()) {
            // The check may answer with no value or with an empty string; both count as passing.
            EXPECT_EQ(Store().CheckBuyCondition(row->ItemIDList()).value_or(""), "") << row->ID;
        }
    }
    // Raises the free part of the premium currency, so the price does not stand in the way of what
    // is tested.
    Info().FreeGold = 1000;
    rules->BuyBoxItem("SUMMON_1", true);
    ASSERT_TRUE(ShowOpened());
    EXPECT_EQ(show->StoreID, "SUMMON_1");
    EXPECT_EQ(show->Items.size(), 1u);
    EXPECT_TRUE(TakeBoxes().empty());
}

// ---- the gift store's checks ----

TEST_F(BoxPurchaseTest, AGiftProductIsPricedInMoneyOrInPremiumCurrencyByItsKind) {
    Game::CustomStoreProduct product;
    product._id = "GIFT";
    // One more than the 300 premium currency held and far below the 5000 money, so the same number
    // passes as one kind and fails as the other.
    product.Price = 301;
    product.Type = static_cast<int>(Game::CustomStoreProduct::EPriceType::Money);
    EXPECT_TRUE(rules->CheckBuyCost(product)) << "301 of 5000 money";
    product.Type = static_cast<int>(Game::CustomStoreProduct::EPriceType::Diamond);
    EXPECT_FALSE(rules->CheckBuyCost(product)) << "301 of 300 premium currency";
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T("UI_MsgBox_GoldNotEnoughConfirmBuy"));
    // A price equal to the balance is affordable, so together with 301 this fixes the boundary.
    product.Price = 300;
    EXPECT_TRUE(rules->CheckBuyCost(product));

    product.GiftData = std::make_shared<Game::CustomGiftData>();
    Game::CustomDropData plain;
    plain.ITEM = "1901";
    Game::CustomDropData skin;
    skin.ITEM = "1202";
    // The skin comes second, so the refusal shows that the check goes on past a first line that is
    // fine; one failing line refuses the whole gift.
    product.GiftData->DropList = {plain, skin};
    account->AccountData->RoleMap.erase("1002");
    EXPECT_FALSE(rules->CheckBuyCondition(product)) << "the skin line's role is missing";
    EXPECT_EQ(TakeBoxes().size(), 1u);
    // With the role still missing, dropping the skin line is enough to pass.
    product.GiftData->DropList = {plain};
    EXPECT_TRUE(rules->CheckBuyCondition(product));
}

} // namespace
