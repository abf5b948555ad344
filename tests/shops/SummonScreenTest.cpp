/*
 * Drives the shipped summon screen over an account made by hand and checks its tabs, pictures,
 * limited cells, red points, odds panel and currency texts. A test adds banners first and then
 * calls Screen(), which builds the screen once and shows it. Changes made to the account
 * afterwards reach the tabs through HideAndShow(), since they are worked out again at each
 * showing, while rotation and currency texts move on with engine steps. The static tables and the
 * sprite setting outlive a test, so the fixture restores the sprites and clears the odds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "shops/data/SummonProStaticData.h"
#include "shops/ui/DropListPanel.h"
#include "shops/ui/LeftBtnUIControl.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/StoreProductItemControl.h"
#include "support/client/ScreenTest.h"

namespace summon_screen {

using eng::DateTime;
using Game::NewStoreSummonData;
using Game::NewStoreUIControl;

// The shipped summon screen over an account with banners; the settings carry three overlay sprites.
class SummonScreenTest : public gc_test::ScreenTest {
protected:
    // The initializer copies the present sprite list before the body overwrites it; the destructor
    // puts that copy back.
    SummonScreenTest() : sprites_(Game::MiscSetting::Instance().NewStoreBannerBonusSprites) {
        // A banner's bonus keys are positions in this list: "0" is Bonus_A and "2" is Bonus_C, and
        // three sprites make 3 the first position out of range.
        Game::MiscSetting::Instance().NewStoreBannerBonusSprites = {"UI/Store/Bonus_A", "UI/Store/Bonus_B",
                                                                    "UI/Store/Bonus_C"};
        // Item 65 is the ticket that N1 accepts through FreeExchangeItemID. The other products
        // name no ticket, which the red-point test relies on.
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,Color\n65,22,T,1\n100,0,FP,1\n6001,17,R_A,4\n", true);
        Game::NewStoreStaticData::InitStaticData("ID,Type,FreeExchangeItemID,Value\nN1,4,65,1\nN10,4,,10\n"
                                                 "L1,4,,1\nL10,4,,10\nO1,4,,1\n",
                                                 true);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        account->AccountData->StoreProducts = std::make_shared<Game::NewStoreProducts>();
    }
    // The account is a member of this class and the engine comes from the base, so without the
    // early reset the account would be destroyed first, under a living scene.
    ~SummonScreenTest() override {
        // The screen reads the account until the scene goes.
        engine.reset();
        Game::MiscSetting::Instance().NewStoreBannerBonusSprites = sprites_;
        Game::SummonProStaticData::Clear();
    }

    static DateTime Now() { return Game::TimeHelper::NowTime(); }
    // By default the window runs from yesterday to tomorrow, so the banner is open. The returned
    // pointer is the record the account holds, so a test can change it before or after the screen
    // is shown.
    std::shared_ptr<NewStoreSummonData> AddBanner(int index, const char* kind, const char* one, const char* ten,
                                                  int fromDays = -1, int toDays = 1) {
        auto banner = std::make_shared<NewStoreSummonData>();
        banner->_id = std::string("B") + one;
        banner->Index = index;
        banner->Type = kind;
        banner->OneStoreID = one;
        banner->TenStoreID = ten;
        banner->StartTime = Now().AddDays(fromDays);
        banner->EndTime = Now().AddDays(toDays);
        banner->BannerKey = "Pic_0-Pic_1-Pic_2";
        banner->BannerBonusKey = "0-1-2";
        account->AccountData->StoreSummonList.push_back(banner);
        return banner;
    }
    // Instantiates the shipped screen inactive, then shows it.
    NewStoreUIControl& Screen() {
        // The screen is built on the first call; later calls show the same one.
        if (!screen) {
            const auto source = eng::Resources::LoadTemplate(NewStoreUIControl::Name);
            EXPECT_NE(source, nullptr);
            // Made under an inactive holder, so that it is first shown with the test's account.
            eng::GameObject* holder = eng::ui::CreateUIObject("Holder", canvasObject);
            holder->SetActive(false);
            eng::GameObject* object = eng::Instantiate(*source, holder);
            screen = object->GetComponent<NewStoreUIControl>();
            // Has to be set before the holder becomes active below, because that is the first
            // showing and it reads the account.
            screen->AccountModel = account.get();
            mainCanvas->AddPanel(NewStoreUIControl::Name, screen);
            holder->SetActive(true);
        }
        screen->gameObject().SetActive(true);
        return *screen;
    }
    // Runs the screen's showing code again on changed data. Screen() must have been called before,
    // as the pointer is null until then.
    void HideAndShow() {
        screen->gameObject().SetActive(false);
        screen->gameObject().SetActive(true);
    }
    // Gives the banner positions of the visible tabs in the order the tabs were made, which can
    // differ from the order of the banners. Empty entries and hidden tabs are skipped.
    std::vector<int> Tabs() const {
        std::vector<int> tabs;
        for (const auto& tab : screen->LeftBtnControlList)
            if (tab && tab->gameObject().activeSelf()) tabs.push_back(tab->Index);
        return tabs;
    }
    // Hiding a box after reading it is what lets the search go on to the next one and the loop
    // end. A second call therefore reports just the boxes opened since.
    std::vector<std::string> TakeBoxTexts() {
        std::vector<std::string> texts;
        while (auto* box = engine->FindObjectOfType<Game::MessageBoxControl>()) {
            texts.push_back(box->ContentText ? box->ContentText->text : "");
            box->gameObject().SetActive(false);
        }
        return texts;
    }

    std::unique_ptr<Game::AccountManager> account;
    // Not owned: the component belongs to its game object in the scene and goes with the engine.
    NewStoreUIControl* screen = nullptr;

private:
    std::vector<std::string> sprites_;
};

TEST_F(SummonScreenTest, OnlyBannersInTheirWindowGetTabsAndATabOnceMadeStays) {
    // The banners are added in another order than their Index, so the positions checked below show
    // that the screen sorts them.
    auto normal = AddBanner(2, "Normal", "N1", "N10");
    auto later = AddBanner(1, "Limit", "L1", "L10", 1, 2);
    auto ended = AddBanner(3, "Limit", "O1", "X", -3, -1);
    Screen();
    // Sorted by Index: later (1), normal (2), ended (3); only the normal banner is open.
    EXPECT_EQ(Tabs(), (std::vector<int>{1}));
    EXPECT_EQ(screen->SummonDataList[1]->OneStoreID, "N1");
    // Swaps the two: the limited banner opens and the normal one ends, both while the screen
    // already exists.
    later->StartTime = Now().AddDays(-1);
    normal->EndTime = Now().AddDays(-1);
    HideAndShow();
    // The tab of position 1 was made at the first showing and comes first; the one of position 0
    // is made now and is appended.
    EXPECT_EQ(Tabs(), (std::vector<int>{1, 0})) << "the normal banner's tab stays after its window ended";
    // A tab's object is named after its banner's position in the sorted list, and the tab points
    // at the very record of that position.
    EXPECT_EQ(screen->LeftBtnContent->FindChild("1")->GetComponent<Game::LeftBtnUIControl>()->NewStoreSummonData,
              screen->SummonDataList[1]);
    (void)ended;
}

TEST_F(SummonScreenTest, SelectingATabShowsTheFirstPictureAndTheRightArrowThenTheThird) {
    AddBanner(0, "Normal", "N1", "N10");
    Screen();
    ASSERT_EQ(screen->LeftBtnControlList.size(), 1u);
    // Set to another picture beforehand, so that selecting the tab has to go back to the first one
    // by itself.
    screen->ShowBannerIndex = 2;
    screen->OnShowPanel(*screen->LeftBtnControlList[0]);
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_0");
    EXPECT_EQ(screen->ShownBonusSprite(), "UI/Store/Bonus_A");
    // While Pic_0 is on screen the index already holds the picture due next. The right arrow
    // counts on from there, from 1 to 2, which is why the next picture shown is Pic_2 and not
    // Pic_1.
    EXPECT_EQ(screen->ShowBannerIndex, 1);
    EXPECT_TRUE(screen->LeftBtnControlList[0]->IsSelected());
    EXPECT_TRUE(screen->RightArrow->activeSelf());
    screen->OnClickArrow(true);
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_2");
    EXPECT_EQ(screen->ShownBonusSprite(), "UI/Store/Bonus_C");
    screen->OnClickArrow(true);
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_0") << "past the last picture the first";
    screen->OnClickArrow(false);
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_2") << "before the first picture the last";
}

TEST_F(SummonScreenTest, ThePicturesRotateEveryFiveSecondsOnTheGameClock) {
    AddBanner(0, "Normal", "N1", "N10");
    Screen();
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_0");
    // Four seconds are too few for a change. The following 1.5 make 5.5, past the five-second
    // mark, so the picture changes in the second step.
    engine->Step(4.0f, 1);
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_0");
    engine->Step(1.5f, 1);
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_1");
    EXPECT_TRUE(screen->SummonTimeObj->activeSelf());
    EXPECT_FALSE(screen->SummonTimeText->text.empty());
}

TEST_F(SummonScreenTest, ABannerWithOnePictureShowsNoArrowsAndWithoutBonusKeysNoOverlay) {
    auto banner = AddBanner(0, "Normal", "N1", "N10");
    banner->BannerKey = "Pic_0";
    banner->BannerBonusKey = "";
    // Opened before the screen is built, because the missing overlay is logged when the first
    // picture is shown.
    eng::log::Capture log;
    Screen();
    EXPECT_FALSE(screen->LeftArrow->activeSelf());
    EXPECT_FALSE(screen->RightArrow->activeSelf());
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_0");
    EXPECT_EQ(screen->ShownBonusSprite(), "");
    EXPECT_FALSE(screen->BgBannerBonus->gameObject().activeSelf());
    EXPECT_TRUE(log.HasError("overlay"));
    // With no bonus keys to count from, a negative index cannot wrap round to a last entry and
    // falls back to 0.
    screen->ChangeBanner(-1);
    EXPECT_EQ(screen->ShowBannerIndex, 0) << "a negative index without bonus keys is the first picture";
    EXPECT_EQ(screen->ShownBannerKey(), "Pic_0");
}

// Key texts of a banner and what index 1 must show for them. Picture and overlay are expected
// separately, since one can be missing while the other is still shown.
struct BadKeyCase {
    const char* name;
    const char* pictures;
    const char* bonus;
    const char* picture; // shown for index 1
    const char* sprite;
};
class SummonBannerKeysTest : public SummonScreenTest, public ::testing::WithParamInterface<BadKeyCase> {};

TEST_P(SummonBannerKeysTest, AKeyNamingNothingShowsNothingThereAndIsLogged) {
    const BadKeyCase& c = GetParam();
    auto banner = AddBanner(0, "Normal", "N1", "N10");
    banner->BannerKey = c.pictures;
    banner->BannerBonusKey = c.bonus;
    Screen();
    // Opened after the first showing, so the error has to come from the ChangeBanner() call on the
    // next line.
    eng::log::Capture log;
    screen->ChangeBanner(1);
    EXPECT_EQ(screen->ShownBannerKey(), c.picture);
    EXPECT_EQ(screen->ShownBonusSprite(), c.sprite);
    EXPECT_TRUE(log.HasError("summon banner"));
}

// With "0-7" index 1 asks for sprite 7 of three, so the overlay stays empty and Pic_1 is shown. In
// the last case it is the other way round: there is no second picture key, but overlay 1 exists
// and Bonus_B appears.
INSTANTIATE_TEST_SUITE_P(Keys, SummonBannerKeysTest,
                         ::testing::Values(BadKeyCase{"OverlayPastTheSprites", "Pic_0-Pic_1", "0-7", "Pic_1", ""},
                                           BadKeyCase{"NegativeOverlay", "Pic_0-Pic_1", "0--1", "Pic_1", ""},
                                           BadKeyCase{"OverlayNotANumber", "Pic_0-Pic_1", "0-x", "Pic_1", ""},
                                           BadKeyCase{"MorePicturesThanPictureKeys", "Pic_0", "0-1", "",
                                                      "UI/Store/Bonus_B"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The number of offers made for the product, the purchases recorded, and whether the tab must be
// gone.
struct OnlyCase {
    int offers;
    int buyCount;
    bool hidden;
};
class SummonOnlyTest : public SummonScreenTest, public ::testing::WithParamInterface<OnlyCase> {};

TEST_P(SummonOnlyTest, AOnceOnlyProductHidesItsTabWhenItsOffersAreUsedUp) {
    const OnlyCase& c = GetParam();
    AddBanner(0, "Normal", "N1", "N10");
    AddBanner(1, "Limit", "L1", "L10");
    // Only the ten-summon is named as once-only, yet it takes the tab of the entire banner with
    // it.
    account->AccountData->StoreSpecialLoopAndOnlySetting->Only = "L10";
    // The offers are numbered by purchase: three offers have the BuyCount 1, 2 and 3.
    for (int n = 1; n <= c.offers; ++n) {
        auto offer = std::make_shared<Game::NewStoreSummonSpecialData>();
        offer->StoreID = "L10";
        offer->BuyCount = n;
        account->AccountData->StoreSummonSpecialList.push_back(offer);
    }
    Screen();
    // Selects the limited banner while its tab is still there, so that hiding it has to move the
    // selection.
    screen->OnShowPanel(*screen->LeftBtnControlList[1]);
    auto record = std::make_shared<Game::NewStoreProduct>();
    record->StoreID = "L10";
    record->BuyCount = c.buyCount;
    // Recorded after the first showing, so the tab exists already and must be hidden again, not
    // merely left unmade.
    account->AccountData->UpdateStoreProduct(record);
    HideAndShow();
    EXPECT_EQ(Tabs(), (c.hidden ? std::vector<int>{0} : std::vector<int>{0, 1}));
    EXPECT_EQ(screen->StoreIndex, c.hidden ? 0 : 1) << "hiding the selected tab selects the first banner";
}

// The tab goes once the purchases reach the number of offers: 3 of 3 hides it, 2 of 3 does not,
// and 4 of 3 still does.
INSTANTIATE_TEST_SUITE_P(Offers, SummonOnlyTest,
                         ::testing::Values(OnlyCase{3, 3, true}, OnlyCase{3, 2, false}, OnlyCase{3, 4, true}));

TEST_F(SummonScreenTest, TheLimitedCellsTakeTheBannersProductsAndTips) {
    auto banner = AddBanner(0, "Limit", "L1", "L10");
    // The tip text carries a language prefix, and just "Ten tip" is shown. The single summon gets
    // no tip, so its tip object has to stay hidden.
    banner->TenStoreTipList.SetData("ENG_Ten tip");
    Screen();
    ASSERT_NE(screen->OneLimitButton->StoreStaticData(), nullptr);
    EXPECT_EQ(screen->OneLimitButton->StoreStaticData()->ID, "L1");
    EXPECT_EQ(screen->TenLimitButton->StoreStaticData()->ID, "L10");
    EXPECT_TRUE(screen->TenLimitTipObj->activeSelf());
    EXPECT_EQ(screen->TenLimitTipText->text, "Ten tip");
    EXPECT_FALSE(screen->OneLimitTipObj->activeSelf());
    EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(SummonScreenTest, WithoutBannersTheScreenShowsTheDataErrorAndTheButtonsDoNothing) {
    Screen();
    EXPECT_TRUE(screen->LeftBtnControlList.empty());
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->CheckNOButton);
    EXPECT_FALSE(box->CheckNOButton->activeSelf()) << "an OK-only box";
    // Comparing the whole list also proves that the error is shown in a single box.
    EXPECT_EQ(TakeBoxTexts(), (std::vector<std::string>{"UI_MsgBox_DataError"}));
    screen->OnClickArrow(true);
    screen->OnClickShowDropList();
    // Gives a panel time to open, so that finding none afterwards means the button did nothing.
    Step(3);
    EXPECT_EQ(engine->FindObjectOfType<Game::DropListPanel>(true), nullptr);
    EXPECT_FALSE(screen->SummonTimeObj->activeSelf());
    EXPECT_TRUE(screen->canChangePanel);
}

TEST_F(SummonScreenTest, ARedPointFollowsAHeldTicketOfTheBannersProducts) {
    AddBanner(0, "Normal", "N1", "N10");
    AddBanner(1, "Limit", "L1", "L10");
    Screen();
    EXPECT_FALSE(screen->LeftBtnControlList[0]->IsReminded());
    auto ticket = std::make_shared<Game::ItemData>();
    ticket->_id = "u65";
    ticket->_StaticID = "65";
    // The list is assigned directly, past the item manager, so InitItemsMap() is run next to take
    // the ticket in.
    account->AccountData->Items = {ticket};
    account->ItemManager->InitItemsMap();
    HideAndShow();
    EXPECT_TRUE(screen->LeftBtnControlList[0]->IsReminded());
    // L1 and L10 name no ticket item, so the held ticket must not mark their tab.
    EXPECT_FALSE(screen->LeftBtnControlList[1]->IsReminded());
}

TEST_F(SummonScreenTest, AFriendBannersRedPointFollowsAnyFriendBannersFreeUse) {
    // Replaces the fixture's products. F1 has a free use with an interval; F2 has none, so its red
    // point can only come from F1.
    Game::NewStoreStaticData::InitStaticData("ID,Type,FreeInterval,FreeCumulative,Value\nF1,13,60,1,1\nF2,13,,,1\n",
                                             true);
    AddBanner(0, "Friend", "F1", "X");
    AddBanner(1, "Friend", "F2", "X");
    Screen();
    EXPECT_FALSE(screen->LeftBtnControlList[1]->IsReminded());
    auto record = std::make_shared<Game::NewStoreProduct>();
    record->StoreID = "F1";
    // Two hours ago is past F1's interval, so its free use is available again.
    record->LastFreeTime = Now().AddHours(-2);
    account->AccountData->UpdateStoreProduct(record);
    HideAndShow();
    EXPECT_TRUE(screen->LeftBtnControlList[0]->IsReminded());
    EXPECT_TRUE(screen->LeftBtnControlList[1]->IsReminded()) << "F2 has no free use of its own";
}

TEST_F(SummonScreenTest, TheOddsButtonListsTheTenSummonOrTheSingleWhenThereIsNoTen) {
    // L10 has two rows and O1 one, so the length of the list tells which product's odds were
    // taken.
    Game::SummonProStaticData::InitStaticData("SummonID,SummonType,ItemID,SummonPRO,SummonSpe\n"
                                              "O1,1,6001,5%,1\nL10,1,6001,2%,0\nL10,1,6001,3%,0\n",
                                              true);
    AddBanner(0, "Limit", "L1", "L10");
    AddBanner(1, "Limit", "O1", "X");
    Screen();
    screen->OnClickShowDropList();
    auto* odds = OpenedPanel<Game::DropListPanel>();
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->DropInfoList.size(), 4u) << "title, header and the ten-summon's two rows";
    odds->OnClose();
    screen->OnShowPanel(1);
    screen->OnClickShowDropList();
    // The pointer from the first opening is still used below: closing the panel keeps the object,
    // and the second opening fills it anew.
    Step(3);
    // Title and header take positions 0 and 1, so the single row of O1 is at 2.
    ASSERT_EQ(odds->DropInfoList.size(), 3u);
    EXPECT_EQ(odds->DropInfoList[2].Rate, "5%") << "X: the single summon's odds";
}

TEST_F(SummonScreenTest, TheCurrencyTextsFollowTheAccount) {
    AddBanner(0, "Normal", "N1", "N10");
    account->AccountData->Info->FreeGold = 120;
    account->AccountData->Info->RealGold = 30;
    Screen();
    EXPECT_EQ(screen->FreeGoldText->text, "120");
    EXPECT_EQ(screen->RealGoldText->text, "30");
    // No friend points are held by the account, and the text shows 0 instead of staying blank.
    EXPECT_EQ(screen->FriendPointText->text, "0");
    account->AccountData->Info->RealGold = 45;
    // No hiding and showing here: running the engine alone must bring the new amount to the text.
    Step();
    EXPECT_EQ(screen->RealGoldText->text, "45");
}

} // namespace summon_screen
