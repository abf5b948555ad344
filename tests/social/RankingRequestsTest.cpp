/*
 * Checks leaderboard handling on two levels. The plain tests pass hand-made rows to the static
 * re-ranking functions and to the row filler. The fixture tests send real queries through the
 * account's RankingManager and compare the list handed to the callback with the one the manager
 * holds. Lists are mostly compared as "name:rank" strings, so one comparison covers both order and
 * place. In the server tests the successful queries must run before the account ID is spoiled,
 * because a failed query answers with whatever list was held before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountSubInfo.h"
#include "challenges/data/PVP1V1Score.h"
#include "net/http/HttpManager.h"
#include "social/RankDataList.h"
#include "social/RankingManager.h"
#include "social/data/GuildPVEActivityRankInfo.h"
#include "social/data/RankData.h"
#include "support/client/AccountServerTest.h"

namespace ranking_requests_test {

using Game::RankData;
using Game::RankDataList;
using Game::RankingManager;

// The rank stays 0 unless given, so a place other than 0 in a result was written by the
// re-ranking. Own rows mostly get a place that does not match their position, such as 57, to show
// that it was kept.
std::shared_ptr<RankData> Row(const std::string& name, int value, int rank = 0) {
    auto row = std::make_shared<RankData>();
    row->Name = name;
    row->Value = value;
    row->Rank = rank;
    return row;
}

// "name:rank" of every row in order.
std::vector<std::string> Places(const RankDataList& list) {
    std::vector<std::string> out;
    for (const auto& row : list.Ranks)
        out.push_back(row->Name + ":" + std::to_string(row->Rank));
    return out;
}

TEST(RankingReRank, TiesShareAPlaceAndTheOwnRowKeepsTheServersPlace) {
    // The expected places follow one rule: sort by falling value, give a row the place of the row
    // before it when their values are equal, and otherwise its position counted from 1. Values
    // 900, 800, 800, 700 thus give 1, 2, 2, 4. The own row is the exception and keeps the place it
    // came with. With 900, 800 (own, 57), 800, 700 the tied third row copies 57, and the fourth
    // goes back to its position, 4.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<RankData>> rows;
        int own; // index of the own row in `rows`, or -1
        std::vector<std::string> places;
    } cases[] = {
        {"competition ranking",
         {Row("d", 700), Row("a", 900), Row("b", 800), Row("c", 800)},
         -1,
         {"a:1", "b:2", "c:2", "d:4"}},
        {"the own row sorts into the top and a tie after it takes its place",
         {Row("a", 900), Row("me", 800, 57), Row("c", 800), Row("d", 700)},
         1,
         {"a:1", "me:57", "c:57", "d:4"}},
        {"the own row tied after another keeps its place alone",
         {Row("a", 900), Row("b", 800), Row("me", 800, 57), Row("d", 700)},
         2,
         {"a:1", "b:2", "me:57", "d:4"}},
        {"the own row first", {Row("me", 999, 57), Row("a", 900)}, 0, {"me:57", "a:2"}},
        {"no rows", {}, -1, {}},
    };
    for (const auto& c : cases) {
        RankDataList list;
        list.Ranks = c.rows;
        // PlayerData points to the same object as the listed row, not to a copy, so a place
        // written through one is seen through the other. The check for -1 has to come first, since
        // the cast would turn it into a huge index.
        if (c.own >= 0) list.PlayerData = c.rows[static_cast<std::size_t>(c.own)];
        RankingManager::ReRankAll(list);
        EXPECT_EQ(Places(list), c.places) << c.name;
    }
}

TEST(RankingReRank, EachKindAddsTheOwnRowByItsRule) {
    // Rows and own row are separate objects here, unlike in the test above, so a listed own row
    // cannot be recognised by its pointer. A null own row stands for a reply without one.
    const auto board = [](std::vector<std::shared_ptr<RankData>> rows, std::shared_ptr<RankData> own) {
        RankDataList list;
        list.Ranks = std::move(rows);
        list.PlayerData = std::move(own);
        return list;
    };
    using Apply = void (*)(RankDataList&);
    // The three rules differ in when the own row joins the list. A player board adds it even if
    // the player is listed already, a guild board ends up with one row for the guild, and a role
    // board adds it only with a place other than 0. In the case of place 0 the listed "Tester" row
    // of value 50 is gone from the expected list as well.
    const struct {
        const char* name;
        Apply apply;
        RankDataList list;
        std::vector<std::string> places;
    } cases[] = {
        {"a player board lists the player twice",
         &RankingManager::ApplyPlayerRanking,
         board({Row("Juno", 900), Row("Tester", 800)}, Row("Tester", 800, 2)),
         {"Juno:1", "Tester:2", "Tester:2"}},
        {"a player board without an own row",
         &RankingManager::ApplyPlayerRanking,
         board({Row("Juno", 900)}, nullptr),
         {"Juno:1"}},
        {"a guild board listing the own guild shows it once",
         &RankingManager::ApplyGuildRanking,
         board({Row("Ember", 900), Row("Lantern", 800), Row("Dawn", 700)}, Row("Lantern", 800, 2)),
         {"Ember:1", "Lantern:2", "Dawn:3"}},
        {"a guild board not listing it adds it",
         &RankingManager::ApplyGuildRanking,
         board({Row("Ember", 900)}, Row("Lantern", 100, 31)),
         {"Ember:1", "Lantern:31"}},
        {"a role board's own row of place 0 is not added",
         &RankingManager::ApplyRoleRanking,
         board({Row("Fern", 900), Row("Tester", 50)}, Row("Tester", 0, 0)),
         {"Fern:1"}},
        {"a role board's own row with a place is",
         &RankingManager::ApplyRoleRanking,
         board({Row("Fern", 900)}, Row("Tester", 800, 2)),
         {"Fern:1", "Tester:2"}},
    };
    // Each case is copied because the functions change the list they are given and the table is
    // const. The copy is shallow: the rows behind the pointers are still shared with the table.
    for (auto c : cases) {
        c.apply(c.list);
        EXPECT_EQ(Places(c.list), c.places) << c.name;
    }
}

// The same rule on another list type: values 5, 9, 5 sort to a, b, c. Row c ties with b and would
// get place 2, but as the own row it keeps 12.
TEST(RankingReRank, TheGuildActivityRankingRenumbersItsListByValueKeepingItsOwnRow) {
    Game::GuildPVEActivityRankInfoList list;
    for (const auto& [name, value] : std::vector<std::pair<std::string, int>>{{"b", 5}, {"a", 9}, {"c", 5}}) {
        auto row = std::make_shared<Game::GuildPVEActivityRankInfo>();
        row->Name = name;
        row->Value = value;
        list.List.push_back(row);
    }
    // The index is taken before the sort, so it means row "c". Setting the rank through PlayerData
    // changes the listed row too.
    list.PlayerData = list.List[2];
    list.PlayerData->Rank = 12;
    RankingManager::PVEReRankAll(list);
    std::vector<std::string> places;
    for (const auto& row : list.List)
        places.push_back(row->Name + ":" + std::to_string(row->Rank));
    EXPECT_EQ(places, (std::vector<std::string>{"a:1", "b:2", "c:12"}));
}

TEST(RankingRows, TheFillersCopyTheSummaryAndTheOneAgainstOneScore) {
    Game::PVP1V1Score score;
    score.Name = "Juno";
    score.HeadPic = "5";
    score.HeadFrame = "2";
    score.GName = "Dawn";
    score.Score = 1340;
    RankData row;
    // Filled in advance so that the first call, with a score that has no roles, can show that the
    // existing roles are left alone.
    row.RoleIDs = {"1001"};
    row.Set1V1Info(score);
    EXPECT_EQ(row.Name, "Juno");
    EXPECT_EQ(row.Icon, "5");
    EXPECT_EQ(row.Frame, "2");
    EXPECT_EQ(row.SecendValue, "Dawn");
    EXPECT_EQ(row.Value, 1340);
    EXPECT_EQ(row.RoleIDs, (std::vector<std::string>{"1001"})) << "a score without roles keeps the row's";
    // A score that does have roles replaces the whole list: "1001" is gone afterwards, not kept in
    // front of the new ones.
    score.RoleIDs = {"1003", "1004"};
    row.Set1V1Info(score);
    EXPECT_EQ(row.RoleIDs, (std::vector<std::string>{"1003", "1004"}));
}

// The known account ("Tester", in the guild Lantern Hall, owning role 1002) against the server's boards.
class RankingRequestsTest : public gc_test::RequestsServerTest {
protected:
    RankingManager& Ranking() { return *account->RankingManager; }
    // Turns a callback query into a plain return value: `send` starts the query with the `done` it
    // is given, and the list passed to `done` becomes the result.
    template <class Send> std::shared_ptr<RankDataList> Board(Send send) {
        return Await<std::shared_ptr<RankDataList>>([&](auto done) { send(done); });
    }
};

// The order matters: first the successful queries, then the unknown account, then one board with a
// success behind it and one without.
TEST_F(RankingRequestsTest, TheBoardsAddTheOwnRowsAndAFailureGivesTheLastList) {
    const auto fight = Board([&](auto done) { Ranking().QueryPlayerFightValue(done); });
    ASSERT_NE(fight, nullptr);
    // The own row is added next to the listed "Tester", so Gale moves to the sixth position and
    // gets place 6, though the server sent only five top rows.
    EXPECT_EQ(Places(*fight), (std::vector<std::string>{"Juno:1", "Ivy:2", "Fern:3", "Tester:4", "Tester:4", "Gale:6"}))
        << "the server's top five and the own row with the server's place";
    // Compares pointers: of the two "Tester" rows, the second is the own row.
    EXPECT_EQ(fight->PlayerData, fight->Ranks[4]);
    EXPECT_EQ(Ranking().PlayerFightValueRankList, fight);

    const auto guilds = Board([&](auto done) { Ranking().QueryGuildFightValue(done); });
    ASSERT_NE(guilds, nullptr);
    EXPECT_EQ(Places(*guilds), (std::vector<std::string>{"Ember Keep:1", "Lantern Hall:2", "Tidewatch:3", "Dawn:4"}));

    const auto achievements = Board([&](auto done) { Ranking().QueryAchieveCount(done); });
    ASSERT_NE(achievements, nullptr);
    // The list must have rows, or the failure below could not be told from the empty list of a
    // board that never loaded.
    ASSERT_FALSE(achievements->Ranks.empty());
    // From here on the queries name an account the server does not know, which makes them fail.
    account->HttpManager->CommandParameter()["AID"] = "no-such-account";
    const auto failed = Board([&](auto done) { Ranking().QueryAchieveCount(done); });
    EXPECT_EQ(failed, achievements) << "a failure after a success gives that success's list";
    // This board has not been asked for earlier in the test, so no success stands behind it. The
    // callback still gets a list, not null.
    const auto neverLoaded = Board([&](auto done) { Ranking().QueryPlayerTotalFightValue(done); });
    ASSERT_NE(neverLoaded, nullptr);
    EXPECT_TRUE(neverLoaded->Ranks.empty()) << "the created-empty list before a first success";
}

TEST_F(RankingRequestsTest, ARoleBoardIsSentWhateverTheFlagAndKeptPerRole) {
    const auto fern = Board([&](auto done) { Ranking().QueryRoleFightValue(false, "1003", done); });
    ASSERT_NE(fern, nullptr);
    EXPECT_EQ(Places(*fern), (std::vector<std::string>{"Fern:1"})) << "the account lacks 1003: place 0, not added";
    const auto own = Board([&](auto done) { Ranking().QueryRoleFightValue(true, "1002", done); });
    EXPECT_EQ(Places(*own), (std::vector<std::string>{"Juno:1", "Tester:2"}));
    // Requests are read back in the order they were sent, so the first belongs to role 1003, asked
    // without the flag.
    const auto sent = SentTo(RankingManager::QueryRoleFightValueRoute);
    ASSERT_EQ(sent.size(), 2u) << "both sent, with or without the flag";
    EXPECT_EQ(sent[0]["StaticID"], "1003");
    // Lists are held under the role ID, so loading role 1002 afterwards has not replaced the list
    // of 1003.
    EXPECT_EQ(Ranking().QueryRoleFightValueRankMap.at("1003"), fern);

    account->HttpManager->CommandParameter()["AID"] = "no-such-account";
    const auto failed = Board([&](auto done) { Ranking().QueryRoleFightValue(true, "1003", done); });
    EXPECT_EQ(failed, fern);
    // Role 1001 was never loaded, so the lists held for 1002 and 1003 must not be handed out in
    // its place.
    const auto unknown = Board([&](auto done) { Ranking().QueryRoleFightValue(true, "1001", done); });
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->Ranks.empty()) << "a role never loaded gives a new empty list";
}

TEST_F(RankingRequestsTest, TheGuildActivityRankingsAreKeptAsTheyCame) {
    const auto guilds = Await<std::shared_ptr<Game::GuildPVEActivityRankInfoList>>(
        [&](auto done) { Ranking().QueryGuildActivePVERank(done); });
    ASSERT_NE(guilds, nullptr);
    ASSERT_EQ(guilds->List.size(), 3u);
    // Shows the contrast with the boards above: the query hands over the server's places without
    // running the re-ranking.
    EXPECT_EQ(guilds->List[1]->Rank, 2) << "not renumbered: the tie keeps the server's place";
    ASSERT_NE(guilds->PlayerData, nullptr);
    const auto members = Await<std::shared_ptr<Game::GuildPVEActivityRankInfoList>>(
        [&](auto done) { Ranking().QueryGuildMemeberActivePVERank(done); });
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->PlayerData->Name, "Tester");
    EXPECT_EQ(Ranking().GuildMemberActivePVERankList, members);

    // The members' list has loaded once by now, so the failed query must return that same object.
    account->HttpManager->CommandParameter()["AID"] = "no-such-account";
    EXPECT_EQ(Await<std::shared_ptr<Game::GuildPVEActivityRankInfoList>>(
                  [&](auto done) { Ranking().QueryGuildMemeberActivePVERank(done); }),
              members)
        << "a failure gives the list held before";
}

} // namespace ranking_requests_test
