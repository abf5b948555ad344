#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "social/ChatData.h"
#include "social/ChatDataList.h"
#include "social/MarqueeData.h"

namespace Game {

class AccountManager;
class WWWError;

// The chat model: the chat lines by channel and the scheduled marquee texts, empty at creation, and the fixed
// sender ids of the system lines. The least form the account root builds and the lobby's marquees read: the chat
// query files the lines by channel; the sends, reports and the marquee schedule land with the chat.
class ChatManager {
public:
    // System senders: a line whose SenderAccountID is one of these is a system line.
    static constexpr const char* SystemSender = "System Msg";
    // A rare drop: player name, source, then the item ids.
    static constexpr const char* GetItemSender = "GetItem Msg";
    // A rune brought to its maximum: player name, rune item id, a value shown as it stands.
    static constexpr const char* RuneMaxSender = "RuneMax Msg";
    static constexpr const char* LuckyCatSender = "LuckyCat Msg";
    static constexpr const char* QueryMsgRoute = "ChatHandler.QueryMsg";
    static constexpr const char* SendMsgRoute = "ChatHandler.SendMsg";

    // The channels a room invitation can go to.
    enum class Channel { Room = 3, GuildRoom = 4 };

    explicit ChatManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Asks "ChatHandler.QueryMsg" with the account id. A reply replaces the lines: every line in reply order,
    // the guild lines ("Guild", "GuildRoom"), the world lines ("Complex") and the item-gain and rune lines (so the
    // lobby's bottom line sees them), the system lines and the invitations ("Room", "GuildRoom"); and the marquee
    // texts. On an error the lists stay. The callback (may be empty) runs after any reply.
    void QueryMsg(std::function<void()> inCallback);
    // Posts a room invitation (the room id, and a room name text) to the room or guild-room channel as this
    // account; after a reply the lines are queried again and the callback gets none, after an error the error.
    void SendRoomMsg(const std::string& inRoomID, const std::string& inRoomName, Channel inChannel,
                     std::function<void(std::shared_ptr<WWWError>)> inCallback);
    // Files a reply's lines and marquee texts as QueryMsg does.
    void ApplyChatDataList(const ChatDataList& inReply);
    static bool IsSystemSender(const std::string& inAccountID);

    // Ids of players whose lines this device hides; process-wide, it outlives the account.
    static std::vector<std::string>& Blacklist();
    static bool IsBlocked(const std::string& inAccountID);

    // The item names of the ids, each wrapped in its item colour and followed by a blank; ids without an item row
    // are skipped.
    static std::string ItemGetChar(const std::vector<std::string>& inItemIDs);

    using ChatList = std::vector<std::shared_ptr<ChatData>>;
    // Every line of the last reply, in reply order, and the guild lines among them.
    ChatList _ChatDatas;
    ChatList GuildChatDatas;
    // World, system and room lines, oldest first.
    ChatList NormalChatDatas;
    ChatList SystemDatas;
    ChatList RoomChatDatas;
    // The scheduled marquee texts.
    std::vector<std::shared_ptr<MarqueeData>> MarqueeMessageList;
};

} // namespace Game
