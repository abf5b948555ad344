/*
 * Checks how GuildManager puts a guild's member rows in order and how it sorts found guilds. A
 * table of named cases feeds one parameterised test, which builds rows in reply order, lets
 * OrderMembers rearrange the vector in place and compares the ids that result. Two plain tests
 * then run SortSearchResult over mixed levels with a null entry, and over a long run of equal
 * keys. The guilds and rows are built in memory, so no login or table load is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountInfo.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"

namespace {

using Game::AccountInfo;
using Game::GuildData;
using Game::GuildManager;

struct OrderCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and hold
    // only characters that googletest accepts there.
    const char* name;
    std::vector<std::string> members;
    const char* leader;
    const char* vice;
    bool systemGuild;
    std::vector<std::string> ordered;
};
class GuildMemberOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The player is "P"; the rows keep their identity while they move.
TEST_P(GuildMemberOrderTest, LeaderViceLeaderPlayerThenTheRest) {
    const auto& param = GetParam();
    GuildData guild;
    guild.Leader = param.leader;
    guild.ViceLeader = param.vice;
    guild.IsSystemGuild = param.systemGuild;
    std::vector<std::shared_ptr<AccountInfo>> members;
    for (const auto& id : param.members) {
        members.push_back(std::make_shared<AccountInfo>());
        members.back()->_id = id;
    }
    // Copies the shared pointers, not the rows, so the count below compares identity: a row that
    // was lost, doubled or rebuilt with the same id would be noticed.
    const auto before = members;
    GuildManager::OrderMembers(guild, "P", members);
    std::vector<std::string> ids;
    for (const auto& row : members)
        ids.push_back(row->_id.value_or(""));
    EXPECT_EQ(ids, param.ordered);
    for (const auto& row : before)
        EXPECT_EQ(std::count(members.begin(), members.end(), row), 1) << "every row once";
}

// In PlainMember the rows M1 P M2 V L become L V P M1 M2: named roles first, the rest in reply
// order. When the leader's or the player's row is absent from an ordinary guild, nothing moves,
// not even the vice leader. A system guild puts the player ahead of the leader and needs no leader
// row.
INSTANTIATE_TEST_SUITE_P(
    Lists, GuildMemberOrderTest,
    ::testing::Values(
        OrderCase{"PlayerLeadsWithAVice", {"M1", "V", "P", "M2"}, "P", "V", false, {"P", "V", "M1", "M2"}},
        OrderCase{"PlainMember", {"M1", "P", "M2", "V", "L"}, "L", "V", false, {"L", "V", "P", "M1", "M2"}},
        OrderCase{"PlainMemberNoVice", {"M1", "P", "L", "M2"}, "L", "", false, {"L", "P", "M1", "M2"}},
        OrderCase{"PlayerIsVice", {"M1", "L", "M2", "P"}, "L", "P", false, {"L", "P", "M1", "M2"}},
        OrderCase{"NoLeaderRowKeepsReplyOrder", {"M1", "P", "V"}, "L", "V", false, {"M1", "P", "V"}},
        OrderCase{"NoOwnRowKeepsReplyOrder", {"M1", "V", "L"}, "L", "V", false, {"M1", "V", "L"}},
        OrderCase{"SystemGuildPlayerFirst", {"M1", "L", "P"}, "L", "", true, {"P", "L", "M1"}},
        OrderCase{"SystemGuildWithoutLeader", {"M1", "M2", "P"}, "", "", true, {"P", "M1", "M2"}},
        OrderCase{"EmptyList", {}, "L", "V", true, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GuildSearchOrderTest, LevelThenCountBothDescending) {
    std::vector<std::shared_ptr<GuildData>> guilds;
    for (auto [level, count] : {std::pair{3, 10}, std::pair{5, 8}, std::pair{5, 12}}) {
        guilds.push_back(std::make_shared<GuildData>());
        guilds.back()->Level = level;
        guilds.back()->Count = count;
    }
    // Stands at the end already, so the check on the fourth slot shows that sorting leaves it
    // there and that comparing against a null pointer does not crash.
    guilds.push_back(nullptr);
    GuildManager::SortSearchResult(guilds);
    ASSERT_EQ(guilds.size(), 4U);
    const std::vector<std::pair<int, int>> expected = {{5, 12}, {5, 8}, {3, 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(guilds[i]);
        EXPECT_EQ(std::pair(guilds[i]->Level, guilds[i]->Count), expected[i]) << i;
    }
    EXPECT_FALSE(guilds[3]) << "a null entry sorts last";
}

// Many equal guilds: the ordering is a strict weak order, so the sort neither fails nor mixes ranks.
TEST(GuildSearchOrderTest, EqualGuildsSortSafely) {
    std::vector<std::shared_ptr<GuildData>> guilds;
    for (int i = 0; i < 200; ++i) {
        guilds.push_back(std::make_shared<GuildData>());
        // Alternating levels give 100 guilds of level 4 and 100 of level 2 with equal counts, so
        // the sorted list must switch level exactly at index 100.
        guilds.back()->Level = i % 2 ? 4 : 2;
        guilds.back()->Count = 7;
    }
    GuildManager::SortSearchResult(guilds);
    for (std::size_t i = 0; i < guilds.size(); ++i)
        EXPECT_EQ(guilds[i]->Level, i < 100 ? 4 : 2) << i;
}

} // namespace
