/*
 * Exercises the backpack screen: which owned items a tab or filter lists, in what order, and what
 * its buttons, bag counter and closing do. The fixture fills small static tables and a fixed set
 * of owned items; a test opens a copy of the screen, calls its tab handlers directly and reads the
 * listed UIDs through Shown. Fixture and account share the same item objects, so a count or new
 * mark changed through one is seen through the other. A fresh copy starts on the normal tab, so
 * tests of other tabs switch first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "equipment/data/EquipData.h"
#include "equipment/ui/EquipmentInfo.h"
#include "items/ItemIconControl.h"
#include "items/ui/BackpackUIControl.h"
#include "items/ui/ItemInfoProps.h"
#include "pets/data/PetData.h"
#include "runes/data/GemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"
#include "runes/ui/RuneInfoUI.h"
#include "runes/ui/RuneSetItem.h"

namespace {

using Game::BackpackUIControl;
using Tab = BackpackUIControl::eBackpackType;

// Equipment of two colours, a class material of a higher colour, two runes of two sets and slots, two gems of two
// colours, a pet, fragments, a stackable material, potions, tickets and currencies.
constexpr const char* kItems = "ID,TYPE,NAME,EQUIP_PART,Color,STACK_LIMIT,Value,IsCountBag\n"
                               "1,0,Money,0,0,0,,0\n"
                               "50,0,Gold,0,5,0,,0\n"
                               "2001,2,Sword,1,4,1,E1,1\n"
                               "2002,2,Helmet,2,4,1,E2,1\n"
                               "2003,2,Bow,1,2,1,E3,1\n"
                               "2501,25,ClassStone,0,5,999,,1\n"
                               "3001,10,RuneA,2,3,1,R1,1\n"
                               "3002,10,RuneB,4,3,1,R2,1\n"
                               "3501,1,RedGem,0,2,99,G1,1\n"
                               "3502,1,BlueGem,0,2,99,G2,1\n"
                               "4001,4,Cat,11,3,1,P1,1\n"
                               "6101,18,RoleShard,0,3,999,1001,1\n"
                               "2601,15,CatShard,0,3,999,P1,1\n"
                               "7001,16,Ore,0,1,999,,1\n"
                               "8001,28,EnergyPotion,0,2,99,10,1\n"
                               "8101,22,Ticket,0,2,99,,1\n"
                               "8102,11,FreeCoupon,0,2,99,,1\n";

class BackpackTest : public inventory_test::InventoryTest {
protected:
    BackpackTest() : scene(account.get()) {
        Game::ItemStaticData::InitStaticData(kItems, true);
        // Gem colour comes from this table through the item's Value: both gems have item colour 2,
        // yet G1 is colour 1 and G2 colour 2.
        Game::GemStaticData::InitStaticData("GemID,Color\nG1,1\nG2,2\n", true);
        Game::RuneBasicStaticData::InitStaticData("ID,SetID\nR1,RS_1\nR2,RS_2\n", true);
        // RS_3 hangs on switch 77, which no test here turns on, so it gets no button.
        Game::RuneSetStaticData::InitStaticData("SetID,VersionControl\nRS_1,\nRS_2,\nRS_3,77\n", true);
        // A bag holds 100 and grows by 5 at a time; the eight prices belong to the first through
        // the eighth expansion.
        Game::PublicVariableStaticData::InitStaticData(
            "VARIABLE,VALUE,SValue\nBagMaxSize,100,\n"
            "AddBagSize,5,\nAddBagSizeGold,,100-200-400-800-1600-3200-6400-9000\n",
            true);
        // The same item as the unworn sword below, so the role it is worn by is what keeps it off
        // the equipment list.
        auto worn = screen_test::Owned("u-worn", "2001");
        worn->EquipRoleID = "1001";
        auto wornRune = Rune("u-rune-worn", "3001", "R1", 5);
        wornRune->EquipRoleID = "1001";
        // Position matters: the bulk sell test takes the sword as owned[2]. The last entry is an
        // empty stack of ore, which must not be listed.
        owned = {screen_test::Owned("u-money", "1", 100),
                 worn,
                 Equip("u-sword", "2001", 10),
                 Equip("u-helmet", "2002", 30),
                 Equip("u-bow", "2003", 50),
                 screen_test::Owned("u-stone", "2501", 4),
                 wornRune,
                 Rune("u-rune", "3002", "R2", 9),
                 screen_test::Owned("u-red", "3501", 2),
                 screen_test::Owned("u-blue", "3502", 1),
                 screen_test::Owned("u-cat", "4001"),
                 screen_test::Owned("u-role-shard", "6101", 5),
                 screen_test::Owned("u-cat-shard", "2601", 3),
                 screen_test::Owned("u-ore", "7001", 20),
                 screen_test::Owned("u-potion", "8001", 5),
                 screen_test::Owned("u-ticket", "8101", 1),
                 screen_test::Owned("u-coupon", "8102", 1),
                 screen_test::Owned("u-empty", "7001", 0)};
        account->AccountData->Items = owned;
        Items().InitItemsMap();
    }
    ~BackpackTest() override {
        // Closed while the fixture still lives: the views' close handlers capture it.
        if (auto* host = Game::ItemInfo_FullScreen::Existing()) host->gameObject().SetActive(false);
    }

    // Owned alone leaves the equipment record out; the level that orders pieces of one colour
    // lives in that record.
    static std::shared_ptr<Game::ItemData> Equip(const std::string& uid, const std::string& id, int level) {
        auto item = screen_test::Owned(uid, id);
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->Level = level;
        return item;
    }
    // The item ID gives slot and colour, while the rune ID leads to the set: 3002 is slot 4, and
    // R2 belongs to RS_2.
    static std::shared_ptr<Game::ItemData> Rune(const std::string& uid, const std::string& id, const std::string& rune,
                                                int level) {
        auto item = screen_test::Owned(uid, id);
        item->RuneData = std::make_shared<Game::RuneData>();
        item->RuneData->RuneID = rune;
        item->RuneData->Level = level;
        return item;
    }

    // Each call makes a fresh copy of the screen and keeps it in panel, which Shown and the tests
    // read. Null means that the copy or its component could not be had, so tests assert on the
    // result first.
    BackpackUIControl* Open() {
        eng::GameObject* copy = Game::UiAssetLoader::InstantiateUnder(BackpackUIControl::Name, scene.canvasObject);
        panel = copy ? copy->GetComponent<BackpackUIControl>() : nullptr;
        return panel;
    }
    // Reads the panel's list data instead of its cells, so the answer does not wait for icons to
    // be built. Open must have succeeded before.
    std::vector<std::string> Shown() const {
        std::vector<std::string> uids;
        for (const auto& item : panel->ShowItemList())
            uids.push_back(item->UID());
        return uids;
    }
    // An object switched on under a hidden parent counts as hidden, and so does an unset
    // reference.
    static bool Visible(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }

    std::vector<std::shared_ptr<Game::ItemData>> owned;
    screen_test::ScreenScene scene;
    BackpackUIControl* panel = nullptr;
};

TEST_F(BackpackTest, TheFirstShowingListsTheNormalTabWithoutEquipmentRunesFragmentsPetsTicketsOrCurrencies) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(panel->_eBackpackType, Tab::Normal);
    // Ore (colour 1) and the potion (colour 2): higher quality first; the empty ore stack is left out.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"u-potion", "u-ore"}));
    EXPECT_FALSE(Visible(panel->TabObject));
    EXPECT_FALSE(Visible(panel->NoItemInfoObject));
}

TEST_F(BackpackTest, WornEquipmentIsNeverListedButAWornRuneIs) {
    ASSERT_NE(Open(), nullptr);
    panel->OnEquip(true);
    const auto equipment = Shown();
    EXPECT_EQ(std::count(equipment.begin(), equipment.end(), "u-worn"), 0);
    EXPECT_EQ(equipment.size(), 4u); // three pieces and the class material
    panel->OnRune(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"u-rune", "u-rune-worn"}));
}

// Kind is compared before colour, and colour before level; by colour alone the stone of colour 5
// would lead.
TEST_F(BackpackTest, EquipmentComesBeforeAClassMaterialOfHigherColourAndOneColourGoesByLevel) {
    ASSERT_NE(Open(), nullptr);
    panel->OnEquip(true);
    // Colour 4 at levels 30 and 10, then colour 2, then the colour-5 material.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"u-helmet", "u-sword", "u-bow", "u-stone"}));
}

// Compare is negative when its first item belongs before the second. A piece without a record goes
// after one of the same colour at level 30, two without records tie, and a bow of colour 2 still
// precedes the stone of colour 5.
TEST_F(BackpackTest, EquipmentRunesAndPetsWithoutTheirRecordsOrderByQualityAlone) {
    const auto bare = screen_test::Owned("a", "2001");
    const auto levelled = Equip("b", "2002", 30);
    EXPECT_GT(BackpackUIControl::Compare(*bare, *levelled), 0);
    EXPECT_EQ(BackpackUIControl::Compare(*bare, *screen_test::Owned("c", "2002")), 0);
    EXPECT_EQ(BackpackUIControl::Compare(*screen_test::Owned("d", "3001"), *screen_test::Owned("e", "3002")), 0);
    EXPECT_LT(BackpackUIControl::Compare(*screen_test::Owned("f", "2003"), *screen_test::Owned("g", "2501")), 0);
}

struct FilterCase {
    const char* name;
    void (*apply)(BackpackUIControl&);
    std::vector<std::string> uids;
};

class BackpackFilterTest : public BackpackTest, public ::testing::WithParamInterface<FilterCase> {};

// The notice for an empty list must show exactly when nothing is listed; slot 6, which no owned
// rune has, is the case that turns it on.
TEST_P(BackpackFilterTest, ListsWhatTheFilterSelects) {
    ASSERT_NE(Open(), nullptr);
    GetParam().apply(*panel);
    EXPECT_EQ(Shown(), GetParam().uids);
    EXPECT_EQ(Visible(panel->NoItemInfoObject), GetParam().uids.empty());
}

// Runes are found by slot through the item table and by set through the rune table: slot 4 gives
// item 3002, and RS_1 gives R1, which is the worn rune.
INSTANTIATE_TEST_SUITE_P(
    Filters, BackpackFilterTest,
    ::testing::Values(
        FilterCase{
            "EquipmentOnly", [](BackpackUIControl& p) { p.OnClickEquip("Weapon"); }, {"u-helmet", "u-sword", "u-bow"}},
        FilterCase{"MaterialsOnly", [](BackpackUIControl& p) { p.OnClickEquip("Material"); }, {"u-stone"}},
        FilterCase{"GemsOfColourTwo", [](BackpackUIControl& p) { p.OnClickGemColor(2); }, {"u-blue"}},
        FilterCase{"AllGems", [](BackpackUIControl& p) { p.OnGem(true); }, {"u-red", "u-blue"}},
        FilterCase{"RunesOfSlotFour", [](BackpackUIControl& p) { p.OnClickRunePart("4"); }, {"u-rune"}},
        FilterCase{"RunesOfSetOne", [](BackpackUIControl& p) { p.OnClickRuneSet("RS_1"); }, {"u-rune-worn"}},
        FilterCase{"RunesOfAnUnusedSlot", [](BackpackUIControl& p) { p.OnClickRunePart("6"); }, {}},
        FilterCase{"Fragments", [](BackpackUIControl& p) { p.OnFragment(true); }, {"u-role-shard", "u-cat-shard"}},
        FilterCase{"Tickets", [](BackpackUIControl& p) { p.OnTicket(true); }, {"u-ticket", "u-coupon"}},
        FilterCase{"Points", [](BackpackUIControl& p) { p.OnDKP(true); }, {"u-money"}}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

// A key the screen does not know must neither clear nor refill the list, so the gems from the step
// before have to survive it.
TEST_F(BackpackTest, AnUnknownEquipmentFilterLeavesTheListOnShow) {
    ASSERT_NE(Open(), nullptr);
    panel->OnGem(true);
    panel->OnClickEquip("Boots");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"u-red", "u-blue"}));
}

struct BagTextCase {
    int count;
    int size;
    std::string text;
    int colour;
};

class BagTextTest : public BackpackTest, public ::testing::WithParamInterface<BagTextCase> {};

TEST_P(BagTextTest, ShowsCountOverSizeInTheSecondColourOnlyWhenOverfull) {
    ASSERT_NE(Open(), nullptr);
    Info().BagItemCount = GetParam().count;
    // The size is the base of 100 from the table plus the added slots, so a size of 105 means 5
    // added.
    Info().AddBagCount = GetParam().size - 100;
    Step();
    EXPECT_EQ(panel->BagSizeText->text, GetParam().text);
    // Overfull is strict: 101 of 100 turns the text reddish, while 100 of 100 keeps it white.
    const eng::Color expected = GetParam().colour == 1 ? eng::Color{1, 0.25f, 0.25f, 1} : eng::Color{1, 1, 1, 1};
    EXPECT_EQ(panel->BagSizeText->color, expected);
}

INSTANTIATE_TEST_SUITE_P(Bag, BagTextTest,
                         ::testing::Values(BagTextCase{101, 100, "101/100", 1}, BagTextCase{100, 100, "100/100", 0},
                                           BagTextCase{3, 105, "3/105", 0}));

TEST_F(BackpackTest, BreakAllShowsOnTheEquipmentTabOnlyWhileItsSwitchIsOn) {
    ASSERT_NE(Open(), nullptr);
    panel->OnEquip(true);
    EXPECT_TRUE(Visible(panel->SellAllButton));
    EXPECT_FALSE(Visible(panel->BreakAllButton));

    // Switch 1001 brings out the break button on the equipment tab but not on the rune tab, where
    // bulk selling alone is offered.
    account->AccountData->VersionControlInfo = screen_test::Switches({1001});
    panel->OnEquip(true);
    EXPECT_TRUE(Visible(panel->BreakAllButton));
    panel->OnRune(true);
    EXPECT_TRUE(Visible(panel->SellAllButton));
    EXPECT_FALSE(Visible(panel->BreakAllButton));
    panel->OnNormalItem(true);
    EXPECT_FALSE(Visible(panel->SellAllButton));
}

// Switching to the equipment tab during the first opening does not yet count as viewing it;
// reopening on that tab does. The marks are cleared by kind and not by what is listed: the worn
// sword, which the list leaves out, loses its mark, while the rune keeps its own.
TEST_F(BackpackTest, ClosingAfterAReopenOnTheEquipmentTabClearsTheNewMarksOfAllEquipment) {
    for (const auto& item : owned)
        item->IsNew = true;
    ASSERT_NE(Open(), nullptr);
    panel->OnEquip(true);
    panel->gameObject().SetActive(false);
    EXPECT_TRUE(Items().GetItemByUID("u-sword")->IsNew) << "equipment shown only after the first opening";

    panel->gameObject().SetActive(true); // shown again: the equipment tab is listed again and counts as viewed
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(Items().GetItemByUID("u-sword")->IsNew);
    EXPECT_FALSE(Items().GetItemByUID("u-worn")->IsNew);
    EXPECT_TRUE(Items().GetItemByUID("u-rune")->IsNew);
}

// One opening is enough here, unlike in the test above, because the refresh lists the equipment
// tab again before the screen closes.
TEST_F(BackpackTest, ClosingAnInformationViewOpenedFromTheEquipmentTabCountsAsViewingIt) {
    Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
    for (const auto& item : owned)
        item->IsNew = true;
    ASSERT_NE(Open(), nullptr);
    panel->OnEquip(true);
    Game::ItemInfo_FullScreen::ShowEquipInfo(Items().GetItemByUID("u-sword"), nullptr, false, true,
                                             [this] { panel->Refresh(); }, {});
    Game::ItemInfo_FullScreen* host = Game::ItemInfo_FullScreen::Existing();
    ASSERT_NE(host, nullptr);
    host->EquipInfo->SetActive(false); // the view closes: its cancel runs the backpack's refresh
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(Items().GetItemByUID("u-sword")->IsNew);
}

TEST_F(BackpackTest, TheExpansionQuestionNamesTheNextExpansionAndItsPrice) {
    screen_test::ScreenScene::UseTexts("UI_BackpackBuyMsg@Expansion {0} for {1}\nUI_MsgBox_Confirm@Confirm\n");
    ASSERT_NE(Open(), nullptr);
    // 35 added slots at 5 each are 7 expansions, so the question names the 8th and the last price,
    // 9000.
    Info().AddBagCount = 35;
    panel->OnAddBagSize();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"Confirm|Expansion 8 for 9000"}));
}

// 40 added slots are 8 expansions, as many as there are prices, so none is left to buy.
TEST_F(BackpackTest, NoExpansionLeftOrTooLittlePremiumCurrencyIsToldAndSendsNothing) {
    ASSERT_NE(Open(), nullptr);
    Info().AddBagCount = 40; // past the last price
    panel->OnAddBagSize();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Msg|UI_BackpackBuyFull"}));
    // The message is dismissed and a frame passes, so that the FirstBox taken further down is the
    // new question.
    scene.FirstBox()->OnOKButtonClick();
    Step();

    Info().AddBagCount = 0;
    // One short of the first price of 100; the shortage is told only after the question is
    // answered with Yes.
    Info().FreeGold = 99;
    panel->OnAddBagSize();
    ASSERT_NE(scene.FirstBox(), nullptr);
    scene.FirstBox()->OnOKButtonClick(); // Yes
    Step();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"UI_MsgBox_Msg|UI_MsgBox_GoldNotEnough"}));
}

TEST_F(BackpackTest, TheRuneSetTabBuildsOneButtonPerSwitchedOnSetOnceAndFiltersByIt) {
    Game::RuneInfoUI::InstallItemLinks(Game::ClientServices::Current());
    ASSERT_NE(Open(), nullptr);
    panel->OnRune(true);
    // Called twice with the slot tab in between: building the buttons again would give four
    // instead of two.
    panel->OnRuneTab_Type(true);
    panel->OnRuneTab_Pos(true);
    panel->OnRuneTab_Type(true);
    EXPECT_FALSE(Visible(panel->RuneTabObject_Pos));
    const auto buttons = panel->RuneSetItemTransform->GetComponentsInChildren<Game::RuneSetItem>(false);
    ASSERT_EQ(buttons.size(), 2u); // the set behind switch 77 is left out
    EXPECT_EQ(buttons[0]->SetID(), "RS_1");
    EXPECT_EQ(buttons[1]->SetID(), "RS_2");
    buttons[1]->OnClick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"u-rune"}));
}

TEST_F(BackpackTest, BulkSellOpensThePanelOfTheTabAndItsEndListsTheTabAgain) {
    auto equipment = std::make_shared<gc_test::FakeEquipmentScreens>();
    auto runes = std::make_shared<gc_test::FakeRuneScreens>();
    Game::ClientServices::Current().Set<Game::EquipmentScreens>(equipment);
    Game::ClientServices::Current().Set<Game::RuneScreens>(runes);
    // These refer into the fakes, which the local shared pointers keep alive. The callback is read
    // through its reference only after the equipment sell has run.
    int& equipmentRuns = equipment->sells;
    int& runeRuns = runes->sells;
    Game::EquipmentScreens::Action& done = equipment->done;
    ASSERT_NE(Open(), nullptr);
    // Bulk selling on the gem tab opens neither panel, so the single run counted below is the one
    // from the equipment tab.
    panel->OnGem(true);
    panel->OnSellAll();
    panel->OnEquip(true);
    panel->OnSellAll();
    EXPECT_EQ(equipmentRuns, 1);
    EXPECT_EQ(runeRuns, 0);

    // This is the object the account holds too; its count of 0 drops it from the listing that the
    // stored callback starts.
    owned[2]->Count = 0; // the sword was sold
    ASSERT_TRUE(done);
    done();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"u-helmet", "u-bow", "u-stone"}));
}

} // namespace

namespace {

TEST_F(BackpackTest, TappingAListedItemOpensItsViewFromTheBackpack) {
    ASSERT_NE(Open(), nullptr);
    // The icons need frames to be built, unlike the list data that Shown reads at once.
    Step(2);
    auto icons = panel->ItemGridListUIControl->gameObject().GetComponentsInChildren<Game::ItemIconControl>(false);
    ASSERT_EQ(icons.size(), 2u);
    ASSERT_NE(icons[0]->ItemData(), nullptr);
    EXPECT_EQ(icons[0]->ItemData()->UID(), "u-potion");
    icons[0]->OnItemClick();
    Game::ItemInfo_FullScreen* host = Game::ItemInfo_FullScreen::Existing();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->_Inited, Game::ItemInfo_FullScreen::eInitUI::Item);
    ASSERT_NE(host->ItemInfoProps, nullptr);
    EXPECT_TRUE(host->ItemInfoProps->UseButton->activeSelf()) << "opened from the backpack";
}

} // namespace
