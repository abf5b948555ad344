#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Languages.h"
#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "net/http/WWWError.h"
#include "social/ChatManager.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::ChatManager;
using Channel = Game::ChatManager::Channel;

// The chat model against the development server's chat routes, logged in to the known account.
class ChatRequestsTest : public gc_test::RequestsServerTest {
protected:
    ChatManager& Chat() { return *account->ChatManager; }

    // A send's outcome: whether its callback ran, and the error it got.
    struct Outcome {
        bool called = false;
        std::shared_ptr<Game::WWWError> error;
        // The chat routes the server had received when the callback ran (the login's own queries may still arrive).
        std::vector<std::string> routesBefore;
    };
    ChatManager::SendCallback Into(Outcome& outcome) {
        return [this, &outcome](std::shared_ptr<Game::WWWError> error) {
            outcome.called = true;
            outcome.error = std::move(error);
            for (const auto& request : Sent())
                if (request.route.rfind("ChatHandler.", 0) == 0) outcome.routesBefore.push_back(request.route);
        };
    }
    // The known account is in a guild on the server; its summary says so after the login.
    void InAGuild() { ASSERT_FALSE(Info().Guild.empty()); }
};

TEST_F(ChatRequestsTest, MessagesOutsideAGuildAndInvitationsOnOtherChannelsAreNeitherSentNorAnswered) {
    InAGuild();
    const std::string guild = Info().Guild;
    Outcome guildless, world, system;
    Info().Guild.clear();
    Chat().SendMsg("hello", Channel::Guild, Game::Languages::COMPLEX, Into(guildless));
    Info().Guild = guild;
    Chat().SendRoomMsg("R1", "101", Channel::System, Into(system));
    Chat().SendMsg("hello all", Channel::Complex, Game::Languages::ENG, Into(world));
    StepUntilReal([] { return false; }, 0.5); // replies that must not come
    EXPECT_TRUE(SentTo(ChatManager::SendMsgRoute).empty());
    EXPECT_FALSE(guildless.called);
    EXPECT_FALSE(world.called) << "a world line carries no guild";
    EXPECT_FALSE(system.called);
}

TEST_F(ChatRequestsTest, AGuildMessageIsFollowedByOneChatQueryBeforeItsCallback) {
    InAGuild();
    Outcome sent;
    Chat().SendMsg("gather at noon", Channel::Guild, Game::Languages::COMPLEX, Into(sent));
    ASSERT_TRUE(WaitFor([&] { return sent.called; }));
    EXPECT_EQ(sent.error, nullptr);
    EXPECT_EQ(sent.routesBefore, (std::vector<std::string>{ChatManager::SendMsgRoute, ChatManager::QueryMsgRoute}));

    const auto bodies = SentTo(ChatManager::SendMsgRoute);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["MsgType"], "Guild");
    EXPECT_EQ(bodies[0]["Guild"], Info().Guild);
    EXPECT_EQ(bodies[0]["Content"], "gather at noon");
    EXPECT_EQ(bodies[0]["SenderAccountID"], Info().ID());
    EXPECT_EQ(bodies[0]["SenderName"], Info().Name);
    EXPECT_EQ(bodies[0]["LanguageType"], "");
    EXPECT_EQ(bodies[0]["IsBattlePassMember"], 0) << "flags travel as numbers";

    // The re-query has filed the line before the callback ran.
    ASSERT_FALSE(Chat().GuildChatDatas.empty());
    EXPECT_EQ(Chat().GuildChatDatas.back()->ChatMsg.Content, "gather at noon");
    EXPECT_EQ(Chat().GetLastGuildChatData()->ChatMsg.Content, "gather at noon");
}

TEST_F(ChatRequestsTest, ARefusedSendHandsTheErrorOverWithoutAQuery) {
    Info().Guild = "G-not-mine";
    Outcome sent;
    Chat().SendMsg("hello", Channel::Guild, Game::Languages::COMPLEX, Into(sent));
    ASSERT_TRUE(WaitFor([&] { return sent.called; }));
    ASSERT_NE(sent.error, nullptr);
    EXPECT_TRUE(SentTo(ChatManager::QueryMsgRoute).empty());
}

TEST_F(ChatRequestsTest, AMessageWithinTheCoolDownOfTheLastIsRefusedAndNotKept) {
    InAGuild();
    Outcome first, second, invitation;
    Chat().SendMsg("one", Channel::Guild, Game::Languages::COMPLEX, Into(first));
    ASSERT_TRUE(WaitFor([&] { return first.called; }));
    ASSERT_EQ(first.error, nullptr);
    Chat().SendMsg("two", Channel::Guild, Game::Languages::COMPLEX, Into(second));
    ASSERT_TRUE(WaitFor([&] { return second.called; }));
    ASSERT_NE(second.error, nullptr);
    EXPECT_EQ(second.error->ID, ChatManager::Error_SendTimeCDTime);
    EXPECT_EQ(Chat().GuildChatDatas.back()->ChatMsg.Content, "one");
    // A room invitation is no message: it goes through.
    Chat().SendRoomMsg("R-8", "1101", Channel::Room, Into(invitation));
    ASSERT_TRUE(WaitFor([&] { return invitation.called; }));
    EXPECT_EQ(invitation.error, nullptr);
}

TEST_F(ChatRequestsTest, ARoomInvitationCarriesTheRoomAndArrivesAsARoomLine) {
    InAGuild();
    Outcome sent;
    Chat().SendRoomMsg("R-7", "1101", Channel::Room, Into(sent));
    ASSERT_TRUE(WaitFor([&] { return sent.called; }));
    EXPECT_EQ(sent.error, nullptr);
    const auto bodies = SentTo(ChatManager::SendMsgRoute);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["MsgType"], "Room");
    EXPECT_EQ(bodies[0]["RoomID"], "R-7");
    EXPECT_EQ(bodies[0]["RoomLevel"], "1101");
    EXPECT_EQ(bodies[0]["Guild"], Info().Guild);
    EXPECT_EQ(bodies[0]["Content"], "");
    ASSERT_FALSE(Chat().RoomChatDatas.empty());
    EXPECT_EQ(Chat().RoomChatDatas.back()->ChatMsg.RoomID, "R-7");
}

TEST_F(ChatRequestsTest, AReportNamesThePlayerUnderTargetAIDAndCallsBackOnAnyReply) {
    bool reported = false;
    Chat().Report("Fern", [&] { reported = true; });
    ASSERT_TRUE(WaitFor([&] { return reported; }));
    const auto bodies = SentTo(ChatManager::ReportRoute);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0][ChatManager::TargetAIDKey], "Fern");
    EXPECT_EQ(bodies[0]["AID"], Info().ID()) << "the request layer names the reporter";

    bool refused = false;
    Chat().Report("", [&] { refused = true; });
    EXPECT_TRUE(WaitFor([&] { return refused; })) << "a refused report still calls back";
}

// Every system sender's line is filed as a system line; the item and rune lines also join the world lines the
// lobby's bottom line reads; a guild announcement is the newest guild line until the player has seen it.
TEST_F(ChatRequestsTest, TheQueryFilesEachSenderKind) {
    InAGuild();
    bool queried = false;
    Chat().QueryMsg([&] { queried = true; });
    ASSERT_TRUE(WaitFor([&] { return queried; }));
    std::vector<std::string> system;
    for (const auto& line : Chat().SystemDatas)
        if (std::find(system.begin(), system.end(), line->ChatMsg.SenderAccountID) == system.end())
            system.push_back(line->ChatMsg.SenderAccountID);
    EXPECT_EQ(system, (std::vector<std::string>{ChatManager::SystemSender, ChatManager::GetItemSender,
                                                ChatManager::RuneMaxSender, ChatManager::LuckyCatSender}));
    for (const auto& line : Chat().NormalChatDatas) {
        const std::string& sender = line->ChatMsg.SenderAccountID;
        EXPECT_TRUE(line->ChatMsg.MsgType == "Complex" || sender == ChatManager::GetItemSender ||
                    sender == ChatManager::RuneMaxSender)
            << sender;
    }
    const auto announcement = Chat().GetLastGuildChatData();
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->ChatMsg.SenderAccountID, ChatManager::SystemSender);
    EXPECT_EQ(announcement->ChatMsg.Guild, Info().Guild);
    EXPECT_TRUE(Chat().IsRemindChat());
    Chat().LastGuildMsg = announcement;
    EXPECT_FALSE(Chat().IsRemindChat()) << "seen";
}

// The server's invitations (one joinable, one to a guild boss scene, one to a scene without a row), the guild
// channel's own lines, and its announcements' daily windows as the schedule rule reads them at noon.
TEST_F(ChatRequestsTest, TheQueryCarriesInvitationsTheGuildChannelAndWindowedAnnouncements) {
    InAGuild();
    const auto noon = eng::DateTime::FromYMDHMS(2026, 3, 10, 12, 0, 0).value();
    engine->manualClock()->SetUtcNow(noon.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    bool queried = false;
    Chat().QueryMsg([&] { queried = true; });
    ASSERT_TRUE(WaitFor([&] { return queried; }));
    std::vector<std::string> rooms;
    for (const auto& line : Chat().RoomChatDatas)
        if (line->ChatMsg.MsgType == "Room") rooms.push_back(line->ChatMsg.RoomID + "@" + line->ChatMsg.RoomLevel);
    EXPECT_EQ(rooms, (std::vector<std::string>{"R-demo-1@1", "R-demo-2@Gboss1", "R-demo-3@NoSuchScene"}));
    std::vector<std::string> guild;
    for (const auto& line : Chat().GuildChatDatas)
        guild.push_back(line->ChatMsg.MsgType);
    EXPECT_EQ(guild, (std::vector<std::string>{"Guild", "GuildRoom"}));
    for (const auto& line : Chat().GuildChatDatas)
        EXPECT_EQ(line->ChatMsg.Guild, Info().Guild);

    ASSERT_EQ(Chat().MarqueeMessageList.size(), 5u);
    Chat().CheckMarqueeMessages();
    std::vector<std::string> due;
    for (const auto& record : Chat().MarqueeMessageList)
        due.push_back(record->MarqueeMsg.substr(0, 12));
    // The every-other-day text began yesterday; the night text's window crosses midnight.
    EXPECT_EQ(due, (std::vector<std::string>{"Welcome to t", "Double drops", "Lunch break:"}));
}

} // namespace
