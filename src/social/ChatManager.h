#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Languages.h"
#include "social/ChatDataList.h"
#include "social/data/ChatData.h"
#include "social/data/MarqueeData.h"

namespace Game {

class AccountManager;
class WWWError;

// The chat model: the chat lines by channel and the scheduled marquee texts, empty at creation, the fixed sender
// ids of the system lines, and the player's sends: messages, room invitations and reports.
class ChatManager {
public:
    using ChatList = std::vector<std::shared_ptr<ChatData>>;

    // The channels; a line's MsgType holds the enumerator's name.
    enum class Channel : int { Complex = 0, Guild = 1, System = 2, Room = 3, GuildRoom = 4 };
    static const char* ChannelName(Channel inChannel);

    // System senders: a line whose SenderAccountID is one of these is a system line.
    static constexpr const char* SystemSender = "System Msg";
    // A rare drop: player name, source, then the item ids.
    static constexpr const char* GetItemSender = "GetItem Msg";
    // A rune brought to its maximum: player name, rune item id, a value shown as it stands.
    static constexpr const char* RuneMaxSender = "RuneMax Msg";
    static constexpr const char* LuckyCatSender = "LuckyCat Msg";
    // The second field of a guild announcement.
    static constexpr const char* GuildQuestGet = "GuildQuestGet";
    static constexpr const char* GuildQuestGiveUp = "GuildQuestGiveUp";
    static constexpr const char* GuildQuestResolve = "GuildQuestResolve";
    static constexpr const char* GuildQuestReset = "GuildQuestReset";

    static constexpr const char* QueryMsgRoute = "ChatHandler.QueryMsg";
    static constexpr const char* SendMsgRoute = "ChatHandler.SendMsg";
    static constexpr const char* ReportRoute = "ChatHandler.Report";
    // The report's member naming the reported player.
    static constexpr const char* TargetAIDKey = "TargetAID";

    // The chat service's limits; the client applies the send cool-down and the two re-query periods.
    static constexpr int LimitMsgWords = 100;
    static constexpr int LimitGuildMsgCount = 50;
    static constexpr int LimitNormalMsgCount = 30;
    static constexpr int LimitOtherMsgCount = 50;
    static constexpr int SendMsgLimitTime = 3;
    static constexpr int ReQueryBlockTime = 300;
    static constexpr int RefreshTime_Fast = 20;
    static constexpr int RefreshTime_Slow = 60;
    static constexpr const char* GuildKey = "ChatMsg.Guild";
    static constexpr const char* TimeKey = "CreateTime";
    static constexpr const char* ChatMsgAccountKey = "ChatMsg.SenderAccountID";
    static constexpr const char* ChatMsgAccountNameKey = "ChatMsg.SenderName";
    static constexpr const char* ChatMsgTypeKey = "ChatMsg.MsgType";
    static constexpr const char* ChatLanguageTypeKey = "ChatMsg.LanguageType";
    static constexpr const char* BlockTimeKey = "BlockTime";
    static constexpr const char* BlockTimesKey = "BlockTimes";
    // A send inside the cool-down; the sender is banned.
    static constexpr const char* Error_SendTimeCDTime = "Error Send Time in CD.";
    static constexpr const char* Error_InBanList = "Error in ban list.";

    using SendCallback = std::function<void(std::shared_ptr<WWWError>)>;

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
    // Files a reply's lines and marquee texts as QueryMsg does.
    void ApplyChatDataList(const ChatDataList& inReply);
    static bool IsSystemSender(const std::string& inAccountID);

    // Sends a message from the account: on channel Guild into the account's guild, on Complex (the world) tagged
    // with the language, marked with the account's battle-pass membership and the announcement flag. A message
    // outside a guild (so every world message) is dropped: nothing is sent and the callback never runs. An error
    // reply goes to the callback; a success re-queries the lines (QueryMsg) and then calls back with none.
    void SendMsg(const std::string& inText, Channel inChannel, Languages inLanguage, SendCallback inCallback,
                 bool inSystemBuyBattlePass = false);
    // Invites to a room on channel Room or GuildRoom (any other channel sends nothing and never calls back), with
    // the account's guild; the reply as SendMsg's.
    void SendRoomMsg(const std::string& inRoomID, const std::string& inRoomLevel, Channel inChannel,
                     SendCallback inCallback);
    // Reports a player by name ("TargetAID"); the callback (may be empty) runs after any reply.
    void Report(const std::string& inName, std::function<void()> inCallback);
    // The lines of a channel: Complex the world lines, only those of the open chat screen's language when it
    // filters one; Guild, System and Room their lists; any other channel none.
    ChatList ChatDatas(Channel inChannel) const;
    // Removes from MarqueeMessageList, for good, every text not due at the game clock's now: outside its campaign
    // (StartDay to EndDay), on a day that is not a whole multiple of LoopDay days (0 read as 1) after StartDay, or
    // outside its daily window StartTime to EndTime ("H:M", both ends inclusive to the minute; a window across
    // midnight is never due). A text whose window is not "H:M" is dropped and logged.
    void CheckMarqueeMessages();
    // The last line of the last reply that belongs to a guild, or none.
    std::shared_ptr<ChatData> GetLastGuildChatData() const;
    // Unseen guild chat: a guild line exists, the chat screen is not on show, and the newest guild line is not
    // the one last seen (LastGuildMsg).
    bool IsRemindChat() const;

    // The held list of a channel (Complex: every world line, whatever the language), which the chat screens drop
    // blocked senders' lines from; null for GuildRoom.
    ChatList* ChannelLines(Channel inChannel);

    // Players whose lines this device hides, by account id (the friends' black list) or by name (the chat
    // screens); process-wide, it outlives the account.
    static std::vector<std::string>& Blacklist();
    static bool IsBlocked(const std::string& inAccountIDOrName);
    // The line's sender is listed by name or by account id (an empty entry lists nobody).
    static bool IsBlockedSender(const ChatData& inLine);
    // Drops the lines of blocked senders.
    static void DropBlocked(ChatList& inLines);

    // The item names of the ids, each wrapped in its item colour and followed by a blank; ids without an item row
    // are skipped.
    static std::string ItemGetChar(const std::vector<std::string>& inItemIDs);

    // Every line of the last reply, in reply order, and the guild lines among them.
    ChatList _ChatDatas;
    ChatList GuildChatDatas;
    // World, system and room lines, oldest first.
    ChatList NormalChatDatas;
    ChatList SystemDatas;
    ChatList RoomChatDatas;
    // The scheduled marquee texts.
    std::vector<std::shared_ptr<MarqueeData>> MarqueeMessageList;
    // The newest guild line the player has seen; set by the chat screens.
    std::shared_ptr<ChatData> LastGuildMsg;

private:
    // The message from the account's summary: sender fields and its guild.
    ChatMsg FromAccount() const;
    void Send(const ChatMsg& inMsg, SendCallback inCallback);
};

} // namespace Game
