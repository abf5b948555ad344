#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "items/ItemStaticData.h"
#include "social/ChatManager.h"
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

} // namespace
