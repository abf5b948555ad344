/*
 * Runs FriendManager's in-game friend operations against the development server, then checks the
 * invite reward tables and the friend error texts. The request tests call Query first to load the
 * friend, ask and black lists, except the one that shows what happens without them. An operation
 * reports through a callback that writes into an Outcome or a local flag, and the test then
 * compares the client's lists with the requests in the server journal. The chat block list and the
 * reward tables are static, so their tests set the content they rely on before checking it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/FileUtil.h"
#include "engine/core/Clock.h"
#include "items/data/ItemData.h"
#include "social/ChatManager.h"
#include "social/FriendManager.h"
#include "social/data/FBInviteRewardStaticData.h"
#include "social/data/GFInviteRewardStaticData.h"
#include "social/data/GameFriendData.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::EGameFriendAskSetting;
using Game::FriendManager;

// The in-game friend requests against the development server, logged in to the known account. The server's friends
// of an account start as Fern (200001) a friend, Ivy (200004) asking and Hex (200003) black-listed; Gale (200002),
// Juno (200005) and Kai (200006, who takes no asks) are strangers. Friend codes are "C" and the account id.
class FriendRequestsTest : public gc_test::RequestsServerTest {
protected:
    FriendManager& Friends() { return *account->FriendManager; }
    // Valid only after Query has succeeded: before that GameFriendData is null and must not be
    // dereferenced.
    Game::NetGameFriendData& Data() { return *Friends().GameFriendData; }

    // Waits for success or failure, checks that the lists exist, and clears the journal so that
    // later route counts leave out the query itself.
    void Query() {
        int answered = 0;
        Friends().QueryGameFriends([&](bool ok) { answered = ok ? 1 : -1; });
        ASSERT_TRUE(WaitFor([&] { return answered != 0; }));
        ASSERT_EQ(answered, 1);
        ASSERT_NE(Friends().GameFriendData, nullptr);
        ForgetSent();
    }
    // Keeps the list's order, so comparisons check sorting as well as content. A null entry
    // becomes "(none)" and shows up as a mismatch instead of a crash.
    static std::vector<std::string> Ids(const FriendManager::PlayerList& list) {
        std::vector<std::string> out;
        for (const auto& entry : list)
            out.push_back(entry ? entry->AID() : "(none)");
        return out;
    }
    // Builds a record on the client only, which lets a test hold an ask the server knows nothing
    // about.
    static std::shared_ptr<Game::GameFriendData> Entry(const std::string& aid, const std::string& name) {
        auto entry = std::make_shared<Game::GameFriendData>();
        entry->Info = std::make_shared<Game::AccountSubInfo>();
        entry->Info->AID = aid;
        entry->Info->Name = name;
        return entry;
    }
    // The friend routes the server received since the journal was last cleared.
    std::vector<std::string> FriendRoutes() const {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        for (const auto& request : Sent())
            if (request.route.rfind("FriendHandler.", 0) == 0) out.push_back(request.route);
        return out;
    }
    // The condition is never true, so the whole time passes. It is used to show that a callback or
    // request does not come.
    void StepFor(double seconds) {
        StepUntilReal([] { return false; }, seconds);
    }

    // An operation's outcome: whether it called back, and the message it passed (when it takes one).
    struct Outcome {
        // Kept apart from ok, so that a refusal (answered, not ok) differs from silence (not
        // answered).
        bool answered = false;
        bool ok = false;
        std::string message;
    };
    // The callback holds a reference, so the Outcome must outlive the operation.
    FriendManager::Done Into(Outcome& outcome) {
        return [&outcome](bool ok) {
            outcome.answered = true;
            outcome.ok = ok;
        };
    }
    FriendManager::DoneWithError IntoWithError(Outcome& outcome) {
        return [&outcome](bool ok, const std::string& message) {
            outcome.answered = true;
            outcome.ok = ok;
            outcome.message = message;
        };
    }
    // Runs the operation and waits for its callback.
    Outcome Run(const std::function<void(Outcome&)>& op) {
        // The callback refers to this local, so the wait has to finish before the outcome is
        // returned.
        Outcome outcome;
        op(outcome);
        EXPECT_TRUE(WaitFor([&] { return outcome.answered; }));
        return outcome;
    }
};

// One operation started before any friend query: the route it must (or must not) send and whether it answers.
struct Precondition {
    const char* name;
    // Takes the flag by reference because the loop makes a fresh one for each row.
    std::function<void(FriendRequestsTest&, FriendManager&, bool& answered)> run;
    const char* route;
    bool sent;
};

TEST_F(FriendRequestsTest, BeforeTheFirstQueryOnlyFindRecommendAndTheSocialSideGetAnswers) {
    // Makes a callback that accepts any arguments, so one helper fits operations with different
    // callback signatures.
    auto flag = [](bool& answered) { return [&answered](auto&&...) { answered = true; }; };
    // The first fourteen rows work on the loaded lists, and without them they neither send nor
    // call back. The last three do not depend on the lists, so they must send one request and
    // answer.
    const std::vector<Precondition> table = {
        {"delete", [&](auto&, auto& f, bool& a) { f.DeleteGameFriend("200001", flag(a)); },
         FriendManager::DeleteGameFriendRoute, false},
        {"gift", [&](auto&, auto& f, bool& a) { f.SendGameFriendGift("200001", flag(a)); },
         FriendManager::SendGameFriendGiftRoute, false},
        {"gift all", [&](auto&, auto& f, bool& a) { f.SendAllGameFriendGift(flag(a)); },
         FriendManager::SendAllGameFriendGiftRoute, false},
        {"ask setting", [&](auto&, auto& f, bool& a) { f.AskSetting(EGameFriendAskSetting::AutoAgreeAsk, flag(a)); },
         FriendManager::AskSettingRoute, false},
        {"ask", [&](auto&, auto& f, bool& a) { f.AskGameFriend("200002", flag(a)); }, FriendManager::AskGameFriendRoute,
         false},
        {"ask by name", [&](auto&, auto& f, bool& a) { f.AskGameFriendByName("Gale", flag(a)); },
         FriendManager::AskGameFriendByNameRoute, false},
        {"agree", [&](auto&, auto& f, bool& a) { f.AgreeAskGameFriend("200004", flag(a)); },
         FriendManager::AgreeAskGameFriendRoute, false},
        {"agree all", [&](auto&, auto& f, bool& a) { f.AgreeAllAskGameFriend(flag(a)); },
         FriendManager::AgreeAllAskGameFriendRoute, false},
        {"reject", [&](auto&, auto& f, bool& a) { f.RejectAskGameFriend("200004", flag(a)); },
         FriendManager::RejectAskGameFriendRoute, false},
        {"reject all", [&](auto&, auto& f, bool& a) { f.RejectAllAskGameFriend(flag(a)); },
         FriendManager::RejectAllAskGameFriendRoute, false},
        {"friend code", [&](auto&, auto& f, bool& a) { f.InputFriendCode("C200002", flag(a)); },
         FriendManager::InputFriendCodeRoute, false},
        {"black", [&](auto&, auto& f, bool& a) { f.AddGameFriendBlack("Gale", flag(a)); },
         FriendManager::AddGameFriendBlackRoute, false},
        {"unblack", [&](auto&, auto& f, bool& a) { f.RemoveGameFriendBlack("200003", flag(a)); },
         FriendManager::RemoveGameFriendBlackRoute, false},
        {"code reward", [&](auto&, auto& f, bool& a) { f.GFInviteReward(1, flag(a)); },
         FriendManager::GFInviteRewardRoute, false},
        {"find", [&](auto&, auto& f, bool& a) { f.FindGameFriend("C200005", flag(a)); },
         FriendManager::FindGameFriendRoute, true},
        {"recommend", [&](auto&, auto& f, bool& a) { f.QueryRecommendGameFriends(flag(a)); },
         FriendManager::QueryRecommendGameFriendsRoute, true},
        {"invite reward", [&](auto&, auto& f, bool& a) { f.InviteReward(1, flag(a)); },
         FriendManager::InviteRewardRoute, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Removes the previous row's requests, so the count below belongs to this row alone.
        ForgetSent();
        bool answered = false;
        row.run(*this, Friends(), answered);
        // An expected answer ends the wait as soon as it arrives. Silence has no event to wait
        // for, so the other rows run for a fixed 0.3 seconds.
        if (row.sent)
            EXPECT_TRUE(WaitFor([&] { return answered; }));
        else
            StepFor(0.3);
        EXPECT_EQ(answered, row.sent);
        EXPECT_EQ(SentTo(row.route).size(), row.sent ? 1u : 0u);
    }
    // Must return quietly without lists. The check after it also shows that none of the operations
    // above created them.
    Friends().ProcessBlackListToChatPanel("200003");
    EXPECT_EQ(Friends().GameFriendData, nullptr);
}

TEST_F(FriendRequestsTest, LoadedListsStillRefuseTheSameSettingTheOwnOrEmptyCodeAndAKnownBlackName) {
    Query();
    ASSERT_EQ(Data().EAskSettings(), EGameFriendAskSetting::NeedCheckAsk);
    Outcome same;
    // Started without Run on purpose: no time is stepped before the check, so the answer has to
    // come from inside the call.
    Friends().AskSetting(EGameFriendAskSetting::NeedCheckAsk, Into(same));
    EXPECT_TRUE(same.answered) << "the same setting answers at once";
    EXPECT_FALSE(same.ok);
    // AskSetting is the raw number behind EAskSettings(): 0 for NeedCheckAsk here, and -1 for
    // NotAccept in the request below.
    EXPECT_EQ(Data().AskSetting, 0);

    // With an empty CUID the next call would only repeat the empty-code case.
    ASSERT_FALSE(account->CUID.empty());
    bool coded = false;
    Friends().InputFriendCode(account->CUID, [&](auto&&...) { coded = true; });
    Friends().InputFriendCode("", [&](auto&&...) { coded = true; });
    bool blocked = false;
    // Hex is already on the loaded black list, so the name is refused without asking the server.
    Friends().AddGameFriendBlack("Hex", [&](auto&&...) { blocked = true; });
    bool rewarded = false;
    Friends().GFInviteReward(7, [&](auto&&...) { rewarded = true; }); // no table row
    bool removed = false;
    Friends().DeleteGameFriend("200002", [&](auto&&...) { removed = true; }); // not a friend
    StepFor(0.3);
    // Unlike the repeated setting, these refusals do not call back at all. The empty route list
    // covers the repeated setting too, as nothing has cleared the journal since Query.
    EXPECT_FALSE(coded || blocked || rewarded || removed);
    EXPECT_TRUE(FriendRoutes().empty());

    const Outcome changed = Run([&](Outcome& o) { Friends().AskSetting(EGameFriendAskSetting::NotAccept, Into(o)); });
    EXPECT_TRUE(changed.ok);
    EXPECT_EQ(Data().EAskSettings(), EGameFriendAskSetting::NotAccept);
    ASSERT_EQ(SentTo(FriendManager::AskSettingRoute).size(), 1u);
    EXPECT_EQ(SentTo(FriendManager::AskSettingRoute)[0][FriendManager::AskSettingKey], -1);
}

TEST_F(FriendRequestsTest, AgreeingAFriendAlreadyDropsTheAskWhileAnotherErrorKeepsIt) {
    Query();
    ASSERT_EQ(Ids(Data().AskList), (std::vector<std::string>{"200004"}));
    // Fern is a friend on the server already; Gale never asked.
    Data().AskList.push_back(Entry("200001", "Fern"));
    Data().AskList.push_back(Entry("200002", "Gale"));

    // The operation still reports failure, yet the ask goes away, because an ask from someone who
    // is already a friend has nothing left to settle.
    const Outcome already = Run([&](Outcome& o) { Friends().AgreeAskGameFriend("200001", IntoWithError(o)); });
    EXPECT_FALSE(already.ok);
    EXPECT_EQ(already.message, FriendManager::ErrorAlreadyFriend);
    const Outcome unknown = Run([&](Outcome& o) { Friends().AgreeAskGameFriend("200002", IntoWithError(o)); });
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.message, FriendManager::ErrorAskNotFound);
    auto asks = Ids(Data().AskList);
    // Sorted because only the remaining ids matter here, not their order.
    std::sort(asks.begin(), asks.end());
    EXPECT_EQ(asks, (std::vector<std::string>{"200002", "200004"}));
    // Fern appears once: the failed agreement must not add her a second time.
    EXPECT_EQ(Ids(Data().Friends), (std::vector<std::string>{"200001"}));

    // Success moves Ivy from the asks to the friends and passes an empty message. Gale's ask
    // stays, since nothing has settled it.
    const Outcome agreed = Run([&](Outcome& o) { Friends().AgreeAskGameFriend("200004", IntoWithError(o)); });
    EXPECT_TRUE(agreed.ok);
    EXPECT_EQ(agreed.message, "");
    EXPECT_EQ(Ids(Data().AskList), (std::vector<std::string>{"200002"}));
    // Fern logged in 5 minutes ago, Ivy 30: latest login first.
    EXPECT_EQ(Ids(Data().Friends), (std::vector<std::string>{"200001", "200004"}));
    EXPECT_TRUE(Friends().IsFriend("200004"));
}

TEST_F(FriendRequestsTest, RepeatedQueriesAndARemovalLeaveTheChatBlockListWithoutCopiesOrTheRemovedId) {
    // A reference to the static list, so later changes by FriendManager show up in it directly.
    auto& blocked = Game::ChatManager::Blacklist();
    blocked = {"SomeName"}; // a name the chat screen blocked itself
    for (int i = 0; i < 3; ++i) {
        // Each pass starts without lists, as before the first query, and loads Hex's id again.
        // Three loads must still leave a single 200003.
        Friends().GameFriendData.reset();
        Query();
    }
    EXPECT_EQ(blocked, (std::vector<std::string>{"SomeName", "200003"}));

    const Outcome added = Run([&](Outcome& o) { Friends().AddGameFriendBlack("Gale", IntoWithError(o)); });
    ASSERT_TRUE(added.ok);
    // The request carries the name under the target id key, while the chat list below receives the
    // account id 200002.
    EXPECT_EQ(SentTo(FriendManager::AddGameFriendBlackRoute)[0][FriendManager::TargetAIDKey], "Gale");
    EXPECT_EQ(blocked, (std::vector<std::string>{"SomeName", "200003", "200002"}));
    // Reloads the lists and clears the journal, so the removal works on what the server now holds.
    Query();
    const Outcome removed = Run([&](Outcome& o) { Friends().RemoveGameFriendBlack("200003", Into(o)); });
    ASSERT_TRUE(removed.ok);
    // Only the removed id goes. The name blocked by the chat screen is not on the server's black
    // list and must survive.
    EXPECT_EQ(blocked, (std::vector<std::string>{"SomeName", "200002"}));
    EXPECT_EQ(Ids(Data().BlackList), (std::vector<std::string>{"200002"}));
}

TEST_F(FriendRequestsTest, AsksCodesAndRemovalsChangeTheListsAsTheServerAnswers) {
    Query();
    const Outcome asked = Run([&](Outcome& o) { Friends().AskGameFriendByName("Gale", IntoWithError(o)); });
    EXPECT_TRUE(asked.ok);
    EXPECT_EQ(SentTo(FriendManager::AskGameFriendByNameRoute)[0][FriendManager::TargetAIDKey], "Gale");
    // The ask by name above already reached Gale, so asking by her id meets the same pending ask.
    const Outcome twice = Run([&](Outcome& o) { Friends().AskGameFriend("200002", IntoWithError(o)); });
    EXPECT_EQ(twice.message, FriendManager::ErrorAskExisted);
    const Outcome refused = Run([&](Outcome& o) { Friends().AskGameFriend("200006", IntoWithError(o)); });
    EXPECT_EQ(refused.message, FriendManager::ErrorTargetNotAccept);

    bool coded = false;
    FriendManager::Items items;
    // A marker that differs from an empty message, so the wait can tell that the callback has run
    // even when there is no error.
    std::string codeError = "unset";
    Friends().InputFriendCode("C200002", [&](bool ok, const FriendManager::Items& granted, const std::string& error) {
        coded = ok;
        items = granted;
        codeError = error;
    });
    ASSERT_TRUE(WaitFor([&] { return codeError != "unset"; }));
    EXPECT_TRUE(coded);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Data().FriendCode, "C200002");

    bool rewarded = false;
    // The flag is set only on success with items, so a refusal would run into the timeout and fail
    // the wait.
    Friends().GFInviteReward(3,
                             [&](bool ok, const FriendManager::Items& granted) { rewarded = ok && !granted.empty(); });
    ASSERT_TRUE(WaitFor([&] { return rewarded; }));
    // The received count is recorded in the loaded data, and the repeated call below must then
    // stay silent and grant nothing twice.
    EXPECT_EQ(Data().InviteRewards, (std::vector<int>{3}));
    bool again = false;
    Friends().GFInviteReward(3, [&](auto&&...) { again = true; });
    StepFor(0.2);
    EXPECT_FALSE(again) << "a received count is not asked for again";

    const Outcome gifted = Run([&](Outcome& o) { Friends().SendGameFriendGift("200001", IntoWithError(o)); });
    EXPECT_TRUE(gifted.ok);
    // Fern is the only friend at this point, so index 0 is hers. This has to be checked before the
    // deletion below empties the list.
    EXPECT_TRUE(FriendManager::IsGiftedToday(Data().Friends[0]->LastGift));
    const Outcome deleted = Run([&](Outcome& o) { Friends().DeleteGameFriend("200001", Into(o)); });
    EXPECT_TRUE(deleted.ok);
    EXPECT_TRUE(Data().Friends.empty());

    const Outcome rejected = Run([&](Outcome& o) { Friends().RejectAllAskGameFriend(Into(o)); });
    EXPECT_TRUE(rejected.ok);
    EXPECT_TRUE(Data().AskList.empty());

    // Deleting Fern above makes her a stranger again, so she can be recommended. A pending ask
    // does not exclude a player: Gale, asked earlier, is in the list, and so is Kai, who takes no
    // asks.
    std::shared_ptr<FriendManager::PlayerList> recommended;
    Friends().QueryRecommendGameFriends([&](auto list) { recommended = list; });
    ASSERT_TRUE(WaitFor([&] { return recommended != nullptr; }));
    // Neither friends nor black-listed, latest login first: Fern 5 minutes ago, Juno 10, Ivy 30, Gale 60, Kai 2 days.
    EXPECT_EQ(Ids(*recommended), (std::vector<std::string>{"200001", "200005", "200004", "200002", "200006"}));

    std::shared_ptr<Game::GameFriendData> found;
    std::string findError = "unset";
    Friends().FindGameFriend("C999", [&](auto player, const std::string& error) {
        found = player;
        findError = error;
    });
    ASSERT_TRUE(WaitFor([&] { return findError != "unset"; }));
    // The pointer was null from the start, so it is the changed error text that proves the search
    // answered.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(findError, FriendManager::ErrorTargetNotFound);
}

// Both invite reward tables: a repeated count keeps its first row (logged), rows stay in table order, and a count
// without a row has none.
template <class Table> class InviteRewardTableTest : public gc_test::ClientTest {};
using InviteTables = ::testing::Types<Game::FBInviteRewardStaticData, Game::GFInviteRewardStaticData>;
// Each typed test below runs once per table class, with TypeParam naming the class. The checks
// therefore hold for both tables unless a test picks its expected value by type.
TYPED_TEST_SUITE(InviteRewardTableTest, InviteTables);

TYPED_TEST(InviteRewardTableTest, ARepeatedCountKeepsTheFirstRowAndIsLogged) {
    // Has to exist before the table is read, since the repeated count is reported during the read.
    eng::log::Capture log;
    // The last argument forces the read even if the table is already filled. Count 3 appears
    // twice, as item 1 x 300 and then item 50 x 999, and the lookup must give the first.
    TypeParam::InitStaticData("InviteCount,ItemID,ItemCount\n0,50,10\n3,1,300\n3,50,999\n", true);
    EXPECT_TRUE(log.HasError("invite count 3"));
    const auto row = TypeParam::GetStaticData(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ItemID, "1");
    EXPECT_EQ(row->ItemCount, 300);
    EXPECT_EQ(TypeParam::GetStaticData(5), nullptr);
    // The list keeps the repeated row as well: three rows in the list, but only counts 0 and 3 can
    // be looked up.
    ASSERT_EQ(TypeParam::StaticDataList().size(), 3u) << "every row in table order";
    EXPECT_EQ(TypeParam::StaticDataList()[0]->InviteCount, 0);
    // Not forced, so this text is ignored and count 7 never gets a row.
    TypeParam::InitStaticData("InviteCount,ItemID,ItemCount\n7,50,1\n", false);
    EXPECT_EQ(TypeParam::GetStaticData(7), nullptr) << "a filled table is read again only when forced";
}

// The shipped table's rows and steps, as the table gave them when it kept its rows in a list of its own.
TYPED_TEST(InviteRewardTableTest, TheShippedRowsStayInTableOrderByStep) {
    // TableName includes the folder, while the loader is given the name without it, so the prefix
    // is cut off.
    const std::string_view name = std::string_view(TypeParam::TableName).substr(std::string_view("StaticData/").size());
    ASSERT_EQ(gc_test::LoadShippedTable(name, &TypeParam::InitStaticData), 0u);
    // Writes a row as count, item and amount: "3:1x5000" is count 3, item 1, amount 5000.
    const std::string steps = gc_test::Listing(TypeParam::StaticDataList(), [](const TypeParam& row) {
        return std::to_string(row.InviteCount) + ":" + row.ItemID + "x" + std::to_string(row.ItemCount);
    });
    std::string found;
    // Probes the lookup apart from the list. The range reaches 20, the highest shipped count, and
    // counts without a row add nothing, so a gap such as 2 is checked too.
    for (int count = 0; count <= 20; ++count)
        if (const auto row = TypeParam::GetStaticData(count)) found += std::to_string(count) + "=" + row->ItemID + " ";
    // The part before the bar is the list in table order, the part after it the lookup by count.
    // Both have to agree with the shipped rows.
    const char* expected = std::is_same_v<TypeParam, Game::FBInviteRewardStaticData>
                               ? "1:50x20 3:1x5000 5:50x50 10:50x100 20:50x200 | 1=50 3=1 5=50 10=50 20=50 "
                               : "0:50x10 1:50x20 3:1x3000 5:50x50 10:50x100 | 0=50 1=50 3=1 5=50 10=50 ";
    EXPECT_EQ(steps + " | " + found, expected);
}

TYPED_TEST(InviteRewardTableTest, ANewRunFindsTheTableEmpty) {
    // Passes one function that fills the table and one that reports leftovers. The second looks at
    // both the list and the lookup, so a reset that clears only one of them is noticed.
    gc_test::ExpectEachNewRunEmpty(
        {{"invite rewards", [] { TypeParam::InitStaticData("InviteCount,ItemID,ItemCount\n2,50,1\n", true); },
          [] { return !TypeParam::StaticDataList().empty() || TypeParam::GetStaticData(2) != nullptr; }}});
}

// The screens show a friend error as the text of "UI_Friend_" and the id: the shipped English texts have one for each.
TEST(FriendTexts, EveryFriendErrorIdHasAnEnglishText) {
    // A file that cannot be read becomes an empty string, which the assertion below reports once
    // instead of once per id.
    const std::string english =
        eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/Text/ENG.txt").string())
            .value_or(std::string());
    ASSERT_FALSE(english.empty());
    // Pins the number of ids, so adding or removing one means updating this test as well.
    EXPECT_EQ(std::size(FriendManager::ErrorIds), 18u);
    // The line break before the key and the "@" after it make the match cover the whole key.
    // Without them an id that is part of a longer one could pass on the other's text.
    for (const char* id : FriendManager::ErrorIds)
        EXPECT_NE(english.find(std::string("\n") + FriendManager::ErrorTextPrefix + id + "@"), std::string::npos) << id;
    // Checked on its own because it is the text for a successful ask, not an error.
    EXPECT_NE(english.find("\nUI_Friend_AskFriendSuccess@"), std::string::npos);
}

} // namespace
