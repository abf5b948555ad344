/*
 * Checks the month card from its day count up to its page, on a game clock the tests set by hand.
 * The state is fetched through the manager, which keeps one shared object that the page draws
 * from; only an empty cache leads to a request. Tests therefore either clear the cache to make the
 * page ask, or put a state of their own into the manager before they open it. The page redraws
 * when it is enabled, which is how a changed state is brought to the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "devserver/MonthCardHandler.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/MonthCardManager.h"
#include "events/data/MonthCardRecords.h"
#include "events/ui/MonthCardPanel.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "quests/ui/QuestPanel.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::MonthCardData;
using Game::MonthCardType;

// The month card over the development server's state (a normal card never activated, 12.5 of the 30 top-up target
// paid, no lifetime card) on a manual game clock; "MonthCardDays" is 30.
class MonthCardTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(5, 10, 12));
        // Set after the clock, because NowTime reads the clock that was just changed.
        Game::GameControl::Existing()->LastLoginTime = Game::TimeHelper::NowTime();
    }
    static Game::MonthCardManager& Manager() { return *Account().MonthCardManager; }
    // Opens the page as the event hub does (without asking first) and waits until it has drawn.
    Game::MonthCardPanel* Open() {
        Game::MonthCardPanel* page = nullptr;
        Game::MonthCardPanel::ShowPanel([&](Game::MonthCardPanel* shown) { page = shown; });
        // The callback only hands over the page; the first info text shows that it has been drawn.
        // If the wait runs out, the page may be null or still blank.
        StepUntilReal([&] { return page && !page->NormalInfo1->text.empty(); }, 30);
        return page;
    }
    // An unset reference counts as hidden, so expecting false also passes when the object is
    // missing.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

    devserver::DevEventStore::Scope seeds_;
};

TEST_F(MonthCardTest, ACardActivatedLateOnItsFirstDayCountsThatDayAndEndsThirtyDaysLater) {
    MonthCardData data;
    data.MonthCardActiveTime = At(5, 10, 23, 59);
    const struct {
        eng::DateTime now;
        int days;
    } cases[] = {{At(5, 10, 23, 59, 30), 30},
                 {At(6, 8, 0, 1), 1},
                 {At(6, 8, 23, 59), 1},
                 {At(6, 9, 0, 0), 0},
                 {At(7, 1, 12), 0}};
    for (const auto& c : cases) {
        SetGameClock(c.now);
        EXPECT_EQ(data.GetActivityDays(MonthCardType::MonthCard_Normal), c.days) << c.now.ToString("yyyy/M/d H:m");
        EXPECT_EQ(data.IsMonthCardActive(MonthCardType::MonthCard_Normal), c.days > 0);
    }
    // No member has been set for this card, so it counts as owned by default.
    EXPECT_EQ(data.GetActivityDays(MonthCardType::MonthCard_AllLife), 9999) << "counted as owned";
    // The clock still stands at the last case, 1 July at noon. This card runs by its end time, and
    // the 37 hours left count as 2 days.
    data.MonthCard_IAP_Lv1_EndTime = At(7, 3, 1);
    EXPECT_EQ(data.GetActivityDays(MonthCardType::MonthCard_IAP_Lv1), 2);
    EXPECT_EQ(data.GetActivityDays(MonthCardType::MonthCard_IAP_Lv2), 0) << "never bought";
    EXPECT_EQ(data.GetActivityDays(static_cast<MonthCardType>(7)), 0);
}

TEST_F(MonthCardTest, TheStateIsAskedOnceAndKeptUntilTheCacheIsCleared) {
    std::shared_ptr<MonthCardData> first, second;
    bool called = false;
    Manager().QueryMonthCardData([&](auto data) {
        first = data;
        called = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return called; }, 30));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->MonthCardPaid, 12.5f);
    // No frame is stepped between this call and the check, so the answer has to arrive during the
    // call itself. The pointers are compared, which shows that it is the same object and not an
    // equal copy.
    Manager().QueryMonthCardData([&](auto data) { second = data; });
    EXPECT_EQ(second, first) << "at once, from the cache";
    EXPECT_EQ(Received(Game::MonthCardManager::QueryMonthCardDataRoute).size(), 1U);
    EXPECT_EQ(Manager().MonthCardNormalSurplusDays(), 0) << "never activated";
    Manager().ClearCache();
    EXPECT_EQ(Manager().MonthCardData, nullptr);
}

TEST_F(MonthCardTest, WithNothingCachedThePageAsksAndShowsTheDefaultStateAndMarksItsRedPointSeen) {
    ASSERT_TRUE(EnterLobby());
    StepFor(0.3);
    // Takes back the stored seen mark. Otherwise the red point might be off already, and its going
    // out at the end would prove nothing.
    eng::StoredSettings::Instance().SetInt(Game::MonthCardPanel::CheckKey, 0);
    Account().AccountData->VersionControlInfo = gc_test::Switches({112});
    Home()->RefreshRemind_MonthCard();
    ASSERT_TRUE(Home()->IsShowMonthCard_Remind);
    // Has to come before Open, because a state that is already held would be drawn without a
    // request.
    Manager().ClearCache();
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Received(Game::MonthCardManager::QueryMonthCardDataRoute).size(), 1U);
    EXPECT_FALSE(Shown(page->Active_Normal));
    EXPECT_FALSE(page->Go_Normal->gameObject().activeSelf());
    EXPECT_TRUE(Shown(page->PayCountObject));
    EXPECT_TRUE(Shown(page->NormalInfoUnActive));
    EXPECT_TRUE(Shown(page->Active_AllLife)) << "the lifetime card counts as active";
    EXPECT_TRUE(page->Go_AllLife->gameObject().activeSelf());
    EXPECT_FALSE(Shown(page->AllLifeInfoUnActive));
    EXPECT_EQ(page->NormalCardPayCount->text, Game::UiText::GetFormat("UI_MonthCard_PayCount", "12.5/30"));
    // The bar shows the share of the target that has been paid, 12.5 / 30, or about 0.417.
    EXPECT_NEAR(page->PayBar->fillAmount(), 12.5f / 30, 1e-5);
    EXPECT_EQ(page->NormalInfo2->text, Game::UiText::GetFormat("UI_MonthCard_EverydayGift", 100));
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::MonthCardPanel::CheckKey, 0), 1);
    EXPECT_FALSE(Home()->IsShowMonthCard_Remind) << "seen";
}

TEST_F(MonthCardTest, PaidAboveTheTargetShowsTheTargetOverTheTargetAndARunningCardItsDays) {
    ASSERT_TRUE(EnterLobby());
    auto data = std::make_shared<MonthCardData>();
    // Above the target of 30, so both the text and the bar have to be capped: 45 / 30 would be
    // 1.5, and the bar stops at 1.
    data->MonthCardPaid = 45;
    Manager().MonthCardData = data;
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NormalCardPayCount->text, Game::UiText::GetFormat("UI_MonthCard_PayCount", "30/30"));
    EXPECT_FLOAT_EQ(page->PayBar->fillAmount(), 1.0f);
    EXPECT_TRUE(Received(Game::MonthCardManager::QueryMonthCardDataRoute).empty()) << "the cached state is drawn";

    // The manager holds this same object, so the change reaches it without a new assignment.
    // Hiding and enabling the page then makes it draw again.
    data->MonthCardActiveTime = At(5, 1, 8);
    page->Hide();
    page->gameObject().SetActive(true);
    EXPECT_TRUE(Shown(page->Active_Normal));
    EXPECT_FALSE(Shown(page->PayCountObject));
    // Nine days have passed since 1 May, and 30 - 9 = 21.
    EXPECT_EQ(page->NormalInfo3->text, Game::UiText::GetFormat("UI_MonthCard_Days", 21))
        << "1 May + 30 days, on 10 May";
}

TEST_F(MonthCardTest, GoingToTheRewardsOpensTheQuestScreenAndHidesThePage) {
    ASSERT_TRUE(EnterLobby());
    StepFor(0.3);
    // An empty state is enough, because the lifetime card counts as active by default and its
    // button is shown.
    Manager().MonthCardData = std::make_shared<MonthCardData>();
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    // Pressed through the screen and not by calling a handler, so the button also has to be
    // reachable for a player.
    ASSERT_TRUE(Screen().Press(*page->Go_AllLife));
    ASSERT_TRUE(StepUntilReal([&] { return !page->gameObject().activeSelf(); }, 30));
    EXPECT_NE(engine->FindObjectOfType<Game::QuestPanel>(), nullptr);
}

} // namespace
