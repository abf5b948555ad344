/*
 * Opens the limited-time, holiday and festival pages on a local account and checks what they show.
 * Each test seeds its activity rows, and where needed points or a score, before opening a page,
 * since the page picks its view and numbers from them. Tests then read the page's public fields or
 * call its click handlers, and step the engine where artwork loads over several frames. The last
 * shown activity and the last festival tab live outside the pages and carry over from one opening
 * to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/PageOpening.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/PointActivityStaticData.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/FestivalPanel.h"
#include "activities/ui/FestivalStorePanel.h"
#include "activities/ui/HolidayActivityPanel.h"
#include "activities/ui/HolidayTimeItemInfoUI.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "content/LocalizationImage.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "guilds/data/PlayerPVETotalPoint.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/StageScreenTest.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/ui/StoreProductItemControl.h"

namespace {

using Game::ActivityStaticData;
using Game::LimitedTimeActivityPanel;

// Rows passed to Activities() must follow this order of eleven columns, with commas for the empty
// ones. In "P,N,10,ActivityPoint,3,2701,,,,," the last five, from the banner to the version
// switch, are empty.
constexpr const char* kEventActivityHeader =
    "ID,Name,Group,Type,Count,DKPItemID,BannerImg,InfoPNG1,InfoPNG2,StoreEndTime,VERSION_SWITCH\n";

// A missing object counts as not shown, and so does one whose own flag is on while a parent is
// off.
bool EventShown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The limited-time, holiday and festival pages on a local account (no server): a point ladder of 100, 200 and 300
// (300 tagged) for the activities P and G, the point item 2701, help images for P.
class ActivityEventPagesTest : public gc_test::StageScreenTest {
protected:
    // Loads the items, ladders and help images but no activities; those come from each test
    // through Activities(), before its page opens. The ladder rows are keyed by activity id, so
    // only P and G have rungs.
    void SetUp() override {
        ASSERT_TRUE(ReadyAccount());
        Game::ItemStaticData::InitStaticData(
            "ID,TYPE,NAME,ICON\n2701,27,Points,Icon/Item/StarPoint\n"
            "1,0,Gold,Icon/Item/Money\n2,0,Gem,Icon/Item/Gold\n3,0,Box,Icon/Item/Gift\n",
            true);
        Game::PointActivityStaticData::InitStaticData("ID,Decrement,Point,ItemID,ItemNUM,Tag\n"
                                                      "P,0,100,1,10,0\nP,0,200,2,20,0\nP,0,300,3,30,1\n"
                                                      "G,0,100,1,10,0\nG,0,200,2,20,0\nG,0,300,3,30,1\n",
                                                      true);
        Game::LocalizationImage::InitStaticData("ID,CHT,CHS,ENG,JPN,RUS\nHelp1,H1,H1,H1,H1,H1\nHelp2,H2,H2,H2,H2,H2\n",
                                                true);
    }
    // The holiday page's activity and the festival tab index are static and outlive the pages;
    // without the reset the next test would start from this one's choice.
    void TearDown() override {
        Game::PointActivityStaticData::Clear();
        Game::HolidayActivityPanel::Activity.reset();
        Game::FestivalPanel::LastSelectPanelIndex = 0;
    }
    static void Activities(const std::string& rows) {
        ActivityStaticData::InitStaticData(kEventActivityHeader + rows, true);
    }
    // Needs the item table from SetUp, as the new item is built on row 2701. The item goes
    // straight into the account's list, so the manager's map has to be rebuilt afterwards to
    // include it. Each call adds a further item and does not change an earlier one.
    void OwnPoints(int count) {
        auto item = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData("2701"), 0, 0);
        item->Count = count;
        Account().Items.push_back(item);
        Manager().ItemManager->InitItemsMap();
    }
    // The id is captured by value, so the opening callback does not depend on the caller's string.
    // The tests check the result for null before using it.
    LimitedTimeActivityPanel* Open(const std::string& id) {
        return gc_test::OpenPage<LimitedTimeActivityPanel>(
            *engine,
            [id](std::function<void(LimitedTimeActivityPanel*)> done) {
                LimitedTimeActivityPanel::ShowPanel(ActivityStaticData::GetStaticData(id), done);
            },
            3);
    }
    // Gives the rungs in the order in which the page lists them, which is what the ladder tests
    // compare.
    static std::vector<int> LinePoints(const LimitedTimeActivityPanel& page) {
        std::vector<int> points;
        for (const auto& line : page.PointLines)
            points.push_back(line->Point);
        return points;
    }
};

// The boundary differs between the two views. With 200 points the list puts only rungs below 200
// under reached, so it reads 200, 300, then 100. The next reward is the first rung above 200,
// which is 300 and not 200.
TEST_F(ActivityEventPagesTest, PointsEqualToARungLeaveItUnreachedAndListTheUnreachedFirst) {
    Activities("P,N,10,ActivityPoint,3,2701,,,,,\n");
    OwnPoints(200);
    LimitedTimeActivityPanel* page = Open("P");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(EventShown(page->PointType));
    EXPECT_FALSE(EventShown(page->ItemType));
    ASSERT_NE(page->PointItemData, nullptr);
    EXPECT_EQ(page->PointCountText->text, "200");
    ASSERT_NE(page->nextPointReward, nullptr);
    EXPECT_EQ(page->nextPointReward->Point, 300);
    EXPECT_EQ(page->NextPointText->text, "300");
    EXPECT_EQ(LinePoints(*page), (std::vector<int>{200, 300, 100}));
}

// Not owning the item is a normal state: the item data stays null, the count reads "0" and, with
// no rung reached, the list keeps the table's order.
TEST_F(ActivityEventPagesTest, WithoutThePointItemTheFirstRungIsNextAndNothingIsReached) {
    Activities("P,N,10,ActivityPoint,3,2701,,,,,\n");
    LimitedTimeActivityPanel* page = Open("P");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PointItemData, nullptr);
    EXPECT_EQ(page->PointCountText->text, "0");
    ASSERT_NE(page->nextPointReward, nullptr);
    EXPECT_EQ(page->nextPointReward->Point, 100);
    EXPECT_EQ(LinePoints(*page), (std::vector<int>{100, 200, 300}));
}

// A Gboss row uses the same ladder view but takes its number from the activity manager's score,
// not from an owned item. With 250 points only 300 is unreached, so it leads, followed by the
// reached 100 and 200 in rising order.
TEST_F(ActivityEventPagesTest, TheGuildBossViewCountsTheGuildScore) {
    Activities("G,N,10,Gboss,3,,,,,,\n");
    auto score = std::make_shared<Game::PlayerPVETotalPoint>();
    score->Score = 250;
    // Has to be in place before the page opens, because the count and the next reward are expected
    // right after opening.
    Manager().ActivityManager->PlayerPVETotalPoint = score;
    LimitedTimeActivityPanel* page = Open("G");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(EventShown(page->PointType));
    EXPECT_EQ(page->PointCountText->text, "250");
    ASSERT_NE(page->nextPointReward, nullptr);
    EXPECT_EQ(page->nextPointReward->Point, 300);
    EXPECT_EQ(LinePoints(*page), (std::vector<int>{300, 100, 200}));
}

TEST_F(ActivityEventPagesTest, TheHelpPagesOpenByThemselvesOncePerActivity) {
    Activities("P,N,10,ActivityPoint,3,2701,,Help1,Help2,,\nQ,N,10,ActivityPoint,3,2701,,Help1,,,\n");
    LimitedTimeActivityPanel* page = Open("P");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->InfoPanelImageList, (std::vector<std::string>{"H1", "H2"}));
    EXPECT_TRUE(EventShown(page->InfoPanel)) << "first showing of P";
    // The first click moves on to the second image, index 1; the next finds no further image and
    // closes the panel.
    page->OnInfoPanelClick();
    EXPECT_EQ(page->InfoPanelIndex, 1);
    EXPECT_TRUE(EventShown(page->InfoPanel));
    page->OnInfoPanelClick();
    EXPECT_FALSE(EventShown(page->InfoPanel));
    // The id of the activity shown is kept in the stored settings. Opening P again finds its own
    // id there and leaves the help closed, while Q differs and opens it.
    EXPECT_EQ(eng::StoredSettings::Instance().GetString(LimitedTimeActivityPanel::NowActivityIDKey), "P");

    // The page object is reused, so the pointer from the first opening stays good and the panel's
    // state must be set afresh at each opening.
    ASSERT_EQ(Open("P"), page);
    EXPECT_FALSE(EventShown(page->InfoPanel)) << "P again";
    ASSERT_EQ(Open("Q"), page);
    EXPECT_TRUE(EventShown(page->InfoPanel)) << "first showing of Q";
}

TEST_F(ActivityEventPagesTest, AMissingBannerIsLoggedAndTheHolderKeepsItsArtWhileTheSameArtIsNotRebuilt) {
    Activities("A,N,10,ActivityItem,3,,UI/ActivityImage/Limit_1_Banner,,,,\n"
               "M,N,10,ActivityItem,3,,UI/ActivityImage/NoSuchBanner,,,,\n");
    LimitedTimeActivityPanel* page = Open("A");
    ASSERT_NE(page, nullptr);
    // The artwork does not have to be there when the page opens, so the test steps up to 100 times
    // until the holder has exactly one child with the banner's name.
    ASSERT_TRUE(StepUntil(
        [&] {
            return EventShown(page->Background) && page->Background->Children().size() == 1 &&
                   page->Background->Children().front()->name() == "Limit_1_Banner";
        },
        100));
    // The pointer is kept to compare identity: a rebuilt banner would have the same name but be
    // another object.
    eng::GameObject* art = page->Background->Children().front();
    page->SetData();
    Step(10);
    ASSERT_FALSE(page->Background->Children().empty());
    EXPECT_EQ(page->Background->Children().front(), art) << "the same art is kept";

    std::vector<std::string> errors;
    // The listener writes into the local list by reference, so it is removed by its id once the
    // steps are done. Only errors are collected.
    const int listener = eng::log::AddListener([&](eng::log::Level level, std::string_view message) {
        if (level == eng::log::Level::Error) errors.emplace_back(message);
    });
    Open("M");
    Step(10);
    eng::log::RemoveListener(listener);
    bool reported = false;
    for (const auto& error : errors)
        reported |= error == "UI/ActivityImage/NoSuchBanner not found! Create failed.";
    EXPECT_TRUE(reported);
    ASSERT_FALSE(page->Background->Children().empty());
    // The failed banner does not empty the holder: after M is opened it still shows the very
    // object built for A.
    EXPECT_EQ(page->Background->Children().front(), art);
}

// The item column holds ids joined by '-': "2701-1" names two items. The account owns seven of
// 2701 and none of item 1, and the third place has no id, so the texts read 7, 0 and 0.
TEST_F(ActivityEventPagesTest, TheItemViewShowsOwnedCountsAndZeroForTheRest) {
    Activities("I,N,10,ActivityItem,3,2701-1,,,,,\n");
    OwnPoints(7);
    LimitedTimeActivityPanel* page = Open("I");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(EventShown(page->ItemType));
    EXPECT_FALSE(EventShown(page->PointType));
    EXPECT_EQ(page->ItemCountText1->text, "7");
    EXPECT_EQ(page->ItemCountText2->text, "0");
    EXPECT_EQ(page->ItemCountText3->text, "0");
}

// ---- holiday ----

class HolidayPageTest : public ActivityEventPagesTest {
protected:
    // The two holidays are opposites: H has three shop rows and a store end but no stage, S has
    // one stage and neither shop rows nor a store end. OFF_1 is the one row with a version control
    // entry. The base setup runs first, as it prepares the account and the item table.
    void SetUp() override {
        ActivityEventPagesTest::SetUp();
        Activities("H,N,0,Holiday,-1,2701,,,,2099/12/31 23:59:59,\nS,N,0,Holiday,-1,2701,,,,,\n");
        Game::SceneStaticData::InitStaticData("ID,Name,SceneType,MinLevel,Activity,DefaultOpen\nS1,S1,1,1,S,1\n", true);
        Game::NewStoreStaticData::InitStaticData(
            "ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price,Activity,VersionControls\n"
            "ON_1,0,N1,1,1,2701,5,H,\nOFF_1,0,N2,2,1,2701,5,H,999\nON_2,0,N3,3,1,2701,5,H,\n",
            true);
    }
    // Hides the base fixture's Open, so in the holiday tests the same call opens the holiday page.
    Game::HolidayActivityPanel* Open(const std::string& id) {
        return gc_test::OpenPage<Game::HolidayActivityPanel>(
            *engine,
            [id](std::function<void(Game::HolidayActivityPanel*)> done) {
                Game::HolidayActivityPanel::ShowPanel(ActivityStaticData::GetStaticData(id), done);
            },
            5);
    }
};

TEST_F(HolidayPageTest, AHolidayWithoutStagesOpensOnItsStoreWithoutTheSwitchedOffRow) {
    // The list of reopenings is shared and may already hold entries, so its size is taken before
    // opening and compared afterwards.
    const std::size_t reopenings = Game::LobbyToolBar::SaveLoadActions().size();
    Game::HolidayActivityPanel* page = Open("H");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Game::HolidayActivityPanel::IsShow());
    EXPECT_FALSE(page->SceneToggle->gameObject().activeSelf());
    EXPECT_FALSE(page->DayActivityPanel->gameObject().activeSelf());
    ASSERT_TRUE(page->FestivalStorePanel);
    EXPECT_TRUE(page->FestivalStorePanel->gameObject().activeInHierarchy());
    std::vector<std::string> rows;
    // The table's order is kept and OFF_1, between the two others, is left out without a gap.
    for (const auto& row : page->FestivalStorePanel->_StoreStaticDatas)
        rows.push_back(row->ID);
    EXPECT_EQ(rows, (std::vector<std::string>{"ON_1", "ON_2"}));
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), reopenings) << "the holiday page records no reopening";
}

// Having a stage decides the first tab: S owns S1, so the stage tab is on and the store stays off,
// the reverse of H.
TEST_F(HolidayPageTest, AHolidayWithStagesOpensOnTheStageTabShowingTheActivity) {
    Game::HolidayActivityPanel* page = Open("S");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->SceneToggle->gameObject().activeSelf());
    EXPECT_TRUE(page->SceneToggle->isOn());
    ASSERT_TRUE(page->DayActivityPanel);
    EXPECT_TRUE(page->DayActivityPanel->gameObject().activeInHierarchy());
    EXPECT_EQ(page->DayActivityPanel->NowActivity, ActivityStaticData::GetStaticData("S"));
    EXPECT_FALSE(page->FestivalStorePanel->gameObject().activeSelf());
    // Only the stage that names S is listed, so the size must be exactly one.
    ASSERT_EQ(page->DayActivityPanel->SceneList.size(), 1u);
}

TEST_F(HolidayPageTest, TheStripShowsTheUnownedHolidayItemAsZeroAndTheCountBoughtAfterAPurchase) {
    Game::HolidayActivityPanel* page = Open("H");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->FestivalStorePanel && page->FestivalStorePanel->HolidayTimeItemInfoUI);
    Game::HolidayTimeItemInfoUI& strip = *page->FestivalStorePanel->HolidayTimeItemInfoUI;
    ASSERT_TRUE(strip.LeftTime && strip.ItemUI);
    EXPECT_TRUE(strip.LeftTime->gameObject().activeSelf()) << "the activity has a store end";
    // An item the account does not own still gets a data object with the count 0, so the strip can
    // show its icon and number.
    ASSERT_NE(strip.ItemUI->ItemData(), nullptr);
    EXPECT_EQ(strip.ItemUI->ItemData()->StaticID(), "2701");
    EXPECT_EQ(strip.ItemUI->ItemData()->Count, 0);

    // A purchase ends through a product cell's end action, which refreshes the strip.
    OwnPoints(7);
    // Inactive cells and cells without an end action are passed over. If several qualify the last
    // one is taken, which is enough because the test only needs one that refreshes the strip.
    Game::StoreProductItemControl* product = nullptr;
    for (auto* cell : page->FestivalStorePanel->gameObject().GetComponentsInChildren<Game::StoreProductItemControl>())
        if (cell->gameObject().activeInHierarchy() && cell->onBuyEnd) product = cell;
    ASSERT_NE(product, nullptr);
    // Runs the end action directly, with no purchase made. The seven points were added by hand
    // just before, so the change from 0 to 7 comes from the refresh alone.
    product->onBuyEnd();
    ASSERT_NE(strip.ItemUI->ItemData(), nullptr);
    EXPECT_EQ(strip.ItemUI->ItemData()->Count, 7);
}

// S has an empty store end and opens on its stage tab, so the strip is read from the day panel and
// not from the store panel.
TEST_F(HolidayPageTest, AnActivityWithoutAStoreEndHidesTheStripsTime) {
    Game::HolidayActivityPanel* page = Open("S");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->DayActivityPanel && page->DayActivityPanel->HolidayTimeItemInfoUI);
    const auto& strip = *page->DayActivityPanel->HolidayTimeItemInfoUI;
    ASSERT_TRUE(strip.LeftTime);
    EXPECT_FALSE(strip.LeftTime->gameObject().activeSelf());
}

// ---- festival tabs ----

TEST_F(ActivityEventPagesTest, TheFestivalPageOpensOnTheTabLastShown) {
    // Set before the page opens, because the opening reads it to choose the tab.
    Game::FestivalPanel::LastSelectPanelIndex = 1;
    Game::FestivalPanel* page = gc_test::OpenPage<Game::FestivalPanel>(
        *engine, [](std::function<void(Game::FestivalPanel*)> done) { Game::FestivalPanel::ShowPanel(done); });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Panels.size(), 2u);
    EXPECT_TRUE(EventShown(page->Panels[1]));
    EXPECT_FALSE(EventShown(page->Panels[0]));
    // Choosing a tab swaps the two panels and writes the index back, from 1 to 0, which is how the
    // next opening finds the tab last shown.
    ASSERT_TRUE(Screen().Toggle(*page->Buttons[0]));
    EXPECT_TRUE(EventShown(page->Panels[0]));
    EXPECT_FALSE(EventShown(page->Panels[1]));
    EXPECT_EQ(Game::FestivalPanel::LastSelectPanelIndex, 0);
}

} // namespace
