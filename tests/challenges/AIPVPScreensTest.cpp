/*
 * Runs the ladder's screens against the development server's account and checks what the widgets
 * show and which requests leave the client. The fixture hands its logged-in model to GameControl,
 * because the panels read their data from there, and takes it back when the test ends. Tests then
 * build a panel from its template, wait for the data it asks for, and drive it through its
 * handlers. Where an exact state is needed, they overwrite the set, fight or record container that
 * the panel draws from and refresh it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AIPVPRecordContainer.h"
#include "challenges/data/AIFightData.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AIPVPOrder.h"
#include "challenges/ui/AIPVPPanel.h"
#include "challenges/ui/AIPVPRecordPanel.h"
#include "challenges/ui/AIPVPResultPanel.h"
#include "challenges/ui/NetPlayerItem.h"
#include "challenges/ui/SetOrderPanel.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "items/ItemsInstall.h"
#include "social/ui/widgets/RankItemUI.h"
#include "support/client/AccountServerTest.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::AIPVPManager;
using Game::AIPVPOrder;

// The known account logged in on the development server, its model handed to the client, owning four roles
// (1001 to 1004: role ids 0 to 3).
class AIPVPScreens : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    // Order matters here: login first, then the extra roles while the fixture still holds the
    // model, and only then the swap. After the swap `account` no longer refers to this model, so
    // later code has to go through `manager`.
    void SetUp() override {
        RequestsServerTest::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it is checked
        // here before `account` is used.
        if (HasFatalFailure()) return;
        Game::InstallItems(Game::ClientServices::Current());
        gc_test::UseSprites();
        Game::GameControl::Instance();
        // These roles exist only in the client's model. The server still counts one role for the
        // account, which is why its saved order stays [0].
        for (const char* id : {"1001", "1003", "1004"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->StaticID = id;
            account->AccountData->RoleMap[id] = role;
        }
        // A swap moves ownership without copying, so the model keeps its address and `manager`
        // stays valid through further swaps.
        Game::GameControl::Instance()->AccountManager.swap(account);
        manager = Game::GameControl::Existing()->AccountManager.get();
        // LastOrder is static and outlives a page. Page() waits for it to be set, so an order left
        // by an earlier test would satisfy that wait before this page's own reply came.
        Game::AIPVPPanel::LastOrder.reset();
    }
    // An empty `account` is the sign that the model is still with GameControl. If SetUp stopped
    // before the swap, the fixture holds its model already and nothing is exchanged.
    void TearDown() override {
        Game::AIPVPPanel::LastOrder.reset();
        if (Game::GameControl* control = Game::GameControl::Existing(); control && !account)
            control->AccountManager.swap(account);
    }
    AIPVPManager& Ladder() { return *manager->AIPVPManager; }
    // Instantiates the named template under the test canvas and returns its T component. A missing
    // template is recorded as a failure and gives null, so callers assert on the result before
    // using it.
    template <class T> T* Make(const char* name) {
        const auto source = Game::UiAssetLoader::LoadTemplate(name);
        EXPECT_NE(source, nullptr) << name;
        if (!source) return nullptr;
        T* made = Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->GetComponent<T>();
        Step(1);
        return made;
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. A timeout is
    // therefore recorded, but the page is still returned.
    Game::AIPVPPanel* Page() {
        Game::AIPVPPanel* page = Make<Game::AIPVPPanel>(Game::AIPVPPanel::Name);
        // The page's first showing asks for the order and the set.
        EXPECT_TRUE(WaitFor([&] { return Ladder().AIPVPEnemyInfo != nullptr && Game::AIPVPPanel::LastOrder; }));
        Step(2);
        return page;
    }
    // Fills only the fields the rows use: the id, the name, and the fight value they are sorted
    // by.
    static std::shared_ptr<Game::AccountInfo> Opponent(const char* id, const char* name, int fightValue) {
        auto info = std::make_shared<Game::AccountInfo>();
        info->_id = id;
        info->Name = name;
        info->FightValue = fightValue;
        return info;
    }

    // Not an owner: it points at the model held by GameControl between SetUp and TearDown.
    Game::AccountManager* manager = nullptr;
};

// Picking role 2 alone and confirming fills in the roles not picked, in id order.
TEST_F(AIPVPScreens, ConfirmingAnOrderOfOneRoleAppendsTheOthersInIdOrder) {
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    Game::SetOrderPanel* order = page->SetOrderPanel.Get();
    ASSERT_NE(order, nullptr);
    std::shared_ptr<AIPVPOrder> result;
    bool answered = false;
    // The argument of AIPVPOrder is a count of roles, not a role id, so AIPVPOrder(0) opens the
    // panel with nothing picked.
    order->ShowPanel(AIPVPOrder(0), [&](std::shared_ptr<AIPVPOrder> o) {
        answered = true;
        result = o;
    });
    ASSERT_EQ(order->NetPlayerItems.size(), 4u);
    order->OnSetNewOrder(2);
    order->Confirm();
    ASSERT_TRUE(answered);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Order, (std::vector<int>{2, 0, 1, 3}));
    EXPECT_FALSE(order->gameObject().activeSelf());
}

TEST_F(AIPVPScreens, AFourthPickDoesNothingAndCancellingFreesAPlace) {
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    Game::SetOrderPanel* order = page->SetOrderPanel.Get();
    order->ShowPanel(AIPVPOrder(0), {});
    for (int id : {3, 1, 0})
        order->OnSetNewOrder(id);
    // Three places are taken, so this pick is ignored. The limit is on picks only: Confirm appends
    // the remaining roles, so a confirmed order can still hold all four.
    order->OnSetNewOrder(2);
    EXPECT_EQ(order->AIPVPOrder.Order, (std::vector<int>{3, 1, 0}));
    order->OnSetNewOrder(1);
    EXPECT_EQ(order->AIPVPOrder.Order, (std::vector<int>{3, 1, 0})) << "a role is picked once";
    // Cancelling closes the gap: {3, 1, 0} becomes {3, 0}. Role 2 was never picked, so cancelling
    // it changes nothing, and picking it afterwards puts it last.
    order->OnCancelOrder(1);
    order->OnCancelOrder(2);
    order->OnSetNewOrder(2);
    EXPECT_EQ(order->AIPVPOrder.Order, (std::vector<int>{3, 0, 2}));
    // Each picked entry's marker shows its place; the others are hidden.
    auto marker = [&](int id) -> eng::GameObject* {
        // The entries are indexed by role id. Passing true includes inactive children, without
        // which the hidden marker of an unpicked role could not be found.
        for (auto* text :
             order->NetPlayerItems[static_cast<std::size_t>(id)]->gameObject().GetComponentsInChildren<eng::ui::Text>(
                 true))
            if (text->gameObject().name() == Game::SetOrderPanel::OrderKey) return &text->gameObject();
        return nullptr;
    };
    ASSERT_NE(marker(3), nullptr);
    EXPECT_TRUE(marker(3)->activeInHierarchy());
    // Places are counted from one: role 3 is first in {3, 0, 2} and shows 1, role 2 is last and
    // shows 3.
    EXPECT_EQ(marker(3)->GetComponent<eng::ui::Text>()->text, "1");
    EXPECT_EQ(marker(2)->GetComponent<eng::ui::Text>()->text, "3");
    EXPECT_FALSE(marker(1)->activeInHierarchy());
    bool closed = false;
    // Starts non-null so that the null seen at the end must have come from Close, which reports a
    // cancelled choice that way.
    std::shared_ptr<AIPVPOrder> result = std::make_shared<AIPVPOrder>();
    order->OnResult = [&](std::shared_ptr<AIPVPOrder> o) {
        closed = true;
        result = o;
    };
    order->Close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(result, nullptr);
}

// One break count with the state it must produce: `lit` has one flag per reward button from left
// to right, and `fill` is breaks divided by nine.
struct TrackCase {
    const char* name;
    int breaks;
    std::vector<bool> lit;
    float fill;
};
class AIPVPTrackTest : public AIPVPScreens, public ::testing::WithParamInterface<TrackCase> {};

// The rewards light at 3, 6 and 9 breaks; one pip per break; the bar fills by breaks over nine pips.
TEST_P(AIPVPTrackTest, TheRewardButtonsLightAtThreeSixAndNineBreaks) {
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    auto info = std::make_shared<Game::AIPVPEnemyInfo>();
    for (int k = 0; k < GetParam().breaks; ++k)
        info->Breaks.push_back(Opponent("b", "B", 100 + k));
    // The page draws from the stored set, so replacing it gives an exact number of breaks without
    // playing any fights.
    Ladder().AIPVPEnemyInfo = info;
    page->RefreshData();
    ASSERT_EQ(page->RewardButtons.size(), 3u);
    // Button k needs 3 * (k + 1) breaks. With five breaks button 0 is lit (5 >= 3) and button 1 is
    // not (5 < 6).
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(page->RewardButtons[k]->sprite, GetParam().lit[k] ? page->PassRewardSprite : page->NormalRewardSprite)
            << "button " << k;
    int pips = 0;
    for (const auto& pip : page->ProgressImages)
        pips += pip->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(pips, GetParam().breaks);
    EXPECT_FLOAT_EQ(page->ProgressSliderImage->fillAmount(), GetParam().fill);
}

// Two and five sit just below a threshold, three and six exactly on one, so a comparison that is
// off by one fails here.
INSTANTIATE_TEST_SUITE_P(Breaks, AIPVPTrackTest,
                         ::testing::Values(TrackCase{"None", 0, {false, false, false}, 0.0f},
                                           TrackCase{"Two", 2, {false, false, false}, 2.0f / 9},
                                           TrackCase{"Three", 3, {true, false, false}, 3.0f / 9},
                                           TrackCase{"Five", 5, {true, false, false}, 5.0f / 9},
                                           TrackCase{"Six", 6, {true, true, false}, 6.0f / 9},
                                           TrackCase{"Nine", 9, {true, true, true}, 1.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// The rows list the set weakest first, ties by name; beaten opponents are marked and cannot be pressed.
TEST_F(AIPVPScreens, TheRowsListTheSetByFightValueThenNameWithBeatenOnesClosed) {
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    auto info = std::make_shared<Game::AIPVPEnemyInfo>();
    // Zed stands before Amy at the same value, so keeping the input order would fail the tie rule.
    // Cat comes from the beaten list with a value in between, which shows that both lists are
    // merged before sorting.
    info->Enemys = {Opponent("e1", "Zed", 300), Opponent("e2", "Amy", 300), Opponent("e3", "Bob", 100)};
    info->Breaks = {Opponent("b1", "Cat", 200)};
    Ladder().AIPVPEnemyInfo = info;
    page->RefreshData();
    // The page keeps nine row widgets even for a smaller set; only the first four have an opponent
    // here.
    ASSERT_EQ(page->RankItems.size(), 9u);
    std::vector<std::string> names;
    for (int k = 0; k < 4; ++k)
        names.push_back(page->RowOpponent(k)->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bob", "Cat", "Amy", "Zed"}));
    EXPECT_TRUE(page->IsRowOpen(0));
    EXPECT_FALSE(page->IsRowOpen(1));
    EXPECT_EQ(page->RankItems[2]->Name->text, "Amy");
    EXPECT_EQ(page->RankItems[2]->Value->text, "300");
}

// Without an entry item the fight is refused with a box, and the order panel stays closed.
TEST_F(AIPVPScreens, WithoutAnEntryItemTheFightShowsTheBoxAndNoOrderPanel) {
    Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                           "KEY@VALUE\nUI_Activity_AIPVPNoEnterItem@No ticket\n", true);
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(manager->ItemManager->GetItemCount(AIPVPManager::EnterItemID), 0);
    // The row must be open, so that the refusal below can only come from the missing item and not
    // from a beaten opponent.
    ASSERT_TRUE(page->IsRowOpen(0));
    page->OnEnterScene(0);
    Step(3);
    auto* box = OpenedPanel<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, "No ticket");
    EXPECT_FALSE(page->SetOrderPanel->gameObject().activeSelf());
    EXPECT_TRUE(SentTo(AIPVPManager::AIPVPFightRoute).empty());
}

// With an entry item the order panel opens on LastOrder; its confirmed order is the one the fight sends.
TEST_F(AIPVPScreens, WithAnEntryItemTheConfirmedOrderIsSentWithTheFight) {
    // The model goes back to the fixture while Give runs, then returns to GameControl before the
    // page is built and reads it.
    Game::GameControl::Existing()->AccountManager.swap(account);
    Give(AIPVPManager::EnterItemID, 1);
    Game::GameControl::Existing()->AccountManager.swap(account);
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    page->OnEnterScene(0);
    Game::SetOrderPanel* order = page->SetOrderPanel.Get();
    ASSERT_TRUE(order->gameObject().activeSelf());
    // The server's saved order of the known account is [0] (it owns one role there).
    EXPECT_EQ(order->AIPVPOrder.Order, (std::vector<int>{0}));
    // The picks go from {0} to {}, {3} and {3, 1}; Confirm then appends 0 and 2. The checks below
    // read the request as sent, not the fight's outcome.
    order->OnCancelOrder(0);
    order->OnSetNewOrder(3);
    order->OnSetNewOrder(1);
    order->Confirm();
    ASSERT_TRUE(WaitFor([&] { return SentTo(AIPVPManager::AIPVPFightRoute).size() == 1; }));
    EXPECT_EQ(SentTo(AIPVPManager::AIPVPFightRoute)[0]["Order"], Json::array({3, 1, 0, 2}));
    EXPECT_EQ(Game::AIPVPPanel::LastOrder->Order, (std::vector<int>{3, 1, 0, 2}));
}

// Result rows: a row is hidden only when both orders are shorter than it; an empty place shows NoCharacterSprite;
// the lose tags follow each round's winner, a missing round being won by nobody.
TEST_F(AIPVPScreens, TheResultRowsFollowBothOrdersAndEachRoundsWinner) {
    auto fight = std::make_shared<Game::AIFightData>();
    fight->PlayerOrder.Order = {1, 0};
    fight->EnemyOrder.Order = {2, 1, 0};
    fight->PlayerInfos.resize(2);
    fight->EnemyInfos.resize(2);
    fight->PlayerInfos[0].IsWin = true;
    fight->EnemyInfos[1].IsWin = true;
    // Has to be stored before the panel is made, since the panel fills its rows from it when it
    // first shows.
    Ladder().LastAIFightData = fight;
    Game::AIPVPResultPanel* result = Make<Game::AIPVPResultPanel>(Game::AIPVPResultPanel::Name);
    ASSERT_NE(result, nullptr);
    Step(2);
    ASSERT_EQ(result->RoleInfos.size(), 4u);
    EXPECT_TRUE(result->RoleInfos[2]->activeSelf());
    EXPECT_FALSE(result->RoleInfos[3]->activeSelf());
    // Icon sprites are indexed by role id, not by row: the player's first role is 1 and the
    // opponent's is 2.
    EXPECT_EQ(result->PlayerIcons[0]->sprite, result->CharacterIconSprites[1]);
    EXPECT_EQ(result->EnemyIcons[0]->sprite, result->CharacterIconSprites[2]);
    EXPECT_EQ(result->PlayerIcons[2]->sprite, result->NoCharacterSprite);
    // Round 1 the player's, round 2 the opponent's, round 3 missing from both lists: both lose tags.
    EXPECT_FALSE(result->PlayerLoseTags[0]->gameObject().activeSelf());
    EXPECT_TRUE(result->EnemyLoseTags[0]->gameObject().activeSelf());
    EXPECT_TRUE(result->PlayerLoseTags[1]->gameObject().activeSelf());
    EXPECT_FALSE(result->EnemyLoseTags[1]->gameObject().activeSelf());
    EXPECT_TRUE(result->PlayerLoseTags[2]->gameObject().activeSelf());
    EXPECT_TRUE(result->EnemyLoseTags[2]->gameObject().activeSelf());
    // Each side won one round, so neither is shown as the overall winner.
    EXPECT_FALSE(result->PlayerWinTag->activeSelf());
    EXPECT_FALSE(result->EnemyWinTag->activeSelf());
}

// The page's record button opens the record list, which asks for the records each time it shows; each row's
// crown tells the fight's outcome.
TEST_F(AIPVPScreens, TheRecordListShowsEachFightWithItsOutcome) {
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->RecordPanel.Get(), nullptr);
    ASSERT_NE(page->RecordButton.Get(), nullptr);
    auto* records = page->RecordPanel->GetComponent<Game::AIPVPRecordPanel>();
    ASSERT_NE(records, nullptr);
    EXPECT_FALSE(page->RecordPanel->activeInHierarchy()) << "the list waits for its button";
    ForgetSent();
    ASSERT_TRUE(Screen().Press(*page->RecordButton));
    EXPECT_TRUE(page->RecordPanel->activeInHierarchy());
    ASSERT_TRUE(WaitFor([&] { return records->AIPVPRecordContainer != nullptr; }));
    EXPECT_EQ(SentTo(AIPVPManager::QueryAIPVPRecordRoute).size(), 1u);
    EXPECT_TRUE(records->AIPVPRecordContainer->Datas.empty());

    const char* results[] = {"win", "draw", "loss"};
    auto made = std::make_shared<Game::AIPVPRecordContainer>();
    for (int k = 0; k < 3; ++k) {
        auto record = std::make_shared<Game::AIPVPRecord>();
        record->Name = results[k];
        record->FightValue = 1000 + k;
        // Gives 1 for the win, 0 for the draw and -1 for the loss.
        record->Result = 1 - k;
        made->Datas.push_back(record);
    }
    records->AIPVPRecordContainer = made;
    ASSERT_NE(records->RecordList.Get(), nullptr);
    records->RecordList->SetTotalCount(3);
    records->RecordList->RefillCellsNow(0);
    Step(2);
    std::vector<Game::RankItemUI*> rows;
    for (auto* row : records->RecordList->gameObject().GetComponentsInChildren<Game::RankItemUI>())
        if (row->gameObject().activeInHierarchy()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    const std::string expected[] = {records->WinSprite, records->DrawSprite, records->LoseSprite};
    for (auto* row : rows) {
        // Rows are matched by name because child order need not follow list order. An unknown name
        // gives 3, which the assertion stops before it is used as an index.
        const int k =
            static_cast<int>(std::find(std::begin(results), std::end(results), row->Name->text) - std::begin(results));
        ASSERT_LT(k, 3) << row->Name->text;
        EXPECT_EQ(row->Value->text, std::to_string(1000 + k));
        EXPECT_EQ(row->Crown->sprite, expected[k]);
        EXPECT_TRUE(row->Crown->gameObject().activeSelf());
    }
    // Refilling the list from the replaced container sent no request; only showing the panel does.
    EXPECT_EQ(SentTo(AIPVPManager::QueryAIPVPRecordRoute).size(), 1u);
    page->OnShowRecords();
    ASSERT_TRUE(WaitFor([&] { return SentTo(AIPVPManager::QueryAIPVPRecordRoute).size() == 2; }));
}

// A reset within the cool-down shows the "reset time" box and leaves the rows as they were; a granted one redraws
// them with the new set.
TEST_F(AIPVPScreens, ResettingTheSetRedrawsItAndARefusedResetShowsTheBox) {
    Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                           "KEY@VALUE\nUI_Activity_AIPVPResetTime@Not yet\n", true);
    Game::AIPVPPanel* page = Page();
    ASSERT_NE(page, nullptr);
    // The id is copied as a string because the reset replaces the opponents that the rows refer
    // to.
    const std::string before = *page->RowOpponent(0)->_id;
    page->OnResetEnemy();
    ASSERT_TRUE(WaitFor([&] { return page->RowOpponent(0) && *page->RowOpponent(0)->_id != before; }));
    const std::string after = *page->RowOpponent(0)->_id;
    EXPECT_EQ(Game::MessageBoxControl::IsShow(), false);
    page->OnResetEnemy();
    ASSERT_TRUE(WaitFor([&] { return Game::MessageBoxControl::IsShow(); }));
    auto* box = OpenedPanel<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, "Not yet");
    EXPECT_EQ(*page->RowOpponent(0)->_id, after);
}

} // namespace
