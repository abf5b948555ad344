/*
 * Files each chat reply into lists by channel and sends the account's own messages. QueryMsg
 * fetches, ApplyChatDataList files, and a successful Send ends in another QueryMsg, so a sent line
 * is shown from a reply and not added locally. The lists share the same ChatData objects, and one
 * line can stand in several of them. CheckMarqueeMessages and DropBlocked erase in place, so what
 * they take from a held list stays out until a later reply is filed. The blacklist is static and
 * shared by all managers.
 */
#include "social/ChatManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/DataTable.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "quests/QuestManager.h"
#include "social/data/ChatScreenView.h"

namespace Game {

namespace {

// The chat screen as social's screens installed it (ChatScreenView); on a set without them no chat screen lives,
// which is not logged: the model has its answer for that.
Languages ShownWorldLanguage() {
    // COMPLEX doubles as the answer when there is no screen; ChatDatas reads it as no language
    // filter.
    const ChatScreenView* view = ClientServices::Current().Find<ChatScreenView>();
    return view ? view->WorldLanguage() : Languages::COMPLEX;
}
bool ChatScreenShown() {
    const ChatScreenView* view = ClientServices::Current().Find<ChatScreenView>();
    return view && view->Shown();
}

// Colour parts run from 0 to 1. A number outside 0 to 4, negative ones included, takes the default
// colour.
eng::Color ItemNameColor(int color) {
    switch (color) {
    case 0:
        return {1, 1, 1, 1};
    case 1:
        return {0, 1, 0, 1};
    case 2:
        return {0, 0, 1, 1};
    case 3:
        return {0.57f, 0.1f, 1, 1};
    case 4:
        return {1, 0.31f, 0, 1};
    default:
        return {1, 0, 0.8f, 1};
    }
}

// "H:M" of a daily marquee window as minutes into the day; none for any other text.
std::optional<int> MinuteOfDay(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // from_chars stops at the first character it cannot read, so the end test refuses trailing
    // text, such as the "30:15" left from "12:30:15". It accepts a minus sign, hence the test for
    // negative values. The limit is exclusive: "24:00" is refused.
    auto number = [](std::string_view digits, int limit) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0 ||
            value >= limit)
            return std::nullopt;
        return value;
    };
    const auto hour = number(text.substr(0, colon), 24);
    const auto minute = number(text.substr(colon + 1), 60);
    if (!hour || !minute) return std::nullopt;
    // "9:05" gives 9 * 60 + 5 = 545.
    return *hour * 60 + *minute;
}

// Whether the announcement is due at `now` (game clock); a malformed window is logged and never due.
bool IsMarqueeDue(const MarqueeData& record, eng::DateTime now) {
    if (now < record.StartDay || now > record.EndDay) return false;
    // Zero would make the remainder below divide by zero, so it counts as daily. With LoopDay 3
    // the text is due 0, 3 and 6 days after StartDay, and so on.
    const int loop = record.LoopDay == 0 ? 1 : record.LoopDay;
    if ((now - record.StartDay).Days() % loop != 0) return false;
    const auto start = MinuteOfDay(record.StartTime);
    const auto end = MinuteOfDay(record.EndTime);
    if (!start || !end) {
        eng::log::Error("marquee \"{}\": the daily window \"{}\" to \"{}\" is not hour:minute; dropped", record._id,
                        record.StartTime, record.EndTime);
        return false;
    }
    const int minute = now.Hour() * 60 + now.Minute();
    // Both bounds are minutes of one day, so 23:00 to 01:00 asks for at least 1380 and at most 60,
    // which no minute meets. A window from 10:00 to 10:00 lasts for that one minute.
    return minute >= *start && minute <= *end;
}

} // namespace

std::vector<std::string> ChatData::GetItemIDs() const {
    if (ChatMsg.SenderAccountID != ChatManager::GetItemSender) return {};
    auto parts = DataTable::SplitList(ChatMsg.Content);
    if (parts.size() < 3) return {};
    // The first two parts are the player name and the source, so four parts give two ids.
    return {parts.begin() + 2, parts.end()};
}

// The body of the requests that name only the account.
class ChatAccountBody {
public:
    std::string AID;
};
ENG_RECORD(ChatAccountBody, ENG_FIELD(AID))

void ChatManager::QueryMsg(std::function<void()> inCallback) {
    // Two of the handlers below can end the request, so both hold one shared callback.
    auto shared = std::make_shared<std::function<void()>>(std::move(inCallback));
    const Game::AccountData* account = Account.AccountData.get();
    // Without an account, its summary or an id, the request still goes out with a blank AID.
    ChatAccountBody body{account && account->Info ? account->Info->_id.value_or("") : ""};
    Account.SendRequest<ChatDataList>(
        QueryMsgRoute, body, [this](ChatDataList& reply) { ApplyChatDataList(reply); },
        [shared](std::shared_ptr<WWWError>, std::shared_ptr<ChatDataList>) {
            if (*shared) (*shared)();
        },
        [shared] {
            if (*shared) (*shared)();
        });
}

bool ChatManager::IsSystemSender(const std::string& inAccountID) {
    return inAccountID == SystemSender || inAccountID == GetItemSender || inAccountID == RuneMaxSender ||
           inAccountID == LuckyCatSender;
}

void ChatManager::ApplyChatDataList(const ChatDataList& inReply) {
    _ChatDatas.clear();
    GuildChatDatas.clear();
    NormalChatDatas.clear();
    SystemDatas.clear();
    RoomChatDatas.clear();
    for (const auto& line : inReply.ChatDatas) {
        // Nulls are dropped here because ChatDatas and GetLastGuildChatData dereference the filed
        // lines without a test.
        if (!line) continue;
        _ChatDatas.push_back(line);
        const auto& msg = line->ChatMsg;
        // These tests are independent of each other: a "GuildRoom" line is filed under both guild
        // and room, and an item line also enters the system list.
        if (msg.MsgType == "Guild" || msg.MsgType == "GuildRoom") GuildChatDatas.push_back(line);
        if (msg.MsgType == "Room" || msg.MsgType == "GuildRoom") RoomChatDatas.push_back(line);
        if (IsSystemSender(msg.SenderAccountID)) SystemDatas.push_back(line);
        const bool itemOrRune = msg.SenderAccountID == GetItemSender || msg.SenderAccountID == RuneMaxSender;
        // One condition for both reasons keeps an item line of type "Complex" from entering the
        // world list twice.
        if (msg.MsgType == "Complex" || itemOrRune) NormalChatDatas.push_back(line);
    }
    MarqueeMessageList.clear();
    for (const auto& record : inReply.MarqueeMessages)
        if (record) MarqueeMessageList.push_back(record);
}

// ApplyChatDataList compares MsgType with these same names; changing one here alone would keep
// lines sent under it out of their channel's list.
const char* ChatManager::ChannelName(Channel inChannel) {
    switch (inChannel) {
    case Channel::Complex:
        return "Complex";
    case Channel::Guild:
        return "Guild";
    case Channel::System:
        return "System";
    case Channel::Room:
        return "Room";
    case Channel::GuildRoom:
        return "GuildRoom";
    }
    return "";
}

ChatMsg ChatManager::FromAccount() const {
    ChatMsg msg;
    const Game::AccountData* account = Account.AccountData.get();
    // With no summary the sender fields and the guild stay blank, so SendMsg drops the message.
    if (!account || !account->Info) return msg;
    const AccountInfo& info = *account->Info;
    msg.SenderName = info.Name;
    msg.SenderHeadPic = info.HeadPic;
    msg.SenderHeadFrame = info.HeadFrame;
    msg.SenderAccountID = info.ID();
    msg.Guild = info.Guild;
    return msg;
}

void ChatManager::SendMsg(const std::string& inText, Channel inChannel, Languages inLanguage, SendCallback inCallback,
                          bool inSystemBuyBattlePass) {
    ChatMsg msg = FromAccount();
    const std::string guild = msg.Guild;
    // The guild is taken off here and put back on the guild branch alone, so the empty test below
    // also stops System, Room and GuildRoom, which take neither branch.
    msg.Guild.clear();
    msg.Content = inText;
    const QuestManager* quests = Account.QuestManager.get();
    msg.IsBattlePassMember = quests && quests->BattlePassBuyRecord && quests->BattlePassBuyRecord->IsMemberEnable();
    msg.SystemBuyBattlePass = inSystemBuyBattlePass;
    if (inChannel == Channel::Guild) {
        msg.MsgType = ChannelName(inChannel);
        msg.Guild = guild;
    } else if (inChannel == Channel::Complex) {
        msg.MsgType = ChannelName(inChannel);
        msg.LanguageType = std::string(LanguageInfo::Code(inLanguage));
    }
    // The chat service files every line by guild: a line outside one is neither sent nor answered.
    if (msg.Guild.empty()) return;
    Send(msg, std::move(inCallback));
}

void ChatManager::SendRoomMsg(const std::string& inRoomID, const std::string& inRoomLevel, Channel inChannel,
                              SendCallback inCallback) {
    if (inChannel != Channel::Room && inChannel != Channel::GuildRoom) return;
    // The guild filled in here is kept but not tested, so an invitation goes out for an account
    // without a guild as well.
    ChatMsg msg = FromAccount();
    msg.MsgType = ChannelName(inChannel);
    msg.RoomID = inRoomID;
    msg.RoomLevel = inRoomLevel;
    Send(msg, std::move(inCallback));
}

void ChatManager::Send(const ChatMsg& inMsg, SendCallback inCallback) {
    auto shared = std::make_shared<SendCallback>(std::move(inCallback));
    Account.Request(SendMsgRoute, JsonSerializer::SerializeToJson(inMsg),
                    [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json>) {
                        // An error ends the send without a re-query. On success the callback waits
                        // for QueryMsg and gets null even if that query fails, since QueryMsg
                        // passes no error on.
                        if (error) {
                            if (*shared) (*shared)(std::move(error));
                            return;
                        }
                        QueryMsg([shared] {
                            if (*shared) (*shared)(nullptr);
                        });
                    });
}

void ChatManager::Report(const std::string& inName, std::function<void()> inCallback) {
    Account.Request(
        ReportRoute, nlohmann::ordered_json{{TargetAIDKey, inName}},
        [callback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>) {
            // The error is not handed on, so the caller cannot tell a failed report from an
            // accepted one.
            if (callback) callback();
        });
}

ChatManager::ChatList ChatManager::ChatDatas(Channel inChannel) const {
    switch (inChannel) {
    case Channel::Complex: {
        const Languages shown = ShownWorldLanguage();
        // The result is a copy, so erasing from it leaves the held list alone; ChannelLines gives
        // the list itself.
        if (shown == Languages::COMPLEX) return NormalChatDatas;
        const std::string_view language = LanguageInfo::Code(shown);
        ChatList lines;
        // Item and rune lines in the world list pass the same language test, so those with another
        // tag are left out.
        for (const auto& line : NormalChatDatas)
            if (line->ChatMsg.LanguageType == language) lines.push_back(line);
        return lines;
    }
    case Channel::Guild:
        return GuildChatDatas;
    case Channel::System:
        return SystemDatas;
    case Channel::Room:
        return RoomChatDatas;
    case Channel::GuildRoom:
        break;
    }
    return {};
}

void ChatManager::CheckMarqueeMessages() {
    // One clock reading serves the whole list. A text whose window opens later today is erased as
    // well, until a reply files it again.
    const eng::DateTime now = TimeHelper::NowTime();
    std::erase_if(MarqueeMessageList, [now](const auto& record) { return !record || !IsMarqueeDue(*record, now); });
}

std::shared_ptr<ChatData> ChatManager::GetLastGuildChatData() const {
    // The Guild field decides here, not MsgType, so a "Room" line that carries a guild counts too.
    for (auto it = _ChatDatas.rbegin(); it != _ChatDatas.rend(); ++it)
        if (!(*it)->ChatMsg.Guild.empty()) return *it;
    return nullptr;
}

bool ChatManager::IsRemindChat() const {
    const auto last = GetLastGuildChatData();
    if (!last) return false;
    if (ChatScreenShown()) return false;
    // The comparison is by _id and not by pointer, so a seen line is recognised again in a later
    // reply. With nothing seen yet, an existing guild line is enough to remind.
    return !(LastGuildMsg && LastGuildMsg->_id == last->_id);
}

std::vector<std::string>& ChatManager::Blacklist() {
    // Both statics are set up on the first call, so the clearing hook is registered once.
    static std::vector<std::string> list;
    // The list belongs to the run (the friends' black list fills it): a new run starts without it.
    [[maybe_unused]] static const bool kEndsWithTheRun = RunState::AtNewRun(&list, [] { list.clear(); });
    return list;
}

bool ChatManager::IsBlocked(const std::string& inAccountIDOrName) {
    // Without this test an empty entry would block lines whose sender name or id is blank.
    if (inAccountIDOrName.empty()) return false;
    const auto& list = Blacklist();
    return std::find(list.begin(), list.end(), inAccountIDOrName) != list.end();
}

bool ChatManager::IsBlockedSender(const ChatData& inLine) {
    return IsBlocked(inLine.ChatMsg.SenderName) || IsBlocked(inLine.ChatMsg.SenderAccountID);
}

void ChatManager::DropBlocked(ChatList& inLines) {
    // Null entries go too, which keeps the dereference valid.
    std::erase_if(inLines, [](const auto& line) { return !line || IsBlockedSender(*line); });
}

ChatManager::ChatList* ChatManager::ChannelLines(Channel inChannel) {
    switch (inChannel) {
    case Channel::Complex:
        return &NormalChatDatas;
    case Channel::Guild:
        return &GuildChatDatas;
    case Channel::System:
        return &SystemDatas;
    case Channel::Room:
        return &RoomChatDatas;
    case Channel::GuildRoom:
        // Its lines are filed in both the guild and the room list, so no single list answers for
        // it.
        break;
    }
    return nullptr;
}

std::string ChatManager::ItemGetChar(const std::vector<std::string>& inItemIDs) {
    std::string out;
    for (const auto& id : inItemIDs) {
        const auto row = ItemStaticData::GetStaticData(id);
        if (!row) continue;
        out += EngineHelper::AddColorTag(row->ItemName(), ItemNameColor(row->Color));
        out += ' ';
    }
    // Empty when no id has a row; otherwise the text ends in a blank.
    return out;
}

} // namespace Game
