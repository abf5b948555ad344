/*
 * Checks the chat model without a server: lines, replies and static tables are built by hand and
 * handed straight to the account's ChatManager. One group of tests follows a reply as it is filed
 * into the channel lists and read back, with or without an open chat screen's language. The other
 * sets a manual clock, puts one marquee record into the list and lets CheckMarqueeMessages prune
 * it. The order matters there: the record and the clock must both be in place before the check,
 * because the check removes what is not due at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "items/data/ItemStaticData.h"
#include "social/ChatManager.h"
#include "social/data/ChatBlockSettingStaticData.h"
#include "social/ui/ChatPanel.h"
#include "support/client/ClientTest.h"
#include "support/client/FolderScreens.h"

namespace {

using Game::ChatManager;

// Fields not named here keep their defaults, so a line has no guild, language or sender name
// unless the test sets one. System-made lines pass an empty type and are told apart by their
// sender alone.
std::shared_ptr<Game::ChatData> Line(std::string type, std::string sender, std::string content) {
    auto line = std::make_shared<Game::ChatData>();
    line->ChatMsg.MsgType = std::move(type);
    line->ChatMsg.SenderAccountID = std::move(sender);
    line->ChatMsg.Content = std::move(content);
    return line;
}

class ChatManagerTest : public gc_test::ClientTest {
protected:
    ChatManagerTest() {
        Game::ItemStaticData::InitStaticData("ID,NAME,Color\n101,Axe,1\n205,Bow,3\n300,Cap,9\n", true);
        account = std::make_unique<Game::AccountManager>();
    }
    ChatManager& Chat() { return *account->ChatManager; }

    std::unique_ptr<Game::AccountManager> account;
};

TEST_F(ChatManagerTest, OnlyItemGainLinesGiveTheirItemIdsFromTheThirdField) {
    struct Case {
        const char* sender;
        const char* content;
        std::vector<std::string> ids;
    };
    // Content is split at '-': "Ann-SHOP-101-205" has the fields Ann, SHOP, 101 and 205, so the
    // ids start at the third. Two fields give an empty list. The rune line has a third field too
    // and still gives none, so the sender decides before the fields are read.
    const Case cases[] = {
        {ChatManager::GetItemSender, "Ann-SHOP-101-205", {"101", "205"}},
        {ChatManager::GetItemSender, "Ann-SHOP", {}},
        {ChatManager::RuneMaxSender, "Ann-101-205", {}},
        {"A1", "Ann-SHOP-101", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Line("", c.sender, c.content)->GetItemIDs(), c.ids) << c.sender << " " << c.content;
}

TEST_F(ChatManagerTest, ItemNamesAreColouredByQualityEachFollowedByABlankAndUnknownIdsSkipped) {
    // An id without a row leaves neither text nor a blank, so no gap shows where "nope" stood. The
    // blank after the last name belongs to the result and has to be expected.
    EXPECT_EQ(ChatManager::ItemGetChar({"101", "nope", "205", "300"}),
              "<color=#00FF00>Axe</color> <color=#911AFF>Bow</color> <color=#FF00CC>Cap</color> ");
    EXPECT_EQ(ChatManager::ItemGetChar({"nope"}), "");
}

TEST_F(ChatManagerTest, AReplyFilesItsLinesByChannelAndReplacesTheMarqueeTexts) {
    Game::ChatDataList reply;
    // One line for each filing rule. GuildRoom goes into both the guild and the room list, an item
    // gain into both the world and the system list, and a plain system message into the system
    // list alone.
    reply.ChatDatas = {Line("Complex", "A1", "hi"),
                       Line("Guild", "A2", "guild"),
                       Line("", ChatManager::GetItemSender, "Ann-SHOP-101"),
                       Line("Room", "A3", ""),
                       Line("GuildRoom", "A4", ""),
                       Line("", ChatManager::SystemSender, "maintenance"),
                       nullptr};
    auto marquee = std::make_shared<Game::MarqueeData>();
    marquee->MarqueeMsg = "Sale";
    reply.MarqueeMessages = {marquee};
    Chat().ApplyChatDataList(reply);
    // Lines are compared by type and sender, since some have no type and others no content. A
    // typeless line therefore begins with the slash.
    auto contents = [](const ChatManager::ChatList& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines)
            out.push_back(line->ChatMsg.MsgType + "/" + line->ChatMsg.SenderAccountID);
        return out;
    };
    EXPECT_EQ(Chat()._ChatDatas.size(), 6u) << "an empty entry is dropped";
    EXPECT_EQ(contents(Chat().GuildChatDatas), (std::vector<std::string>{"Guild/A2", "GuildRoom/A4"}));
    EXPECT_EQ(contents(Chat().RoomChatDatas), (std::vector<std::string>{"Room/A3", "GuildRoom/A4"}));
    EXPECT_EQ(contents(Chat().NormalChatDatas), (std::vector<std::string>{"Complex/A1", "/GetItem Msg"}));
    EXPECT_EQ(contents(Chat().SystemDatas), (std::vector<std::string>{"/GetItem Msg", "/System Msg"}));
    ASSERT_EQ(Chat().MarqueeMessageList.size(), 1u);
    EXPECT_EQ(Chat().MarqueeMessageList[0]->MarqueeMsg, "Sale");
    // A reply replaces the lists and does not add to them, so an empty one must leave nothing of
    // the first behind.
    Chat().ApplyChatDataList(Game::ChatDataList{});
    EXPECT_TRUE(Chat().NormalChatDatas.empty());
    EXPECT_TRUE(Chat().MarqueeMessageList.empty());
}

TEST_F(ChatManagerTest, TheBanOfAReportCountIsTheLastRowItReaches) {
    using Game::ChatBlockSettingStaticData;
    // The table is a staircase: 9 reports have passed the row of 5 but not that of 10, so they
    // give 60 minutes. 2 reports lie below the first row and give 0, and 12 stay on the last row.
    ChatBlockSettingStaticData::InitStaticData("Reports,Minute\n3,10\n5,60\n10,1440\n", true);
    const struct {
        int reports;
        int minutes;
    } cases[] = {{2, 0}, {3, 10}, {5, 60}, {9, 60}, {12, 1440}};
    for (const auto& c : cases)
        EXPECT_EQ(ChatBlockSettingStaticData::GetBanMinute(c.reports), c.minutes) << c.reports;
    EXPECT_EQ(ChatBlockSettingStaticData::GetMinBanReports(), 3);
    // Without rows no count earns a ban, and the smallest banning count becomes a number far above
    // the counts tried here instead of 0, which every player would reach.
    ChatBlockSettingStaticData::Clear();
    EXPECT_EQ(ChatBlockSettingStaticData::GetBanMinute(12), 0);
    EXPECT_EQ(ChatBlockSettingStaticData::GetMinBanReports(), 9999999);
}

// The world channel follows the open chat screen's language, matched by the language's name; the other channels
// give their own lists.
TEST_F(ChatManagerTest, TheWorldChannelFiltersByTheScreensLanguageName) {
    // The chat screen's view the model reads, as social's screen registration installs it.
    gc_test::RegisterFolderScreens(services);
    auto line = [](const char* language, const char* content) {
        auto made = Line("Complex", "A1", content);
        made->ChatMsg.LanguageType = language;
        return made;
    };
    Game::ChatDataList reply;
    // The line tagged "2" shows that tags are compared as names: it appears in the unfiltered view
    // and is gone once ENG is chosen.
    reply.ChatDatas = {line("ENG", "hi"), line("CHT", "ni hao"), line("2", "tagged by number"),
                       Line("Guild", "A2", "guild"), Line("Room", "A3", "")};
    Chat().ApplyChatDataList(reply);
    auto contents = [](const ChatManager::ChatList& lines) {
        std::vector<std::string> out;
        for (const auto& each : lines)
            out.push_back(each->ChatMsg.Content);
        return out;
    };
    using Channel = ChatManager::Channel;
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Complex)).size(), 3u) << "no chat screen: every world line";
    auto* screen = eng::GameObject::Create("ChatPanel")->AddComponent<Game::ChatPanel>();
    // Without this check the next count would prove nothing, because three lines are also the
    // answer when no screen is live.
    ASSERT_EQ(Game::ChatPanel::Live(), screen);
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Complex)).size(), 3u) << "the screen shows every language";
    // Setting the field is enough. The filter is applied when ChatDatas is called, so the reply
    // need not be filed again.
    screen->NowLanguage = Game::Languages::ENG;
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Complex)), (std::vector<std::string>{"hi"}));
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Guild)), (std::vector<std::string>{"guild"}));
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Room)), (std::vector<std::string>{""}));
    EXPECT_TRUE(Chat().ChatDatas(Channel::GuildRoom).empty());
    EXPECT_FALSE(Chat().IsRemindChat()) << "no line of a guild";
}

// ---- the marquee schedule ----

struct ScheduleCase {
    // Becomes the test's name suffix, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // The game clock's now in January 2026 (the campaign runs from Monday the 5th 00:00 to the 30th 23:59).
    int day, hour, minute;
    // Days between showings, counted from the campaign's first day: 3 shows on the 5th and the 8th
    // but not on the 6th. 0 and 1 both mean daily.
    int loopDay;
    // The daily window as hour:minute text, both ends included: with 10:30 to 12:15 the minutes
    // 10:30 and 12:15 are due, 10:29 and 12:16 are not.
    const char* start;
    const char* end;
    bool due;
};

class MarqueeScheduleTest : public ChatManagerTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetGameClock(eng::DateTime gameTime) {
        // The manual clock holds UTC while the schedule is read in game time, so the offset is
        // taken off first. With an offset of 8, 11:00 in the game would be set as 03:00 UTC.
        engine->manualClock()->SetUtcNow(gameTime.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }
    static eng::DateTime January(int day, int hour, int minute) {
        return eng::DateTime::FromYMDHMS(2026, 1, day, hour, minute, 0).value_or(eng::DateTime::UnixEpoch);
    }
    std::shared_ptr<Game::MarqueeData> Campaign(int loopDay, const char* start, const char* end) {
        auto record = std::make_shared<Game::MarqueeData>();
        record->_id = "m1";
        record->MarqueeMsg = "Sale";
        record->StartDay = January(5, 0, 0);
        record->EndDay = January(30, 23, 59);
        record->LoopDay = loopDay;
        record->StartTime = start;
        record->EndTime = end;
        // The record becomes the whole list, so a size of 1 or 0 after a check tells whether it
        // was kept.
        Chat().MarqueeMessageList = {record};
        return record;
    }
};

TEST_P(MarqueeScheduleTest, KeepsOnlyWhatIsDueNow) {
    const auto& c = GetParam();
    Campaign(c.loopDay, c.start, c.end);
    SetGameClock(January(c.day, c.hour, c.minute));
    Chat().CheckMarqueeMessages();
    EXPECT_EQ(Chat().MarqueeMessageList.size(), c.due ? 1u : 0u);
}

// 11:59 shows that hour and minute are compared together, as 59 alone would exceed the 15 of
// 12:15. A window ending before it starts is due neither at 23:00 nor at 01:00. "9:5" is read as
// 09:05, while a text that is no time of day, "24:00" included, drops the record.
INSTANTIATE_TEST_SUITE_P(Windows, MarqueeScheduleTest,
                         ::testing::Values(ScheduleCase{"LoopDay3Monday", 5, 11, 0, 3, "10:30", "12:15", true},
                                           ScheduleCase{"LoopDay3Tuesday", 6, 11, 0, 3, "10:30", "12:15", false},
                                           ScheduleCase{"LoopDay3Thursday", 8, 11, 0, 3, "10:30", "12:15", true},
                                           ScheduleCase{"Minute1029", 5, 10, 29, 3, "10:30", "12:15", false},
                                           ScheduleCase{"Minute1030", 5, 10, 30, 3, "10:30", "12:15", true},
                                           ScheduleCase{"Minute1159", 5, 11, 59, 3, "10:30", "12:15", true},
                                           ScheduleCase{"Minute1215", 5, 12, 15, 3, "10:30", "12:15", true},
                                           ScheduleCase{"Minute1216", 5, 12, 16, 3, "10:30", "12:15", false},
                                           ScheduleCase{"LoopDay0EveryDay", 6, 11, 0, 0, "10:30", "12:15", true},
                                           ScheduleCase{"LoopDay1EveryDay", 7, 11, 0, 1, "10:30", "12:15", true},
                                           ScheduleCase{"BeforeTheCampaign", 4, 11, 0, 0, "10:30", "12:15", false},
                                           ScheduleCase{"AfterTheCampaign", 31, 11, 0, 0, "10:30", "12:15", false},
                                           ScheduleCase{"AcrossMidnightLate", 5, 23, 0, 0, "22:00", "02:00", false},
                                           ScheduleCase{"AcrossMidnightEarly", 6, 1, 0, 0, "22:00", "02:00", false},
                                           ScheduleCase{"SingleDigits", 5, 9, 5, 0, "9:5", "9:7", true},
                                           ScheduleCase{"StartNotHourMinute", 5, 11, 0, 0, "9h", "12:15", false},
                                           ScheduleCase{"EndNotHourMinute", 5, 11, 0, 0, "10:30", "", false},
                                           ScheduleCase{"HourOutOfRange", 5, 11, 0, 0, "10:30", "24:00", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The check erases from the list itself, so a record dropped at 09:00 is not there to return at
// 11:00, inside its window.
TEST_F(MarqueeScheduleTest, ARemovedTextStaysRemovedAndAMalformedWindowIsLogged) {
    Campaign(0, "10:30", "12:15");
    SetGameClock(January(5, 9, 0));
    Chat().CheckMarqueeMessages();
    EXPECT_TRUE(Chat().MarqueeMessageList.empty());
    SetGameClock(January(5, 11, 0));
    Chat().CheckMarqueeMessages();
    EXPECT_TRUE(Chat().MarqueeMessageList.empty()) << "gone until the list is filled again";

    Campaign(0, "9h", "12:15");
    // The clock still stands at 11:00, inside any window ending 12:15, so only the unreadable
    // start can drop this record. The capture has to exist before the check to see its error.
    eng::log::Capture log;
    Chat().CheckMarqueeMessages();
    EXPECT_TRUE(Chat().MarqueeMessageList.empty());
    EXPECT_TRUE(log.Contains(eng::log::Level::Error, "\"9h\""));
}

} // namespace
