/*
 * Checks the slot game from its price table up to its page and shop, with a development server
 * answering inside the same process. The plain tests feed JSON and CSV text straight to the data
 * classes. The fixture seeds one known pool, opens the page through the lobby and lets a test hold
 * the play reply, so that the cells hit are chosen by the test and not drawn by the server. A test
 * that uses AnswerPlay has to call HoldReplies for the play route before it presses start. The
 * client's balance and the server's are separate values, and several tests set them apart on
 * purpose to reach a refusal or a rewritten reply.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/LocalizationText.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "devserver/LittleMaryHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventsInstall.h"
#include "events/LittleMaryManager.h"
#include "events/data/LittleMaryDropStaticData.h"
#include "events/data/LittleMaryRecords.h"
#include "events/ui/LittleMaryShopPanel.h"
#include "events/ui/LittleMaryUIPanel.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "shops/ShopsInstall.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreReset.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using devserver::LittleMaryHandler;
using Game::LittleMaryManager;
using Game::LittleMaryTable;
using nlohmann::ordered_json;

// An empty JSON object leaves the members at their defaults, so the prices below follow from
// PlayGold = 199 alone.
TEST(LittleMaryTable, ATableWithoutMembersTakesTheDefaultsAndPricesTheDaysFirstPlay) {
    const auto table = Game::JsonSerializer::Deserialize<LittleMaryTable>(ordered_json::object());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TotalGold, 5000);
    EXPECT_EQ(table->PlayGold, 199);
    EXPECT_EQ(table->ResetGold, 20);
    EXPECT_EQ(table->PlayScore, (std::vector<int>{20, 22, 24, 26, 29, 32, 36, 40, 45, 50}));
    struct Case {
        int today;
        bool ten;
        int cost;
    };
    // The day's first play is free, also as part of a batch of ten: with no play made, ten cost 9
    // x 199 = 1791; after one play they cost 10 x 199 = 1990.
    for (const Case& c : {Case{0, false, 0}, Case{0, true, 1791}, Case{1, false, 199}, Case{1, true, 1990}})
        EXPECT_EQ(table->PlayCost(c.today, c.ten), c.cost) << c.today << (c.ten ? " ten" : " one");
    // The plays already made today index PlayScore, so 4 plays give the fifth entry, 29. Past the
    // end the last entry is kept: 12 plays still give 50.
    for (const auto& [today, score] : std::vector<std::pair<int, int>>{{0, 20}, {4, 29}, {9, 50}, {12, 50}})
        EXPECT_EQ(table->NextPlayScore(today), score) << today << " plays made";
}

// The drop table is static and outlives a test, so the first load is forced to replace whatever
// was read before. Groups are listed in the order in which they first appear (B before A), not
// alphabetically, and the rows of a group keep their order in the text.
TEST(LittleMaryDrops, RowsAreFiledByGroupAndASecondLoadKeepsTheFirstUnlessForced) {
    Game::LittleMaryDropStaticData::InitStaticData("Group,ItemID,Tag,Info,Count\nB,301,,,2\nA,1,,,500\nB,64,,,1\n",
                                                   true);
    Game::LittleMaryDropStaticData::InitStaticData("Group,ItemID,Tag,Info,Count\nC,50,,,9\n", false);
    EXPECT_EQ(Game::LittleMaryDropStaticData::DropIDList(), (std::vector<std::string>{"B", "A"}));
    const auto b = Game::LittleMaryDropStaticData::GetDropDataList("B");
    ASSERT_EQ(b.size(), 2U);
    EXPECT_EQ(b[0]->ItemID, "301");
    EXPECT_EQ(b[1]->Count, 1);
    // An unknown group gives an empty list, so a caller can loop over the result without testing
    // for the group first.
    EXPECT_TRUE(Game::LittleMaryDropStaticData::GetDropDataList("Z").empty());
    Game::LittleMaryDropStaticData::InitStaticData("Group,ItemID,Tag,Info,Count\nC,50,,,9\n", true);
    // A forced load replaces the whole table: B and A are gone, not merged with C.
    EXPECT_EQ(Game::LittleMaryDropStaticData::DropIDList(), (std::vector<std::string>{"C"}));
}

// The slot page over the development server's event store, every reply answered before its request returns (the
// play's reply held and rewritten where a test says so). The account's pool: cell i pays i + 1 experience potions
// ("301"), cell 5 is the jackpot; no play made today.
class LittleMaryTest : public gc_test::LobbyTest {
protected:
    // The store's and the events' tables (the slot shop's rows, the drop table) join those the base has read.
    LittleMaryTest() {
        // Both installs come before LoadTables, because they add the tables that it then has to
        // read.
        Game::InstallShops(services);
        Game::InstallEvents(services);
        LoadTables();
    }
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(3, 10, 12));
        // No request goes by this name, so nothing is held until a test calls HoldReplies again
        // with a route in use.
        HoldReplies("(no route)");
        Account().AccountData->VersionControlInfo = gc_test::Switches({122});
        ordered_json pool = ordered_json::array();
        // The counts differ from cell to cell, so a reward line such as 301x4 can only come from
        // cell 3. The jackpot at cell 5 has count 0 and another item.
        for (int i = 0; i < 16; ++i)
            pool.push_back(i == 5 ? ordered_json{{"ItemID", "41"}, {"Count", 0}}
                                  : ordered_json{{"ItemID", "301"}, {"Count", i + 1}});
        DevEventStore::SetSeed(
            LittleMaryHandler::Family, DevEventStore::SeedTable(LittleMaryHandler::Family), -1, 30,
            {{"PoolItemDatas", pool}, {"TodayPlayTimes", 0}, {"NextRefreshDropTime", "2099/1/1 0:0:0"}});
    }
    static LittleMaryManager& Manager() { return *Account().LittleMaryManager; }
    // Opens the page from the lobby's slot button, as the player does.
    Game::LittleMaryUIPanel* Open() {
        // A failed entry gives null, which is why the callers assert on the page before they use
        // it.
        if (!EnterLobby()) return nullptr;
        // The entry logged in again and took the server's switches.
        Account().AccountData->VersionControlInfo = gc_test::Switches({122});
        Home()->OnClickLittleMary();
        Game::LittleMaryUIPanel* page = nullptr;
        // The page object exists before its data does. The cost text is the sign that it has been
        // drawn, and the page is looked up again at each poll.
        StepUntilReal(
            [&] {
                page = PanelOf<Game::LittleMaryUIPanel>();
                return page && page->PlayCostText && !page->PlayCostText->text.empty();
            },
            30);
        return page;
    }
    // The held play reply, rewritten: these positions, the day's plays after it and the balance; the jackpot stays
    // the server's (the lobby's red points ask for the table again once the reward lands).
    void AnswerPlay(std::vector<int> positions, int playsAfter, int nowGold) {
        // A fatal assertion leaves only this helper, not the test that called it. The size check
        // makes sure that index 0, used below and in the release, is the one play request.
        ASSERT_TRUE(StepUntilReal([&] { return !HeldReplies().empty(); }, 10));
        ASSERT_EQ(HeldReplies().size(), 1U);
        auto& held = HeldReplies()[0];
        // The pool has to be read before the reply is replaced. Without a reply from the server
        // servedPool_ stays as it was, -1 at the start.
        if (held.reply) servedPool_ = held.reply->value("NowGoldPool", -1);
        // Clearing the error turns a refusal into a success, so a test can play for more than the
        // 300 gems the server holds.
        held.error.reset();
        // RewardItems is left empty, so the reward lines that the tests expect cannot be copied
        // from it; they have to follow from the positions and the page's own cells.
        held.reply = std::make_shared<ordered_json>(ordered_json{{"IndexList", positions},
                                                                 {"RewardItems", ordered_json::array()},
                                                                 {"NowPlayTimes", playsAfter},
                                                                 {"NowGoldPool", servedPool_},
                                                                 {"NowGold", nowGold},
                                                                 {"GoldRewardPlayer", ordered_json::array()}});
        ReleaseHeld({0});
    }
    // Gives each reward as item, "x" and count, in the page's order: four of item 301 become
    // "301x4".
    static std::vector<std::string> Lines(const Game::LittleMaryUIPanel& page) {
        std::vector<std::string> lines;
        for (const auto& item : page.LastRewards)
            lines.push_back(item->_StaticID + "x" + std::to_string(item->Count));
        return lines;
    }

    // As a member it is built before the constructor's body and SetUp run, and so before the seed
    // is changed, and it lives until the fixture is destroyed.
    devserver::DevEventStore::Scope seeds_;
    // Kept so that a test can compare the pool shown on the page with the number the server sent.
    int servedPool_ = -1;
};

TEST_F(LittleMaryTest, TheLobbysButtonOpensThePageWithTheFreePlayThePoolAndTheTopPrize) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->LittleMaryItems.size(), 16U);
    EXPECT_TRUE(page->FreeButton->gameObject().activeSelf()) << "no play today";
    EXPECT_EQ(page->PlayCostText->text, "0");
    EXPECT_EQ(page->Play10CostText->text, "1791");
    EXPECT_EQ(page->NextPlayGetScoreText->text, Game::UiText::GetFormat("UI_LittleMary_NextGetScore", 20));
    EXPECT_EQ(page->RewardPoolGoldText->text, "5000");
    EXPECT_EQ(page->RefreshCostText->text, "20");
    EXPECT_NE(page->LastGoldRewardText->text.find("Dune"), std::string::npos);
    EXPECT_EQ(page->CellItems[3]->_StaticID, "301");
    // Cell i pays i + 1, so cell 3 pays 4.
    EXPECT_EQ(page->CellItems[3]->Count, 4);
    EXPECT_TRUE(page->LittleMaryItems[3]->CountObject->activeSelf());
    EXPECT_EQ(page->CellItems[5]->_StaticID, "41");
    EXPECT_FALSE(page->LittleMaryItems[5]->CountObject->activeSelf()) << "the jackpot shows no count";
    ASSERT_NE(page->BigRewardItemIcon->ItemData(), nullptr);
    EXPECT_EQ(page->BigRewardItemIcon->ItemData()->_StaticID, "50") << "the dearest slot-shop row";
}

TEST_F(LittleMaryTest, TheStoresSlotEntryOpensThePageFilled) {
    ASSERT_TRUE(EnterLobby());
    Account().AccountData->VersionControlInfo = gc_test::Switches({122});
    // The store is built from its template here and not opened by the lobby, so the account model
    // has to be handed to it before its handler runs.
    const auto source = eng::Resources::LoadTemplate(Game::StoreUIControl::Name);
    Game::CanvasControl* canvas = Game::CanvasControl::Instance();
    ASSERT_TRUE(source && canvas);
    auto* store = eng::Instantiate(*source, &canvas->gameObject())->GetComponent<Game::StoreUIControl>();
    ASSERT_NE(store, nullptr);
    store->AccountModel = &Account();
    // The button's handler (the plain store hides the button while the lobby's main screen is up).
    store->OnLittleMary();
    Game::LittleMaryUIPanel* page = nullptr;
    ASSERT_TRUE(StepUntilReal(
        [&] {
            page = PanelOf<Game::LittleMaryUIPanel>();
            return page && page->PlayCostText && !page->PlayCostText->text.empty();
        },
        10))
        << "the page arrives and draws the table and the record";
    EXPECT_EQ(page->PlayCostText->text, "0");
    EXPECT_EQ(page->CellItems.size(), 16U);
}

TEST_F(LittleMaryTest, OnePlayRunsTheLightTwoSecondsOnToSixPastTheTargetThenBrakesTenStepsOntoIt) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_NowSelectIndex, 0);
    HoldReplies(LittleMaryManager::PlayRoute);
    // The reply is still held at this point, so these checks show that the page locks both buttons
    // on the press and does not wait for the answer.
    page->OnStart();
    EXPECT_TRUE(page->_IsPlaying);
    EXPECT_FALSE(page->StartButton->interactable);
    EXPECT_FALSE(page->StartButton10->interactable);
    // The balance stays at 300 because the day's first play costs nothing.
    AnswerPlay({3}, 1, 300);

    struct Lit {
        double at;
        int cell;
        float speed;
    };
    // Each move is recorded with the speed of the wait that led to it: the one seen on the frames before the move
    // (the routine sets the next step's speed in the frame it moves).
    std::vector<Lit> lit;
    double now = 0;
    int last = 0;
    float waited = page->_NowSpeed;
    // The comparison has to come before the two updates. With waited refreshed first, a move would
    // be recorded with the speed of the step after it.
    const auto watch = [&] {
        if (page->_NowSelectIndex != last) lit.push_back({now, page->_NowSelectIndex, waited});
        last = page->_NowSelectIndex;
        waited = page->_NowSpeed;
    };
    // Called once before any frame, so that a change made while the reply was released is taken in
    // at time 0.
    watch();
    double stoppedAt = -1;
    // Frames of 5 ms keep the error in the recorded times small. The bound of 12 seconds ends the
    // loop if the light never stops, and the assertion after it tells that case from a normal
    // stop.
    while (now < 12 && page->_IsPlaying) {
        Step(1, 0.005f);
        now += 0.005;
        watch();
    }
    stoppedAt = now;
    ASSERT_FALSE(page->_IsPlaying);
    // The modulo covers the step from cell 15 back to cell 0.
    for (std::size_t i = 1; i < lit.size(); ++i)
        ASSERT_EQ(lit[i].cell, (lit[i - 1].cell + 1) % 16) << "one cell at a time, at " << lit[i].at;
    std::size_t brake = 0;
    // Finds the first move made below full speed. Both bounds are asserted next, because the
    // checks index brake - 1 and brake + i.
    while (brake < lit.size() && lit[brake].speed >= 20.0f)
        ++brake;
    ASSERT_GT(brake, 0U);
    ASSERT_LT(brake, lit.size());
    EXPECT_EQ(lit[brake - 1].cell, 9) << "the fast phase ends six cells past the target";
    EXPECT_GE(lit[brake - 1].at, 2.0 - 0.06) << "after at least two seconds";
    // Each speed is 0.7 times the one before plus 0.3, starting from 20: 14 + 0.3 = 14.3, then
    // 10.01 + 0.3 = 10.31. It closes in on 1 without reaching it. Ten steps from cell 9 lead to
    // 19, which is cell 3 after the wrap.
    const std::vector<float> speeds{14.3f,    10.31f,   7.517f,   5.5619f,  4.19333f,
                                    3.23533f, 2.56473f, 2.09531f, 1.76672f, 1.5367f};
    ASSERT_EQ(lit.size() - brake, speeds.size()) << "sixteen cells less six";
    for (std::size_t i = 0; i < speeds.size(); ++i)
        EXPECT_NEAR(lit[brake + i].speed, speeds[i], 1e-3) << "braking step " << i;
    EXPECT_EQ(lit.back().cell, 3);
    EXPECT_GE(stoppedAt - lit.back().at, 1.0 - 0.01) << "a second's pause on the target";
    EXPECT_TRUE(page->StartButton->interactable);
    EXPECT_EQ(Lines(*page), (std::vector<std::string>{"301x4"}));
    EXPECT_FALSE(page->FreeButton->gameObject().activeSelf());
    EXPECT_EQ(page->PlayCostText->text, "199");
    EXPECT_EQ(page->RewardPoolGoldText->text, std::to_string(servedPool_));
}

TEST_F(LittleMaryTest, TenPlaysSkipTheLightAndListEveryCellUnmergedWithTheJackpotsCurrency) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // Raises the client's balance only, enough to pass its own check against 1791. The server
    // still holds 300, so AnswerPlay has to replace its answer.
    Info().SetGold(5000);
    const std::string shown = page->NowGold->text;
    HoldReplies(LittleMaryManager::PlayRoute);
    page->OnStart_10();
    EXPECT_EQ(page->NowGold->text, shown) << "ten plays show no preview";
    ASSERT_EQ(Received(LittleMaryManager::PlayRoute).size(), 1U);
    EXPECT_EQ(Received(LittleMaryManager::PlayRoute)[0].value("PlayTime", 0), 10);
    // Cell 0 comes twice and cell 5 once. The balance sent is 5000 - 1791 + 500 = 3709, where 500
    // stands for the jackpot's gems.
    AnswerPlay({0, 1, 2, 3, 4, 5, 6, 7, 8, 0}, 10, 5000 - 1791 + 500);
    double now = 0;
    // Stops at about 0.9 seconds, with the page still busy; the five frames after it pass the
    // one-second mark, where the page has to be free again.
    while (now < 0.9) {
        Step(1, 0.05f);
        now += 0.05;
    }
    EXPECT_TRUE(page->_IsPlaying);
    EXPECT_EQ(page->_NowSelectIndex, 0) << "no light runs";
    Step(5, 0.05f);
    ASSERT_FALSE(page->_IsPlaying);
    // The two hits on cell 0 stay two lines of 301x1. The jackpot appears at its place as 41x0,
    // and its gems follow at the end as item 50.
    EXPECT_EQ(Lines(*page), (std::vector<std::string>{"301x1", "301x2", "301x3", "301x4", "301x5", "41x0", "301x7",
                                                      "301x8", "301x9", "301x1", "50x500"}));
    EXPECT_EQ(page->NowGold->text, Game::UiText::GetFormat("UI_GodOfWealth_NowDiamond", 3709));
}

TEST_F(LittleMaryTest, AFailedPlayLeavesTheStartButtonsOffUntilThePageIsEnabledAgain) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    Info().SetGold(100000);
    page->OnStart_10(); // the server holds 300 gems of the 1791: refused
    EXPECT_EQ(Received(LittleMaryManager::PlayRoute).size(), 1U);
    EXPECT_FALSE(page->_IsPlaying);
    EXPECT_FALSE(page->StartButton->interactable);
    EXPECT_FALSE(page->StartButton10->interactable);
    // Calling the handler directly gets round the disabled button, so a second request shows that
    // _IsPlaying no longer blocks a play.
    page->OnStart_10();
    EXPECT_EQ(Received(LittleMaryManager::PlayRoute).size(), 2U) << "the flag is cleared, only the buttons are off";
    page->gameObject().SetActive(false);
    page->gameObject().SetActive(true);
    EXPECT_TRUE(page->StartButton->interactable);
    EXPECT_TRUE(page->StartButton10->interactable);

    // One gem short. The price is still 1791 and not 1990, because neither refused request counted
    // as a play.
    Info().SetGold(1790);
    page->OnStart_10();
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Received(LittleMaryManager::PlayRoute).size(), 2U) << "short of 1791 nothing is sent";
}

TEST_F(LittleMaryTest, AServerPlayAppliesTheJackpotTheCountAndTheBalanceAndARedrawBringsANewPool) {
    std::shared_ptr<LittleMaryTable> table;
    // The callback runs before QueryTable returns, so the result can be checked on the next line
    // without stepping frames.
    Manager().QueryTable([&](auto got) { table = got; });
    ASSERT_NE(table, nullptr);
    std::shared_ptr<Game::LittleMaryRecord> record;
    Manager().QueryRecord([&](auto got) { record = got; });
    ASSERT_NE(record, nullptr);
    const int score = Account().ItemManager->GetItemCount("42");
    std::optional<std::vector<int>> won;
    Manager().LittleMary(1, [&](auto positions) { won = positions; });
    ASSERT_TRUE(won.has_value());
    ASSERT_EQ(won->size(), 1U);
    EXPECT_EQ(Manager().Record.Held->TodayPlayTimes, 1);
    EXPECT_EQ(Account().ItemManager->GetItemCount("42"), score + 20);
    // The server draws the cell, so the test cannot know it and works out both outcomes. The free
    // play first lifts the pool from 5000 to 5002. A jackpot then pays a tenth in whole gems, 500,
    // which leaves 4502 in the pool and 800 on the account.
    const bool jackpot = won->front() == 5;
    EXPECT_EQ(Info().Gold(), jackpot ? 300 + 5002 / 10 : 300) << "the first play is free";
    EXPECT_EQ(Manager().Table.Held->TotalGold, jackpot ? 5002 - 500 : 5002);

    Manager().ResetRewardPool([] {});
    // The redraw costs ResetGold, 20, and adds 2 to the score, which makes 22 together with the 20
    // of the first play.
    EXPECT_EQ(Info().Gold(), (jackpot ? 800 : 300) - 20);
    EXPECT_EQ(Manager().Record.Held->PoolItemDatas.size(), 16U);
    EXPECT_GT(Manager().Record.Held->NextRefreshDropTime, Game::TimeHelper::NowTime());
    EXPECT_EQ(Account().ItemManager->GetItemCount("42"), score + 22);
}

TEST_F(LittleMaryTest, TheShopListsTheSlotRowsAndItsResetFollowsTheResetRecord) {
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // Taken by reference, so that products created here are stored in the account and the shop can
    // find them.
    auto& products = Account().AccountData->StoreProducts;
    if (!products) products = std::make_shared<Game::NewStoreProducts>();
    // Empty entries are kept, and the check for them has to come before Type is read. Removing
    // type 10 gives the state in which the slot shop has no reset record.
    std::erase_if(products->ResetCount, [](const auto& reset) { return reset && reset->Type == 10; });
    page->OnOpenShop();
    Game::LittleMaryShopPanel* shop = page->ShopPanel.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(shop->ShopItems.size(), 3U);
    EXPECT_FALSE(shop->ResetButton->gameObject().activeSelf()) << "no reset record";
    EXPECT_EQ(shop->Score->text,
              Game::UiText::GetFormat("UI_LittleMary_ShopScore", Account().ItemManager->GetItemCount("42")));

    auto reset = std::make_shared<Game::NewStoreReset>();
    reset->Type = 10;
    reset->ResetCount = 1;
    products->ResetCount.push_back(reset);
    // The record was added behind the shop's back, so the shop has to be drawn again before the
    // button can appear.
    shop->OnSetData();
    EXPECT_TRUE(shop->ResetButton->gameObject().activeSelf());
    EXPECT_EQ(shop->ResetCostText->text, "60") << "the second reset's price";

    // One gem below the price of 60: the shop shows the box and sends no reset request.
    Info().SetGold(59);
    shop->OnResetShop();
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
    EXPECT_TRUE(Received("NewStoreHandler.ResetDropByType").empty());
}

} // namespace
