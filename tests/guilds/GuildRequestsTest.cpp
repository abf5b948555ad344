/*
 * Runs the guild manager's requests against a test server: member query, check-in, leaving,
 * joining, searching, creating and levelling up. Tests send a request through the fixture's
 * helpers, wait for its callback, and then compare the reply with what the manager, the account
 * data and the quest log hold. Many comparisons are between shared pointers, so they check that
 * one object is shared and not merely that the contents match. The account starts as a member of
 * G1, so tests that file a request or create a guild leave it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "devserver/GuildHandler.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildMembersResult.h"
#include "guilds/QueryAllGuildResult.h"
#include "guilds/data/GuildData.h"
#include "items/data/CreateItemResult.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "social/ChatManager.h"
#include "social/data/ChatData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::GuildManager;
using Game::WWWError;

// The call count shows that an answer has come even when error and reply are both null. The
// callback writes through this, so the object must stay in place until it has run.
template <class Reply> struct Answer {
    int calls = 0;
    std::shared_ptr<WWWError> error;
    std::shared_ptr<Reply> reply;
    GuildManager::Callback<Reply> Take() {
        return [this](std::shared_ptr<WWWError> e, std::shared_ptr<Reply> r) {
            ++calls;
            error = std::move(e);
            reply = std::move(r);
        };
    }
};

constexpr int kSignIn = static_cast<int>(Game::QuestManager::QuestType::GuildSignIn);

// The known account is a plain member of the seeded guild "G1" (led by "GM-2"); "G2" takes requests only.
class GuildRequestsTest : public gc_test::RequestsServerTest {
protected:
    GuildManager& Guilds() { return *account->GuildManager; }
    Game::AccountData& Data() { return *account->AccountData; }

    std::shared_ptr<Game::GuildMembersResult> Members() {
        Answer<Game::GuildMembersResult> answer;
        Guilds().QueryAllMember(answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        EXPECT_EQ(answer.error, nullptr);
        return answer.reply;
    }
    // Takes a member function pointer so that any route reporting just an error can share one
    // waiting helper; null means success.
    std::shared_ptr<WWWError> Plain(void (GuildManager::*send)(GuildManager::ErrorCallback)) {
        return Await<std::shared_ptr<WWWError>>([&](auto done) { (Guilds().*send)(done); });
    }
    std::shared_ptr<WWWError> Join(const std::string& guild, bool* membersBeforeCallback = nullptr) {
        return Await<std::shared_ptr<WWWError>>([&](auto done) {
            Guilds().JoinGuild(guild, [this, done, membersBeforeCallback](std::shared_ptr<WWWError> error) {
                // Sampled inside the callback, before the wait ends. Reading it after Join
                // returned could hide members that were loaded too late.
                if (membersBeforeCallback) *membersBeforeCallback = Guilds().GuildMembers != nullptr;
                done(std::move(error));
            });
        });
    }
    // The check-in quest's reports (the money of a reward reports its own).
    Progress SignIns() const {
        Progress out;
        for (const auto& report : Quests())
            if (std::get<0>(report) == kSignIn) out.push_back(report);
        return out;
    }
    // The answer is copied out after the wait, when the callback has already written its result
    // into the local object.
    Answer<Game::CreateItemResult> Checkin() {
        Answer<Game::CreateItemResult> answer;
        Guilds().GetCheckinReward(answer.Take());
        EXPECT_TRUE(WaitFor([&] { return answer.calls > 0; }));
        return answer;
    }
};

TEST_F(GuildRequestsTest, TheMemberQueryKeepsTheMembersInRoleOrderAndReportsTheCheckin) {
    // Dropped first, so that the guild found below must have been set by the query.
    Data().Guild.reset();
    const auto reply = Members();
    ASSERT_TRUE(reply);
    ASSERT_TRUE(Guilds().GuildMembers);
    const auto& members = Guilds().GuildMembers->Accounts;
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0]->_id, "GM-2") << "the leader first";
    EXPECT_EQ(members[1]->_id, Info()._id);
    EXPECT_EQ(members[1]->Name, Info().Name) << "the members are account summaries";
    ASSERT_TRUE(Data().Guild);
    EXPECT_EQ(Data().Guild->_id, "G1");
    EXPECT_EQ(Data().Guild->Count, 2);
    EXPECT_EQ(Info().Guild, "G1");
    ASSERT_TRUE(Guilds().GuildCheckinDataResult);
    // The manager keeps the reply's own check-in result, and the account shares the record inside
    // it, so both views stay in step.
    EXPECT_EQ(Guilds().GuildCheckinDataResult, reply->CheckinResult);
    EXPECT_EQ(Data().GuildCheckinData, reply->CheckinResult->CheckinData);
    EXPECT_FALSE(Data().GuildCheckinData->Checkined);
    // The report carries progress 0 because the account has not checked in yet; the test below
    // expects 1 after a check-in.
    EXPECT_EQ(Quests(), (Progress{{kSignIn, 0, 0}}));
}

TEST_F(GuildRequestsTest, ACheckinStoresItsRecordAppliesTheItemsAndCountsTheQuestOnce) {
    const int money = Info().Money;
    const auto answer = Checkin();
    ASSERT_EQ(answer.error, nullptr);
    ASSERT_TRUE(answer.reply);
    ASSERT_EQ(answer.reply->Items.size(), 1U);
    EXPECT_EQ(Info().Money, money + devserver::GuildHandler::CheckinMoney);
    ASSERT_TRUE(Data().GuildCheckinData);
    EXPECT_TRUE(Data().GuildCheckinData->Checkined);
    EXPECT_EQ(Data().GuildCheckinData->AID, Info()._id);
    ASSERT_TRUE(Guilds().GuildCheckinDataResult);
    EXPECT_EQ(Guilds().GuildCheckinDataResult->AllCheckinCount(), 1);
    // Filtered by quest type, because the check-in also pays money and that makes a report of its
    // own.
    EXPECT_EQ(SignIns(), (Progress{{kSignIn, 1, 0}}));

    // A second check-in the same day is refused: nothing stored, nothing applied, no progress.
    const auto stored = Guilds().GuildCheckinDataResult;
    const auto again = Checkin();
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->ID, GuildManager::CheckinError);
    EXPECT_FALSE(again.reply);
    // Even the object is the same, so the refusal did not replace the held result with an equal
    // one.
    EXPECT_EQ(Guilds().GuildCheckinDataResult, stored);
    EXPECT_EQ(Info().Money, money + devserver::GuildHandler::CheckinMoney);
    EXPECT_EQ(SignIns().size(), 1U);

    // The server keeps it: the member query reads the check-in back.
    ASSERT_TRUE(Members());
    // The query has just replaced the local record with the server's, so this reads what the
    // server stored.
    EXPECT_TRUE(Data().GuildCheckinData->Checkined);
}

TEST_F(GuildRequestsTest, LeavingClearsTheGuildAndItsChatAndAJoinEitherFilesARequestOrJoins) {
    // Loads members and guild first, otherwise the checks after leaving would pass on state that
    // had been empty from the start.
    ASSERT_TRUE(Members());
    // One chat entry is planted so that its removal can be seen.
    account->ChatManager->GuildChatDatas.push_back(std::make_shared<Game::ChatData>());
    ASSERT_EQ(Plain(&GuildManager::LeaveGuild), nullptr);
    EXPECT_FALSE(Guilds().GuildMembers);
    EXPECT_FALSE(Data().Guild);
    EXPECT_EQ(Info().Guild, "");
    EXPECT_TRUE(account->ChatManager->GuildChatDatas.empty());
    EXPECT_TRUE(Guilds().GuildCheckinDataResult) << "the check-in state stays";

    // A guild that checks joins: a filed request, no member query.
    ForgetSent();
    // Starts as true, so the false expected below can only come from the callback.
    bool members = true;
    EXPECT_EQ(Join("G2", &members), nullptr);
    EXPECT_FALSE(members);
    // A filed request does not make the account a member, so there is nothing to load; the join
    // below does send this query.
    EXPECT_TRUE(SentTo(GuildManager::QueryAllMemberRoute).empty());
    EXPECT_EQ(Info().Guild, "");
    Answer<Game::QueryAllGuildResult> page;
    Guilds().QueryAccountJoinRequests(0, page.Take());
    ASSERT_TRUE(WaitFor([&] { return page.calls > 0; }));
    ASSERT_TRUE(page.reply);
    EXPECT_EQ(Guilds().QueryAllGuildResult, page.reply);
    // The page keeps two lists apart: Requests holds the guild asked to join, while Guilds holds
    // both guilds on the server.
    ASSERT_EQ(page.reply->Requests.size(), 1U);
    EXPECT_EQ(page.reply->Requests[0]->_id, "G2");
    EXPECT_EQ(page.reply->Guilds.size(), 2U);

    // An open guild: joined at once, the members are there when the callback runs.
    members = false;
    EXPECT_EQ(Join("G1", &members), nullptr);
    EXPECT_TRUE(members);
    // The sent list was last cleared before the G2 request, which added no member query, so the
    // single one belongs to this join.
    EXPECT_EQ(SentTo(GuildManager::QueryAllMemberRoute).size(), 1U);
    EXPECT_EQ(Info().Guild, "G1");
    ASSERT_TRUE(Data().Guild);
    EXPECT_EQ(Data().Guild->_id, "G1");

    // Already in a guild: the error reaches the caller, nothing changes.
    const auto refused = Join("G2");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ID, GuildManager::HaveGuildError);
    EXPECT_EQ(Info().Guild, "G1");
}

TEST_F(GuildRequestsTest, AFailedFriendJoinGivesFalseAndTheErrorsText) {
    bool called = false;
    // Starts as true so that false must come from the callback.
    bool ok = true;
    std::optional<std::string> text;
    Guilds().JoinFriendGuild("Nobody", [&](bool joined, const std::string* message) {
        called = true;
        ok = joined;
        // The message may be null and is only a pointer, so its text is copied while the callback
        // runs.
        if (message) text = *message;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "no such player");
}

TEST_F(GuildRequestsTest, SearchResultsComeSortedByLevelThenCount) {
    Answer<Game::QueryAllGuildResult> found;
    Guilds().QueryAccountJoinRequestByName("n", found.Take());
    ASSERT_TRUE(WaitFor([&] { return found.calls > 0; }));
    ASSERT_TRUE(found.reply);
    ASSERT_EQ(found.reply->Guilds.size(), 2U);
    EXPECT_EQ(found.reply->Guilds[0]->_id, "G2") << "level 3 before level 2 (the server lists G1 first)";
    EXPECT_EQ(found.reply->Guilds[1]->_id, "G1");
    // Compares pointers: the manager's stored page is not the search reply.
    EXPECT_NE(Guilds().QueryAllGuildResult, found.reply) << "a search is not stored";
}

// Leader routes: a plain member is refused; the GM route gives the points a level-up pays.
TEST_F(GuildRequestsTest, OnlyTheLeadersManageAndALevelUpPaysItsCost) {
    const auto refused = Await<std::shared_ptr<WWWError>>([&](auto done) {
        // LevelUp also passes a guild; it is dropped here because the refusal is all that matters.
        Guilds().LevelUp([done](std::shared_ptr<WWWError> error, std::shared_ptr<Game::GuildData>) { done(error); });
    });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ID, GuildManager::PermissionCheckError);

    // Having been refused as a plain member, the account leaves G1 so that it can lead a guild of
    // its own.
    ASSERT_EQ(Plain(&GuildManager::LeaveGuild), nullptr);
    // Adds exactly the price of a guild, so the creation can be paid for whatever gold the account
    // started with.
    const auto gold = Await<std::shared_ptr<WWWError>>([&](auto done) {
        account->GMAddGold(Game::PublicVariableStaticData::CreateGuildGold(),
                           [done](std::shared_ptr<WWWError> error) { done(error); });
    });
    ASSERT_EQ(gold, nullptr);
    Answer<Game::GuildData> created;
    Game::GuildData record;
    record.GuildName = "Ember Hall";
    record.Icon = "2-1-3";
    // Money and gold are both noted before the creation, so the checks below can tell which of
    // them paid.
    const int money = Info().Money;
    const std::int64_t held = Info().Gold();
    // Cleared so that the search for the create request looks only at what is sent from here on.
    ForgetSent();
    Guilds().CreateGuild(record, created.Take());
    ASSERT_TRUE(WaitFor([&] { return created.calls > 0; }));
    // The record goes whole, without an id for the server to store the guild under.
    const auto sent = Sent();
    // Both iterators come from the local list; two separate calls to Sent could give iterators
    // into different objects.
    const auto create = std::find_if(sent.begin(), sent.end(),
                                     [](const auto& request) { return request.route == GuildManager::CreateRoute; });
    // Must stop the test here, since the end iterator may not be dereferenced on the next line.
    ASSERT_NE(create, sent.end());
    const auto body = nlohmann::json::parse(create->data);
    // The fallback "?" turns a missing name into a plain mismatch instead of an exception.
    EXPECT_EQ(body.value("GuildName", "?"), "Ember Hall");
    EXPECT_FALSE(body.contains(Game::GuildData::IDKey)) << create->data;
    ASSERT_EQ(created.error, nullptr);
    ASSERT_TRUE(created.reply);
    // The created guild in the reply is the same object the account now holds as its guild.
    EXPECT_EQ(created.reply, Data().Guild);
    EXPECT_EQ(Data().Guild->Leader, Info()._id);
    EXPECT_EQ(Info().Guild, Data().Guild->_id);
    EXPECT_EQ(Info().Gold(), held - Game::PublicVariableStaticData::CreateGuildGold()) << "priced in premium currency";
    EXPECT_EQ(Info().Money, money);
    EXPECT_EQ(Data().Guild->Icon, "2-1-3");

    // Gives just the price of the first level-up, so a leftover or a shortfall would show in the
    // points.
    const auto addPoints = Await<std::shared_ptr<WWWError>>(
        [&](auto done) { Guilds().GM_AddPoint(1000, [done](std::shared_ptr<WWWError> error) { done(error); }); });
    ASSERT_EQ(addPoints, nullptr);
    Answer<Game::GuildData> raised;
    Guilds().LevelUp(raised.Take());
    ASSERT_TRUE(WaitFor([&] { return raised.calls > 0; }));
    ASSERT_EQ(raised.error, nullptr);
    // Read from the account's guild and not from the reply, so it also checks that the result was
    // applied: level 1 becomes 2 and 1000 - 1000 leaves 0 points.
    EXPECT_EQ(Data().Guild->Level, 2);
    EXPECT_EQ(Data().Guild->Point, 0) << "level 1 costs 1000";
}

} // namespace
