#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "engine/core/GameObject.h"
#include "items/ItemStaticData.h"
#include "social/ChatBlockSettingStaticData.h"
#include "social/ChatManager.h"
#include "social/ChatPanel.h"
#include "support/client/ClientTest.h"

namespace {

using Game::ChatManager;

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
    EXPECT_EQ(ChatManager::ItemGetChar({"101", "nope", "205", "300"}),
              "<color=#00FF00>Axe</color> <color=#911AFF>Bow</color> <color=#FF00CC>Cap</color> ");
    EXPECT_EQ(ChatManager::ItemGetChar({"nope"}), "");
}

TEST_F(ChatManagerTest, AReplyFilesItsLinesByChannelAndReplacesTheMarqueeTexts) {
    Game::ChatDataList reply;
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
    Chat().ApplyChatDataList(Game::ChatDataList{});
    EXPECT_TRUE(Chat().NormalChatDatas.empty());
    EXPECT_TRUE(Chat().MarqueeMessageList.empty());
}

TEST_F(ChatManagerTest, TheBanOfAReportCountIsTheLastRowItReaches) {
    using Game::ChatBlockSettingStaticData;
    ChatBlockSettingStaticData::InitStaticData("Reports,Minute\n3,10\n5,60\n10,1440\n", true);
    const struct {
        int reports;
        int minutes;
    } cases[] = {{2, 0}, {3, 10}, {5, 60}, {9, 60}, {12, 1440}};
    for (const auto& c : cases)
        EXPECT_EQ(ChatBlockSettingStaticData::GetBanMinute(c.reports), c.minutes) << c.reports;
    EXPECT_EQ(ChatBlockSettingStaticData::GetMinBanReports(), 3);
    ChatBlockSettingStaticData::Clear();
    EXPECT_EQ(ChatBlockSettingStaticData::GetBanMinute(12), 0);
    EXPECT_EQ(ChatBlockSettingStaticData::GetMinBanReports(), 9999999);
}

// The world channel follows the open chat screen's language, matched by the language's name; the other channels
// give their own lists.
TEST_F(ChatManagerTest, TheWorldChannelFiltersByTheScreensLanguageName) {
    auto line = [](const char* language, const char* content) {
        auto made = Line("Complex", "A1", content);
        made->ChatMsg.LanguageType = language;
        return made;
    };
    Game::ChatDataList reply;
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
    ASSERT_EQ(Game::ChatPanel::Instance(), screen);
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Complex)).size(), 3u) << "the screen shows every language";
    screen->NowLanguage = Game::Languages::ENG;
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Complex)), (std::vector<std::string>{"hi"}));
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Guild)), (std::vector<std::string>{"guild"}));
    EXPECT_EQ(contents(Chat().ChatDatas(Channel::Room)), (std::vector<std::string>{""}));
    EXPECT_TRUE(Chat().ChatDatas(Channel::GuildRoom).empty());
    EXPECT_FALSE(Chat().IsRemindChat()) << "no line of a guild";
}

} // namespace
