/*
 * Opens the gift store's screens from the lobby, mostly by pressing buttons, and checks what they
 * show. The fixture brings each test into the lobby, and its helpers find screens on show and read
 * the grid's cells. The data comes from the server through CustomStoreManager, except where a test
 * puts its own catalogue there, and one test holds back icon replies to deliver them itself.
 * Screens fill over several frames, so tests step the engine until a condition holds before
 * reading what arrives late. Day marks live in StoredSettings and outlast a screen, so tests that
 * depend on them delete the keys first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "net/http/WWWManager.h"
#include "progression/data/SceneData.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomGiftData.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreGroup.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/CustomStoreRecord.h"
#include "shops/ui/CustomStoreBuyUIControl.h"
#include "shops/ui/CustomStoreGridListUIControl.h"
#include "shops/ui/CustomStoreGroupItem.h"
#include "shops/ui/CustomStoreMessageBox.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/CustomStoreRowControl.h"
#include "shops/ui/CustomStoreUIControl.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace gift_store_screens {

using Game::CustomStoreProduct;
using Game::CustomStoreUIControl;

// A one-pixel PNG.
constexpr const char* kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

// The shipped lobby of the development server's known account with the gift store switched on.
class GiftStoreScreensTest : public gc_test::LobbyTest {
protected:
    // The order matters: the demo tables and the switch list are in place before EnterLobby, so
    // the lobby comes up with both. A failed ASSERT here makes gtest skip the test body, which
    // therefore can rely on a login and a lobby.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        Account().AccountData->VersionControlInfo = gc_test::Switches({137});
        ASSERT_TRUE(EnterLobby());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
    Game::CustomStoreManager& Gifts() { return *Game::GameControl::Existing()->CustomStoreManager(); }
    // Null covers both "no such object" and "exists but hidden". The check is activeInHierarchy,
    // not activeSelf, so a panel under a switched-off parent also counts as not shown.
    template <class T> T* Shown() {
        T* found = engine->FindObjectOfType<T>();
        return found && found->gameObject().activeInHierarchy() ? found : nullptr;
    }
    // Returns null when the button can't be pressed or the screen doesn't come up within the
    // limit. The wait also asks for a filled group list, but its result is not used: a screen
    // whose list stays empty is still returned, so a test that needs groups checks them itself.
    CustomStoreUIControl* OpenFromTheLobby() {
        if (!Screen().Press("Canvas/LobbyMain/FeatureButtons/CustomStoreButton/OnCustomStore")) return nullptr;
        CustomStoreUIControl* screen = nullptr;
        StepUntilReal([&] { return (screen = Shown<CustomStoreUIControl>()) && !screen->_ActiveGroupList.empty(); },
                      10);
        // Gives the screen more frames once its groups are filled, before the caller reads the
        // rest.
        StepFor(0.2);
        return screen;
    }
    // The product cells on show in the grid, in product order.
    static std::vector<Game::CustomStoreProductObject*> Cells(Game::CustomStoreGridListUIControl& grid) {
        std::vector<Game::CustomStoreProductObject*> cells;
        // Rows hold several cells each, and those without a product are inactive. Dropping them
        // makes the size equal the number of products on show: B1 and B2 give 2, however many
        // cells a row has. The pointers belong to the scene, so they are for use while the grid
        // stays as it is.
        for (eng::GameObject* row : grid.LoopScrollRect->ActiveCells())
            for (auto* cell : row->GetComponent<Game::CustomStoreRowControl>()->CustomStoreProductList())
                if (cell->gameObject().activeSelf()) cells.push_back(cell);
        return cells;
    }
    // Keeps the order of the input, so comparing the result with a list checks the sorting as well
    // as the contents.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<CustomStoreProduct>>& products) {
        std::vector<std::string> ids;
        for (const auto& product : products)
            ids.push_back(product->StoreID());
        return ids;
    }
};

TEST_F(GiftStoreScreensTest, TheLobbysButtonShowsTheListedGroupWithoutTheLimitedOffersAndMarksTheDay) {
    // With the key gone, the value read below can only come from this opening. The fallback of -1
    // is no day of the year, so a missing mark fails the comparison.
    eng::StoredSettings::Instance().DeleteKey(CustomStoreUIControl::OpenUIDate);
    CustomStoreUIControl* screen = OpenFromTheLobby();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(CustomStoreUIControl::OpenUIDate, -1),
              Game::TimeHelper::NowTime().DayOfYear());
    // The demo catalogue has two groups, as GiftStoreServerTest checks, so a count of one means
    // that a group was left out, not that only one was sent.
    ASSERT_EQ(screen->_ActiveGroupList.size(), 1u) << "the limited group has no button";
    EXPECT_EQ(screen->_NowGroup, "1");
    const auto& products = screen->CustomStoreGridListUIControl->Products();
    // Without this, the loop over the products would pass on an empty list.
    ASSERT_FALSE(products.empty());
    for (const auto& product : products)
        EXPECT_FALSE(product->IsLimitProduct()) << product->StoreID();
    // The grid creates its cells some frames after it is given its products, so a filled
    // Products() does not yet mean that there is a cell to read.
    ASSERT_TRUE(StepUntilReal([&] { return !Cells(*screen->CustomStoreGridListUIControl).empty(); }, 10));
    // The gifts' icons come from the server when the catalogue holds none.
    Game::CustomStoreProductObject* first = Cells(*screen->CustomStoreGridListUIControl).front();
    // The cell switches its image on when it has a picture to show, so the active flag serves as
    // the signal that the icon has arrived.
    ASSERT_TRUE(StepUntilReal([&] { return first->Image->gameObject().activeSelf(); }, 10));
    EXPECT_NE(first->Image->texture, nullptr);
    EXPECT_EQ(first->Name->text, first->Product()->GiftData->Info.GetName(Game::LocalizationText::CurrentLanguage()));
}

// A catalogue of the test's own: groups by ShowIndex, a limited product, a product of no group.
TEST_F(GiftStoreScreensTest, GroupsFollowShowIndexAndACellShowsItsBuyCountAndResetText) {
    auto store = std::make_shared<Game::NetCustomStore>();
    store->CustomStoreData = std::make_shared<Game::CustomStoreData>();
    auto& data = *store->CustomStoreData;
    // The groups are added in the order A, B, 10 while their ShowIndex values are 2, 1, 0, so
    // insertion order can't pass for sorted order. Group 10 would come first by index, which makes
    // its absence from the buttons visible.
    for (const auto& [id, index] : std::vector<std::pair<std::string, int>>{{"A", 2}, {"B", 1}, {"10", 0}}) {
        auto group = std::make_shared<Game::CustomStoreGroup>();
        group->GroupID = id;
        group->ShowIndex = index;
        // Only A carries a picture of its own, for the check further down that its button shows
        // Image instead of Icon.
        group->IconBase64 = id == "A" ? kPicture : "";
        data.GroupList.push_back(group);
    }
    // Adds the product to the catalogue and returns the same object, so that a caller can still
    // change it afterwards, as is done for B2. All products share gift G, and only its ID is set
    // here, not GiftData.
    auto product = [&](const std::string& id, const std::string& group) {
        auto p = std::make_shared<CustomStoreProduct>();
        p->_id = id;
        p->GroupID = group;
        p->GiftID = "G";
        p->GiftIDName = "G";
        p->Type = static_cast<int>(CustomStoreProduct::EPriceType::Diamond);
        p->Price = 60;
        data.StoreList.push_back(p);
        return p;
    };
    product("A1", "A");
    product("B1", "B");
    auto counted = product("B2", "B");
    // Together with the record below this makes B2 sold out: 2 bought of a limit of 2, with a
    // reset interval of 3. B1 keeps no limit and serves as the counterexample.
    counted->ResetInterval = 3;
    counted->BuyLimit = 2;
    product("L1", "10");
    product("X1", "X");
    auto record = std::make_shared<Game::CustomStoreRecord>();
    // Records are matched to products by StoreID, which for a product is its _id.
    record->StoreID = "B2";
    record->BuyCount = 2;
    data.RecordList.push_back(record);
    auto gift = std::make_shared<Game::CustomGiftData>();
    gift->Info._id = "G";
    // The gift already holds its icon, so the cell needs no server reply and its image can be
    // checked below without a further wait.
    gift->Info.IconBase64 = kPicture;
    store->GiftList.push_back(gift);
    // Must happen before the store is opened. The manager answers an unforced query from the
    // catalogue it holds, so the screen shows this one instead of the server's.
    Gifts()._NetCustomStore = store;

    CustomStoreUIControl* screen = OpenFromTheLobby();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> groups;
    for (const auto& group : screen->_ActiveGroupList)
        groups.push_back(group->GroupID);
    EXPECT_EQ(groups, (std::vector<std::string>{"B", "A"})) << "ascending ShowIndex; no limited, no unknown group";
    EXPECT_EQ(screen->StoreList.size(), 2u);
    EXPECT_EQ(screen->_NowGroup, "B");
    EXPECT_EQ(Ids(screen->CustomStoreGridListUIControl->Products()), (std::vector<std::string>{"B1", "B2"}));
    ASSERT_TRUE(StepUntilReal([&] { return Cells(*screen->CustomStoreGridListUIControl).size() == 2; }, 10));
    // Cells follow product order, so index 1 is B2. The assertion after it stops the test if that
    // ever changes, before the texts of a wrong cell are compared.
    Game::CustomStoreProductObject* cell = Cells(*screen->CustomStoreGridListUIControl)[1];
    ASSERT_EQ(cell->Product()->StoreID(), "B2");
    EXPECT_TRUE(cell->SubObj->activeSelf());
    // The 3 is the reset interval; the count bought and the limit are both 2.
    EXPECT_EQ(cell->SubName->text, Game::LocalizationText::GetFormat("UI_Store_XDayBuyCount", 3, 2, 2));
    EXPECT_TRUE(cell->SoldOutObj->activeSelf());
    // The days left are taken from the record, with the same interval of 3, so the expected text
    // follows the record's own calculation and not a fixed number.
    EXPECT_EQ(cell->SoldOutText->text,
              Game::LocalizationText::GetFormat("UI_Store_SoldOutCanReset", record->ResetRemainDay(3)));
    EXPECT_FALSE(Cells(*screen->CustomStoreGridListUIControl)[0]->SubObj->activeSelf()) << "no buy limit";
    EXPECT_TRUE(cell->Image->gameObject().activeSelf());
    EXPECT_EQ(cell->Price->text, "60");

    // The second group's button chooses it; the group button shows its server icon.
    std::vector<Game::CustomStoreGroupItem*> buttons;
    for (eng::GameObject* object : screen->LoopScrollRect_Buttons->ActiveCells())
        buttons.push_back(object->GetComponent<Game::CustomStoreGroupItem>());
    ASSERT_EQ(buttons.size(), 2u);
    // Picks the button by its group, so the test does not depend on the order in which the scroll
    // list returns its cells.
    Game::CustomStoreGroupItem* a = buttons[0]->CustomStoreGroup()->GroupID == "A" ? buttons[0] : buttons[1];
    EXPECT_TRUE(a->Image->gameObject().activeSelf());
    EXPECT_FALSE(a->Icon->gameObject().activeSelf());
    // The false call comes first, while B is still chosen: a handler that ignored its argument
    // would switch to A here and fail the next line.
    a->OnClick(false);
    EXPECT_EQ(screen->_NowGroup, "B") << "a toggle turning off chooses nothing";
    a->OnClick(true);
    EXPECT_EQ(screen->_NowGroup, "A");
    EXPECT_EQ(Ids(screen->CustomStoreGridListUIControl->Products()), std::vector<std::string>{"A1"});
}

// One cell is given two gifts in a row, each of which needs an icon from the server. The replies
// are delivered by hand afterwards, so the first arrives when the cell has already moved on to the
// second gift.
TEST_F(GiftStoreScreensTest, AnIconAnswerForAGiftTheCellNoLongerShowsIsDropped) {
    // The lambda runs at once and yields the catalogue the manager holds, or null if no answer
    // came in time. Being the same object, it shows later what the manager stores in its gifts.
    const auto catalogue = [&] {
        std::shared_ptr<Game::NetCustomStore> held;
        bool answered = false;
        Gifts().QueryShowData(true, [&](std::shared_ptr<Game::NetCustomStore> store) {
            held = store;
            answered = true;
        });
        StepUntilReal([&] { return answered; }, 10);
        return held;
    }();
    ASSERT_TRUE(catalogue && catalogue->CustomStoreData);
    // The lobby's own gift cells may still be fetching icons: once their replies are in, both gifts are made to
    // lack theirs again, so that the cell below asks for each.
    StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    for (const char* gift : {"GIFT_STONES", "GIFT_MONEY"})
        if (const auto data = catalogue->GetGift(gift)) data->Info.IconBase64.clear();
    // Holding starts only after the lobby's requests have drained, so the two replies counted
    // below are the cell's own.
    HoldReplies(Game::CustomStoreManager::QueryCustomGiftIconRoute);
    // The test never assigns cell->Image, so the component has to find that child itself. The
    // child is therefore created before the component is added.
    auto* object = eng::ui::CreateUIObject("Cell", &Game::CanvasControl::Instance()->gameObject());
    eng::ui::CreateUIObject("Image", object)->AddComponent<eng::ui::RawImage>();
    auto* cell = object->AddComponent<Game::CustomStoreProductObject>();
    auto product = [&](const std::string& gift) {
        auto p = std::make_shared<CustomStoreProduct>();
        p->_id = "P_" + gift;
        p->GiftID = gift;
        p->GiftData = catalogue->GetGift(gift);
        return p;
    };
    ASSERT_NE(catalogue->GetGift("GIFT_STONES"), nullptr);
    ASSERT_NE(catalogue->GetGift("GIFT_MONEY"), nullptr);
    // No frame is stepped between the two calls, so the second gift replaces the first before
    // either reply can be handled.
    cell->SetProduct(product("GIFT_STONES"));
    cell->SetProduct(product("GIFT_MONEY"));
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 2; }, 10));
    EXPECT_FALSE(cell->Image->gameObject().activeSelf());
    // The copy keeps the callbacks alive once the held list is cleared, and they run without
    // touching a list that is still being read.
    const std::vector<gc_test::HoldingHttpClient::Held> held = HeldReplies();
    HeldReplies().clear();
    held[0].callback(held[0].error, held[0].reply);
    EXPECT_FALSE(cell->Image->gameObject().activeSelf()) << "the stones' icon arrived for a cell showing money";
    EXPECT_FALSE(catalogue->GetGift("GIFT_STONES")->Info.IconBase64.empty()) << "the manager keeps it all the same";
    held[1].callback(held[1].error, held[1].reply);
    EXPECT_TRUE(cell->Image->gameObject().activeSelf());
    EXPECT_FALSE(catalogue->GetGift("GIFT_MONEY")->Info.IconBase64.empty());
}

TEST_F(GiftStoreScreensTest, ACellsDialogListsTheGiftsLinesBuysAndShowsTheProductSoldOutAfterwards) {
    CustomStoreUIControl* screen = OpenFromTheLobby();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return !Cells(*screen->CustomStoreGridListUIControl).empty(); }, 10));
    Game::CustomStoreProductObject* cell = nullptr;
    for (auto* shown : Cells(*screen->CustomStoreGridListUIControl))
        if (shown->Product()->GiftID == "GIFT_STONES" && !cell) cell = shown;
    ASSERT_NE(cell, nullptr);
    // Copied before the purchase, to check afterwards that the dialog still shows the same
    // product.
    const std::string storeId = cell->Product()->StoreID();
    ASSERT_TRUE(Screen().Press(*cell->BuyButton->GetComponent<eng::ui::Button>()));
    Game::CustomStoreBuyUIControl* dialog = nullptr;
    ASSERT_TRUE(StepUntilReal([&] { return (dialog = Shown<Game::CustomStoreBuyUIControl>()) != nullptr; }, 10));
    EXPECT_TRUE(Game::CustomStoreBuyUIControl::IsShow());
    ASSERT_EQ(dialog->ItemDataList.size(), 2u);
    EXPECT_EQ(dialog->ItemDataList[0]->StaticID(), "1901");
    EXPECT_EQ(dialog->ItemDataList[0]->Count, 3);
    EXPECT_EQ(dialog->ItemDataList[1]->StaticID(), "7001");
    // ItemDataList is filled before the scroll list has built its rows, so the rows get some
    // frames first.
    StepFor(0.2);
    ASSERT_EQ(dialog->LoopScrollRect->ActiveCells().size(), 2u);
    auto* line = dialog->LoopScrollRect->ActiveCells()[0]->GetComponent<Game::CustomStoreBuyItemInfo>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ItemNameCountText->text, dialog->ItemDataList[0]->NameXCount());
    ASSERT_NE(line->ItemIcon, nullptr);
    EXPECT_TRUE(dialog->BuyButton->gameObject().activeSelf());
    EXPECT_EQ(dialog->Price->text, std::to_string(cell->Product()->Price));

    ASSERT_TRUE(Screen().Press(*dialog->BuyButton));
    Game::ExtraRewardUIControl* reward = nullptr;
    ASSERT_TRUE(StepUntilReal([&] { return (reward = Shown<Game::ExtraRewardUIControl>()) != nullptr; }, 10));
    // The cell refilled itself from the purchase's record: bought up to its limit of one.
    EXPECT_TRUE(cell->SoldOutObj->activeSelf());
    // The cell is already sold out while the reward panel is up. The dialog's change is awaited
    // only after the panel is closed, so the two checks stay on either side of this call.
    reward->OnClose();
    ASSERT_TRUE(StepUntilReal([&] { return !dialog->BuyButton->gameObject().activeSelf(); }, 10));
    EXPECT_TRUE(dialog->SoldOutText->gameObject().activeSelf());
    EXPECT_EQ(dialog->Product()->StoreID(), storeId);
    // IsShow is static and answers without a dialog object, so hiding has to reset it.
    dialog->OnHide();
    EXPECT_FALSE(Game::CustomStoreBuyUIControl::IsShow());
}

TEST_F(GiftStoreScreensTest, ThePictureBoxShowsOnceADayAfterSceneSixAndLeadsIntoTheGiftTab) {
    bool answered = false;
    Gifts().QueryShowData(true, [&](std::shared_ptr<Game::NetCustomStore>) { answered = true; });
    ASSERT_TRUE(StepUntilReal([&] { return answered; }, 10));
    eng::StoredSettings::Instance().DeleteKey(Game::CustomStoreMessageBox::OpenMessageBoxDate);
    auto& scenes = Account().AccountData->Scenes;
    // Removes progress the account may already have on scene 6, so the first call has a reason to
    // refuse. Null entries in the list are skipped, not dereferenced.
    std::erase_if(scenes, [](const auto& record) { return record && record->SceneID == "6"; });
    Game::CustomStoreMessageBox::ShowPanel();
    // An absence can't be waited for, so a fixed few steps give the box its chance to appear.
    Step(3);
    EXPECT_EQ(Shown<Game::CustomStoreMessageBox>(), nullptr) << "no star on scene 6 yet";
    auto scene = std::make_shared<Game::SceneData>();
    scene->SceneID = "6";
    scene->StarString = "100";
    Account().AccountData->Scenes.push_back(scene);
    // The day mark is not deleted between this call and the refused one. The box showing now
    // proves that a refusal does not use up the day; the scene record is the only thing that
    // changed.
    Game::CustomStoreMessageBox::ShowPanel();
    Game::CustomStoreMessageBox* box = nullptr;
    ASSERT_TRUE(StepUntilReal([&] { return (box = Shown<Game::CustomStoreMessageBox>()) != nullptr; }, 10));
    EXPECT_NE(box->RawImage->texture, nullptr);
    box->Hide();
    Game::CustomStoreMessageBox::ShowPanel();
    Step(3);
    EXPECT_EQ(Shown<Game::CustomStoreMessageBox>(), nullptr) << "once a day";

    // Clears the mark left by the first showing, since the box is needed again the same day for
    // the press on its picture.
    eng::StoredSettings::Instance().DeleteKey(Game::CustomStoreMessageBox::OpenMessageBoxDate);
    Game::CustomStoreMessageBox::ShowPanel();
    ASSERT_TRUE(StepUntilReal([&] { return (box = Shown<Game::CustomStoreMessageBox>()) != nullptr; }, 10));
    ASSERT_TRUE(Screen().Press(*box->PictureButton));
    Game::StoreUIControl* store = nullptr;
    // The store being open is not enough: the wait also requires its gift panel to be active,
    // which is the tab the picture should lead to.
    ASSERT_TRUE(StepUntilReal(
        [&] { return (store = Shown<Game::StoreUIControl>()) && store->CustomStorePanel->gameObject().activeSelf(); },
        10));
    EXPECT_TRUE(store->IsDynamicStore);
    EXPECT_FALSE(box->gameObject().activeSelf());
}

} // namespace gift_store_screens
