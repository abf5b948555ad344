#include "devserver/ChatHandler.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevSocialState.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"
#include "social/ChatDataList.h"
#include "social/ChatManager.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

struct DemoLine {
    const char* msgType;
    const char* sender;
    const char* senderName;
    const char* content;
    const char* roomId = "";
    const char* roomLevel = "";
    bool battlePassMember = false;
};

// Oldest first. A player's name may carry markup; the client shows it as plain text.
constexpr DemoLine kDemoLines[] = {
    {"", Game::ChatManager::SystemSender, "", "Maintenance tonight from 02:00 to 03:00."},
    {"", Game::ChatManager::GetItemSender, "", "Ivy-SUMMON_1-1101"},
    {"Complex", "200001", "Fern", "Anyone up for the boss room?"},
    {"", Game::ChatManager::GetItemSender, "", "Fern-SUMMON_10-1107"},
    {"Complex", "200002", "Gale", "Just got my first gold weapon!"},
    {"", Game::ChatManager::GetItemSender, "", "Gale-UI_ItemSource_Store-301"},
    {"", Game::ChatManager::RuneMaxSender, "", "Fern-3202-15"},
    {"Complex", "200003", "<color=#FF0000>Hex</color>", "<size=80>hello</size>"},
    {"", Game::ChatManager::GetItemSender, "", "Hex-SUMMON_1-1105-1106"},
    {"Complex", "200002", "Gale", "Battle pass bought, see you at the top!", "", "", true},
    {"", Game::ChatManager::RuneMaxSender, "", "Hex-no-such-rune-9"},
    {"Complex", "200001", "Fern", "See you in the lobby."},
    {"", Game::ChatManager::LuckyCatSender, "", "Gale-300"},
    // Invitations: one any player may join, one above a new player's level, one to a scene without a row.
    {"Room", "200001", "Fern", "", "R-demo-1", "1"},
    {"Room", "200002", "Gale", "", "R-demo-2", "Gboss1"},
    {"Room", "200003", "Hex", "", "R-demo-3", "NoSuchScene"},
};

// The guild channel of an account in a guild, after the demo lines: a member's line, a guild-boss invitation and
// the announcements of a guild quest (field 2 a row of the guild activity quest table).
constexpr DemoLine kGuildLines[] = {
    {"Guild", "200004", "Ivy", "Boss room at nine, bring potions."},
    {"GuildRoom", "200004", "Ivy", "", "R-demo-4", "Gboss1"},
    {"", Game::ChatManager::SystemSender, "", "Fern-GuildQuestGet-1"},
    {"", Game::ChatManager::SystemSender, "", "Ivy-GuildQuestResolve-2"},
};

struct DemoMarquee {
    const char* text;
    int interval;
    const char* startTime = "00:00";
    const char* endTime = "23:59";
    int loopDay = 0;
};
// Campaigns from yesterday for 30 days: all day, a lunch-time window, every other day, and a window across midnight
// (never due).
constexpr DemoMarquee kDemoMarquees[] = {
    {"Welcome to the development server!", 120},
    {"Double drops this weekend in every stage.", 300},
    {"Lunch break: energy is half price until 13:30.", 600, "11:30", "13:30"},
    {"Every other day: the guild boss drops twice.", 900, "00:00", "23:59", 2},
    {"Night owls: bonus gold after 22:00.", 900, "22:00", "02:00"},
};

constexpr const char* kStateKey = "Chat";
constexpr const char* kLinesKey = "Lines";
constexpr const char* kReportsKey = "Reports";
// The server time (milliseconds since 1970) of the account's last accepted message.
constexpr const char* kLastSendKey = "LastSend";
// The lines of its own an account's state keeps, newest last.
constexpr std::size_t kLinesKept = Game::ChatManager::LimitGuildMsgCount;

// The account's chat under "Chat" of DevAccount::socialState: "Lines" the lines it sent, "Reports" the names it
// reported.
ordered_json ChatOf(const DevAccount& account) {
    const ordered_json state = SocialStateOf(account);
    ordered_json chat =
        state.contains(kStateKey) && state[kStateKey].is_object() ? state[kStateKey] : ordered_json::object();
    for (const char* key : {kLinesKey, kReportsKey})
        if (!chat.contains(key) || !chat[key].is_array()) chat[key] = ordered_json::array();
    return chat;
}

void SaveChat(DevAccount& account, ordered_json chat) {
    ordered_json state = SocialStateOf(account);
    state[kStateKey] = std::move(chat);
    account.socialState = state.dump();
}

DevReply ChatError(const std::string& message) {
    return DevReply::Error("ChatError", message);
}

// "ChatHandler.QueryMsg": the demo lines (every sender kind, the world channel and invitations), written a minute
// apart up to now, the guild channel for an account in a guild, then the lines the account sent; and the marquee
// texts with their daily windows.
DevReply QueryMsg(const DevReader&, DevAccount& account, DevStore&) {
    Game::ChatDataList reply;
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const int count = static_cast<int>(std::size(kDemoLines));
    auto add = [&reply](const DemoLine& demo, std::string id, eng::DateTime at, const std::string& guild) {
        auto line = std::make_shared<Game::ChatData>();
        line->_id = std::move(id);
        line->CreateTime = at;
        line->ChatMsg.MsgType = demo.msgType;
        line->ChatMsg.LanguageType = std::string_view(demo.msgType) == "Complex" ? "ENG" : "";
        line->ChatMsg.SenderAccountID = demo.sender;
        line->ChatMsg.SenderName = demo.senderName;
        line->ChatMsg.Content = demo.content;
        line->ChatMsg.RoomID = demo.roomId;
        line->ChatMsg.RoomLevel = demo.roomLevel;
        line->ChatMsg.IsBattlePassMember = demo.battlePassMember;
        line->ChatMsg.Guild = guild;
        reply.ChatDatas.push_back(line);
    };
    for (int i = 0; i < count; ++i)
        add(kDemoLines[i], "chat" + std::to_string(i + 1), now.AddMinutes(i - count), "");
    if (!account.guild.empty()) {
        const int guildCount = static_cast<int>(std::size(kGuildLines));
        for (int i = 0; i < guildCount; ++i)
            add(kGuildLines[i], "chat-guild" + std::to_string(i + 1), now.AddSeconds((i - guildCount) * 10),
                account.guild);
    }
    const ordered_json chat = ChatOf(account);
    for (const auto& sent : chat[kLinesKey])
        if (const auto line = Game::JsonSerializer::DeserializeFromString<Game::ChatData>(sent.dump()))
            reply.ChatDatas.push_back(std::make_shared<Game::ChatData>(*line));
    for (const auto& demo : kDemoMarquees) {
        auto record = std::make_shared<Game::MarqueeData>();
        record->_id = demo.text;
        record->MarqueeMsg = demo.text;
        record->Interval = demo.interval;
        record->StartDay = now.AddDays(-1);
        record->EndDay = now.AddDays(30);
        record->StartTime = demo.startTime;
        record->EndTime = demo.endTime;
        record->LoopDay = demo.loopDay;
        reply.MarqueeMessages.push_back(record);
    }
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(reply));
}

// "ChatHandler.SendMsg": the request is the line's body. A guild line needs the sender's own guild, an invitation
// a room id; the text is held to LimitMsgWords characters. A message (not an invitation) within SendMsgLimitTime
// seconds of the account's last one is refused with Error_SendTimeCDTime. The line is kept with the account,
// stamped now.
DevReply SendMsg(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string type = request.Text("MsgType");
    const std::string guild = request.Text("Guild");
    const bool invitation = type == "Room" || type == "GuildRoom";
    if (type != "Guild" && type != "Complex" && !invitation) return ChatError("no such channel");
    if (type == "Guild" && (guild.empty() || guild != account.guild)) return ChatError("not in that guild");
    if (invitation && request.Text("RoomID").empty()) return ChatError("an invitation names its room");
    const std::string content = request.Text("Content");
    if (content.size() > static_cast<std::size_t>(Game::ChatManager::LimitMsgWords))
        return ChatError("the message is too long");
    ordered_json chat = ChatOf(account);
    const std::int64_t nowMs = DevClock::UtcNow().ToUnixMilliseconds();
    if (!invitation) {
        const std::int64_t last = chat.value(kLastSendKey, std::int64_t{0});
        if (last > 0 && nowMs - last < Game::ChatManager::SendMsgLimitTime * 1000LL)
            return DevReply::Error(Game::ChatManager::Error_SendTimeCDTime, "wait between messages");
        chat[kLastSendKey] = nowMs;
    }
    Game::ChatData line;
    line._id = "sent" + store.NewSession();
    line.CreateTime = Game::TimeHelper::NowTime();
    line.ChatMsg.MsgType = type;
    line.ChatMsg.LanguageType = request.Text("LanguageType");
    line.ChatMsg.SenderAccountID = account.id;
    line.ChatMsg.SenderName = account.name;
    line.ChatMsg.SenderHeadPic = account.headPic;
    line.ChatMsg.SenderHeadFrame = account.headFrame;
    line.ChatMsg.Guild = guild;
    line.ChatMsg.Content = content;
    line.ChatMsg.RoomID = request.Text("RoomID");
    line.ChatMsg.RoomLevel = request.Text("RoomLevel");
    line.ChatMsg.IsBattlePassMember = request.Bool("IsBattlePassMember");
    line.ChatMsg.SystemBuyBattlePass = request.Bool("SystemBuyBattlePass");
    ordered_json& lines = chat[kLinesKey];
    lines.push_back(Game::JsonSerializer::SerializeToJson(line));
    if (lines.size() > kLinesKept) lines.erase(lines.begin());
    SaveChat(account, std::move(chat));
    return DevReply::Empty();
}

// "ChatHandler.Report": "TargetAID" names the reported player; each report is kept with the reporter.
DevReply Report(const DevReader& request, DevAccount& account, DevStore&) {
    const std::string target = request.Text(Game::ChatManager::TargetAIDKey);
    if (target.empty()) return ChatError("a report names a player");
    ordered_json chat = ChatOf(account);
    chat[kReportsKey].push_back(target);
    SaveChat(account, std::move(chat));
    return DevReply::Empty();
}

} // namespace

void ChatHandler::Register(DevRouteTable& table) {
    table.Add(Game::ChatManager::QueryMsgRoute, WithAccount(&QueryMsg), DevLock::Account);
    table.Add(Game::ChatManager::SendMsgRoute, WithAccount(&SendMsg), DevLock::Account);
    table.Add(Game::ChatManager::ReportRoute, WithAccount(&Report), DevLock::Account);
}

} // namespace devserver
