#include "devserver/ChatHandler.h"

#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"
#include "social/ChatDataList.h"
#include "social/ChatManager.h"

namespace devserver {

namespace {

struct DemoLine {
    const char* msgType;
    const char* sender;
    const char* senderName;
    const char* content;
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
    {"Complex", "200001", "Fern", "See you in the lobby."},
};

struct DemoMarquee {
    const char* text;
    int interval;
};
constexpr DemoMarquee kDemoMarquees[] = {
    {"Welcome to the development server!", 120},
    {"Double drops this weekend in every stage.", 300},
};

// "ChatHandler.QueryMsg": the demo lines, written a minute apart up to now, and the marquee texts.
DevReply QueryMsg(const DevReader&, DevAccount&, DevStore&) {
    Game::ChatDataList reply;
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const int count = static_cast<int>(std::size(kDemoLines));
    for (int i = 0; i < count; ++i) {
        const DemoLine& demo = kDemoLines[i];
        auto line = std::make_shared<Game::ChatData>();
        line->_id = "chat" + std::to_string(i + 1);
        line->CreateTime = now.AddMinutes(i - count);
        line->ChatMsg.MsgType = demo.msgType;
        line->ChatMsg.LanguageType = *demo.msgType ? "ENG" : "";
        line->ChatMsg.SenderAccountID = demo.sender;
        line->ChatMsg.SenderName = demo.senderName;
        line->ChatMsg.Content = demo.content;
        reply.ChatDatas.push_back(line);
    }
    for (const auto& demo : kDemoMarquees) {
        auto record = std::make_shared<Game::MarqueeData>();
        record->_id = demo.text;
        record->MarqueeMsg = demo.text;
        record->Interval = demo.interval;
        record->StartDay = now.AddDays(-1);
        record->EndDay = now.AddDays(30);
        record->StartTime = "00:00";
        record->EndTime = "23:59";
        reply.MarqueeMessages.push_back(record);
    }
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(reply));
}

} // namespace

void ChatHandler::Register(DevRouteTable& table) {
    table.Add(Game::ChatManager::QueryMsgRoute, WithAccount(&QueryMsg), DevLock::Account);
}

} // namespace devserver
