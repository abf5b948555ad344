#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/ui/ActivitySevenDayRewardPanel.h"
#include "activities/ui/SevenDayRewardPanel.h"
#include "core/BaseBitData.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "events/ui/SignInFirstPanel.h"
#include "events/ui/SignInMonthPanel.h"
#include "events/ui/SignInRewardItem_Month.h"
#include "events/ui/widgets/SignInRewardItem.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "presentation/EffectControl.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::ActivitySevenDayRewardPanel;
using Game::SignInManager;
using Game::SignInRewardItem;
using Game::VersionControlManager;
using Json = nlohmann::ordered_json;

// The sign-in screens over the development server's sign-ins on 10 March (the new-account and returning-player runs
// have seven days, the activity run eight), opened from the lobby's buttons. The query's reply is held so that a
// case can set the record it draws.
class SignInScreensTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(3, 10, 12));
        ASSERT_TRUE(EnterLobby());
        StepFor(0.3);
        Game::BaseBitData bits;
        for (const auto id : {VersionControlManager::SignInReward, VersionControlManager::ActivitySignInReward,
                              VersionControlManager::ReturnSignInReward})
            bits.SetIndex(std::stoi(std::string(id)));
        Account().AccountData->VersionControlInfo = bits.BitString();
        Account().SignInManager->ClearCache();
    }
    static SignInManager& SignIn() { return *Account().SignInManager; }

    // Opens a seven-day panel through its lobby button; its query's reply is changed by `edit` first.
    template <class T> T* Open(void (Game::LobbyMainUIControl::*button)(), const std::function<void(Json&)>& edit) {
        HoldReplies(SignInManager::QuerySignInDataRoute);
        (Home()->*button)();
        EXPECT_TRUE(StepUntilReal([&] { return !HeldReplies().empty(); }, 30)) << "the panel asks its kind";
        if (HeldReplies().empty()) return nullptr;
        if (edit) edit(*HeldReplies().back().reply);
        ReleaseHeld({HeldReplies().size() - 1});
        AnswerAtOnce(SignInManager::QuerySignInDataRoute);
        Step(3); // the list fills its rows at the end of the frame
        T* panel = engine->FindObjectOfType<T>(true);
        EXPECT_NE(panel, nullptr) << "the panel opened";
        return panel;
    }
    static std::function<void(Json&)> Record(int claimed, bool today, bool continuous = true) {
        return [=](Json& reply) {
            reply["SignInRecord"]["RewardTimes"] = claimed;
            reply["SignInRecord"]["ContinuousTimes"] = claimed;
            reply["SignInRecord"]["IsContinuSignIn"] = continuous;
            if (today) reply["SignInRecord"]["LastRewardTime"] = DateText(Game::TimeHelper::NowTime());
        };
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    static SignInRewardItem* Row(ActivitySevenDayRewardPanel& panel, int index) {
        eng::GameObject* cell = panel.List ? panel.List->CellFor(index) : nullptr;
        return cell ? cell->GetComponent<SignInRewardItem>() : nullptr;
    }
    // The toast rises for a moment only: it is looked for while it may show.
    bool ToastShows(const std::string& text) {
        return StepUntilReal(
            [&] {
                const auto shown = Toasts();
                return std::find(shown.begin(), shown.end(), text) != shown.end();
            },
            5);
    }
    std::vector<std::string> ClaimedKinds() const {
        std::vector<std::string> kinds;
        for (const auto& body : Received(SignInManager::ReceiveSignInRewardRoute))
            kinds.push_back(body.value("TableType", ""));
        return kinds;
    }
};

// The panel's state for the record it finds: the selected day (an eighth entry shows as 7), the two state
// objects, the bonus block, the effect, and always seven rows.
TEST_F(SignInScreensTest, TheSevenDayPanelDrawsTheRecordAsATable) {
    using Main = Game::LobbyMainUIControl;
    const struct {
        const char* name;
        bool large;
        int claimed;
        bool today, continuous;
        const char* day;
        bool geted, cantGet, bonus, effect;
    } cases[] = {
        {"activity, nothing claimed", false, 0, false, true, "1", false, false, true, true},
        {"activity, three claimed today", false, 3, true, true, "4", false, true, true, false},
        {"activity, all eight claimed", false, 8, false, true, "7", true, false, true, false},
        {"activity, the run broken", false, 2, false, false, "3", false, false, false, true},
        {"new account, all seven claimed", true, 7, false, true, "7", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto edit = Record(c.claimed, c.today, c.continuous);
        ActivitySevenDayRewardPanel* panel = nullptr;
        if (c.large)
            panel = Open<Game::SevenDayRewardPanel>(&Main::OnSevenDay_SignIn, edit);
        else
            panel = Open<Game::SevenDayReward_Panel_Activity>(&Main::OnActivitySevenDay_SignIn, edit);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Day);
        EXPECT_EQ(panel->Day->text, c.day);
        EXPECT_EQ(Shown(panel->GetedButton), c.geted);
        EXPECT_EQ(Shown(panel->CantGetButton), c.cantGet);
        EXPECT_EQ(Shown(panel->ContinuSignIn), c.bonus);
        EXPECT_EQ(panel->List->totalCount(), 7);
        EXPECT_EQ(panel->_Effect && panel->_Effect->gameObject().activeSelf(), c.effect);
        if (c.effect) {
            ASSERT_TRUE(panel->_TodaySigninRewardItem);
            EXPECT_EQ(panel->_TodaySigninRewardItem->_Days, c.claimed + 1) << "the effect marks the next day";
        }
        panel->Hide();
    }
}

// Selecting an earlier day shows it claimed; the claim button claims only the next day, with the kind last asked,
// then fills again and shows the reward.
TEST_F(SignInScreensTest, SelectingAndClaimingOnTheActivityPanel) {
    auto* panel = Open<Game::SevenDayReward_Panel_Activity>(&Game::LobbyMainUIControl::OnActivitySevenDay_SignIn,
                                                            Record(3, false));
    ASSERT_NE(panel, nullptr);
    SignInRewardItem* second = Row(*panel, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Shown(second->Mask)) << "day 2 is claimed";
    second->OnClick();
    EXPECT_TRUE(Shown(panel->GetedButton));
    EXPECT_TRUE(Shown(second->Select));
    panel->OnReceive();
    EXPECT_TRUE(ClaimedKinds().empty()) << "day 2 is not the next one";
    second->OnReceived();
    EXPECT_TRUE(ClaimedKinds().empty()) << "a claimed row sends nothing";

    SignInRewardItem* fourth = Row(*panel, 3);
    ASSERT_NE(fourth, nullptr);
    fourth->OnClick();
    EXPECT_FALSE(Shown(panel->GetedButton));
    EXPECT_FALSE(Shown(panel->CantGetButton));
    panel->OnReceive();
    Step(3);
    EXPECT_EQ(ClaimedKinds(), (std::vector<std::string>{"Activity"}));
    EXPECT_NE(engine->FindObjectOfType<Game::ExtraRewardUIControl>(false), nullptr) << "the reward shows";
}

// The large panel claims the new-account kind even when another kind was asked last.
TEST_F(SignInScreensTest, TheLargePanelClaimsTheNewAccountKindWhateverWasAskedLast) {
    auto* panel = Open<Game::SevenDayRewardPanel>(&Game::LobbyMainUIControl::OnSevenDay_SignIn, Record(0, false));
    ASSERT_NE(panel, nullptr);
    bool asked = false;
    SignIn().QuerySignInData(
        SignInManager::SevenDaySignIn::Activity, [&] { asked = true; }, true);
    ASSERT_TRUE(asked);
    panel->OnReceive();
    Step(3);
    EXPECT_EQ(ClaimedKinds(), (std::vector<std::string>{"NewAccount"}));
}

// The returning-player form opens off the history; the activity form is pushed and reopened after a battle.
TEST_F(SignInScreensTest, OnlyTheActivityFormJoinsTheHistory) {
    const std::size_t before = Game::LobbyToolBar::SaveLoadActions().size();
    ASSERT_NE(Open<Game::SevenDayReward_Panel_Return>(&Game::LobbyMainUIControl::OnReturnSevenDay_SignIn, {}), nullptr);
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), before);
    EXPECT_TRUE(ActivitySevenDayRewardPanel::IsReturnShow());
    ASSERT_NE(Open<Game::SevenDayReward_Panel_Activity>(&Game::LobbyMainUIControl::OnActivitySevenDay_SignIn, {}),
              nullptr);
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), before + 1);
}

// The first-week panel: six rows and the final one for a seven-day table; the final button claims only with
// exactly six claimed.
TEST_F(SignInScreensTest, TheFirstWeekPanelKeepsTheSeventhDayApart) {
    const struct {
        int claimed;
        bool finalEffect, finalClaims;
    } cases[] = {{6, true, true}, {5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimed);
        bool asked = false;
        SignIn().QuerySignInData(
            SignInManager::SevenDaySignIn::NewAccount, [&] { asked = true; }, true);
        ASSERT_TRUE(StepUntilReal([&] { return asked; }, 30));
        SignIn().SignInData->SignInRecord->RewardTimes = c.claimed;
        Game::SignInFirstPanel* panel = nullptr;
        Game::CanvasControl::Instance()->ShowPanelAsync<Game::SignInFirstPanel>(
            Game::SignInFirstPanel::Name, [&](Game::SignInFirstPanel* shown) { panel = shown; });
        ASSERT_TRUE(StepUntilReal([&] { return panel != nullptr; }, 30));
        panel->Refresh();
        Step(2);
        EXPECT_EQ(panel->_SignInItems.size(), 6U);
        EXPECT_EQ(panel->ItemAnchor->ChildCount(), 6U) << "the rows of the previous fill are gone";
        ASSERT_TRUE(panel->FinalRewardItem);
        EXPECT_EQ(panel->FinalRewardItem->_Days, 7);
        EXPECT_EQ(static_cast<bool>(panel->FinalRewardItem->Effect), c.finalEffect);
        const std::size_t before = ClaimedKinds().size();
        panel->OnReceiveFinalReward();
        if (c.finalClaims)
            EXPECT_TRUE(StepUntilReal([&] { return ClaimedKinds().size() == before + 1; }, 30));
        else
            StepFor(0.3);
        EXPECT_EQ(ClaimedKinds().size() - before, c.finalClaims ? 1U : 0U);
        panel->Hide();
    }
}

// The monthly cell's overlays as a table, with a cell moved from a claimed day to a future one.
TEST(SignInMonthMasksTest, OverlaysFollowTheClaimsAndTheDate) {
    using Cell = Game::SignInRewardItem_Month;
    const struct {
        const char* name;
        int day, claimed;
        bool today;
        int date;
        bool flash, complate, lock, select;
    } cases[] = {
        {"the month's first claim", 1, 0, false, 1, false, false, false, true},
        {"day 14 before its claim", 14, 10, false, 20, true, false, false, false},
        {"day 14 claimed", 14, 14, true, 20, false, true, true, false},
        {"day 28 claimed", 28, 28, true, 28, true, true, true, false},
        {"a future day", 12, 5, true, 10, false, false, true, false},
        {"the next day once today is claimed", 6, 5, true, 10, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Cell::Masks masks = Cell::MasksFor(c.day, c.claimed, c.today, c.date);
        EXPECT_EQ(masks.flash, c.flash);
        EXPECT_EQ(masks.complate, c.complate);
        EXPECT_EQ(masks.lock, c.lock);
        EXPECT_EQ(masks.select, c.select);
    }
}

// The monthly page: on the 10th with ten days claimed today the catch-up is over (its mark and its toast); the
// first claim of the month marks day 1.
TEST_F(SignInScreensTest, TheMonthlyPageShowsTheCatchUpLimitAndTheDayToClaim) {
    Game::SignIn_MonthManager& month = *Account().SignIn_MonthManager;
    month.ClearCache();
    Game::SignInMonthPanel* panel = nullptr;
    Game::CanvasControl::Instance()->ShowPanelAsync<Game::SignInMonthPanel>(
        Game::SignInMonthPanel::Name, [&](Game::SignInMonthPanel* shown) { panel = shown; });
    ASSERT_TRUE(StepUntilReal([&] { return panel != nullptr; }, 30));
    panel->SetData();
    ASSERT_TRUE(StepUntilReal([&] { return month.Record.Held != nullptr; }, 30));
    Step(3);
    EXPECT_FALSE(Shown(panel->SignInDisable));
    eng::GameObject* first = panel->List->CellFor(0);
    ASSERT_NE(first, nullptr);
    auto* cell = first->GetComponent<Game::SignInRewardItem_Month>();
    EXPECT_TRUE(Shown(cell->SelectMask));
    ASSERT_NE(panel->FillSignInCostGoldText, nullptr);
    EXPECT_EQ(panel->FillSignInCostGoldText->text, "Catch up: 20");

    panel->ReFillSignIn();
    EXPECT_TRUE(ToastShows("Sign in for today first."));

    month.Record.Held->RewardTimes = 10;
    month.Record.Held->LastRewardTime = Game::TimeHelper::NowTime();
    panel->RefreshInfo();
    EXPECT_TRUE(Shown(panel->SignInDisable));
    panel->ReFillSignIn();
    EXPECT_TRUE(ToastShows("Nothing to catch up on this month."));
    EXPECT_TRUE(Received(Game::SignIn_MonthManager::FillSignInRewardRoute).empty());
}

} // namespace
