/*
 * Sends guild quest queries and hand-ins from a client account to a test server, then checks both
 * the replies and the state the account holds afterwards. Each request takes its callback from a
 * QuestAnswer, and the fixture waits for that callback before anything is read. The hand-in tests
 * first call Offer, because the daily draw may leave out the quest they need, then put items in
 * the bag and pass their uids to HandIn. Reports in the quest log show which progress steps a
 * reply caused.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/GuildQuestRequest.h"
#include "guilds/GuildQuestResult.h"
#include "guilds/data/GuildAccountInfo.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::GuildQuestManager;
using Game::WWWError;

constexpr int kGuildQuest = static_cast<int>(Game::QuestManager::QuestType::GuildQuest_Count);
constexpr int kGetMoney = static_cast<int>(Game::QuestManager::QuestType::GetMoney);

// Take's lambda captures this, so the object has to stay alive and in place until the callback has
// run; a copy made earlier would not see the answer.
template <class Reply> struct QuestAnswer {
    int calls = 0;
    std::shared_ptr<WWWError> error;
    std::shared_ptr<Reply> reply;
    GuildQuestManager::Callback<Reply> Take() {
        return [this](std::shared_ptr<WWWError> e, std::shared_ptr<Reply> r) {
            ++calls;
            error = std::move(e);
            reply = std::move(r);
        };
    }
};

// The demo quest table: group 1 holds quest 1 (five of item 1901), 2 (two Equip items) and 3 (three of item
// 7001); group 2 holds quests 4 and 5, so both are offered every day.
class GuildQuestRequestsTest : public gc_test::RequestsServerTest {
protected:
    GuildQuestManager& Manager() { return *account->GuildQuestManager; }

    // EXPECT is used because a fatal ASSERT cannot return from a function that has a value. A
    // failed query therefore still returns, possibly with a null reply, so callers assert on the
    // result.
    std::shared_ptr<Game::GuildAccountInfo> Query(bool gmReset = false) {
        QuestAnswer<Game::GuildAccountInfo> answer;
        if (gmReset)
            Manager().GM_ResetQuesr(answer.Take());
        else
            Manager().QueryQuest(answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.error, nullptr);
        return answer.reply;
    }
    // Draws again until the quest is offered (each draw offers two of group 1's three quests).
    void Offer(int questId) {
        // A uniform draw of two from three misses a given quest one time in three, so thirty
        // misses in a row are practically impossible.
        for (int i = 0; i < 30; ++i) {
            const auto info = Query(true);
            // A fatal failure leaves just this helper, so callers wrap Offer in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(info);
            if (info->CheckQuestFlagCanDonate(questId)) return;
        }
        FAIL() << "quest " << questId << " was never offered";
    }
    QuestAnswer<Game::GuildQuestResult> HandIn(int questId, const std::vector<std::string>& uids) {
        Game::GuildQuestRequest request;
        request.QuestID = questId;
        request.Items = uids;
        QuestAnswer<Game::GuildQuestResult> answer;
        Manager().QuestRequest(request, answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        return answer;
    }
    // Counts reports, not the progress inside them: one report carrying a large amount is still
    // one step.
    int QuestSteps() const {
        int steps = 0;
        for (const auto& report : Quests())
            if (std::get<0>(report) == kGuildQuest) ++steps;
        return steps;
    }
};

TEST_F(GuildQuestRequestsTest, TheQueryStoresTodaysOfferOfTwoQuestsPerGroupAndKeepsIt) {
    const auto info = Query();
    ASSERT_TRUE(info);
    EXPECT_EQ(account->AccountData->GuildAccountInfo, info);
    // Which two of the three are offered is random, so the sum is checked and not the single ids.
    int groupOne = 0;
    for (const int id : {1, 2, 3})
        groupOne += info->CheckQuestFlagCanDonate(id) ? 1 : 0;
    EXPECT_EQ(groupOne, 2);
    EXPECT_TRUE(info->CheckQuestFlagCanDonate(4));
    EXPECT_TRUE(info->CheckQuestFlagCanDonate(5));
    EXPECT_TRUE(info->Quests.empty());
    const auto again = Query();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->OpenQuests, info->OpenQuests) << "the day's offer is drawn once";
}

TEST_F(GuildQuestRequestsTest, AFixedItemHandInAppliesRewardsCostsInfoThenOneQuestStep) {
    ASSERT_NO_FATAL_FAILURE(Offer(3));
    // Five pieces against a quest that takes three, so the cost (3) and the remainder (5 - 3 = 2)
    // can be told apart.
    const std::string uid = Give("7001", 5);
    ASSERT_FALSE(uid.empty());
    const int money = Info().Money;
    // Emptied so that the first and last reports read below belong to the hand-in and not to the
    // steps that prepared it.
    account->QuestManager->ProgressLog.clear();

    const auto answer = HandIn(3, {uid});
    ASSERT_EQ(answer.error, nullptr);
    ASSERT_TRUE(answer.reply);
    EXPECT_EQ(answer.reply->CostItems, (std::map<std::string, int>{{uid, 3}}));
    EXPECT_EQ(CountOf(uid), 2);
    EXPECT_EQ(Info().Money, money + 300);
    ASSERT_TRUE(account->AccountData->GuildAccountInfo);
    // Compares pointers: the account holds the very object that came with the reply.
    EXPECT_EQ(account->AccountData->GuildAccountInfo, answer.reply->Info);
    EXPECT_FALSE(account->AccountData->GuildAccountInfo->CheckQuestFlagCanDonate(3));
    // The reward's money is counted before the hand-in's own step.
    ASSERT_FALSE(Quests().empty());
    EXPECT_EQ(std::get<0>(Quests().front()), kGetMoney);
    EXPECT_EQ(Quests().back(), std::make_tuple(kGuildQuest, 1LL, 0LL));
    EXPECT_EQ(QuestSteps(), 1);

    // Done today: refused, nothing applied, the held state kept.
    const auto held = account->AccountData->GuildAccountInfo;
    const auto again = HandIn(3, {uid});
    ASSERT_TRUE(again.error);
    // Only two pieces are left, too few for the quest, yet the answer is the completed error and
    // not the item error.
    EXPECT_EQ(again.error->ID, GuildQuestManager::Error_QuestCompleted);
    EXPECT_FALSE(again.reply);
    EXPECT_EQ(CountOf(uid), 2);
    EXPECT_EQ(account->AccountData->GuildAccountInfo, held);
    EXPECT_EQ(QuestSteps(), 1);
}

TEST_F(GuildQuestRequestsTest, HandInsThatDoNotFitAreItemErrorsAndTakeNothing) {
    ASSERT_NO_FATAL_FAILURE(Offer(3));
    // Entries on the server only (the client would merge the two stacks).
    const auto given = GiveOnServer(Json::array({{{"_StaticID", "7001"}, {"Count", 3}},
                                                 {{"_StaticID", "7001"}, {"Count", 3}},
                                                 {{"_StaticID", "1101"}, {"Count", 1}}}));
    ASSERT_TRUE(given);
    ASSERT_EQ(given->Items.size(), 3u);
    // The uids are read by position, so this relies on the reply listing the items in the order
    // they were given.
    const std::string first = given->Items[0]->UID();
    const std::string second = given->Items[1]->UID();
    const std::string equip = given->Items[2]->UID();
    struct Case {
        const char* why;
        int quest;
        std::vector<std::string> items;
    };
    // Two lines of the fixed item fall back to the count rule, which wants three lines.
    const std::vector<Case> cases = {{"two lines of the fixed item", 3, {first, second}},
                                     {"an item not owned", 3, {"no-such-item"}},
                                     {"a line twice", 3, {first, first}},
                                     {"too few tagged items", 4, {equip}},
                                     {"an item without the tag", 4, {equip, first}}};
    for (const auto& c : cases) {
        const auto answer = HandIn(c.quest, c.items);
        ASSERT_TRUE(answer.error) << c.why;
        EXPECT_EQ(answer.error->ID, GuildQuestManager::Error_ItemError) << c.why;
        EXPECT_FALSE(answer.reply);
    }
    EXPECT_EQ(QuestSteps(), 0);
    // The second stack was part of a refused hand-in. Its exact three pieces still pass, so the
    // refusals neither took items nor marked the quest done.
    const auto fits = HandIn(3, {second});
    ASSERT_EQ(fits.error, nullptr);
    ASSERT_TRUE(fits.reply);
    EXPECT_EQ(fits.reply->CostItems, (std::map<std::string, int>{{second, 3}}));
}

} // namespace
