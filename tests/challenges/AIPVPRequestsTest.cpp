#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AIPVPRecordContainer.h"
#include "challenges/data/AIFightData.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AIPVPExtraRewardData.h"
#include "challenges/data/AIPVPOrder.h"
#include "items/ItemManager.h"
#include "net/http/WWWError.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::AIPVPManager;
using Game::WWWError;

template <class Reply> struct Answer {
    int calls = 0;
    std::shared_ptr<WWWError> error;
    std::shared_ptr<Reply> reply;
    AIPVPManager::Callback<Reply> Take() {
        return [this](std::shared_ptr<WWWError> e, std::shared_ptr<Reply> r) {
            ++calls;
            error = std::move(e);
            reply = std::move(r);
        };
    }
};

class AIPVPRequestsTest : public gc_test::RequestsServerTest {
protected:
    AIPVPManager& Ladder() { return *account->AIPVPManager; }
    int Tickets() { return Items().GetItemCount(AIPVPManager::EnterItemID); }
    // Lets any late reply arrive (real time: replies come from the server's threads).
    void Settle() {
        StepUntilReal([] { return false; }, 0.3);
    }

    std::shared_ptr<Game::AIPVPEnemyInfo> Query() {
        Answer<Game::AIPVPEnemyInfo> answer;
        Ladder().QueryEnemys(answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        return answer.reply;
    }
    Answer<Game::AIFightData> Fight(const std::string& enemy, const Game::AIPVPOrder& order) {
        Answer<Game::AIFightData> answer;
        Ladder().AIPVPFight(enemy, order, answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        return answer;
    }
    Answer<Game::AIPVPExtraRewardData> Claim() {
        Answer<Game::AIPVPExtraRewardData> answer;
        Ladder().GetExtraReward(answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        return answer;
    }
    // Fights the first opponent left until the set holds `breaks` beaten ones (the draws are seeded, so the
    // number of fights is the same every run).
    void BreakUntil(std::size_t breaks) {
        for (int fights = 0; fights < 60; ++fights) {
            const auto info = Query();
            ASSERT_NE(info, nullptr);
            if (info->Breaks.size() >= breaks) return;
            ASSERT_FALSE(info->Enemys.empty());
            ASSERT_EQ(Fight(*info->Enemys.front()->_id, Game::AIPVPOrder(1)).error, nullptr);
        }
        FAIL() << "no " << breaks << " breaks in 60 fights";
    }
};

TEST_F(AIPVPRequestsTest, ASetHoldsNineOpponentsAndTheSavedOrderStartsWithEveryRole) {
    const auto info = Query();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Enemys.size(), 9u);
    EXPECT_TRUE(info->Breaks.empty());
    EXPECT_EQ(info->NowFightValue, 2500);
    EXPECT_EQ(Ladder().AIPVPEnemyInfo, info);

    Answer<Game::AIPVPOrder> order;
    Ladder().GetOrder(order.Take());
    ASSERT_TRUE(WaitFor([&] { return order.calls > 0; }));
    ASSERT_NE(order.reply, nullptr);
    // The known account owns one role.
    EXPECT_EQ(order.reply->Order, (std::vector<int>{0}));
    EXPECT_EQ(Ladder().AIPVPOrder, order.reply);
}

// An empty order is left out of the body: the server hears only the opponent.
TEST_F(AIPVPRequestsTest, AFightWithAnEmptyOrderSendsOnlyTheOpponent) {
    Give(AIPVPManager::EnterItemID, 1);
    const auto info = Query();
    ASSERT_NE(info, nullptr);
    const std::string enemy = *info->Enemys.front()->_id;
    ForgetSent();
    ASSERT_EQ(Fight(enemy, Game::AIPVPOrder(0)).error, nullptr);
    const auto sent = SentTo(AIPVPManager::AIPVPFightRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("EnemyID", ""), enemy);
    EXPECT_FALSE(sent[0].contains("Order")) << sent[0].dump();
}

// The reply is kept for the replay, its reward applied and one entry item spent, on the client as on the server.
TEST_F(AIPVPRequestsTest, AFightReplySpendsOneEntryItemAndKeepsTheFight) {
    Give(AIPVPManager::EnterItemID, 3);
    ASSERT_EQ(Tickets(), 3);
    const int money = Info().Money;
    const auto info = Query();
    ASSERT_NE(info, nullptr);
    const auto answer = Fight(*info->Enemys.front()->_id, Game::AIPVPOrder(1));
    ASSERT_EQ(answer.error, nullptr);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(Ladder().LastAIFightData, answer.reply);
    EXPECT_EQ(Tickets(), 2);
    // One role against the opponent's team: one round, one winner, hits on both sides.
    ASSERT_EQ(answer.reply->PlayerInfos.size(), 1u);
    ASSERT_EQ(answer.reply->EnemyInfos.size(), 1u);
    EXPECT_NE(answer.reply->PlayerInfos[0].IsWin, answer.reply->EnemyInfos[0].IsWin);
    EXPECT_FALSE(answer.reply->PlayerInfos[0].Damages.empty());
    EXPECT_FALSE(answer.reply->EnemyInfos[0].Damages.empty());
    ASSERT_FALSE(answer.reply->Items.empty());
    EXPECT_EQ(Info().Money, money + answer.reply->Items.front()->Count);
    ASSERT_NE(answer.reply->Data, nullptr);
    EXPECT_GE(answer.reply->Data->RoleMap.size(), 3u);

    // The server counts the same: the next relogin shows two.
    ASSERT_TRUE(Login());
    EXPECT_EQ(Tickets(), 2);
}

// A refused fight asks for the set again before the caller hears of it, once, and spends nothing.
TEST_F(AIPVPRequestsTest, AFailedFightRequeriesTheSetThenCallsBackOnceAndKeepsTheItem) {
    Give(AIPVPManager::EnterItemID, 1);
    ASSERT_NE(Query(), nullptr);
    ForgetSent();
    int calls = 0;
    std::size_t queriesAtCallback = 0;
    std::shared_ptr<WWWError> error;
    Ladder().AIPVPFight("nobody", Game::AIPVPOrder(1), [&](auto e, auto reply) {
        ++calls;
        error = e;
        EXPECT_EQ(reply, nullptr);
        queriesAtCallback = SentTo(AIPVPManager::QueryEnemysRoute).size();
    });
    ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
    Settle();
    EXPECT_EQ(calls, 1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ID, AIPVPManager::NoEnemyError);
    EXPECT_EQ(queriesAtCallback, 1u);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Ladder().LastAIFightData, nullptr);
}

// Without an entry item the server refuses the fight too.
TEST_F(AIPVPRequestsTest, TheServerRefusesAFightWithoutAnEntryItem) {
    const auto info = Query();
    ASSERT_NE(info, nullptr);
    const auto answer = Fight(*info->Enemys.front()->_id, Game::AIPVPOrder(1));
    ASSERT_NE(answer.error, nullptr);
    EXPECT_EQ(answer.error->ID, "Error NoItem");
}

// A refused reset is a failed request of the stored kind: one callback with the error, the stored state kept.
TEST_F(AIPVPRequestsTest, ASecondResetWithinTheCoolDownFailsAndKeepsTheStoredState) {
    const auto before = Query();
    ASSERT_NE(before, nullptr);
    Answer<Game::AIPVPEnemyInfo> first;
    Ladder().ResetEnemys(first.Take());
    ASSERT_TRUE(WaitFor([&] { return first.calls > 0; }));
    ASSERT_EQ(first.error, nullptr);
    ASSERT_NE(first.reply, nullptr);
    EXPECT_NE(*first.reply->Enemys.front()->_id, *before->Enemys.front()->_id) << "a reset brings a new set";
    EXPECT_EQ(Ladder().AIPVPEnemyInfo, first.reply);

    Answer<Game::AIPVPEnemyInfo> second;
    Ladder().ResetEnemys(second.Take());
    ASSERT_TRUE(WaitFor([&] { return second.calls > 0; }));
    Settle();
    EXPECT_EQ(second.calls, 1);
    ASSERT_NE(second.error, nullptr);
    EXPECT_EQ(second.error->ID, AIPVPManager::ResetNoFastError);
    EXPECT_EQ(second.reply, nullptr);
    EXPECT_EQ(Ladder().AIPVPEnemyInfo, first.reply);
}

// Saving an order calls nothing back; its reply becomes the saved order. A refused save changes nothing.
TEST_F(AIPVPRequestsTest, ASavedOrderReplacesTheStoredOneAndARefusedSaveChangesNothing) {
    Ladder().SetOrder(Game::AIPVPOrder(1));
    ASSERT_TRUE(WaitFor([&] { return Ladder().AIPVPOrder != nullptr; }));
    const auto saved = Ladder().AIPVPOrder;
    EXPECT_EQ(saved->Order, (std::vector<int>{0}));
    ASSERT_EQ(SentTo(AIPVPManager::SetOrderRoute).size(), 1u);
    EXPECT_EQ(SentTo(AIPVPManager::SetOrderRoute)[0]["Order"], Json::array({0}));

    // Role 3 is not owned: the server refuses, the stored order stays.
    Game::AIPVPOrder bad;
    bad.Order = {3};
    Ladder().SetOrder(bad);
    ASSERT_TRUE(WaitFor([&] { return Requests() > 0 && SentTo(AIPVPManager::SetOrderRoute).size() == 2; }));
    Settle();
    EXPECT_EQ(Ladder().AIPVPOrder, saved);
}

// Extra rewards at 3, 6 and 9 breaks; the third ends the set, and that reply re-queries the (new) set first.
TEST_F(AIPVPRequestsTest, ExtraRewardsComeAtThreeSixAndNineBreaksAndTheThirdStartsANewSet) {
    Give(AIPVPManager::EnterItemID, 60);
    ASSERT_NE(Query(), nullptr);
    EXPECT_NE(Claim().error, nullptr) << "nothing is due before three breaks";

    const std::vector<int> stages = {1, 2, 0};
    for (std::size_t k = 0; k < stages.size(); ++k) {
        BreakUntil(3 * (k + 1));
        ASSERT_EQ(Ladder().AIPVPEnemyInfo->GetRewardID(), std::string("8700") + std::to_string(k + 2));
        ForgetSent();
        int calls = 0;
        std::size_t queriesAtCallback = 0;
        std::shared_ptr<Game::AIPVPExtraRewardData> reply;
        Ladder().GetExtraReward([&](auto error, auto r) {
            ++calls;
            EXPECT_EQ(error, nullptr);
            reply = r;
            queriesAtCallback = SentTo(AIPVPManager::QueryEnemysRoute).size();
        });
        ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
        ASSERT_NE(reply, nullptr);
        ASSERT_NE(reply->Data, nullptr);
        EXPECT_EQ(reply->Data->Reward, stages[k]);
        EXPECT_FALSE(reply->Items.empty());
        EXPECT_EQ(Ladder().AIPVPEnemyInfo->Reward, stages[k]);
        EXPECT_EQ(queriesAtCallback, stages[k] == 0 ? 1u : 0u);
    }
    const auto next = Ladder().AIPVPEnemyInfo;
    EXPECT_EQ(next->NowFightValue, 3500);
    EXPECT_EQ(next->Enemys.size(), 9u);
    EXPECT_TRUE(next->Breaks.empty());
}

TEST_F(AIPVPRequestsTest, TheRecordsListTheFightsNewestFirst) {
    Give(AIPVPManager::EnterItemID, 2);
    const auto info = Query();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(Fight(*info->Enemys[1]->_id, Game::AIPVPOrder(1)).error, nullptr);
    ASSERT_EQ(Fight(*info->Enemys[2]->_id, Game::AIPVPOrder(1)).error, nullptr);
    Answer<Game::AIPVPRecordContainer> records;
    Ladder().QueryAIPVPRecord(records.Take());
    ASSERT_TRUE(WaitFor([&] { return records.calls > 0; }));
    ASSERT_NE(records.reply, nullptr);
    ASSERT_EQ(records.reply->Datas.size(), 2u);
    EXPECT_EQ(records.reply->Datas[0]->AID, info->Enemys[2]->ID());
    EXPECT_EQ(records.reply->Datas[1]->AID, info->Enemys[1]->ID());
    EXPECT_EQ(records.reply->Datas[0]->Order, (std::vector<int>{0}));
    EXPECT_EQ(Ladder().AIPVPRecordContainer, records.reply);
}

// The developer route's reply is dropped and nothing is called back.
TEST_F(AIPVPRequestsTest, TheDeveloperRouteNeverCallsBack) {
    bool called = false;
    Ladder().GM_SetNowFightValue(4000, [&] { called = true; });
    ASSERT_TRUE(WaitFor([&] { return SentTo(AIPVPManager::GMSetNowFightValueRoute).size() == 1; }));
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(SentTo(AIPVPManager::GMSetNowFightValueRoute)[0].value("FightValue", 0), 4000);
    const auto info = Query();
    ASSERT_NE(info, nullptr);
    // The known account is a GM account: the route took effect, and the set is one of the new strength.
    EXPECT_EQ(info->NowFightValue, 4000);
    EXPECT_EQ(info->Enemys.size(), 9u);
}

} // namespace
