/*
 * Runs FriendManager's daily gift to social-network friends through real requests while the test
 * sets the time. A gift test fixes the game clock, loads the friend list with QuerySocialFriends,
 * and starts the operation through Send, which waits for the callback and turns it into a bool.
 * Effects are then read from the friend records in the account data, the requests the server
 * received and the quest progress log. The load has to come before any use of Social(id), because
 * the records exist only after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/SocialInfo.h"
#include "core/TimeHelper.h"
#include "engine/core/Clock.h"
#include "social/FriendManager.h"
#include "social/data/FriendDBData.h"
#include "social/data/FriendData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::FriendManager;

// An impossible date fails the expectation, and the fallback to a default DateTime lets the test
// run on instead of throwing.
eng::DateTime At(int year, int month, int day, int hour, int minute = 0) {
    const auto time = eng::DateTime::FromYMDHMS(year, month, day, hour, minute);
    EXPECT_TRUE(time.has_value());
    return time.value_or(eng::DateTime());
}

// The daily gifts of the social-network friends on a manual game clock, against the development server (the
// known account). Its social friends FB-FERN and FB-GALE have game accounts; FB-NOBODY has none.
class FriendGiftTest : public gc_test::RequestsServerTest {
protected:
    FriendManager& Friends() { return *account->FriendManager; }
    std::vector<std::shared_ptr<Game::FriendData>>& Social() { return account->AccountData->Friends; }
    // Tests state times in game time while the clock holds UTC, so the offset is subtracted. With
    // an offset of 8 hours, 12:00 game time would be stored as 04:00 UTC.
    void SetGameClock(eng::DateTime gameTime) {
        engine->manualClock()->SetUtcNow(gameTime.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }
    // Sends the three social friends and waits for the server's list.
    void QuerySocialFriends() {
        Game::FriendDBData record;
        record._id = "FB-ME";
        record.FBName = "Me";
        for (const char* id : {"FB-FERN", "FB-GALE", "FB-NOBODY"}) {
            auto info = std::make_shared<Game::FriendInfo>();
            info->FBID = id;
            info->FBName = std::string(id).substr(3);
            record.Friends.push_back(info);
        }
        // 0 means no answer yet, 1 success and -1 failure, so the wait below ends on a refusal
        // too.
        int answered = 0;
        Friends().QueryFriendList(record, [&](bool ok) { answered = ok ? 1 : -1; });
        ASSERT_TRUE(WaitFor([&] { return answered != 0; }));
        ASSERT_EQ(answered, 1);
        ASSERT_EQ(Social().size(), 3u);
        // Drops the query's own request and any quest progress, so the tests count from zero.
        ForgetSent();
        account->QuestManager->ProgressLog.clear();
    }
    // The returned pointer shares the record in the account's list, so a write through it changes
    // what FriendManager reads. An unknown id gives null.
    std::shared_ptr<Game::FriendData> Social(const std::string& fbid) {
        for (const auto& entry : Social())
            if (entry->FriendInfo->FBID == fbid) return entry;
        return nullptr;
    }
    // The callback writes to a local by reference, so the function waits before it returns. An
    // operation that answers inside the call works as well, since the flag is already set when the
    // wait starts. A timeout also returns false, but fails the expectation here first.
    bool Send(const std::function<void(FriendManager::Done)>& op) {
        int answered = 0;
        op([&](bool ok) { answered = ok ? 1 : -1; });
        EXPECT_TRUE(WaitFor([&] { return answered != 0; }));
        return answered == 1;
    }
};

struct GiftDay {
    const char* name;
    eng::DateTime now;
    eng::DateTime lastGift;
    bool today;
};

TEST_F(FriendGiftTest, AGiftCountsForItsOwnDateOnly) {
    // The first two rows show that the date decides and not the elapsed time: 23 hours 59 minutes
    // apart is still today, one minute across midnight is not. The others rule out comparing only
    // day and month, or only the day of the year.
    const std::vector<GiftDay> table = {
        {"23:59 of the same day", At(2026, 5, 10, 23, 59), At(2026, 5, 10, 0, 0), true},
        {"00:00 of the next day", At(2026, 5, 11, 0, 0), At(2026, 5, 10, 23, 59), false},
        {"the same date a year earlier", At(2026, 5, 10, 12), At(2025, 5, 10, 12), false},
        {"29 February, that day", At(2028, 2, 29, 23, 0), At(2028, 2, 29, 0, 0), true},
        {"29 February four years earlier", At(2028, 2, 29, 12), At(2024, 2, 29, 12), false},
        // 1 March of a common year is the 60th day, as 29 February of the leap year before.
        {"the 60th day of the next year", At(2029, 3, 1, 12), At(2028, 2, 29, 12), false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        SetGameClock(row.now);
        EXPECT_EQ(FriendManager::IsGiftedToday(row.lastGift), row.today);
    }
}

TEST_F(FriendGiftTest, AFriendGiftedOnThisDateAYearAgoIsSentTheGiftAndCountedForTheQuest) {
    SetGameClock(At(2026, 6, 10, 12));
    QuerySocialFriends();
    // Overwrites the loaded value with the same day and month one year back, so the gift below is
    // sent only if the year is compared too.
    Social("FB-FERN")->FriendInfo->LastGift = At(2025, 6, 10, 9);

    EXPECT_TRUE(Send([&](auto done) { Friends().SendGift("FB-FERN", done); }));
    ASSERT_EQ(SentTo(FriendManager::SendGiftRoute).size(), 1u);
    EXPECT_EQ(SentTo(FriendManager::SendGiftRoute)[0][FriendManager::FBIDKey], "FB-FERN");
    EXPECT_TRUE(FriendManager::IsGiftedToday(Social("FB-FERN")->FriendInfo->LastGift));
    // The middle number follows the friends gifted: 1 for this single gift, 2 where SendAllGift
    // reaches two friends.
    EXPECT_EQ(Quests(), (Progress{{39, 1, 0}}));

    // Gifted today now, and a friend not in the list: both answer true without a request.
    EXPECT_TRUE(Send([&](auto done) { Friends().SendGift("FB-FERN", done); }));
    EXPECT_TRUE(Send([&](auto done) { Friends().SendGift("FB-UNKNOWN", done); }));
    EXPECT_EQ(SentTo(FriendManager::SendGiftRoute).size(), 1u);
}

TEST_F(FriendGiftTest, GiftingAllWithOnlyGiftedOrAccountlessFriendsLeftSendsNothing) {
    // One minute before midnight, so that the later step to 00:00 changes the date and hardly any
    // time passes.
    SetGameClock(At(2026, 6, 10, 23, 59));
    QuerySocialFriends();
    EXPECT_EQ(Social("FB-NOBODY")->Name, FriendManager::NoAccountName);
    EXPECT_EQ(Social("FB-FERN")->AID, "200001");

    EXPECT_TRUE(Send([&](auto done) { Friends().SendAllGift(done); }));
    // One request covers both friends.
    EXPECT_EQ(SentTo(FriendManager::SendAllGiftRoute).size(), 1u);
    EXPECT_TRUE(FriendManager::IsGiftedToday(Social("FB-GALE")->FriendInfo->LastGift));
    EXPECT_EQ(Quests(), (Progress{{39, 2, 0}})) << "both friends with accounts now count as gifted today";
    EXPECT_FALSE(FriendManager::IsGiftedToday(Social("FB-NOBODY")->FriendInfo->LastGift));

    EXPECT_TRUE(Send([&](auto done) { Friends().SendAllGift(done); }));
    EXPECT_EQ(SentTo(FriendManager::SendAllGiftRoute).size(), 1u) << "only the accountless friend is left";

    // At 00:00 the day has turned: the friends with accounts are due again.
    SetGameClock(At(2026, 6, 11, 0, 0));
    EXPECT_TRUE(Send([&](auto done) { Friends().SendAllGift(done); }));
    EXPECT_EQ(SentTo(FriendManager::SendAllGiftRoute).size(), 2u);
}

TEST_F(FriendGiftTest, AFailedSocialQueryDropsTheAccountsSocialLink) {
    auto& info = Info();
    // The link may be null for this account. It is filled first so that the clearing can be seen.
    if (!info.SocialInfo) info.SocialInfo = std::make_shared<Game::SocialInfo>();
    info.SocialInfo->FBID = "FB-ME";
    info.SocialInfo->FBName = "Me";
    Game::FriendDBData record; // no social-network id: the server refuses it
    EXPECT_FALSE(Send([&](auto done) { Friends().QueryFriendList(record, done); }));
    EXPECT_EQ(info.SocialInfo->FBID, "");
    EXPECT_EQ(info.SocialInfo->FBName, "");
}

} // namespace
