/*
 * Exercises the online-time rewards on three levels: the manager's choice of table, its record map
 * and claims, the row's minute arithmetic, and the event page with its rows. Seeding writes a
 * table and a player's record into the server's store, the manager queries them, and the page is
 * given the table the manager returned. Time comes from the game clock, set to noon on 1 April, so
 * a step ending on 1 January is already claimable. The manager keeps the first record it gets for
 * a table, so data has to be seeded before the first record query.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "devserver/OnlineRewardHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/OnlineRewardManager.h"
#include "events/data/OnlineRewardRecords.h"
#include "events/ui/OnlineRewardItem.h"
#include "events/ui/OnlineRewardUI.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "presentation/EffectControl.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using devserver::OnlineRewardHandler;
using Game::OnlineRewardManager;
using nlohmann::ordered_json;
using OnlineRewardKind = OnlineRewardManager::eLoginRewardType;

ordered_json StepOf(int minutes, const char* item, int count) {
    return {{"WaitTime", minutes}, {"RewardItem", {{"IndexID", 1}, {"ID", item}, {"Count", count}}}};
}

// The online-time rewards against the development server's event store, every reply answered before its request
// returns, and the event page as the event hub fills it (the hub itself is not in the client yet).
class OnlineRewardTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(4, 1, 12));
        // Read after the clock is moved, so that the login falls on the test's own time.
        Game::GameControl::Existing()->LastLoginTime = Game::TimeHelper::NowTime();
        // This name matches no route, so nothing is held back and tests can read a callback's
        // result on the line after the query.
        HoldReplies("(no route)");
    }
    static OnlineRewardManager& Manager() { return *Account().OnlineRewardManager; }
    // The general event: `steps` steps of 60 minutes, `claimed` of them taken, the current one ending at `end`.
    static void Seed(int steps, int claimed, eng::DateTime end) {
        ordered_json rewards = ordered_json::array();
        for (int i = 0; i < steps; ++i)
            rewards.push_back(StepOf(60, "1", 100 * (i + 1)));
        // The claimed count is also the zero-based index of the current step: with 2 claimed, the
        // step at index 2 is the one that stops at `end`. Seeding again changes the server only,
        // not a record the manager already holds.
        DevEventStore::SetSeed(OnlineRewardHandler::Family, {{"_id", "OR-T"}, {"LoginRewards", rewards}}, -1, 30,
                               {{"RewardTimes", claimed}, {"StepEndTime", DateText(end)}});
    }
    // Opens the page as the hub does: the table and its record first, then SetData.
    Game::OnlineRewardUI* OpenPage() {
        std::shared_ptr<Game::OnlineRewardTable> table;
        Manager().QueryTable(OnlineRewardKind::OnlineReward, [&](auto got) { table = got; });
        if (!table) return nullptr;
        // The empty callback is enough: the record only has to be in the manager before SetData,
        // which is handed just the table and the kind.
        Manager().QueryRecord(OnlineRewardKind::OnlineReward, table->_id, {});
        Game::OnlineRewardUI* page = nullptr;
        Game::OnlineRewardUI::ShowPanel([&](Game::OnlineRewardUI* shown) {
            page = shown;
            if (shown) shown->SetData(table, OnlineRewardKind::OnlineReward);
        });
        // The panel comes through a callback. If it never arrives, the wait runs out and null is
        // returned, which the callers assert on.
        StepUntilReal([&] { return page != nullptr; }, 30);
        // Gives the list frames to fill its rows.
        StepFor(0.2);
        return page;
    }
    // Look a row up again after a redraw, since a recycling list need not keep the same cell for
    // an index.
    static Game::OnlineRewardItem* Row(Game::OnlineRewardUI& page, int index) {
        eng::GameObject* cell = page.List->CellFor(index);
        return cell ? cell->GetComponent<Game::OnlineRewardItem>() : nullptr;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

    // gtest builds a new fixture for each test, so this scope opens before SetUp and closes after
    // the test body.
    DevEventStore::Scope seeds_;
};

TEST_F(OnlineRewardTest, OfThreeTablesTheLastOpenOneIsKeptAndNoneOpenKeepsNone) {
    // Holding the reply lets the test write its own table list into it before the manager reads
    // it.
    HoldReplies(OnlineRewardManager::QueryTableRoute(OnlineRewardKind::OnlineReward));
    std::shared_ptr<Game::OnlineRewardTable> got;
    Manager().QueryTable(OnlineRewardKind::OnlineReward, [&](auto held) { got = held; });
    ASSERT_EQ(HeldReplies().size(), 1U);
    const eng::DateTime now = Game::TimeHelper::NowTime();
    // FIRST and THIRD are open now, while SECOND starts in two days. THIRD is expected although it
    // started before FIRST, so the latest start does not decide.
    const auto table = [&](const char* id, int startDays, int endDays) {
        return ordered_json{
            {"_id", id}, {"StartTime", DateText(now.AddDays(startDays))}, {"EndTime", DateText(now.AddDays(endDays))}};
    };
    (*HeldReplies()[0].reply)["TableList"] =
        ordered_json::array({table("FIRST", -1, 1), table("SECOND", 2, 5), table("THIRD", -2, 3)});
    ReleaseHeld({0});
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->_id, "THIRD");
    EXPECT_EQ(Manager().OnlineRewardTable, got);

    Manager().ClearCache();
    Manager().QueryTable(OnlineRewardKind::OnlineReward, [&](auto held) { got = held; });
    (*HeldReplies()[0].reply)["TableList"] = ordered_json::array({table("ENDED", -5, -1)});
    ReleaseHeld({0});
    // `got` still pointed to THIRD, so null proves that the callback ran and was given no table.
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(Manager().OnlineRewardTable, nullptr);
}

TEST_F(OnlineRewardTest, TheFirstRecordOfATableIsKeptUntilAClaimReplacesIt) {
    Seed(3, 1, At(1, 1, 0));
    std::shared_ptr<Game::OnlineRewardRecord> first, again;
    Manager().QueryRecord(OnlineRewardKind::OnlineReward, "OR-T", [&](auto record) { first = record; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RewardTimes, 1);
    Seed(3, 2, At(1, 1, 0));
    Manager().QueryRecord(OnlineRewardKind::OnlineReward, "OR-T", [&](auto record) { again = record; });
    EXPECT_EQ(again, first) << "answered from the map";
    EXPECT_EQ(Received(OnlineRewardManager::QueryRecordRoute(OnlineRewardKind::OnlineReward)).size(), 1U);

    // Puts the server back in line with the held record, so the claim below counts from 1 to 2.
    Seed(3, 1, At(1, 1, 0));
    Manager().QueryTable(OnlineRewardKind::OnlineReward, {});
    std::shared_ptr<std::vector<std::shared_ptr<Game::ItemData>>> items;
    Manager().ReceiveReward(OnlineRewardKind::OnlineReward, "OR-T", [&](auto got) { items = got; });
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->size(), 1U);
    const auto held = Manager().RecordOf("OR-T");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->RewardTimes, 2) << "the claim's record replaces the held one";
    EXPECT_NEAR((held->StepEndTime - Game::TimeHelper::NowTime()).TotalSeconds(), 3600, 1)
        << "the next step is timed by the server";
    EXPECT_EQ(Received("OnlineRewardHandler.ReceiveReward").at(0).value("TableID", ""), "OR-T");

    Manager().ReceiveReward(OnlineRewardKind::OnlineReward, "OR-T", [&](auto got) { items = got; });
    // `items` was set by the first claim, so null shows that a refused claim still calls back.
    EXPECT_EQ(items, nullptr) << "the next step has not ended";
    EXPECT_EQ(Manager().RecordOf("OR-T")->RewardTimes, 2);
}

TEST_F(OnlineRewardTest, TheCountdownShowsWholeMinutesAtLeastOne) {
    // Seconds are divided by 60 and rounded down, then raised to at least 1: 30.5 minutes give 30,
    // 61 seconds give 1, and 20 seconds would give 0 but show 1.
    const struct {
        double seconds;
        int shown;
    } cases[] = {{30.5 * 60, 30}, {20, 1}, {59, 1}, {61, 1}, {15 * 60, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(Game::OnlineRewardItem::MinutesLeft(c.seconds), c.shown) << c.seconds;
}

TEST_F(OnlineRewardTest, WithTwoOfFiveClaimedTheirRowsHideTheThirdCountsDownAndTheRestWait) {
    ASSERT_TRUE(EnterLobby());
    Seed(5, 2, Game::TimeHelper::NowTime().AddMinutes(15));
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->List->totalCount(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* row = Row(*page, i);
        ASSERT_NE(row, nullptr) << i;
        // Claimed rows keep their cells and are only deactivated, so the list still counts five
        // and indexes do not shift.
        EXPECT_EQ(row->gameObject().activeSelf(), i >= 2) << "claimed rows are hidden: " << i;
        if (i < 2) continue;
        EXPECT_EQ(Shown(row->CantReceieveObject), i > 2) << i;
        EXPECT_FALSE(Shown(row->CanReceieveObject)) << i;
    }
    auto* current = Row(*page, 2);
    EXPECT_TRUE(Shown(current->TimerObject));
    EXPECT_EQ(current->TimeCount->text, Game::UiText::GetFormat("UI_OnlineRewardTimeCountdown", 14))
        << "a few frames under 15 minutes";
    // The bar shows the time left, not the time spent, which would be 0.75. The tolerance equals
    // 3.6 seconds of the hour, enough for the frames already stepped.
    EXPECT_NEAR(current->TimeBar->fillAmount(), 0.25f, 0.001f) << "15 of 60 minutes";
    EXPECT_EQ(current->Time->text, Game::UiText::GetFormat("UI_OnlineRewardTimeOnline", 60));

    // Frames have passed since seeding, so 15 more minutes land just beyond the step's end.
    // Nothing is queried again: the row has to notice by itself.
    SetGameClock(Game::TimeHelper::NowTime().AddMinutes(15));
    StepFor(0.1);
    EXPECT_FALSE(Shown(current->TimerObject)) << "claimable: the per-frame countdown ends";
    EXPECT_TRUE(Shown(current->CanReceieveObject));
    ASSERT_NE(current->_Effect, nullptr);
    EXPECT_TRUE(current->_Effect->gameObject().activeSelf());
    page->Refresh();
    StepFor(0.1);
    EXPECT_TRUE(Row(*page, 2)->_Effect->gameObject().activeSelf()) << "a redrawn claimable row keeps its effect";
}

TEST_F(OnlineRewardTest, AClaimFromTheRowMovesToTheNextStepAndClearsTheLobbysRedPoint) {
    ASSERT_TRUE(EnterLobby());
    StepFor(0.3);
    Seed(3, 0, At(1, 1, 0));
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Set by hand, so that finding it false later can be put down to the claim.
    Home()->IsShowOnlineReward_Remind = true;
    auto* row = Row(*page, 0);
    ASSERT_TRUE(Shown(row->CanReceieveObject));
    ASSERT_TRUE(Screen().Press(*row->CanReceieveObject->GetComponent<eng::ui::Button>()));
    StepFor(0.3);
    EXPECT_EQ(Received("OnlineRewardHandler.ReceiveReward").size(), 1U);
    EXPECT_FALSE(Home()->IsShowOnlineReward_Remind);
    EXPECT_FALSE(Row(*page, 0)->gameObject().activeSelf()) << "the claimed row disappears";
    EXPECT_TRUE(Shown(Row(*page, 1)->TimerObject)) << "the next step counts down";
}

TEST_F(OnlineRewardTest, WithEveryStepClaimedTheClaimSendsNothing) {
    ASSERT_TRUE(EnterLobby());
    Seed(3, 3, At(1, 1, 0));
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Row(*page, i)->gameObject().activeSelf()) << i;
    // Called directly because a hidden row cannot be pressed. The step's end is long past, so only
    // the full count, 3 of 3, is left to stop the request.
    Row(*page, 2)->OnReceive();
    EXPECT_TRUE(Received("OnlineRewardHandler.ReceiveReward").empty());
}

} // namespace
