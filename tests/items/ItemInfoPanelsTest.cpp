/*
 * Checks what the item information views show and how they react: the view chosen for an item, its
 * buttons, owned count, sell keypad, price question and closing. A test puts items into the
 * account, opens a view through the static functions of ItemInfo_FullScreen and reads the widgets.
 * One host object carries the plain, equipment and rune views and is reused between openings, so a
 * view pointer taken once stays usable while the host lives. Callbacks passed on opening raise the
 * fixture's counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "character/data/RoleData.h"
#include "engine/core/Engine.h"
#include "equipment/data/EquipData.h"
#include "equipment/ui/EquipmentInfo.h"
#include "items/ItemIconControl.h"
#include "items/ui/BackpackUIControl.h"
#include "items/ui/ItemInfoProps.h"
#include "items/ui/SellAmountItemPanel.h"
#include "roles/data/FashionStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/ui/RuneInfoUI.h"

namespace {

using Game::ItemInfo_FullScreen;
using Game::ItemInfoProps;

// One row of each type the plain view treats apart, a linked (shop) row, two skins and a box.
constexpr const char* kInfoPanelItems =
    "ID,TYPE,NAME,EQUIP_PART,Color,STACK_LIMIT,SOLD_MONEY,Value,IsLink,Info,IsCountBag\n"
    "1,0,Money,0,0,0,0,,0,,0\n"
    "2001,2,Sword,1,4,1,300,E1,0,UI_Info_Sword,1\n"
    "2002,2,Shard,0,4,1,0,,0,,1\n"
    "301,3,ExpPotion,0,2,999,20,,0,,1\n"
    "1901,19,EquipExp,0,2,999,20,,0,,1\n"
    "2501,25,ClassStone,0,5,999,20,,0,,1\n"
    "2601,26,Flower,0,2,999,20,,0,,1\n"
    "7001,16,Ore,0,1,999,5,,1,UI_Info_Ore,1\n"
    "8001,28,EnergyPotion,0,2,99,0,10,0,,1\n"
    "8002,29,BPPotion,0,2,99,0,5,0,,1\n"
    "3001,10,Rune,2,3,1,50,R1,0,,1\n"
    "1201,13,KnightSkin,0,3,1,0,501,0,,1\n"
    "1202,13,ArcherSkin,0,3,1,0,502,0,,1\n";

// Starts each test with the rows above and an account without items. Tests add what they need
// through Give, while an item passed straight to a view without Give counts as not owned.
class ItemInfoTest : public inventory_test::InventoryTest {
protected:
    ItemInfoTest() : scene(account.get()) {
        Game::ItemStaticData::InitStaticData(kInfoPanelItems, true);
        account->AccountData->Items.clear();
        // Skin 501 is the Value of row 1201, and 502 of row 1202 is not added here. The
        // owned-count cases for the two skins rest on this difference.
        account->AccountData->RoleMap["1001"]->SkinIDs.insert("501");
        Items().InitItemsMap();
    }
    ~ItemInfoTest() override {
        // Closed while the fixture still lives: the views' close handlers capture it.
        if (ItemInfo_FullScreen* host = ItemInfo_FullScreen::Existing()) host->gameObject().SetActive(false);
    }

    // Lookups go through the map in Items(), not through the account's list, so the map is rebuilt
    // after each addition. Duplicates are not checked, which lets a test own several entries of
    // one row.
    void Give(const std::shared_ptr<Game::ItemData>& item) {
        account->AccountData->Items.push_back(item);
        Items().InitItemsMap();
    }
    // The fromBackpack flag decides whether sell and use buttons may appear at all. The result is
    // null when no host exists after the call.
    ItemInfoProps* ShowPlain(const std::shared_ptr<Game::ItemData>& item, bool fromBackpack) {
        ItemInfo_FullScreen::ShowItemInfo(
            item, [this] { ++closed; }, fromBackpack, [this] { ++sold; });
        ItemInfo_FullScreen* host = ItemInfo_FullScreen::Existing();
        return host ? host->ItemInfoProps.Get() : nullptr;
    }
    // Asks for the state in the hierarchy, so a widget that is switched on inside a hidden view
    // counts as not visible. An unset reference counts as not visible too.
    static bool Visible(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    template <class T> static bool Visible(const eng::Ref<T>& part) {
        return part && part->gameObject().activeInHierarchy();
    }

    screen_test::ScreenScene scene;
    int closed = 0;
    int sold = 0;
};

TEST_F(ItemInfoTest, TheHostShowsExactlyTheViewThatFitsAndIsMadeAgainAfterItWasDestroyed) {
    Give(screen_test::Owned("u-ore", "7001", 3));
    ItemInfo_FullScreen::ShowItemInfo(Items().GetItemByUID("u-ore"), {}, false, {});
    ItemInfo_FullScreen* host = ItemInfo_FullScreen::Existing();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->_Inited, ItemInfo_FullScreen::eInitUI::Item);
    EXPECT_TRUE(Visible(host->ItemInfoProps));

    auto rune = screen_test::Owned("u-rune", "3001");
    rune->RuneData = std::make_shared<Game::RuneData>();
    ItemInfo_FullScreen::ShowRuneInfo(rune, "", {}, nullptr, true);
    // The same host serves the rune, so opening one view has to hide the one shown before it.
    EXPECT_EQ(ItemInfo_FullScreen::Existing(), host);
    EXPECT_TRUE(Visible(host->RuneInfoUI));
    EXPECT_FALSE(Visible(host->ItemInfoProps));

    ItemInfo_FullScreen::ShowEquipInfo(screen_test::Owned("u-sword", "2001"), nullptr, false, false, {}, {});
    EXPECT_TRUE(Visible(host->EquipInfo));
    EXPECT_FALSE(Visible(host->RuneInfoUI));

    // The destroyed host gets a step to disappear. Existing must then answer null and not a dead
    // pointer, since the next opening relies on that to build a new host.
    eng::Destroy(&host->gameObject());
    Step();
    EXPECT_EQ(ItemInfo_FullScreen::Existing(), nullptr);
    ItemInfo_FullScreen::ShowItemInfo(Items().GetItemByUID("u-ore"), {}, false, {});
    ASSERT_NE(ItemInfo_FullScreen::Existing(), nullptr);
    EXPECT_TRUE(Visible(ItemInfo_FullScreen::Existing()->ItemInfoProps));
}

// All three ways in have to stop on a null item before they create the host, otherwise an empty
// full-screen object would stay behind.
TEST_F(ItemInfoTest, ANullItemOpensNothing) {
    ItemInfo_FullScreen::ShowItemInfo(nullptr, {}, true, {});
    ItemInfo_FullScreen::ShowEquipInfo(nullptr, nullptr, false, true, {}, {});
    ItemInfo_FullScreen::ShowRuneInfo(nullptr, "", {}, nullptr, true);
    EXPECT_EQ(ItemInfo_FullScreen::Existing(), nullptr);
}

TEST_F(ItemInfoTest, ItemIconsOpenTheirViewsThroughTheHost) {
    // Connects the icons' ShowItemInfo with the host and therefore comes before the first icon
    // call. The row's type then picks the view: 2001 has type 2 and gets the equipment view, 7001
    // has type 16 and gets the plain one.
    ItemInfo_FullScreen::Install(Game::ClientServices::Current());
    Game::ItemControl::ShowItemInfo(screen_test::Owned("u-sword", "2001"));
    ASSERT_NE(ItemInfo_FullScreen::Existing(), nullptr);
    EXPECT_EQ(ItemInfo_FullScreen::Existing()->_Inited, ItemInfo_FullScreen::eInitUI::Equip);
    Game::ItemControl::ShowItemInfo(screen_test::Owned("u-ore", "7001"));
    EXPECT_EQ(ItemInfo_FullScreen::Existing()->_Inited, ItemInfo_FullScreen::eInitUI::Item);
}

TEST_F(ItemInfoTest, AnEquipmentViewOnlyComparesOwnedEquipmentAndSellsOnlyFromTheBackpack) {
    Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
    auto sword = screen_test::Owned("u-sword", "2001");
    // The equipment record is what makes this sword an item the view keeps. The sword without one
    // further down leaves Item() null.
    sword->EquipData = std::make_shared<Game::EquipData>();
    Give(sword);
    ItemInfo_FullScreen::ShowEquipInfo(sword, nullptr, false, true, [this] { ++closed; }, {});
    auto* view = ItemInfo_FullScreen::Existing()->EquipInfo->GetComponent<Game::EquipmentInfo>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Item(), sword);
    EXPECT_TRUE(Visible(view->SellButton));
    // One entry of row 2001 is in the account, so the count reads 1.
    EXPECT_EQ(view->TotalCount->text, "1");

    // Opens in the same view object, so this also checks that the sword from the first opening
    // does not linger.
    ItemInfo_FullScreen::ShowEquipInfo(screen_test::Owned("u-row", "2001"), nullptr, false, true, {}, {});
    EXPECT_EQ(view->Item(), nullptr) << "an item without an equipment record shows its row only";
    // Hiding the inner view must take the host down with it, or the empty host would stay on
    // screen.
    view->gameObject().SetActive(false);
    EXPECT_FALSE(ItemInfo_FullScreen::Existing()->gameObject().activeSelf());
}

TEST_F(ItemInfoTest, ARuneComparedWithARuneOfTheSameLevelShowsNoComparison) {
    Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
    // Gives every rune a record of its own, so that levels can differ between runes of the same
    // row.
    auto rune = [](const char* uid, int level) {
        auto item = screen_test::Owned(uid, "3001");
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->Level = level;
        return item;
    };
    const auto shown = rune("u-a", 5);
    // Level 5 against level 5 leaves nothing to compare, so CompareItem is null. Level 7 against
    // level 5 further down keeps the other rune.
    ItemInfo_FullScreen::ShowRuneInfo(shown, "R1", {}, rune("u-b", 5), true);
    auto* view = ItemInfo_FullScreen::Existing()->RuneInfoUI->GetComponent<Game::RuneInfoUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CompareItem(), nullptr);
    EXPECT_TRUE(Visible(view->Button_Decompose)) << "from the backpack";
    EXPECT_FALSE(Visible(view->Button_Mosaic));

    auto recordless = screen_test::Owned("u-d", "3001");
    ItemInfo_FullScreen::ShowRuneInfo(shown, "R1", {}, recordless, true);
    EXPECT_EQ(view->CompareItem(), nullptr) << "a compare rune without a rune record compares nothing";

    const auto other = rune("u-c", 7);
    // The last argument is now false, meaning not opened from the backpack, so the decompose
    // button has to vanish although the shown rune is the same.
    ItemInfo_FullScreen::ShowRuneInfo(shown, "R1", {}, other, false);
    EXPECT_EQ(view->CompareItem(), other);
    EXPECT_FALSE(Visible(view->Button_Decompose));
}

// The two flags are what is expected when the item is opened from the backpack. Opened from
// elsewhere, both buttons stay hidden whatever the flags say.
struct ButtonCase {
    const char* itemId;
    bool sell;
    bool use;
};

class PlainViewButtonsTest : public ItemInfoTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PlainViewButtonsTest, SellAndUseShowOnlyFromTheBackpackForTheirTypes) {
    const ButtonCase& c = GetParam();
    auto item = screen_test::Owned("u-item", c.itemId, 3);
    Give(item);
    ItemInfoProps* view = ShowPlain(item, false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Visible(view->SellButton));
    EXPECT_FALSE(Visible(view->UseButton));
    // The view is reused, so the pointer from the first opening is still the one to read. Nothing
    // but the fromBackpack flag has changed, which pins any difference in the buttons on it.
    ShowPlain(item, true);
    EXPECT_EQ(Visible(view->SellButton), c.sell);
    EXPECT_EQ(Visible(view->UseButton), c.use);
    EXPECT_FALSE(Visible(view->FragMergeButton));
}

// The type decides, not the price. Types 2, 3, 19, 25 and 26 get the sell button and types 28 and
// 29 the use button, while 7001 of type 16 gets neither although its row has a price of 5.
INSTANTIATE_TEST_SUITE_P(Types, PlainViewButtonsTest,
                         ::testing::Values(ButtonCase{"2001", true, false}, ButtonCase{"301", true, false},
                                           ButtonCase{"1901", true, false}, ButtonCase{"2501", true, false},
                                           ButtonCase{"2601", true, false}, ButtonCase{"7001", false, false},
                                           ButtonCase{"8001", false, true}, ButtonCase{"8002", false, true}));

// The description is the row's Info key run through the texts, and the shop button appears because
// IsLink is 1 for row 7001.
TEST_F(ItemInfoTest, ThePlainViewShowsNameDescriptionAndTheShopLinkOfItsRow) {
    screen_test::ScreenScene::UseTexts("UI_Info_Ore@A lump of ore\n");
    auto ore = screen_test::Owned("u-ore", "7001", 4);
    Give(ore);
    ItemInfoProps* view = ShowPlain(ore, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ItemInfoText->text, "A lump of ore");
    EXPECT_TRUE(Visible(view->ShopButton));
    EXPECT_EQ(view->ItemID, "7001");
    ASSERT_NE(view->MainIcon, nullptr);
    // Compares pointers: the icon has to hold the very item that was passed in, not another one of
    // the same row.
    EXPECT_EQ(view->MainIcon->ItemData(), ore);
    EXPECT_FALSE(view->MainIcon->OnClick()) << "the big icon does nothing when tapped";
}

// Entries says how many separate items of the row the account gets, each with a count of 7. Text
// is the label expected for them.
struct CountCase {
    const char* name;
    const char* itemId;
    int entries;
    std::string text;
};

class OwnedCountTest : public ItemInfoTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(OwnedCountTest, ReadsHowManyThePlayerOwns) {
    screen_test::ScreenScene::UseTexts("UI_Store_NotOwned@Not owned\n");
    const CountCase& c = GetParam();
    for (int i = 0; i < c.entries; ++i)
        Give(screen_test::Owned("u" + std::to_string(i), c.itemId, 7));
    // The shown item is not given to the account, so its own count of 1 must not leak into the
    // label. What counts is what the account holds.
    ItemInfoProps* view = ShowPlain(screen_test::Owned("shown", c.itemId, 1), false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Visible(view->TotalCount));
    EXPECT_EQ(view->TotalCount->text, c.text);
}

// A stackable row reads its first entry, so two entries of 7 show 7 and not 14. Equipment counts
// entries and ignores their counts, so three give 3 and not 21. Skins are looked up among the
// roles' skins: 1201 has Value 501, which role 1001 holds, and gives 1 without any item entry.
INSTANTIATE_TEST_SUITE_P(Counts, OwnedCountTest,
                         ::testing::Values(CountCase{"StackableWithoutAnEntry", "7001", 0, "Not owned"},
                                           CountCase{"StackableTakesTheFirstEntrysCount", "7001", 2, "7"},
                                           CountCase{"ThreePiecesOfEquipment", "2001", 3, "3"},
                                           CountCase{"SkinOfAnOwnedRoleThatWearsIt", "1201", 0, "1"},
                                           CountCase{"SkinWhoseRoleIsNotOwned", "1202", 0, "Not owned"}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(ItemInfoTest, NoCountShowsForRowsThatCannotBeOwnedOrArePoints) {
    // Row 1 is of type 0. Row 2002 shares type 2 with the sword but has 0 as its EQUIP_PART, so
    // the type alone does not decide whether a count is shown.
    for (const char* id : {"1", "2002"}) {
        ItemInfoProps* view = ShowPlain(screen_test::Owned("shown", id, 1), false);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(Visible(view->TotalCount)) << id;
    }
}

// Text and amount are checked apart because leading zeros stay in the text but do not change the
// number, as in "07" and 7.
struct KeypadCase {
    std::vector<int> keys;
    std::string text;
    int amount;
};

class KeypadTest : public ItemInfoTest, public ::testing::WithParamInterface<KeypadCase> {};

TEST_P(KeypadTest, TypedDigitsNeverPassTheOwnedCount) {
    // The owned count of 25 is the limit that the expected values of the cases are built on.
    auto ore = screen_test::Owned("u-ore", "7001", 25);
    Give(ore);
    ItemInfoProps* view = ShowPlain(ore, true);
    ASSERT_NE(view, nullptr);
    view->OnShowSellPanel();
    Game::SellAmountItemPanel* keypad = view->SellAmountItemPanel.Get();
    ASSERT_NE(keypad, nullptr);
    for (int key : GetParam().keys)
        keypad->OnClickNumber(key);
    EXPECT_EQ(keypad->NumberText->text, GetParam().text);
    EXPECT_EQ(keypad->ItemCount, GetParam().amount);
}

// Going past the limit replaces the text: 3 then 0 would be 30, so it becomes "25". Many nines
// stay harmless because the limit applies after each key: 9, then 99 becomes 25, then 259 becomes
// 25 again. The long run of zeros before a 1 is kept whole, so it is the value and not the length
// that is limited.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeypadTest,
    ::testing::Values(
        KeypadCase{{3, 0}, "25", 25}, KeypadCase{{0, 7}, "07", 7}, KeypadCase{{2, 5}, "25", 25},
        KeypadCase{{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, "25", 25},
        KeypadCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, "0000000000000000000001", 1}));

TEST_F(ItemInfoTest, TheKeypadIsClearedEachTimeItIsShownAndTheMaxKeyTakesTheOwnedCount) {
    auto ore = screen_test::Owned("u-ore", "7001", 12);
    Give(ore);
    ItemInfoProps* view = ShowPlain(ore, true);
    ASSERT_NE(view, nullptr);
    view->OnShowSellPanel();
    auto* keypad = view->SellAmountItemPanel.Get();
    keypad->OnCountMax();
    EXPECT_EQ(keypad->ItemCount, 12);
    // Hides just the keypad, while the view stays open. Showing it again has to drop the 12 from
    // before, or a later sale would start with an amount nobody typed.
    keypad->gameObject().SetActive(false);
    view->OnShowSellPanel();
    EXPECT_EQ(keypad->ItemCount, 0);
    EXPECT_EQ(keypad->NumberText->text, "");
}

TEST_F(ItemInfoTest, SellingAsksWithTheNameAndThePriceOfTheTypedAmount) {
    screen_test::ScreenScene::UseTexts("UI_MsgBox_Confirm@Confirm\nUI_Equip_SellCheckMsg@Sell {0} for {1}?\n");
    auto ore = screen_test::Owned("u-ore", "7001", 25);
    Give(ore);
    ItemInfoProps* view = ShowPlain(ore, true);
    ASSERT_NE(view, nullptr);
    view->OnShowSellPanel();
    view->SellAmountItemPanel->OnClickNumber(4);
    // The handlers are called directly, which works for an ore although the view shows no sell
    // button for its type. The price is SOLD_MONEY times the amount, 5 * 4 = 20.
    view->OnSell();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"Confirm|Sell Ore for 20?"}));
}

TEST_F(ItemInfoTest, ClosingThePlainViewHidesItsKeypadHidesTheHostAndCallsTheCloseCallbackOnce) {
    auto ore = screen_test::Owned("u-ore", "7001", 5);
    Give(ore);
    ItemInfoProps* view = ShowPlain(ore, true);
    ASSERT_NE(view, nullptr);
    view->OnShowSellPanel();
    gc_test::ScreenDriver screen(*engine);
    ASSERT_TRUE(screen.Press(*view->CloseButton));
    EXPECT_FALSE(Visible(view->SellAmountItemPanel));
    EXPECT_FALSE(ItemInfo_FullScreen::Existing()->gameObject().activeSelf());
    // Keypad, view and host all go away on one press, yet the callback must run a single time.
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemInfoTest, TheShopLinkClosesTheViewAndGoesBackHomeAndToTheActivityShopOfTheItem) {
    // Installed before the view opens, so that every navigation step of the shop link lands in
    // calls and no real screen is needed.
    const auto fake = gc_test::FakeItemScreens::Install();
    std::vector<std::string>& calls = fake->calls;
    auto ore = screen_test::Owned("u-ore", "7001", 5);
    Give(ore);
    ItemInfoProps* view = ShowPlain(ore, true);
    ASSERT_NE(view, nullptr);
    view->OnShopButton();
    // The order is part of the check. The shop comes last, after the way back home, and is given
    // the row id 7001 and not the uid u-ore.
    EXPECT_EQ(calls, (std::vector<std::string>{"box", "back", "home", "shop:7001"}));
    EXPECT_EQ(closed, 1);
}

} // namespace
