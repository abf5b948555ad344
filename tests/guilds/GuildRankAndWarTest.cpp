/*
 * Checks the guild rank reward table and the records and query of the guild war. The rank tests
 * load items, ranks and one text pattern first, because reward rows are built from all three, and
 * then compare the loaded order, the displayed brackets and the reward lookup. The war tests read
 * records straight from JSON, then query a test server and look at which reply the manager goes on
 * holding.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "guilds/GuildWarManager.h"
#include "guilds/data/GuildPVEActivityRewardInfo.h"
#include "guilds/data/GuildRankStaticData.h"
#include "guilds/data/GuildWarData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::GuildRankStaticData;

// Two activities, given out of order with MinRank values that the load overwrites; 1001's brackets start at ranks
// 1, 2, 3, 10 and 20.
constexpr const char* kRanks = "ID,Rank,MinRank,ItemID1,ItemNUM1,ItemID2,ItemNUM2,ItemID3,ItemNUM3\n"
                               "1002,5,99,20,7,0,0,0,0\n"
                               "1001,10,99,20,40,0,0,0,0\n"
                               "1001,1,99,20,100,70,5,20,0\n"
                               "1002,1,99,20,9,0,0,0,0\n"
                               "1001,3,99,20,60,999999,3,0,0\n"
                               "1001,20,99,20,10,0,0,0,0\n"
                               "1001,2,99,20,80,0,0,0,0\n";

class GuildRankTableTest : public gc_test::ClientTest {
protected:
    void SetUp() override {
        // Only 20 and 70 get a row, which leaves 999999 in the rank table as an item that cannot
        // be found.
        Game::ItemStaticData::InitStaticData("ID,NAME\n20,Points\n70,Ticket\n", true);
        GuildRankStaticData::InitStaticData(kRanks, true);
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        // A short pattern of its own keeps the expected labels free of the shipped texts.
        Game::LocalizationText::InitStaticData(Game::Languages::ENG, "KEY@VALUE\nUI_AddGoldRank_RankInfo@Place {0}\n",
                                               true);
    }
};

TEST_F(GuildRankTableTest, RowsSortByActivityThenRankAndMinRankRestartsPerActivity) {
    std::vector<std::string> order;
    for (const auto& row : GuildRankStaticData::StaticDataList())
        order.push_back(row->ID + ":" + std::to_string(row->Rank) + ":" + std::to_string(row->MinRank));
    // MinRank is the previous Rank plus one: after 3 the row of rank 10 starts at 4, and the row
    // of rank 20 at 11. Ranks sort as numbers, since 10 as text would come before 2.
    EXPECT_EQ(order, (std::vector<std::string>{"1001:1:1", "1001:2:2", "1001:3:3", "1001:10:4", "1001:20:11",
                                               "1002:1:1", "1002:5:2"}));
}

// Each bracket is labelled from its Rank to the next one's Rank - 1 (alone when the next follows at once or there
// is none); a slot keeps an item only with a table row and a positive count.
TEST_F(GuildRankTableTest, RewardRowsLabelBracketsAndFillOnlyRealSlots) {
    const auto rows = Game::GuildPVEActivityRewardInfoList::Build("1001").List;
    std::vector<std::string> labels;
    for (const auto& row : rows)
        labels.push_back(row->Rank);
    // Rank 3 is followed by 10 and reads 3~9; rank 1 is followed by 2 and stands alone; 20 is last
    // and has no end to show.
    EXPECT_EQ(labels, (std::vector<std::string>{"Place 1", "Place 2", "Place 3~9", "Place 10~19", "Place 20"}));
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_NE(rows[0]->Reward1, nullptr);
    EXPECT_EQ(rows[0]->Reward1->StaticID(), "20");
    EXPECT_EQ(rows[0]->Reward1->Count, 100);
    ASSERT_NE(rows[0]->Reward2, nullptr);
    EXPECT_EQ(rows[0]->Reward2->Count, 5);
    // The slot names item 20, which has a row, so it is the count alone that empties it.
    EXPECT_EQ(rows[0]->Reward3, nullptr) << "a zero count";
    // Here the count is 3 and it is the missing item row that empties the slot.
    EXPECT_EQ(rows[2]->Reward2, nullptr) << "an item without a row";
    EXPECT_TRUE(Game::GuildPVEActivityRewardInfoList::Build("NO_SUCH_ACTIVITY").List.empty());
}

// The lookup reads a row as the bracket MinRank..Rank.
TEST_F(GuildRankTableTest, RewardLookupReadsRankAsTheLastOfItsBracket) {
    using Rewards = std::map<std::string, int>;
    EXPECT_EQ(GuildRankStaticData::GetGuildRankRewardItem("1001", 1), (Rewards{{"20", 100}, {"70", 5}}));
    // Rank 4 lies in the bracket 4 to 10, so it pays the 40 of the row with Rank 10.
    EXPECT_EQ(GuildRankStaticData::GetGuildRankRewardItem("1001", 4), (Rewards{{"20", 40}}));
    EXPECT_EQ(GuildRankStaticData::GetGuildRankRewardItem("1001", 11), (Rewards{{"20", 10}}));
    // Activity 1002 has brackets 1 to 1 and 2 to 5, so rank 3 pays 7; the slots with item 0 add
    // nothing to the map.
    EXPECT_EQ(GuildRankStaticData::GetGuildRankRewardItem("1002", 3), (Rewards{{"20", 7}}));
    // 21 is past the last bracket, which gives an empty map and not the last reward.
    EXPECT_TRUE(GuildRankStaticData::GetGuildRankRewardItem("1001", 21).empty());
}

TEST(GuildWarRecords, LastDayOfWeekWrapsSundayToSaturday) {
    // Day 0 wraps to 6; other days just step back by one.
    EXPECT_EQ(Game::GuildWarData::GetLastDayOfWeek(0), 6);
    EXPECT_EQ(Game::GuildWarData::GetLastDayOfWeek(3), 2);
    EXPECT_EQ(Game::GuildWarData::GetLastDayOfWeek(6), 5);
}

TEST(GuildWarRecords, AReplyWithoutDayOrEnemysReadsAsNoneAndEmpty) {
    const auto reply = Game::JsonSerializer::DeserializeFromString<Game::GuildWarDataContainer>(
        R"({"Data":{"_id":"W1","GuildID":"G1","Week":3}})");
    ASSERT_NE(reply, nullptr);
    ASSERT_NE(reply->Data, nullptr);
    EXPECT_EQ(reply->Data->Week, 3);
    // The JSON has no LastDay, so 1 is the value a record has when the field is left out.
    EXPECT_EQ(reply->Data->LastDay, 1);
    EXPECT_EQ(reply->Day, nullptr);
    EXPECT_TRUE(reply->Enemys.empty());
    // A day record takes its guild and the week's _id, kept as WeekID, from the week record; the
    // day number comes from the second argument.
    const Game::GuildWarDayData day(*reply->Data, 4);
    EXPECT_EQ(day.WeekID, "W1");
    EXPECT_EQ(day.GuildID, "G1");
    EXPECT_EQ(day.Day, 4);
}

class GuildWarRequestsTest : public gc_test::RequestsServerTest {
protected:
    using Reply = std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::GuildWarDataContainer>>;
    // Await passes on a single value, so the error and the reply are packed into one pair.
    Reply Query() {
        return Await<Reply>([&](auto done) {
            account->GuildWarManager->QueryGuildWar([done](auto error, auto reply) { done(Reply{error, reply}); });
        });
    }
};

// The server's week and day records are held; a failure after them passes the error and keeps them.
TEST_F(GuildWarRequestsTest, AReplyIsHeldAndAFailureKeepsIt) {
    const auto [error, reply] = Query();
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(reply, nullptr);
    ASSERT_NE(reply->Day, nullptr);
    ASSERT_NE(reply->Data, nullptr);
    // The day points back to its week by id, which ties the two records of the reply together.
    EXPECT_EQ(reply->Day->WeekID, reply->Data->_id);
    EXPECT_TRUE(reply->Enemys.empty());
    // Pointer equality: the manager holds the reply itself, which makes the check after the
    // failure meaningful.
    EXPECT_EQ(account->GuildWarManager->GuildWarDataContainer, reply);

    // The account id is overwritten among the command parameters, so the next query names an
    // account the server cannot find.
    account->HttpManager->CommandParameter()["AID"] = "no-such-account";
    const auto [failure, none] = Query();
    EXPECT_NE(failure, nullptr);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(account->GuildWarManager->GuildWarDataContainer, reply);
}

} // namespace
