/*
 * Drives the store panel as a player would, by opening pages, pressing buttons and confirming
 * boxes, and checks which pages, buttons, texts and requests result. The base fixture puts the
 * panel on the main canvas with the test's account; helpers then read back what is on show. Tests
 * switch the panel between plain and dynamic mode, each with its own remembered page, and a
 * derived fixture adds activity shops with their buttons. Tables and version switches are replaced
 * per test, so they must be set before the call that reads them. Where a page or reply may take
 * some frames, the tests wait or step before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "activities/ui/GrowthPlanUIPanel.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "events/ui/AddGoldRewardPanel_A.h"
#include "events/ui/AddGoldRewardPanel_B.h"
#include "events/ui/AddGoldRewardPanel_C.h"
#include "events/ui/AddGoldReward_StepPanel.h"
#include "events/ui/BonusGiftPanel.h"
#include "events/ui/DoubleAddGoldPanel.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/Screens.h"
#include "shops/data/ShopResetStaticData.h"
#include "shops/ui/CustomStoreGridListUIControl.h"
#include "shops/ui/ShopUIControl.h"
#include "shops/ui/StoreActivityButtonUI.h"
#include "shops/ui/StoreProductItemControl.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenTest.h"

namespace store_screen {

using Game::StoreUIControl;

// The shipped store panel on the main canvas, reading the test's account, with the purchase rules on a client
// object; the shop tab's rule costs 50, then 100.
class StoreScreenTest : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    void SetUp() override {
        // The base goes first because it supplies the account and the canvas that the lines below
        // use.
        RequestsServerTest::SetUp();
        Game::ShopResetStaticData::InitStaticData("ShopType,ResetType,ResetInterval,ResetCostsString\n3,0,1,50-100\n",
                                                  true);
        // The purchase rules sit on an object of their own and need the same account as the panel,
        // or a purchase would work on other data than the test reads.
        eng::ui::CreateUIObject("Client")->AddComponent<Game::StoreControl>()->AccountModel = account.get();
        const auto source = eng::Resources::LoadTemplate(StoreUIControl::Name);
        ASSERT_NE(source, nullptr);
        store = eng::Instantiate(*source, canvasObject)->GetComponent<StoreUIControl>();
        ASSERT_NE(store, nullptr);
        // The account is handed over after instantiation, so whatever the panel does while it is
        // being created runs before this line.
        store->AccountModel = account.get();
        mainCanvas->AddPanel(StoreUIControl::Name, store);
        // Requests made while the panel was set up are dropped, so that the exact counts in the
        // tests cover only what the test itself causes.
        ForgetSent();
    }
    // Tests here overwrite the static tables, which outlive the fixture, so the demo tables are
    // loaded again for the next test.
    void TearDown() override { gc_test::LoadDemoTables(); }
    // What the lobby's openers do once the panel is up.
    void OpenAsDynamicStore() {
        // The mode is set before the refresh, since the refresh decides by it which buttons and
        // which remembered page to show.
        store->IsDynamicStore = true;
        store->ProcessActivityButton();
        store->OnShowRefresh();
    }
    // Turning the object off and on again stands for closing and reopening the panel; the panel
    // object and its remembered pages stay the same.
    void HideAndShow() {
        store->gameObject().SetActive(false);
        store->gameObject().SetActive(true);
    }
    // Replaces all reset records with a single one for the shop tab. An existing products object
    // is kept and only its reset list changes; a missing one is created, so the helper also works
    // before any query.
    void ResetsTaken(int count) {
        auto& products = account->AccountData->StoreProducts;
        if (!products) products = std::make_shared<Game::NewStoreProducts>();
        products->ResetCount.clear();
        auto record = std::make_shared<Game::NewStoreReset>();
        record->Type = StoreUIControl::ResetShopType;
        record->ResetCount = count;
        products->ResetCount.push_back(record);
    }
    // Returns the texts of the open message boxes and closes them. Hiding a box takes it out of
    // the next search, which is what ends the loop; a second call therefore returns only boxes
    // opened since.
    std::vector<std::string> TakeBoxTexts() {
        std::vector<std::string> texts;
        while (auto* box = engine->FindObjectOfType<Game::MessageBoxControl>()) {
            texts.push_back(box->ContentText ? box->ContentText->text : "");
            box->gameObject().SetActive(false);
        }
        return texts;
    }
    bool ButtonShown() const { return store->ResetMoneyShopButton->activeSelf(); }
    // The pages on show, by name.
    std::vector<std::string> PagesShown() const {
        // The result follows the fixed order of the list below, not the order of opening. Two
        // entries are components, so their object is taken only when the reference is set, and a
        // null page is skipped.
        std::vector<std::string> shown;
        for (const auto& [name, page] :
             {std::pair{"BuyBox", store->BuyBox.Get()}, std::pair{"BuyEnergy", store->BuyEnergy.Get()},
              std::pair{"Shop", store->ShopPanel ? &store->ShopPanel->gameObject() : nullptr},
              std::pair{"Activity", store->GuildStorePanel.Get()},
              std::pair{"Gift", store->CustomStorePanel ? &store->CustomStorePanel->gameObject() : nullptr}})
            if (page && page->activeSelf()) shown.push_back(name);
        return shown;
    }
    // The activities of the activity-shop buttons on show, in order.
    std::vector<std::string> ActivityButtons() const {
        // A button counts only if it is both active and bound to an activity, so buttons that were
        // built but are hidden in plain mode do not appear.
        std::vector<std::string> ids;
        for (const auto& button : store->DynamicStoreButtons)
            if (button && button->gameObject().activeSelf() && button->BoundActivity())
                ids.push_back(button->BoundActivity()->ID);
        return ids;
    }
    // Unlike ActivityButtons this also finds hidden buttons. It returns null when no button is
    // bound to the id, so callers assert on it before using the result.
    Game::StoreActivityButtonUI* ButtonOf(const std::string& activityId) const {
        for (const auto& button : store->DynamicStoreButtons)
            if (button && button->BoundActivity() && button->BoundActivity()->ID == activityId) return button.Get();
        return nullptr;
    }

    StoreUIControl* store = nullptr;
};

TEST_F(StoreScreenTest, ThePlainStoreOpensOnTheBoxPageAndEachModeReopensItsOwnLastPage) {
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"BuyBox"}) << "plain mode without a remembered page";
    EXPECT_TRUE(store->BuyBoxButton->gameObject().activeSelf());
    store->OnBuyEnergy();
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"BuyEnergy"});
    // Reopening without choosing a page shows that the energy page was remembered; a fresh plain
    // panel would show the box page.
    HideAndShow();
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"BuyEnergy"}) << "the plain mode's last page";
    store->OnBuyMoney();
    EXPECT_TRUE(PagesShown().empty()) << "the money page has no object of its own";

    // The plain mode has just remembered the money page, so an empty result here also shows that
    // this memory is not carried into dynamic mode.
    OpenAsDynamicStore();
    EXPECT_TRUE(PagesShown().empty()) << "dynamic mode without a remembered page shows none";
    EXPECT_FALSE(store->BuyBoxButton->gameObject().activeSelf()) << "the plain buttons hide in dynamic mode";
    store->OnShop();
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Shop"});
    EXPECT_TRUE(store->ShopSelect->activeSelf());
    HideAndShow();
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Shop"}) << "the dynamic mode's last page, not the plain one's";
    EXPECT_TRUE(store->IsDynamicStore) << "dynamic mode stays for the panel's life";
}

TEST_F(StoreScreenTest, TheGiftTabListsTheProductsShownAtThePlayersLevelWithoutTheTimeLimitedOnes) {
    store->OnGiftPackage();
    // The page is awaited because it need not be up when the call returns.
    ASSERT_TRUE(WaitFor([this] { return store->CustomStorePanel->gameObject().activeSelf(); }));
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Gift"});
    EXPECT_TRUE(store->CustomStoreSelect->activeSelf());
    EXPECT_FALSE(store->ShopSelect->activeSelf());
    // The expected list is built from the manager's own catalogue with the same level filter, so
    // the test follows the demo data instead of fixed ids.
    const auto catalogue = Await<std::shared_ptr<Game::NetCustomStore>>(
        [this](auto done) { account->CustomStoreManager->QueryShowData(false, done); });
    ASSERT_TRUE(catalogue && catalogue->CustomStoreData);
    std::vector<std::string> expected;
    // Records that at least one product was really filtered out; without it the comparison would
    // also pass on a catalogue that has no time-limited products.
    bool limited = false;
    for (const auto& product : catalogue->CustomStoreData->GetShowStoreList(Info().Level)) {
        if (product->IsLimitProduct())
            limited = true;
        else
            expected.push_back(product->StoreID());
    }
    EXPECT_TRUE(limited) << "the demo catalogue shows a time-limited product at this level";
    std::vector<std::string> listed;
    for (const auto& product : store->CustomStorePanel->Products())
        listed.push_back(product->StoreID());
    EXPECT_FALSE(listed.empty());
    // Vectors are compared whole, so the order has to match the catalogue as well as the contents.
    EXPECT_EQ(listed, expected);
}

TEST_F(StoreScreenTest, TheGiftStoreAsAPlainPageOpensOnlyUnderItsSwitch) {
    account->AccountData->VersionControlInfo = gc_test::Switches({});
    store->OnCustomStore();
    // A few frames pass so that a page opening late would still be caught; the box page from the
    // start must remain.
    Step(3);
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"BuyBox"});
    // Switch 137 is the one difference between the two calls, so the opening can be put down to
    // it.
    account->AccountData->VersionControlInfo = gc_test::Switches({137});
    store->OnCustomStore();
    EXPECT_TRUE(WaitFor([this] { return store->CustomStorePanel->gameObject().activeSelf(); }));
}

TEST_F(StoreScreenTest, TheShopTabListsItsTypesRowsInTableOrderWithoutIgnoredOrSwitchedOffRows) {
    // One row for each reason to be left out: B needs switch 77, OTHER belongs to type 2 and
    // SKIPPED is on the ignore list. A and C remain, in table order.
    Game::NewStoreStaticData::InitStaticData("ID,Type,ItemIDs,Count,PriceItemID,Price,VersionControls\n"
                                             "A,3,1901,1,1,10,\n"
                                             "B,3,1901,1,1,10,77\n"
                                             "OTHER,2,11,1,50,10,\n"
                                             "C,3,7001,1,1,10,\n"
                                             "SKIPPED,3,7001,1,1,10,\n",
                                             true);
    store->ShopPanel->IgnoreIdList = {"SKIPPED"};
    // Reads the ids of active cells only, as the list may also hold cells that are not in use.
    const auto listed = [this] {
        std::vector<std::string> ids;
        for (const auto& cell : store->ShopPanel->ItemList)
            if (cell && cell->gameObject().activeSelf()) ids.push_back(cell->StoreID);
        return ids;
    };
    store->OnShop();
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "C"}));
    eng::GameObject* list = store->ShopPanel->ShopItemPrefab->parent();
    // Counts all children of the list, the cell template included if it lies there, so only the
    // growth after the next opening matters.
    const std::size_t made = list->Children().size();
    account->AccountData->VersionControlInfo = gc_test::Switches({77});
    // Two cells already exist for A and C; with B switched on three rows are needed, so exactly
    // one child is added.
    store->OnShop();
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list->Children().size(), made + 1) << "shown cells are reused; one more row makes one more cell";
    EXPECT_FALSE(store->ShopPanel->ShopItemPrefab->activeSelf());
}

// Activity shops, each with one product: open today, not open today, over, a self-choice shop with and without
// its ticket, a second shop of the same currency, one without goods, one behind a switch that is off.
class ActivityShopTest : public StoreScreenTest {
protected:
    void SetUp() override {
        StoreScreenTest::SetUp();
        // Taken modulo 7 so that day 6 is followed by day 0. The LATER shop is thus closed today
        // on whichever weekday the test runs.
        const int tomorrow = (Game::TimeHelper::NowTime().DayOfWeek() + 1) % 7;
        // Each row differs from OPEN in the one thing that should rule it out: weekday, end time,
        // ticket, goods or switch. SAME_CURRENCY repeats P1 and stands after OPEN, so table order
        // decides between them. Each group number is used once, which lets a button be found by
        // group.
        Game::ActivityStaticData::InitStaticData(
            "ID,Name,Group,Type,Weeks,StoreEndTime,VERSION_SWITCH,DKPItemID,IsAutoStoreUI,ShopName\n"
            "OPEN,N,31,Shop,,,,P1,1,UI_Store_ShopTab\n"
            "LATER,N,32,Shop," +
                std::to_string(tomorrow) +
                ",,,P2,1,\n"
                "OVER,N,33,Shop,,2000-01-01 00:00:00,,P3,1,\n"
                "NO_TICKET,N,34,Shop,,,,P4,1,\n"
                "TICKET,N,35,Shop,,,,P5,1,\n"
                "SAME_CURRENCY,N,36,Shop,,,,P1,1,\n"
                "NO_GOODS,N,37,Shop,,,,P7,1,\n"
                "SWITCHED_OFF,N,38,Shop,,,99,P8,1,\n",
            true);
        // Goods belong to a shop through the Activity column, and NO_GOODS has no row. For the
        // rows of types 23 and 24 the price item is the ticket: LOST_TICKET, which the account is
        // not given, and 65, which it is.
        Game::NewStoreStaticData::InitStaticData("ID,Type,ItemIDs,Count,PriceItemID,Price,Activity\n"
                                                 "G_OPEN,17,1901,1,1,10,OPEN\n"
                                                 "G_LATER,17,1901,1,1,10,LATER\n"
                                                 "G_OVER,17,1901,1,1,10,OVER\n"
                                                 "G_NO_TICKET,23,1901,1,LOST_TICKET,1,NO_TICKET\n"
                                                 "G_TICKET,24,1901,1,65,1,TICKET\n"
                                                 "G_SAME,17,1901,1,1,10,SAME_CURRENCY\n"
                                                 "G_SWITCHED,17,1901,1,1,10,SWITCHED_OFF\n",
                                                 true);
        // The ticket has to be in the bag before the buttons are built, and a failed gift must
        // stop the test, or TICKET would be missing for the wrong reason.
        ASSERT_FALSE(Give("65").empty());
        // No switch is on, so the row asking for switch 99 stays closed.
        account->AccountData->VersionControlInfo = gc_test::Switches({});
    }
    std::shared_ptr<Game::ActivityStaticData> Activity(const char* id) {
        return Game::ActivityStaticData::GetStaticData(id);
    }
};

TEST_F(ActivityShopTest, OnlyShopsOpenTodayWithGoodsAndTheirTicketGetAButtonOnePerCurrency) {
    OpenAsDynamicStore();
    // Of eight shops two pass. SAME_CURRENCY is open and has goods, but P1 already has the button
    // of OPEN; the other five each fail one condition.
    EXPECT_EQ(ActivityButtons(), (std::vector<std::string>{"OPEN", "TICKET"}));
    ASSERT_NE(ButtonOf("OPEN"), nullptr);
    EXPECT_EQ(ButtonOf("OPEN")->NameText->text, Game::LocalizationText::Get("UI_Store_ShopTab"));
    // Building again must find the existing buttons, otherwise each refresh would add two more and
    // the size would be 4.
    store->ProcessActivityButton();
    EXPECT_EQ(store->DynamicStoreButtons.size(), 2u) << "a shop keeps its one button";
    EXPECT_FALSE(store->DefaultItemPrefab->activeSelf());
}

TEST_F(ActivityShopTest, TheButtonsShowOnlyInDynamicMode) {
    // The mode flag is still unset here. The two buttons are made all the same, but stay hidden
    // until the refresh runs in dynamic mode.
    store->ProcessActivityButton();
    store->OnShowRefresh();
    EXPECT_TRUE(ActivityButtons().empty());
    EXPECT_EQ(store->DynamicStoreButtons.size(), 2u);
    OpenAsDynamicStore();
    EXPECT_EQ(ActivityButtons().size(), 2u);
}

TEST_F(ActivityShopTest, AUsedUpTicketLosesItsButtonAndItsShopOpensNoMore) {
    OpenAsDynamicStore();
    ASSERT_NE(ButtonOf("TICKET"), nullptr);
    // The item stays in the bag with a count of 0, so the check has to go by the count and not by
    // whether the item is found.
    Items().GetItemByID("65")->Count = 0;
    store->ProcessActivityButton();
    Step();
    EXPECT_EQ(ActivityButtons(), std::vector<std::string>{"OPEN"});
    // The shop is opened directly, past its button, to show that the opening tests the ticket
    // itself. A refusal leaves both the page and the selection empty.
    store->OnActivityStore(Activity("TICKET"));
    EXPECT_TRUE(PagesShown().empty());
    EXPECT_EQ(store->SelectActivity, nullptr);
}

TEST_F(ActivityShopTest, PressingAShopsButtonOpensItsPageWithTheActivityLookUntilTheFirstShownFrameEnds) {
    OpenAsDynamicStore();
    ASSERT_NE(ButtonOf("OPEN"), nullptr);
    // The button component is fetched so that the press goes through the screen and the wiring of
    // the button, not straight to the handler.
    auto* press = ButtonOf("OPEN")->gameObject().GetComponent<eng::ui::Button>();
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(Screen().Press(*press));
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Activity"});
    EXPECT_EQ(store->SelectActivity, Activity("OPEN"));
    EXPECT_TRUE(ButtonOf("OPEN")->OnSelect->activeSelf());
    EXPECT_FALSE(ButtonOf("TICKET")->OnSelect->activeSelf());
    EXPECT_FALSE(store->ShopSelect->activeSelf());
    // Right after the press the activity's banner replaces the ordinary one.
    EXPECT_TRUE(store->DynamicBanner->activeSelf());
    EXPECT_FALSE(store->Banner->activeSelf());
    // Two steps let the first shown frame run to its end, after which the ordinary banner and
    // background are back.
    Step(2);
    EXPECT_TRUE(store->Banner->activeSelf());
    EXPECT_TRUE(store->Background->activeSelf());
    EXPECT_FALSE(store->DynamicBanner->activeSelf());
    EXPECT_FALSE(store->DynamicBgBackground->activeSelf());
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Activity"}) << "the page stays";
    HideAndShow();
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Activity"}) << "reopened as the dynamic mode's last page";
}

TEST_F(ActivityShopTest, SelectingAnActivityOpensTheShopOfTheButtonOfItsTypeAndGroup) {
    OpenAsDynamicStore();
    // A copy under another ID keeps the type and group 31, so only matching by those two can lead
    // to the button of OPEN.
    auto sameShop = std::make_shared<Game::ActivityStaticData>(*Activity("OPEN"));
    sameShop->ID = "OPEN_AGAIN";
    // LATER has group 32 and got no button, so the selection must change nothing. This is tried
    // first, while no page is open.
    store->SetActivityStoreSelect(Activity("LATER"));
    Step(2);
    EXPECT_TRUE(PagesShown().empty()) << "no button of that group";
    store->SetActivityStoreSelect(sameShop);
    // The selection must be the very object passed in, not the entry the button is bound to; the
    // pointers differ although type and group agree.
    ASSERT_TRUE(StepUntil([&] { return store->SelectActivity == sameShop; }, 10));
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Activity"});
    EXPECT_TRUE(ButtonOf("OPEN")->OnSelect->activeSelf());
}

// The other folders' activity pages open the store by key: in its dynamic mode, on the activity's shop.
TEST_F(ActivityShopTest, TheActivityStoreKeyOpensTheDynamicStoreOnTheActivitysShop) {
    auto sameShop = std::make_shared<Game::ActivityStaticData>(*Activity("OPEN"));
    sameShop->ID = "OPEN_AGAIN";
    // The shop buttons of this test's tables, as the store's waking builds them from the loaded ones.
    store->ProcessActivityButton();
    // The test never sets the dynamic flag itself, so the key's opener has to switch the mode as
    // well as pass on the activity.
    ASSERT_TRUE(Game::OpenScreen(Game::ActivityStoreScreen, {.activity = sameShop}));
    ASSERT_TRUE(StepUntil([&] { return store->SelectActivity == sameShop; }, 10));
    EXPECT_TRUE(store->IsDynamicStore);
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Activity"});
    EXPECT_TRUE(ButtonOf("OPEN")->OnSelect->activeSelf());
}

// The event shortcuts, pressed on the panel: the switch each needs, the request that must (or must not) go out and
// whether the event's panel, a stand-in registered under its name, opens.
struct ShortcutCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A pointer to member, because the cases are made before any panel exists; the test applies it
    // to its own panel when it presses.
    eng::Ref<eng::GameObject> StoreUIControl::*button;
    // The switches that are on for this case; those not listed count as off.
    std::vector<int> switches;
    const char* panel;
    // Routes that must receive exactly one request, so a doubled query fails too.
    std::vector<std::string> sent;
    // Routes that must receive nothing, used for the cases where a missing switch has to stop the
    // request as well as the panel.
    std::vector<std::string> unsent;
    bool opens;
};

// The registry names the shortcut cases stand in for are the names the event folders' keys open their panels by.
static_assert(std::string_view(StoreUIControl::BonusGiftPanelName) == Game::BonusGiftPanel::Name);
// Wrapping one side in a string_view compares the characters; two plain pointers would be compared
// by address.
static_assert(std::string_view(StoreUIControl::NewAccountBonusGiftPanelName) == Game::NewAccountBonusGiftPanel::Name);
static_assert(std::string_view(StoreUIControl::DoubleAddGoldPanelName) == Game::DoubleAddGoldPanel::Name);
static_assert(std::string_view(StoreUIControl::AddGoldRewardPanelNames[0]) == Game::AddGoldRewardPanel_A::Name);
static_assert(std::string_view(StoreUIControl::AddGoldRewardPanelNames[1]) == Game::AddGoldRewardPanel_B::Name);
static_assert(std::string_view(StoreUIControl::AddGoldRewardPanelNames[2]) == Game::AddGoldRewardPanel_C::Name);
static_assert(std::string_view(StoreUIControl::CostGoldRewardPanelName) == Game::CostGoldRewardPanel::Name);
static_assert(std::string_view(StoreUIControl::GrowthPlanPanelName) == Game::GrowthPlanUIPanel::Name);

class StoreShortcutTest : public StoreScreenTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(StoreShortcutTest, EachShortcutOpensItsEventPanelUnderItsSwitchAfterItsTable) {
    const ShortcutCase& c = GetParam();
    auto* standIn = eng::ui::CreateUIObject("StandIn", canvasObject);
    auto* panel = standIn->AddComponent<eng::ui::Text>();
    standIn->SetActive(false);
    mainCanvas->AddPanel(c.panel, panel);
    account->AccountData->VersionControlInfo = gc_test::Switches(c.switches);
    // The member pointer is applied to the panel and the resulting reference followed to its
    // object, whose button is then pressed.
    ASSERT_TRUE(Screen().Press(*(store->*c.button)->GetComponent<eng::ui::Button>()));
    if (c.opens) {
        EXPECT_TRUE(WaitFor([&] { return standIn->activeSelf(); }));
    } else {
        // When nothing should open there is no event to wait for, so five frames are allowed to
        // pass before looking.
        Step(5);
        EXPECT_FALSE(standIn->activeSelf());
    }
    // Checked after the wait, when the requests that come before the opening have gone out.
    for (const auto& route : c.sent)
        EXPECT_EQ(SentTo(route).size(), 1u) << route;
    for (const auto& route : c.unsent)
        EXPECT_TRUE(SentTo(route).empty()) << route;
}

// Most shortcuts with a switch are run with it on, and three of them also with it off. The
// new-account gift and the card exchange open with no switch on. Empty route lists mean that the
// case makes no statement about requests, not that none is sent.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, StoreShortcutTest,
    ::testing::Values(
        ShortcutCase{"BonusGiftSwitchedOff",
                     &StoreUIControl::BonusGift,
                     {},
                     StoreUIControl::BonusGiftPanelName,
                     {},
                     {"BonusGiftHandler.QueryTable", "BonusGiftHandler.QueryRecord"},
                     false},
        ShortcutCase{"BonusGift",
                     &StoreUIControl::BonusGift,
                     {111},
                     StoreUIControl::BonusGiftPanelName,
                     {"BonusGiftHandler.QueryTable", "BonusGiftHandler.QueryRecord"},
                     {},
                     true},
        ShortcutCase{"NewAccountBonusGift",
                     &StoreUIControl::NewAccountBonusGift,
                     {},
                     StoreUIControl::NewAccountBonusGiftPanelName,
                     {"NewAccountBonusGiftHandler.QueryTable", "NewAccountBonusGiftHandler.QueryRecord"},
                     {},
                     true},
        ShortcutCase{"DoubleTopUpSwitchedOff",
                     &StoreUIControl::DoubleAddGold,
                     {},
                     StoreUIControl::DoubleAddGoldPanelName,
                     {},
                     {},
                     false},
        ShortcutCase{
            "DoubleTopUp", &StoreUIControl::DoubleAddGold, {129}, StoreUIControl::DoubleAddGoldPanelName, {}, {}, true},
        ShortcutCase{"TopUpRewardsSwitchedOff",
                     &StoreUIControl::AccumulateAddGold_A,
                     {},
                     StoreUIControl::AddGoldRewardPanelNames[0],
                     {},
                     {"AddGoldReward_A_Handler.QueryTable"},
                     false},
        ShortcutCase{"TopUpRewards",
                     &StoreUIControl::AccumulateAddGold_A,
                     {130},
                     StoreUIControl::AddGoldRewardPanelNames[0],
                     {"AddGoldReward_A_Handler.QueryTable"},
                     {},
                     true},
        ShortcutCase{"GrowthPlan",
                     &StoreUIControl::GrowthPlan,
                     {121},
                     StoreUIControl::GrowthPlanPanelName,
                     {"GrowthPlanHandler.QueryRecord"},
                     {},
                     true},
        ShortcutCase{
            "CardExchange", &StoreUIControl::ExchangeCardObject, {}, StoreUIControl::FreeChooseCardName, {}, {}, true},
        ShortcutCase{"SteppedTopUp",
                     &StoreUIControl::AccumulateAddGold_Step,
                     {175},
                     Game::AddGoldReward_StepPanel::Name,
                     {"AddGoldReward_Step_Handler.QueryTable"},
                     {},
                     true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreScreenTest, TheResetButtonShowsTheNextResetsCostUntilNoPaidResetIsLeft) {
    struct Case {
        int taken;
        bool shown;
        const char* cost;
    };
    // The number taken picks the next cost from 50-100: none taken gives 50, one gives 100. Two
    // are past the end, so the button hides and the text falls to 0.
    for (const Case& c : {Case{0, true, "50"}, Case{1, true, "100"}, Case{2, false, "0"}}) {
        ResetsTaken(c.taken);
        store->OnShop();
        EXPECT_EQ(ButtonShown(), c.shown) << c.taken << " taken";
        EXPECT_EQ(store->ResetMoneyShopCostText->text, c.cost) << c.taken << " taken";
    }
    // An empty list differs from a record with a count of 0: the latter shows the button at 50,
    // the former hides it.
    account->AccountData->StoreProducts->ResetCount.clear();
    store->OnShop();
    EXPECT_FALSE(ButtonShown()) << "no reset record";
}

TEST_F(StoreScreenTest, AResetOutOfReachShowsTheShortOfPremiumBoxAndSendsNothing) {
    // One reset taken makes the next cost 100, and 99 free plus 0 real gold is a single unit
    // short.
    ResetsTaken(1);
    Info().FreeGold = 99;
    Info().RealGold = 0;
    store->OnResetMoneyShop();
    // Frames pass before the check so that a request sent late would be noticed as well.
    Step(3);
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{Game::LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy")});
    EXPECT_TRUE(SentTo(Game::StoreManager::ResetDropByTypeRoute).empty());
    // With every paid reset taken nothing happens at all.
    ResetsTaken(2);
    // With 1000 gold the cost is no obstacle, so the silence comes from there being no paid reset
    // left, and not even the shortage box appears.
    Info().FreeGold = 1000;
    store->OnResetMoneyShop();
    EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(StoreScreenTest, AConfirmedResetIsSentAndTheButtonShowsTheNextCost) {
    // The products are dropped first so that the query starts without the record the account held
    // before. ResetsTaken comes after it, since the query's answer could otherwise replace the
    // count set here.
    account->AccountData->StoreProducts.reset();
    ASSERT_TRUE(Await<bool>([this](auto done) { account->StoreManager->QueryStoreProducts(done); }));
    ResetsTaken(0);
    store->OnShop();
    ASSERT_TRUE(ButtonShown());
    // Pressing opens the question only; the request waits for the box's OK.
    ASSERT_TRUE(Screen().Press(*store->ResetMoneyShopButton->GetComponent<eng::ui::Button>()));
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get("UI_Store_ShopResetConfrim"));
    box->OnOKButtonClick();
    // The cost text serves as the sign that the reset went through: it moves from 50 to 100 once
    // one reset counts as taken. The checks below rely on that having happened.
    ASSERT_TRUE(WaitFor([this] { return store->ResetMoneyShopCostText->text == "100"; }));
    EXPECT_EQ(SentTo(Game::StoreManager::ResetDropByTypeRoute).size(), 1u);
    // A fixed number, so it depends on the gold the test account starts with and on the first cost
    // of 50 in this fixture's table.
    EXPECT_EQ(Info().Gold(), 250);
    EXPECT_EQ(PagesShown(), std::vector<std::string>{"Shop"});
}

TEST_F(StoreScreenTest, TheScrollArrowsShowWhereMoreOfTheListLies) {
    // Before any scroll value has been reported neither arrow shows.
    EXPECT_FALSE(store->UpArrow->activeSelf());
    EXPECT_FALSE(store->DownArrow->activeSelf());
    struct Case {
        float value;
        bool up;
        bool down;
    };
    // A value of 1 is the top of the list and 0 the bottom, so each end shows only the arrow
    // pointing away from it. The last two cases give the ends some tolerance: 0.995 still counts
    // as the top and 0.005 as the bottom, so a list resting slightly off its end shows no needless
    // arrow.
    for (const Case& c : {Case{1.0f, false, true}, Case{0.0f, true, false}, Case{0.5f, true, true},
                          Case{0.995f, false, true}, Case{0.005f, true, false}}) {
        store->UpdateArrow(c.value);
        EXPECT_EQ(store->UpArrow->activeSelf(), c.up) << c.value;
        EXPECT_EQ(store->DownArrow->activeSelf(), c.down) << c.value;
    }
}

} // namespace store_screen
