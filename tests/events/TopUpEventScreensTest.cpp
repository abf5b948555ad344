#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "activities/BaseBusinessActivityTable.h"
#include "core/VersionControlManager.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/AddGoldContinueItem.h"
#include "events/AddGoldContinuePanel.h"
#include "events/AddGoldContinueToogle.h"
#include "events/AddGoldRewardItem_A.h"
#include "events/AddGoldRewardItem_B.h"
#include "events/AddGoldRewardPanel_A.h"
#include "events/AddGoldRewardPanel_B.h"
#include "events/AddGoldRewardPanel_C.h"
#include "events/AddGoldReward_StepItem.h"
#include "events/AddGoldReward_StepPanel.h"
#include "events/AddGoldReward_StepTab.h"
#include "shops/StoreUIControl.h"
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
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(2, 1, 12));
        ASSERT_TRUE(EnterLobby());
        StepFor(0.3);
    }
    // The store screen under the main canvas, as the lobby's store button leaves it.
    Game::StoreUIControl* Store() {
        if (store_) return store_;
        const auto source = eng::Resources::LoadTemplate(Game::StoreUIControl::Name);
        Game::CanvasControl* canvas = Game::CanvasControl::Instance();
        if (!source || !canvas) return nullptr;
        store_ = eng::Instantiate(*source, &canvas->gameObject())->GetComponent<Game::StoreUIControl>();
        if (store_) {
            store_->AccountModel = &Account();
            canvas->AddPanel(Game::StoreUIControl::Name, store_);
        }
        return store_;
    }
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
    template <class Row, class Panel> static Row* RowAt(Panel& panel, eng::ui::RecyclingList* list, int index) {
        eng::GameObject* cell = list ? list->CellFor(index) : nullptr;
        (void)panel;
        return cell ? cell->GetComponent<Row>() : nullptr;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    template <class C> static bool Shown(const eng::Ref<C>& control) {
        return control && control->gameObject().activeSelf();
    }
    static bool Seen(std::string_view id, const Game::BaseBusinessActivityTable& table) { return !table.Unseen(id); }

    DevEventStore::Scope seeds_;
    Game::StoreUIControl* store_ = nullptr;
};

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
    EXPECT_EQ(panel->EndTime_Day->text, "29") << "30 days from the table's query";

    auto* first = RowAt<Game::AddGoldRewardItem_A>(*panel, panel->List.Get(), 0);
    const std::size_t asked = Received("AddGoldReward_A_Handler.QueryRecord").size();
    ASSERT_TRUE(Screen().Press(*first->GoRewardButton));
    ASSERT_TRUE(StepUntilReal([&] { return Received("AddGoldReward_A_Handler.QueryRecord").size() > asked; }, 30))
        << "a claim refills the screen from the server's record";
    StepFor(0.3);
    first = RowAt<Game::AddGoldRewardItem_A>(*panel, panel->List.Get(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->Rewarded));
    EXPECT_TRUE(Shown(first->GoRewardButton)) << "kept: the claimed row keeps its button (the server refuses)";
    ASSERT_TRUE(Screen().Press(*first->GoRewardButton));
    ASSERT_TRUE(StepUntilReal([&] { return Received("AddGoldReward_A_Handler.ReceiveReward").size() == 2; }, 30));
    StepFor(0.3);
    EXPECT_EQ(Received("AddGoldReward_A_Handler.QueryRecord").size(), asked + 1) << "a refusal changes nothing";
}

TEST_F(TopUpEventScreensTest, AnEndedEventHidesItsScreenAndIsNotMarkedSeen) {
    Account().AccountData->VersionControlInfo = gc_test::Switches({132});
    ASSERT_NE(Store(), nullptr);
    Store()->OnAccumulateAddGold_C();
    StepUntilReal([] { return Game::AddGoldRewardPanel_C::Registered() != nullptr; }, 30);
    StepFor(0.5);
    auto* panel = Game::AddGoldRewardPanel_C::Registered();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the demo's C ended ten days ago";
    ASSERT_NE(Account().AddGoldRewardManager_C->TableQuery.Held, nullptr);
    EXPECT_FALSE(Seen(Game::VersionControlManager::AddGold_C, *Account().AddGoldRewardManager_C->TableQuery.Held));
    EXPECT_TRUE(Received("AddGoldReward_C_Handler.QueryRecord").empty());
}

TEST_F(TopUpEventScreensTest, BAfterItsClaimShowsTheClaimedMarkAndNoRowOffersAClaim) {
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
    EXPECT_TRUE(Shown(panel->ComplatedObject));
    EXPECT_FALSE(Shown(panel->ReceivedObject));
    auto* second = RowAt<Game::AddGoldRewardItem_B>(*panel, panel->List.Get(), 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Shown(second->Receive));
    ASSERT_TRUE(Screen().Press(*second->Receive));
    ASSERT_TRUE(StepUntilReal([&] { return Received("AddGoldReward_B_Handler.QueryRecord").size() >= 2; }, 30));
    StepFor(0.3);
    EXPECT_TRUE(Shown(panel->ReceivedObject));
    EXPECT_FALSE(Shown(panel->ComplatedObject));
    for (int i = 0; i < 2; ++i) {
        auto* row = RowAt<Game::AddGoldRewardItem_B>(*panel, panel->List.Get(), i);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Shown(row->Receive)) << i;
        EXPECT_EQ(Shown(row->Rewarded), i == 1) << "the server's record names the chosen row";
    }
}

TEST_F(TopUpEventScreensTest, CBelowItsTargetShowsTheTopUpMarkAndSendsNoClaim) {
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
    ASSERT_TRUE(Screen().Press(*panel->ReceiveButton));
    StepFor(0.3);
    EXPECT_TRUE(Received("AddGoldReward_C_Handler.ReceiveReward").empty());
}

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

    panel->OnTabSelect("500");
    EXPECT_EQ(panel->AddGoldTargetValue->text, "500");
    EXPECT_TRUE(panel->BackgroundImage->HasTexture());
    panel->OnTabSelect("200");
    EXPECT_TRUE(panel->BackgroundImage->HasTexture()) << "a step without a picture keeps the last one";
    StepFor(0.3);
    auto* choice = RowAt<Game::AddGoldReward_StepItem>(*panel, panel->ItemList.Get(), 1);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(Shown(choice->GoRewardButton)) << "250 reaches 200";
    ASSERT_TRUE(Screen().Press(*choice->GoRewardButton));
    StepFor(0.3);
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr) << "the choice is confirmed first";
    EXPECT_TRUE(Received("AddGoldReward_Step_Handler.ReceiveReward").empty());
    box->OnOKButtonClick();
    ASSERT_TRUE(StepUntilReal([&] { return !Received("AddGoldReward_Step_Handler.ReceiveReward").empty(); }, 30));
    StepFor(0.5);
    EXPECT_EQ(Received("AddGoldReward_Step_Handler.ReceiveReward")[0].value("TargetValue", ""), "200");
    EXPECT_EQ(panel->_NowSelectTargetValue, "200") << "the refill keeps the selected step";
    for (int i = 0; i < 2; ++i) {
        auto* shown = RowAt<Game::AddGoldReward_StepItem>(*panel, panel->ItemList.Get(), i);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(Shown(shown->GoRewardButton)) << i;
        EXPECT_EQ(Shown(shown->Rewarded), i == 1) << i;
    }
    panel->gameObject().SetActive(false);
    Game::AddGoldReward_StepPanel::ShowPanel();
    StepFor(0.5);
    EXPECT_EQ(panel->_NowSelectTargetValue, "200") << "reopened on the tab last selected";
}

TEST_F(TopUpEventScreensTest, TheContinuousScreenListsItsTabsByFirstAppearanceAndClaimsASetting) {
    Game::AddGoldContinuePanel::ShowPanel();
    auto* panel = WaitShown<Game::AddGoldContinuePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_GoldOfDays, (std::vector<std::string>{"300", "100", "500"}));
    EXPECT_EQ(panel->_NowSelectGoldOfDay, "300");
    EXPECT_EQ(panel->TodayAddGold->text, Game::UiText::GetFormat("UI_AddGoldContinue_TodayGold", 0));
    EXPECT_EQ(panel->DataList->totalCount(), 2) << "the two settings of 300 a day";
    auto* tab = RowAt<Game::AddGoldContinueToogle>(*panel, panel->ToogleList.Get(), 1);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->AddGold, "100");
    EXPECT_TRUE(Shown(tab->Remind)) << "100 a day on one day is claimable";
    auto* first = RowAt<Game::AddGoldContinueToogle>(*panel, panel->ToogleList.Get(), 0);
    EXPECT_FALSE(Shown(first->Remind));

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
    EXPECT_TRUE(Shown(row->Rewarded));
    EXPECT_FALSE(Shown(row->CanRewarded));
    EXPECT_FALSE(Shown(tab->Remind)) << "the chosen tab's point is refreshed";

    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->TodayAddGold->text, Game::UiText::GetFormat("UI_AddGoldGold", 0));
}

} // namespace
