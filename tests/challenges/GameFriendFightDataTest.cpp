/*
 * Checks how a fight entry keeps its single role inside its own account data. SetRole stores a
 * copy in the RoleMap under the role's static id, in place of what was there, and Role reads it
 * back or hands out a new blank role when the map is empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "account/data/AccountData.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/data/RoleData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::GameFriendFightData;
using Game::RoleData;

class GameFriendFightDataTest : public gc_test::ClientTest {};

RoleData Role(const char* id, const char* staticId, int level) {
    RoleData role;
    role._id = id;
    role.StaticID = staticId;
    role.Level = level;
    // Gives the role a list as well as plain values, so the copy test can tell a deep copy from
    // one that shares the list.
    role.FateIDs = {1, 2};
    return role;
}

TEST_F(GameFriendFightDataTest, AnEmptyEntryGivesAFreshEmptyRoleOnEveryRead) {
    const GameFriendFightData entry;
    ASSERT_NE(entry.FightAccountData, nullptr);
    EXPECT_FALSE(entry.isFriend);
    const auto first = entry.Role();
    const auto second = entry.Role();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "the empty role is not stored";
    EXPECT_TRUE(first->StaticID.empty());
    EXPECT_TRUE(first->_id.empty());
    // Reading must not add the blank role to the map, or the entry would stop counting as empty.
    EXPECT_TRUE(entry.FightAccountData->RoleMap.empty());
}

TEST_F(GameFriendFightDataTest, AWrittenRoleIsACopyThatLaterChangesDoNotReach) {
    GameFriendFightData entry;
    RoleData written = Role("r-7", "1004", 30);
    entry.SetRole(written);
    written.Level = 99;
    written.FateIDs.push_back(3);
    ASSERT_EQ(entry.FightAccountData->RoleMap.size(), 1u);
    const auto stored = entry.Role();
    EXPECT_EQ(stored, entry.FightAccountData->RoleMap.at("1004"));
    EXPECT_EQ(stored, entry.Role()) << "a stored role reads as the same object";
    EXPECT_EQ(stored->_id, "r-7");
    EXPECT_EQ(stored->Level, 30);
    EXPECT_EQ(stored->FateIDs, (std::vector<int>{1, 2}));
}

TEST_F(GameFriendFightDataTest, AWriteReplacesTheRoleAndAnEmptyStaticIDClearsIt) {
    GameFriendFightData entry;
    entry.SetRole(Role("r-1", "1001", 5));
    entry.SetRole(Role("r-2", "1002", 6));
    ASSERT_EQ(entry.FightAccountData->RoleMap.size(), 1u);
    EXPECT_EQ(entry.Role()->_id, "r-2");
    // A role with no static id has no key to be stored under, so writing it empties the map, even
    // though it has an _id and a level.
    entry.SetRole(Role("r-3", "", 7));
    EXPECT_TRUE(entry.FightAccountData->RoleMap.empty());
    EXPECT_TRUE(entry.Role()->_id.empty());
}

} // namespace
