/*
 * Drives the top-up, spending, growth-plan and bonus-gift screens inside a stepped lobby, and
 * checks both what they show and what they ask of the development server. A typical test seeds the
 * server's table and record, turns on the event's switch id, opens the screen through a store or
 * lobby handler, steps until the panel is registered and active, and then reads its rows. Claims
 * are made by pressing buttons, and the log of received requests shows whether a claim went out
 * and whether the screen asked again. Seeds must be in place before the client fetches, because a
 * manager goes on holding the table it already received. The double top-up rules are the
 * exception: they run without a lobby and write the held data directly.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "activities/ui/CostGoldRewardItem.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "activities/ui/FirstAddGoldPanel.h"
#include "activities/ui/GrowthPlanItem.h"
#include "activities/ui/GrowthPlanUIPanel.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/DoubleAddGoldAllLifeManager.h"
#include "events/DoubleAddGoldManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/ui/AddGoldContinueItem.h"
#include "events/ui/AddGoldContinuePanel.h"
#include "events/ui/AddGoldContinueToogle.h"
#include "events/ui/AddGoldRewardItem_A.h"
#include "events/ui/AddGoldRewardItem_B.h"
#include "events/ui/AddGoldRewardPanel_A.h"
#include "events/ui/AddGoldRewardPanel_B.h"
#include "events/ui/AddGoldRewardPanel_C.h"
#include "events/ui/AddGoldReward_StepItem.h"
#include "events/ui/AddGoldReward_StepPanel.h"
#include "events/ui/AddGoldReward_StepTab.h"
#include "events/ui/BonusGiftPanel.h"
#include "events/ui/DoubleAddGoldItem.h"
#include "events/ui/DoubleAddGoldPanel.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using nlohmann::ordered_json;

// The top-up event screens in the lobby over the development server's event store: A, B, C and the stepped top-up
// opened by the store's event buttons, the continuous top-up by its opener (the event hub that also opens it is not
// in the client yet), each walked through its fill, its rows and a claim.
class TopUpEventScreensTest : public gc_test::LobbyTest {
protected:
    // The login must have succeeded and the clock must be set before the lobby is entered. A
    // failed assertion here ends the setup, and gtest then skips the test body. The last 0.3
    // seconds give the lobby time to settle.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(2, 1, 12));
        ASSERT_TRUE(EnterLobby());
        StepFor(0.3);
    }
    // The store screen under the main canvas, as the lobby's store button leaves it.
    Game::StoreUIControl* Store() {
        // The store is built once per test and then reused, so repeated calls return the same
        // screen and do not stack a second one on the canvas.
        if (store_) return store_;
        const auto source = eng::Resources::LoadTemplate(Game::StoreUIControl::Name);
        Game::CanvasControl* canvas = Game::CanvasControl::Instance();
        // Null is the answer when the template or the canvas is absent, which is why tests assert
        // on Store() before they call through it.
        if (!source || !canvas) return nullptr;
        store_ = eng::Instantiate(*source, &canvas->gameObject())->GetComponent<Game::StoreUIControl>();
        if (store_) {
            // The account is handed over before the panel is added to the canvas, so the store
            // already has its model when a test calls one of its openers.
            store_->AccountModel = &Account();
            canvas->AddPanel(Game::StoreUIControl::Name, store_);
        }
        return store_;
    }
    // Steps until the panel type is registered and active in the whole hierarchy, up to a limit of
    // 30. The outcome of the wait is dropped, so after a timeout this returns null or a panel that
    // is still hidden; callers assert on the pointer and then check the contents. The extra 0.3
    // seconds let answers and list cells arrive.
    template <class T> T* WaitShown() {
        StepUntilReal(
            [] {
                T* panel = T::Registered();
                return panel && panel->gameObject().activeInHierarchy();
            },
            30);
        StepFor(0.3);
        return T::Registered();
    }
    // Finds the row component in the cell that the list holds for an index. The result is null if
    // the list is null, has no cell for that index, or the cell lacks the component. The panel
    // argument serves only to deduce its type, so a caller names the row type alone.
    template <class Row, class Panel> static Row* RowAt(Panel& panel, eng::ui::RecyclingList* list, int index) {
        eng::GameObject* cell = list ? list->CellFor(index) : nullptr;
        (void)panel;
        return cell ? cell->GetComponent<Row>() : nullptr;
    }
    // Reads the object's own active flag and ignores its parents, so a mark can be checked even
    // while the panel around it is hidden. A null reference counts as not shown.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    // The same test for a component: the flag read is that of the game object it sits on.
    template <class C> static bool Shown(const eng::Ref<C>& control) {
        return control && control->gameObject().activeSelf();
    }
    // The seen mark belongs to an event id together with one particular table, so tests pass the
    // table that the manager holds at that moment.
    static bool Seen(std::string_view id, const Game::BaseBusinessActivityTable& table) { return !table.Unseen(id); }

    // A member and not a local, so its lifetime spans the setup, the test body and the teardown.
    DevEventStore::Scope seeds_;
    // Null until Store() first succeeds. Tests that reach the store through the lobby's own button
    // leave it null.
    Game::StoreUIControl* store_ = nullptr;
};

// Walks screen A through opening, an accepted claim and a refused one. The number of record
// queries tells the two claims apart: the accepted one adds a query, the refused one does not.
TEST_F(TopUpEventScreensTest, TheStoresButtonOpensAWithSortedRowsTheirButtonsAndAClaim) {
    Account().AccountData->VersionControlInfo = gc_test::Switches({130});
    ASSERT_NE(Store(), nullptr);
    Store()->OnAccumulateAddGold_A();
    auto* panel = WaitShown<Game::AddGoldRewardPanel_A>();
    ASSERT_NE(panel, nullptr);
    const auto& table = *Account().AddGoldRewardManager_A->TableQuery.Held;
    EXPECT_TRUE(Seen(Game::VersionControlManager::AddGold_A, table));
    EXPECT_FALSE(Received("AddGoldReward_A_Handler.QueryRecord").empty()) << "the screen asks the record anew";
    EXPECT_EQ(panel->AddGoldText->text, Game::UiText::GetFormat("UI_AddGoldGold", 150.0f));
    ASSERT_EQ(panel->List->totalCount(), 3);
    // With 150 topped up, the target of 100 is reached while 300 and 600 are not, so one row has a
    // button. Nothing is claimed yet.
    const struct {
        const char* target;
        bool button;
        bool claimed;
    } rows[] = {{"100", true, false}, {"300", false, false}, {"600", false, false}};
    for (int i = 0; i < 3; ++i) {
        auto* row = RowAt<Game::AddGoldRewardItem_A>(*panel, panel->List.Get(), i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->AddGoldText->text, rows[i].target) << "sorted by target";
        EXPECT_EQ(Shown(row->GoRewardButton), rows[i].button) << i;
        EXPECT_EQ(Shown(row->Rewarded), rows[i].claimed) << i;
    }
    ASSERT_FALSE(panel->EndTime_Day->text.empty());
    // Some time has passed since the table was queried, so of the 30 days 29 whole ones are left.
    EXPECT_EQ(panel->EndTime_Day->text, "29") << "30 days from the table's query";

    auto* first = RowAt<Game::AddGoldRewardItem_A>(*panel, panel->List.Get(), 0);
    // Opening the screen has already asked the record, so the count is taken before the press and
    // the wait looks for growth beyond it.
    const std::size_t asked = Received("AddGoldReward_A_Handler.QueryRecord").size();
    ASSERT_TRUE(Screen().Press(*first->GoRewardButton));
    ASSERT_TRUE(StepUntilReal([&] { return Received("AddGoldReward_A_Handler.QueryRecord").size() > asked; }, 30))
        << "a claim refills the screen from the server's record";
    StepFor(0.3);
    // The row is looked up again after the refill, so the check does not depend on the list
    // keeping the same cell for index 0.
    first = RowAt<Game::AddGoldRewardItem_A>(*panel, panel->List.Get(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->Rewarded));
    EXPECT_TRUE(Shown(first->GoRewardButton)) << "kept: the claimed row keeps its button (the server refuses)";
    ASSERT_TRUE(Screen().Press(*first->GoRewardButton));
    // Two requests in total: the accepted claim and this repeated one. Waiting for the second
    // proves that the client sent it and that the refusal came from the server.
    ASSERT_TRUE(StepUntilReal([&] { return Received("AddGoldReward_A_Handler.ReceiveReward").size() == 2; }, 30));
    StepFor(0.3);
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryRecord").size(), asked + 1) << "a refusal changes nothing";
}

// Covers a window that is already closed: the table arrives, the panel hides itself, no seen mark
// is set and no record is asked.
TEST_F(TopUpEventScreensTest, AnEndedEventHidesItsScreenAndIsNotMarkedSeen) {
    Account().AccountData->VersionControlInfo = gc_test::Switches({132});
    ASSERT_NE(Store(), nullptr);
    Store()->OnAccumulateAddGold_C();
    // Waits for registration alone. WaitShown looks for an active panel, and since this one ends
    // up hidden it would use up its whole time limit.
    StepUntilReal([] { return Game::AddGoldRewardPanel_C::Registered() != nullptr; }, 30);
    StepFor(0.5);
    auto* panel = Game::AddGoldRewardPanel_C::Registered();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the demo's C ended ten days ago";
    // The held table shows that the answer did arrive, so the panel is hidden because of the
    // window and not for want of data.
    ASSERT_NE(Account().AddGoldRewardManager_C->TableQuery.Held, nullptr);
    EXPECT_FALSE(Seen(Game::VersionControlManager::AddGold_C, *Account().AddGoldRewardManager_C->TableQuery.Held));
    EXPECT_TRUE(Received("AddGoldReward_C_Handler.QueryRecord").empty());
}

TEST_F(TopUpEventScreensTest, BAfterItsClaimShowsTheClaimedMarkAndNoRowOffersAClaim) {
    // The two numbers after the table place the window in days relative to now: opened a day ago,
    // closing in 30 days. The topped-up amount equals the target, 500 against 500, so this also
    // covers the exact boundary.
    DevEventStore::SetSeed("AddGoldReward_B_Handler",
                           {{"TargetValue", 500},
                            {"AllRewardItems", ordered_json::array({{{"IndexID", 1}, {"ID", "301"}, {"Count", 5}},
                                                                    {{"IndexID", 2}, {"ID", "64"}, {"Count", 2}}})}},
                           -1, 30, {{"AccumulateAddGold", 500}, {"RewardedIndexID", ordered_json::array()}});
    Account().AccountData->VersionControlInfo = gc_test::Switches({131});
    ASSERT_NE(Store(), nullptr);
    Store()->OnAccumulateAddGold_B();
    auto* panel = WaitShown<Game::AddGoldRewardPanel_B>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->UI_AddGoldReward_B_Money->text, "500" + Game::UiText::Get("UI_AddGoldReward_B_Money"));
    // Target reached and nothing claimed: the completed mark is on and the received mark is off.
    // After the claim the two swap.
    EXPECT_TRUE(Shown(panel->ComplatedObject));
    EXPECT_FALSE(Shown(panel->ReceivedObject));
    // The second row is chosen on purpose. A screen that marked the first row regardless of the
    // choice would fail the loop at the end.
    auto* second = RowAt<Game::AddGoldRewardItem_B>(*panel, panel->List.Get(), 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Shown(second->Receive));
    ASSERT_TRUE(Screen().Press(*second->Receive));
    // The first query came from opening the screen, the second comes from the claim's refill.
    ASSERT_TRUE(StepUntilReal([&] { return Received("AddGoldReward_B_Handler.QueryRecord").size() >= 2; }, 30));
    StepFor(0.3);
    EXPECT_TRUE(Shown(panel->ReceivedObject));
    EXPECT_FALSE(Shown(panel->ComplatedObject));
    // One claim settles the whole event, so the row that was not chosen loses its button as well,
    // and only index 1 carries the claimed mark.
    for (int i = 0; i < 2; ++i) {
        auto* row = RowAt<Game::AddGoldRewardItem_B>(*panel, panel->List.Get(), i);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Shown(row->Receive)) << i;
        EXPECT_EQ(Shown(row->Rewarded), i == 1) << "the server's record names the chosen row";
    }
}

TEST_F(TopUpEventScreensTest, CBelowItsTargetShowsTheTopUpMarkAndSendsNoClaim) {
    // 499.5 is half a unit short of 500. An amount rounded to a whole number before the comparison
    // would count as reached, so this seed pins the comparison to the exact value.
    DevEventStore::SetSeed("AddGoldReward_C_Handler",
                           {{"TargetValue", 500},
                            {"AllRewardItems", ordered_json::array({{{"IndexID", 1}, {"ID", "50"}, {"Count", 50}}})}},
                           -1, 30, {{"AccumulateAddGold", 499.5}, {"RewardedIndexID", ordered_json::array()}});
    Account().AccountData->VersionControlInfo = gc_test::Switches({132});
    ASSERT_NE(Store(), nullptr);
    Store()->OnAccumulateAddGold_C();
    auto* panel = WaitShown<Game::AddGoldRewardPanel_C>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TitleGold->text, "500");
    EXPECT_TRUE(Shown(panel->GoAddGoldObject));
    EXPECT_FALSE(Shown(panel->ComplatedObject));
    EXPECT_FALSE(Shown(panel->ReceivedObject));
    // The button can be pressed even below the target, so the screen itself has to hold the claim
    // back. The empty request log confirms that nothing was sent.
    ASSERT_TRUE(Screen().Press(*panel->ReceiveButton));
    StepFor(0.3);
    EXPECT_TRUE(Received("AddGoldReward_C_Handler.ReceiveReward").empty());
}

// Follows the selected step through a tab change, a confirmed claim with its refill, and a close
// and reopen. The selection must survive the last two.
TEST_F(TopUpEventScreensTest, TheSteppedScreenKeepsItsTabShowsTheBackgroundAndTakesAChoiceAfterTheConfirmation) {
    Account().AccountData->VersionControlInfo = gc_test::Switches({175});
    ASSERT_NE(Store(), nullptr);
    Store()->OnAccumulateAddGold_Step();
    auto* panel = WaitShown<Game::AddGoldReward_StepPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_NowSelectTargetValue, "100") << "the smallest step first";
    EXPECT_EQ(panel->TabList->totalCount(), 4);
    EXPECT_FALSE(panel->BackgroundImage->HasTexture()) << "step 100 has no picture";
    auto* tab = RowAt<Game::AddGoldReward_StepTab>(*panel, panel->TabList.Get(), 0);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Info1->text, "Step 1");
    EXPECT_TRUE(Shown(tab->Select));

    // Tabs are switched by calling the handler with the step's target value as text. Step 500
    // comes before 200 so that a picture is already loaded when a step without one is selected.
    panel->OnTabSelect("500");
    EXPECT_EQ(panel->AddGoldTargetValue->text, "500");
    EXPECT_TRUE(panel->BackgroundImage->HasTexture());
    panel->OnTabSelect("200");
    EXPECT_TRUE(panel->BackgroundImage->HasTexture()) << "a step without a picture keeps the last one";
    StepFor(0.3);
    // Index 1 is the second reward of step 200, and the loop after the claim expects its claimed
    // mark at that same index.
    auto* choice = RowAt<Game::AddGoldReward_StepItem>(*panel, panel->ItemList.Get(), 1);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(Shown(choice->GoRewardButton)) << "250 reaches 200";
    ASSERT_TRUE(Screen().Press(*choice->GoRewardButton));
    StepFor(0.3);
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr) << "the choice is confirmed first";
    // Checked while the message box is open: pressing the row's button must not send the claim
    // before the player agrees.
    EXPECT_TRUE(Received("AddGoldReward_Step_Handler.ReceiveReward").empty());
    box->OnOKButtonClick();
    ASSERT_TRUE(StepUntilReal([&] { return !Received("AddGoldReward_Step_Handler.ReceiveReward").empty(); }, 30));
    StepFor(0.5);
    // The request has to name the selected step, 200, and not the first step, 100, on which the
    // screen opened.
    EXPECT_EQ(Received("AddGoldReward_Step_Handler.ReceiveReward")[0].value("TargetValue", ""), "200");
    EXPECT_EQ(panel->_NowSelectTargetValue, "200") << "the refill keeps the selected step";
    // Taking one reward closes the step: neither row keeps a button, and the mark sits on the
    // chosen one.
    for (int i = 0; i < 2; ++i) {
        auto* shown = RowAt<Game::AddGoldReward_StepItem>(*panel, panel->ItemList.Get(), i);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(Shown(shown->GoRewardButton)) << i;
        EXPECT_EQ(Shown(shown->Rewarded), i == 1) << i;
    }
    // Hides the panel and opens it again through its own opener, which must not fall back to the
    // smallest step.
    panel->gameObject().SetActive(false);
    Game::AddGoldReward_StepPanel::ShowPanel();
    StepFor(0.5);
    EXPECT_EQ(panel->_NowSelectTargetValue, "200") << "reopened on the tab last selected";
}

TEST_F(TopUpEventScreensTest, TheContinuousScreenListsItsTabsByFirstAppearanceAndClaimsASetting) {
    Game::AddGoldContinuePanel::ShowPanel();
    auto* panel = WaitShown<Game::AddGoldContinuePanel>();
    ASSERT_NE(panel, nullptr);
    // The order is that of first appearance in the settings. Sorted by amount it would be 100,
    // 300, 500, so a sort slipped into the fill would show here.
    EXPECT_EQ(panel->_GoldOfDays, (std::vector<std::string>{"300", "100", "500"}));
    EXPECT_EQ(panel->_NowSelectGoldOfDay, "300");
    EXPECT_EQ(panel->TodayAddGold->text, Game::UiText::GetFormat("UI_AddGoldContinue_TodayGold", 0));
    EXPECT_EQ(panel->DataList->totalCount(), 2) << "the two settings of 300 a day";
    // Index 1 is the tab for 100 a day, the one with something to claim. The tab at index 0, for
    // 300, is the counterpart without a reminder point.
    auto* tab = RowAt<Game::AddGoldContinueToogle>(*panel, panel->ToogleList.Get(), 1);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->AddGold, "100");
    EXPECT_TRUE(Shown(tab->Remind)) << "100 a day on one day is claimable";
    auto* first = RowAt<Game::AddGoldContinueToogle>(*panel, panel->ToogleList.Get(), 0);
    EXPECT_FALSE(Shown(first->Remind));

    // Selecting the tab refills the data list, which goes from the two settings of 300 a day to
    // the single one of 100.
    panel->OnToogle(tab);
    StepFor(0.3);
    ASSERT_EQ(panel->DataList->totalCount(), 1);
    auto* row = RowAt<Game::AddGoldContinueItem>(*panel, panel->DataList.Get(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->CanRewarded));
    EXPECT_FALSE(Shown(row->Rewarded));
    ASSERT_TRUE(Screen().Press(*row->ReceiveButton));
    ASSERT_TRUE(StepUntilReal([&] { return !Received("AddGoldContinueHandler.Receive").empty(); }, 30));
    StepFor(0.3);
    // The same row pointer is read after the claim, so the existing cell has to be updated where
    // it stands.
    EXPECT_TRUE(Shown(row->Rewarded));
    EXPECT_FALSE(Shown(row->CanRewarded));
    EXPECT_FALSE(Shown(tab->Remind)) << "the chosen tab's point is refreshed";

    // Switching the object off and on makes the panel write today's amount again. That path uses a
    // different text key from the first fill, though the amount is 0 both times.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->TodayAddGold->text, Game::UiText::GetFormat("UI_AddGoldGold", 0));
}

// ---- double top-up, spending, first top-up, growth plan ----

TEST_F(TopUpEventScreensTest, TheDoubleTopUpsPackRowsFollowTheTableOnceAndMarkAUsedDouble) {
    // The table lists packs 101 and 102, and the record lists 101 as already used. Row 0 therefore
    // shows its used mark and row 1 does not.
    DevEventStore::SetSeed("DoubleAddGoldHandler", {{"IAPStaticIDs", ordered_json::array({"101", "102"})}}, -1, 30,
                           {{"IAPStaticIDs", ordered_json::array({"101"})}});
    Account().AccountData->VersionControlInfo = gc_test::Switches({129});
    Account().DoubleAddGoldManager->ClearCache(); // the lobby's red point held the demo table
    ASSERT_NE(Store(), nullptr);
    Store()->OnDoubleAddGold();
    auto* panel = WaitShown<Game::DoubleAddGoldPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel has four fixed rows in place of a recycling list, so a table with fewer packs must
    // hide the rest.
    ASSERT_EQ(panel->Childs.size(), 4U);
    auto& events = *Account().DoubleAddGoldManager;
    ASSERT_NE(events.Table.Held, nullptr);
    EXPECT_TRUE(Seen(Game::VersionControlManager::DoubleAddGold, *events.Table.Held));
    EXPECT_FALSE(Received("DoubleAddGoldHandler.QueryDoubleAddGoldRecord").empty());
    // Two packs fill rows 0 and 1. Rows 2 and 3 are hidden and read 0, and their price text is
    // left unchecked.
    const struct {
        bool shown;
        const char* gold;
        float price;
        bool used;
    } rows[] = {{true, "60", 0.99f, true}, {true, "300", 4.99f, false}, {false, "0", 0, false}, {false, "0", 0, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Game::DoubleAddGoldItem& row = *panel->Childs[i];
        EXPECT_EQ(row.gameObject().activeSelf(), rows[i].shown);
        EXPECT_EQ(row.Gold->text, rows[i].gold);
        if (rows[i].shown) {
            EXPECT_EQ(row.Price->text,
                      Game::UiText::GetFormat("UI_BusinessActivity_DoubleAddGold_Price", rows[i].price));
        }
        EXPECT_EQ(Shown(row.Complated), rows[i].used);
    }

    // A longer table, its window already over: the screen still opens and marks it seen; a hidden row stays hidden.
    DevEventStore::SetSeed("DoubleAddGoldHandler", {{"IAPStaticIDs", ordered_json::array({"102", "103", "104"})}}, -40,
                           -10, {{"IAPStaticIDs", ordered_json::array({"104"})}});
    // Without this the manager would go on holding the two-pack table, and the refill would never
    // see the new seed.
    events.ClearCache();
    panel->SetData();
    StepFor(0.3);
    ASSERT_NE(events.Table.Held, nullptr);
    EXPECT_FALSE(events.Table.Held->CheckTime());
    EXPECT_TRUE(Seen(Game::VersionControlManager::DoubleAddGold, *events.Table.Held));
    // Row 0 moves from pack 101 to pack 102, so its gold goes from 60 to 300 and the used mark
    // left by 101 must be cleared.
    EXPECT_EQ(panel->Childs[0]->Gold->text, "300");
    EXPECT_FALSE(Shown(panel->Childs[0]->Complated));
    EXPECT_EQ(panel->Childs[1]->Gold->text, "680");
    EXPECT_FALSE(panel->Childs[2]->gameObject().activeSelf()) << "kept as specified: once hidden, always hidden";
    // Row 2 still receives the data of the third pack, 104, although it is not shown. Filling a
    // row and showing it are separate steps.
    EXPECT_EQ(panel->Childs[2]->IAPStaticID, "104");
}

// Checks the rule on a bare account without login or server, by writing the held table and record
// directly. The lifetime event shares the same base type and differs here by its switch id, so
// both go through the same cases.
TEST(DoubleTopUpRules, APackPaysDoubleWhileTheTableListsItTheRecordDoesNotAndTheSwitchIsOn) {
    Game::AccountManager account;
    const struct {
        Game::DoubleAddGoldEvent* event;
        int switchId;
    } events[] = {{account.DoubleAddGoldManager.get(), 129}, {account.DoubleAddGoldAllLifeManager.get(), 262}};
    for (const auto& e : events) {
        SCOPED_TRACE(e.switchId);
        ASSERT_NE(e.event, nullptr);
        EXPECT_FALSE(e.event->IsIAPItemActive("102")) << "nothing received";
        // The table is supplied before the record, so the check in between shows that a missing
        // record means no double, even for a listed pack.
        e.event->Table.Held = std::make_shared<Game::DoubleAddGoldTable>();
        e.event->Table.Held->IAPStaticIDs = {"101", "102"};
        EXPECT_FALSE(e.event->IsIAPItemActive("102")) << "no record";
        e.event->Record.Held = std::make_shared<Game::DoubleAddGoldRecord>();
        e.event->Record.Held->IAPStaticIDs = {"101"};
        EXPECT_EQ(e.event->Table.Held->IAPIDString(), "101-102");
        // 101 is listed but already recorded, 102 is listed and unused, and 103 is not in the
        // table. The last case repeats 102 with no switch on, which alone turns it off.
        const struct {
            std::vector<int> switches;
            const char* id;
            bool active;
        } cases[] = {{{e.switchId}, "101", false},
                     {{e.switchId}, "102", true},
                     {{e.switchId}, "103", false},
                     {{}, "102", false}};
        for (const auto& c : cases) {
            // A fresh data object per case keeps the switches of one case out of the next.
            account.AccountData = std::make_shared<Game::AccountData>();
            account.AccountData->VersionControlInfo = gc_test::Switches(c.switches);
            EXPECT_EQ(e.event->IsIAPItemActive(c.id), c.active) << c.id << " with " << c.switches.size() << " switches";
        }
    }
}

// Opens the spending screen at both sides of the age limit, then checks the amounts, the row order
// and a claim on the new-account event.
TEST_F(TopUpEventScreensTest, TheSpendingScreenPicksTheEventByTheAccountsAgeAndShowsSpendingBonusAndRows) {
    const int days = Game::PublicVariableStaticData::CostGoldRewardDays();
    DevEventStore::SetSeed(
        "NewAccountCostGoldRewardHandler",
        {{"AllRewardItems",
          ordered_json::array({{{"TargetValue", 50}, {"RewardItem", {{"IndexID", 2}, {"ID", "64"}, {"Count", 1}}}},
                               {{"TargetValue", 7}, {"RewardItem", {{"IndexID", 1}, {"ID", "301"}, {"Count", 1}}}}})}},
        -1, 30, {{"AccumulateCostGold", 7}, {"RewardedIndexID", ordered_json::array()}});
    // Both events are switched on, so the account's age alone decides which one is chosen.
    Account().AccountData->VersionControlInfo = gc_test::Switches({133, 138});
    const struct {
        const char* name;
        int age;
        const char* table;
    } cases[] = {{"exactly the new-account days", days, "NewAccountCostGoldRewardHandler-DEMO"},
                 {"a day older", days + 1, "CG-DEMO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Account().AccountData->Info->CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromDays(c.age);
        std::string_view chosen;
        // Also writes the id of the chosen event into the view; the seen mark is checked under
        // that id further down.
        auto* event = Game::CostGoldRewardPanel::ChosenEvent(&chosen);
        ASSERT_NE(event, nullptr);
        // Both reminders are refreshed before the store's button is used, because the opener needs
        // a table that is already held. Either event may be the chosen one, so both tables are
        // fetched.
        Home()->RefreshRemind_CostGoldReward(); // the lobby holds the general table, as its red point asks it
        Home()->RefreshRemind_NewAccountCostGoldReward();
        StepFor(0.2);
        ASSERT_NE(Store(), nullptr);
        Store()->OnCostGoldReward();
        auto* panel = WaitShown<Game::CostGoldRewardPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(event->TableQuery.Held, nullptr);
        EXPECT_EQ(event->TableQuery.Held->_id, c.table);
        EXPECT_TRUE(Seen(chosen, *event->TableQuery.Held));
        ASSERT_NE(event->RecordQuery.Held, nullptr);
        const int spent = event->RecordQuery.Held->AccumulateCostGold;
        EXPECT_EQ(panel->CostCount->text, std::to_string(spent));
        // The cast drops the fraction: 7 spent at a factor of 0.5 gives 3.5 and shows 3. The
        // expected text must be computed in the same way.
        EXPECT_EQ(panel->Bonus->text,
                  std::to_string(static_cast<int>(spent * Game::PublicVariableStaticData::CostGoldRewardBonus())));
        EXPECT_FALSE(panel->Day->text.empty());
        // The panel is hidden between cases. Otherwise WaitShown would be satisfied at once by the
        // screen of the previous case.
        panel->gameObject().SetActive(false);
    }

    // The new account: 7 spent with a bonus factor of 0.5 shows 3; the row of target 7 is reached exactly.
    Account().AccountData->Info->CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromDays(1);
    Store()->OnCostGoldReward();
    auto* panel = WaitShown<Game::CostGoldRewardPanel>();
    ASSERT_NE(panel, nullptr);
    // The literal 3 in the next check holds only for a factor of 0.5. Should the configured factor
    // change, this line reports the cause first.
    ASSERT_FLOAT_EQ(Game::PublicVariableStaticData::CostGoldRewardBonus(), 0.5f);
    EXPECT_EQ(panel->Bonus->text, "3");
    ASSERT_EQ(panel->List->totalCount(), 2);
    // The seed lists target 50 before target 7, so finding 7 at index 0 proves the sort. 7 spent
    // reaches the first target and not the second.
    auto* first = RowAt<Game::CostGoldRewardItem>(*panel, panel->List.Get(), 0);
    auto* second = RowAt<Game::CostGoldRewardItem>(*panel, panel->List.Get(), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->TargetGold->text, "7") << "sorted by target";
    EXPECT_TRUE(Shown(first->ReceiveObejct));
    EXPECT_FALSE(Shown(second->ReceiveObejct));
    ASSERT_TRUE(Screen().Press(*first->ReceiveObejct->GetComponent<eng::ui::Button>()));
    ASSERT_TRUE(StepUntilReal([&] { return !Received("NewAccountCostGoldRewardHandler.ReceiveReward").empty(); }, 30));
    StepFor(0.3);
    EXPECT_FALSE(Shown(first->ReceiveObejct));
    EXPECT_TRUE(Shown(first->RewardedObject));
}

TEST_F(TopUpEventScreensTest, AGeneralSpendingEventWithoutAnOpenTableOpensNothing) {
    // Takes the demo table and record unchanged and moves only the window, which opened 40 days
    // ago and closed 10 days ago.
    DevEventStore::SetSeed("CostGoldRewardHandler", DevEventStore::SeedTable("CostGoldRewardHandler"), -40, -10,
                           DevEventStore::SeedRecord("CostGoldRewardHandler"));
    Account().AccountData->VersionControlInfo = gc_test::Switches({138});
    // An age of 60 days, with switch 138 as the only one on, aims the opener at the general event.
    Account().AccountData->Info->CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromDays(60);
    ASSERT_NE(Store(), nullptr);
    Store()->OnCostGoldReward();
    StepFor(0.3);
    EXPECT_EQ(Game::CostGoldRewardPanel::Registered(), nullptr) << "no table held: the record never answers";
    // The second half repeats the press with a table that is held but closed. The lobby's reminder
    // is what fetches it, and the assertion below makes sure it arrived, so the two causes are not
    // confused.
    Home()->RefreshRemind_CostGoldReward();
    StepFor(0.3);
    ASSERT_NE(Account().CostGoldRewardManager->TableQuery.Held, nullptr);
    Store()->OnCostGoldReward();
    StepFor(0.3);
    EXPECT_TRUE(Received("CostGoldRewardHandler.QueryRecord").empty()) << "kept as specified: a closed table";
    EXPECT_EQ(Game::CostGoldRewardPanel::Registered(), nullptr);
}

TEST_F(TopUpEventScreensTest, TheFirstTopUpButtonShowsUntilTheRewardIsClaimed) {
    DevEventStore::SetSeed("FirstAddGoldHandler", ordered_json::object(), -1, 30,
                           {{"Complated", false}, {"Rewarded", false}});
    Account().AccountData->VersionControlInfo = gc_test::Switches({128});
    // Cleared first, so that the value 1 read later can only come from opening the page.
    eng::StoredSettings::Instance().SetInt("FirstAddGoldCheck", 0);
    Home()->OnClickFirstAddGoldReward();
    StepUntilReal(
        [] {
            auto* shown = PanelOf<Game::FirstAddGoldPanel>();
            return shown && shown->gameObject().activeInHierarchy();
        },
        30);
    StepFor(0.3);
    auto* panel = PanelOf<Game::FirstAddGoldPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("FirstAddGoldCheck"), 1);
    EXPECT_EQ(panel->List->totalCount(), 3) << "reward table 128";
    ASSERT_TRUE(Shown(panel->ReceiveButton)) << "not claimed: shown before the first top-up too";
    // The first top-up is not complete yet, so the server refuses this claim. The button stays,
    // and so does the one in the lobby.
    ASSERT_TRUE(Screen().Press(*panel->ReceiveButton));
    StepFor(0.3);
    EXPECT_TRUE(Shown(panel->ReceiveButton)) << "refused: nothing changes";
    Home()->RefreshRemind_FirstAddGold();
    StepFor(0.3);
    EXPECT_TRUE(Home()->IsShowFirstAddGold_Button) << "the lobby's button stays until the claim";

    // The same page is refilled from a record that says the top-up is complete, so the next press
    // is accepted.
    DevEventStore::SetSeed("FirstAddGoldHandler", ordered_json::object(), -1, 30,
                           {{"Complated", true}, {"Rewarded", false}});
    panel->SetData();
    StepFor(0.3);
    ASSERT_TRUE(Screen().Press(*panel->ReceiveButton));
    ASSERT_TRUE(
        StepUntilReal([&] { return Received("FirstAddGoldHandler.ReceieveFirstAddGoldReward").size() == 2; }, 30));
    StepFor(0.3);
    EXPECT_FALSE(Shown(panel->ReceiveButton)) << "the panel refilled itself";
    // The lobby keeps its own flag and learns of the claim only when its reminder is refreshed.
    Home()->RefreshRemind_FirstAddGold();
    StepFor(0.3);
    EXPECT_FALSE(Home()->IsShowFirstAddGold_Button);
}

// After a battle the lobby reopens the page without the first opener's close callback.
TEST_F(TopUpEventScreensTest, TheFirstTopUpPageReopenedByTheLobbyRunsNoEarlierCloseCallback) {
    int closes = 0;
    // The list of reopen actions is shared and may already hold entries from elsewhere, so the
    // test compares with its size beforehand.
    const std::size_t before = Game::LobbyToolBar::SaveLoadActions().size();
    Game::FirstAddGoldPanel::ShowPanel({}, [&] { ++closes; });
    ASSERT_TRUE(StepUntilReal([] { return PanelOf<Game::FirstAddGoldPanel>() != nullptr; }, 30));
    ASSERT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), before + 1);
    // Copied out of the list, so the action stays usable whatever happens to the list while the
    // panel is closed and destroyed.
    auto reopen = Game::LobbyToolBar::SaveLoadActions().back();
    auto* first = PanelOf<Game::FirstAddGoldPanel>();
    first->gameObject().SetActive(false);
    EXPECT_EQ(closes, 1) << "the opener's callback runs on the first close";
    // The battle scene destroyed the panel; the lobby's reopen list opens a new one.
    eng::Destroy(&first->gameObject());
    // Steps until the destroyed panel is gone. If it were still found, the wait after the reopen
    // would accept the old page.
    StepFor(0.1);
    ASSERT_EQ(PanelOf<Game::FirstAddGoldPanel>(), nullptr);
    bool finished = false;
    reopen([&] { finished = true; });
    ASSERT_TRUE(StepUntilReal([] { return PanelOf<Game::FirstAddGoldPanel>() != nullptr; }, 30));
    EXPECT_TRUE(finished);
    auto* again = PanelOf<Game::FirstAddGoldPanel>();
    // Checked before the second close: the new page carries no callback, so hiding it leaves the
    // counter at 1.
    EXPECT_FALSE(again->CloseCallback);
    again->gameObject().SetActive(false);
    EXPECT_EQ(closes, 1) << "the reopened page has no close callback of its own";
}

// Twelve growth-plan rows around the account's own level L (restored when it ends): "1" at L, "2" at level 1, "3"
// at L + 1, then "4" to "12" further up, so that the page scrolls.
class GrowthPlanScreenTest : public TopUpEventScreensTest {
protected:
    // The base setup comes first because the account's level is known only after login. The
    // original rows are then saved as text before the test's own rows replace them.
    void SetUp() override {
        TopUpEventScreensTest::SetUp();
        for (const auto& row : Game::GrowthPlanStaticData::GetStaticDataList())
            saved_ += row->ID + "," + std::to_string(row->Level) + "," + row->RewardItem + "," +
                      std::to_string(row->Count) + "," + row->Content + "\n";
        const auto level = Account().AccountData->NowLevel();
        ASSERT_NE(level, nullptr);
        level_ = level->Level;
        // Row n from 3 on needs level L + n - 2, so row 3 sits one level above the account and row
        // 12 ten levels above.
        std::string rows = "ID,Level,RewardItem,Count,Content\n1," + std::to_string(level_) +
                           ",301,2,UI_GrowthPlan_Level5\n2,1,1,100,UI_GrowthPlan_Level1\n";
        for (int id = 3; id <= 12; ++id)
            rows += std::to_string(id) + "," + std::to_string(level_ + id - 2) + ",64,1,UI_GrowthPlan_Level10\n";
        // Replaces the shared static table, which is why the teardown has to load the saved rows
        // again.
        Game::GrowthPlanStaticData::InitStaticData(rows, true);
        Account().AccountData->VersionControlInfo = gc_test::Switches({121});
    }
    // Static data outlives the fixture, so without this step later tests in the same process would
    // read the twelve test rows. The header names the columns in the order used when the rows were
    // saved.
    void TearDown() override {
        Game::GrowthPlanStaticData::InitStaticData("ID,Level,RewardItem,Count,Content\n" + saved_, true);
    }
    // Seeds the record and then opens the page through the store. Store() is used without a null
    // check, so the calling test must assert on it first.
    Game::GrowthPlanUIPanel* OpenPlan(bool active, ordered_json claimed) {
        DevEventStore::SetSeed("GrowthPlanHandler", ordered_json::object(), -1, 30,
                               {{"IsActive", active}, {"RewardedIDs", std::move(claimed)}});
        // A page that is still open is hidden first, so that the store's button performs a real
        // reopen and WaitShown does not return on the old view.
        if (auto* shown = Game::GrowthPlanUIPanel::Registered()) shown->gameObject().SetActive(false);
        Store()->OnGrowthPlan();
        return WaitShown<Game::GrowthPlanUIPanel>();
    }
    static Game::GrowthPlanItem* Row(Game::GrowthPlanUIPanel& panel, int index) {
        return RowAt<Game::GrowthPlanItem>(panel, panel.List.Get(), index);
    }
    // Builds the ids as text, both ends included: Ids(2, 2) gives a list holding just "2". A start
    // beyond the end gives an empty list.
    static ordered_json Ids(int from, int to) {
        ordered_json ids = ordered_json::array();
        for (int id = from; id <= to; ++id)
            ids.push_back(std::to_string(id));
        return ids;
    }

    // The original rows in the comma-separated form that the loader reads, without the header
    // line.
    std::string saved_;
    int level_ = 0;
};

TEST_F(GrowthPlanScreenTest, NotActiveEveryRowIsBareAndItsClaimAreaTellsSo) {
    ASSERT_NE(Store(), nullptr);
    eng::StoredSettings::Instance().SetInt("GrowthPlanCheck", 0);
    // The record lists row 2 as claimed although the plan is not active, which lets the loop show
    // that activity is checked before the claimed mark.
    auto* panel = OpenPlan(false, Ids(2, 2));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("GrowthPlanCheck"), 1);
    ASSERT_EQ(panel->List->totalCount(), 12);
    for (int i = 0; i < 3; ++i) {
        auto* row = Row(*panel, i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_FALSE(Shown(row->Receive)) << i;
        EXPECT_FALSE(Shown(row->Received)) << "not active: no claimed mark either " << i;
    }
    // Presses the button on the row itself, since the claim button is hidden. It must answer with
    // the message and send no claim.
    ASSERT_TRUE(Screen().Press(*Row(*panel, 0)->gameObject().GetComponent<eng::ui::Button>()));
    StepFor(0.3);
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentText->text, Game::UiText::Get("UI_GrowthPlanMsg_NotActive"));
    EXPECT_TRUE(Received(Game::GrowthPlanManager::ReceiveRoute).empty());
}

// Row 1 needs the account's own level, row 2 is already claimed and row 3 is one level too high,
// so the three row states appear side by side.
TEST_F(GrowthPlanScreenTest, ARowAtTheAccountsLevelIsClaimedAndReopeningStartsAtTheFirstUnclaimedRow) {
    ASSERT_NE(Store(), nullptr);
    auto* panel = OpenPlan(true, Ids(2, 2));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->List->VisibleRange().first, 0) << "row 1 is the first unclaimed";
    auto* atLevel = Row(*panel, 0);
    auto* claimed = Row(*panel, 1);
    auto* above = Row(*panel, 2);
    ASSERT_TRUE(claimed && atLevel && above);
    EXPECT_EQ(atLevel->ID, "1");
    EXPECT_TRUE(Shown(claimed->Received));
    EXPECT_FALSE(Shown(claimed->Receive));
    EXPECT_TRUE(Shown(atLevel->Receive)) << "level " << level_ << " reaches its own row";
    EXPECT_FALSE(Shown(above->Receive)) << "one level short";
    ASSERT_TRUE(Screen().Press(*atLevel->Receive->GetComponent<eng::ui::Button>()));
    ASSERT_TRUE(StepUntilReal([&] { return !Received(Game::GrowthPlanManager::ReceiveRoute).empty(); }, 30));
    StepFor(0.3);
    EXPECT_EQ(Received(Game::GrowthPlanManager::ReceiveRoute)[0].value("ID", ""), "1");
    EXPECT_FALSE(Shown(atLevel->Receive));
    EXPECT_TRUE(Shown(atLevel->Received));

    // The empty list given here does not wipe the claims made so far: rows 1 and 2 still count as
    // claimed, so the page starts at index 2, which is row 3.
    panel = OpenPlan(true, ordered_json::array());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->List->VisibleRange().first, 2) << "the server's record now lists 1 and 2";
    // All twelve ids are written straight into the client's held record, out of order, so the
    // search for the first unclaimed row must not rely on their order. With none left it falls
    // back to index 0.
    Account().GrowthPlanManager->GrowthPlanRecord->RewardedIDs = {"12", "1", "2", "3", "4",  "5",
                                                                  "6",  "7", "8", "9", "10", "11"};
    panel->SetData();
    StepFor(0.3);
    EXPECT_EQ(panel->List->VisibleRange().first, 0) << "every row claimed: from the top";
}

// The bonus-gift screens walked from the lobby's store button and the store's shortcut: the window's countdown and
// the number of gifts the development server's record lists as claimed ("1" for the bonus gift, none for the
// new-account one). Opened without its switch, the bonus gift's screen asks no record and claims none.
class BonusGiftScreensTest : public TopUpEventScreensTest {
protected:
    // Goes the player's way, from the lobby's store button to a shortcut in the store, without
    // using Store(). It returns null as soon as a press finds no target or the store does not show
    // in time, so one assertion in the test covers the whole path.
    template <class T> T* OpenFromTheStore(const char* shortcut) {
        if (!Screen().Press("Canvas/LobbyMain/FeatureButtons/OnActivityStore")) return nullptr;
        if (!StepUntilReal(
                [] {
                    Game::CanvasControl* canvas = Game::CanvasControl::Instance();
                    return canvas && canvas->IsPanelShow(Game::StoreUIControl::Name);
                },
                30))
            return nullptr;
        StepFor(0.3);
        // The path contains the name of the instantiated copy, including its suffix, so the store
        // must have been created from its template.
        if (!Screen().Press(std::string("Canvas/StoreUIControl(Clone)/Shortcuts/") + shortcut)) return nullptr;
        return WaitShown<T>();
    }
};

TEST_F(BonusGiftScreensTest, TheBonusGiftShortcutShowsTheWindowAndTheClaimedGifts) {
    Account().AccountData->VersionControlInfo = gc_test::Switches({111});
    auto* panel = OpenFromTheStore<Game::BonusGiftPanel>("BonusGift");
    ASSERT_NE(panel, nullptr);
    // A single table query in the whole session means that opening the screen did not ask for the
    // table a second time. The record is asked once, by the screen.
    EXPECT_EQ(Received("BonusGiftHandler.QueryTable").size(), 1u) << "the screen reads the cached table";
    EXPECT_EQ(Received("BonusGiftHandler.QueryRecord").size(), 1u);
    EXPECT_EQ(panel->ClaimedCount->text, "1");
    EXPECT_FALSE(panel->EndTime_Day->text.empty());
    EXPECT_NE(panel->EndTime_Day->text, "0") << "the window runs for years";
}

TEST_F(BonusGiftScreensTest, TheNewAccountShortcutNeedsNoSwitch) {
    // With no switch on, this screen still opens and asks its record, unlike the bonus gift in the
    // next test.
    Account().AccountData->VersionControlInfo = gc_test::Switches({});
    auto* panel = OpenFromTheStore<Game::NewAccountBonusGiftPanel>("NewAccountBonusGift");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Received("NewAccountBonusGiftHandler.QueryRecord").size(), 1u);
    EXPECT_EQ(panel->ClaimedCount->text, "0");
}

TEST_F(BonusGiftScreensTest, WithoutItsSwitchTheBonusGiftScreenAsksNoRecord) {
    Account().AccountData->VersionControlInfo = gc_test::Switches({});
    // Opened by its own opener and not by the store's shortcut, so the missing switch is met by
    // the screen itself.
    Game::BonusGiftPanel::ShowPanel();
    auto* panel = WaitShown<Game::BonusGiftPanel>();
    ASSERT_NE(panel, nullptr);
    // The count text is filled even when no record is asked. Waiting for it shows that the fill
    // has run, so the empty request log below is not merely read too early.
    ASSERT_TRUE(StepUntilReal([panel] { return !panel->ClaimedCount->text.empty(); }, 30));
    EXPECT_EQ(panel->ClaimedCount->text, "0");
    EXPECT_TRUE(Received("BonusGiftHandler.QueryRecord").empty());
}

} // namespace
