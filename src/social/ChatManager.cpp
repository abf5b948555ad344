#include "social/ChatManager.h"

#include <algorithm>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "content/DataTable.h"
#include "core/EngineHelper.h"
#include "items/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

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

} // namespace

std::vector<std::string> ChatData::GetItemIDs() const {
    if (ChatMsg.SenderAccountID != ChatManager::GetItemSender) return {};
    auto parts = DataTable::SplitList(ChatMsg.Content);
    if (parts.size() < 3) return {};
    return {parts.begin() + 2, parts.end()};
}

// The body of the requests that name only the account.
class ChatAccountBody {
public:
    std::string AID;
};
ENG_RECORD(ChatAccountBody, ENG_FIELD(AID))

void ChatManager::QueryMsg(std::function<void()> inCallback) {
    auto shared = std::make_shared<std::function<void()>>(std::move(inCallback));
    const Game::AccountData* account = Account.AccountData.get();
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
        if (!line) continue;
        _ChatDatas.push_back(line);
        const auto& msg = line->ChatMsg;
        if (msg.MsgType == "Guild" || msg.MsgType == "GuildRoom") GuildChatDatas.push_back(line);
        if (msg.MsgType == "Room" || msg.MsgType == "GuildRoom") RoomChatDatas.push_back(line);
        if (IsSystemSender(msg.SenderAccountID)) SystemDatas.push_back(line);
        const bool itemOrRune = msg.SenderAccountID == GetItemSender || msg.SenderAccountID == RuneMaxSender;
        if (msg.MsgType == "Complex" || itemOrRune) NormalChatDatas.push_back(line);
    }
    MarqueeMessageList.clear();
    for (const auto& record : inReply.MarqueeMessages)
        if (record) MarqueeMessageList.push_back(record);
}

std::vector<std::string>& ChatManager::Blacklist() {
    static std::vector<std::string> list;
    return list;
}

bool ChatManager::IsBlocked(const std::string& inAccountID) {
    const auto& list = Blacklist();
    return std::find(list.begin(), list.end(), inAccountID) != list.end();
}

std::string ChatManager::ItemGetChar(const std::vector<std::string>& inItemIDs) {
    std::string out;
    for (const auto& id : inItemIDs) {
        const auto row = ItemStaticData::GetStaticData(id);
        if (!row) continue;
        out += EngineHelper::AddColorTag(row->ItemName(), ItemNameColor(row->Color));
        out += ' ';
    }
    return out;
}

void ChatManager::SendRoomMsg(const std::string& inRoomID, const std::string& inRoomName, Channel inChannel,
                              std::function<void(std::shared_ptr<WWWError>)> inCallback) {
    ChatMsg msg;
    msg.MsgType = inChannel == Channel::Room ? "Room" : "GuildRoom";
    if (const auto& data = Account.AccountData) {
        if (const auto& info = data->Info) {
            msg.SenderAccountID = info->_id.value_or("");
            msg.SenderName = info->Name;
            msg.SenderHeadPic = info->HeadPic;
            msg.SenderHeadFrame = info->HeadFrame;
            msg.Guild = info->Guild;
        }
    }
    msg.RoomID = inRoomID;
    msg.RoomLevel = inRoomName;
    Account.Request(SendMsgRoute, JsonSerializer::SerializeToJson(msg),
                    [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                             std::shared_ptr<nlohmann::ordered_json>) {
                        if (error) {
                            if (callback) callback(std::move(error));
                            return;
                        }
                        QueryMsg([callback] {
                            if (callback) callback(nullptr);
                        });
                    });
}

} // namespace Game
