#include "devserver/SerialNumberHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/SerialNumberManager.h"
#include "activities/data/SerialNumberRecords.h"
#include "core/TimeHelper.h"
#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

namespace {

using Game::SerialNumberManager;
using nlohmann::ordered_json;

// The per-account record (the events used) kept on the event store.
constexpr const char* kFamily = "SerialNumberHandler";

struct DemoCode {
    const char* code;
    const char* eventId;
    // The reward drop; empty for a code whose reward group is missing.
    const char* drop;
    bool exchanged = false;
};

const std::vector<DemoCode>& Codes() {
    static const std::vector<DemoCode> codes = {
        {"WELCOME", "EV-ONCE", "DROP_START"},
        {"FREEGOLD", "EV-FREE", "DROP_START"},
        {"USEDCODE", "EV-FREE", "DROP_START", true},
        {"NOEVENT", "EV-GONE", "DROP_START"},
        {"NOTOPEN", "EV-CLOSED", "DROP_START"},
        {"EXPIRED", "EV-ENDED", "DROP_START"},
        {"NOREWARD", "EV-FREE", ""},
        {"CHANNEL", "EV-CHANNEL", "DROP_START"},
    };
    return codes;
}

std::vector<Game::SerialNumberEvent> Events() {
    const eng::DateTime now = Game::TimeHelper::NowTime();
    const auto make = [&](const char* id, Game::SerialNumberType type, bool open, bool ended, const char* channel) {
        Game::SerialNumberEvent event;
        event._id = id;
        event.Type = static_cast<int>(type);
        event.IsOpen = open;
        event.IsTimeLimit = true;
        event.EndTime = ended ? now.AddDays(-1) : now.AddDays(30);
        event.CNChannelLimit = channel;
        event.Name = id;
        return event;
    };
    return {make("EV-ONCE", Game::SerialNumberType::EventLimit, true, false, ""),
            make("EV-FREE", Game::SerialNumberType::SNUnlimit, true, false, ""),
            make("EV-CLOSED", Game::SerialNumberType::EventUnlimit, false, false, ""),
            make("EV-ENDED", Game::SerialNumberType::EventUnlimit, true, true, ""),
            make("EV-CHANNEL", Game::SerialNumberType::EventUnlimit, true, false, "telecom")};
}

DevReply Refuse(const char* name) {
    return DevReply::Error(SerialNumberHandler::ErrorID, name);
}

DevReply Exchange(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string sn = request.Text(SerialNumberManager::SNKey);
    const std::string eventId = request.Text(SerialNumberManager::EventIDKey);
    const DemoCode* code = nullptr;
    for (const auto& demo : Codes())
        if (sn == demo.code) code = &demo;
    if (!code) return Refuse(SerialNumberManager::SNNotFoundError);
    if (!eventId.empty() && eventId != code->eventId) return Refuse(SerialNumberManager::SNEventError);
    if (code->exchanged) return Refuse(SerialNumberManager::SNExchangedError);
    const auto events = Events();
    const Game::SerialNumberEvent* event = nullptr;
    for (const auto& one : events)
        if (one._id == code->eventId) event = &one;
    if (!event) return Refuse(SerialNumberManager::EventNotFoundError);
    if (!event->IsOpen) return Refuse(SerialNumberManager::EventNotOpenError);
    if (event->IsTimeLimit && Game::TimeHelper::NowTime() > event->EndTime)
        return Refuse(SerialNumberManager::TimeLimitError);
    if (!event->CheckChannel("")) return Refuse(SerialNumberManager::CNChannelError);
    ordered_json record = DevEventStore::AccountRecord(account, kFamily);
    ordered_json used = record.value("UsedEvents", ordered_json::array());
    const bool once = event->Type == static_cast<int>(Game::SerialNumberType::EventLimit);
    if (once && std::find(used.begin(), used.end(), event->_id) != used.end())
        return Refuse(SerialNumberManager::EventExchangedError);
    if (std::string(code->drop).empty()) return Refuse(SerialNumberManager::RewardError);
    ordered_json lines = ordered_json::array();
    DevPet::GiveDrop(account, store, code->drop, lines);
    if (once) {
        used.push_back(event->_id);
        record["UsedEvents"] = std::move(used);
        DevEventStore::StoreAccountRecord(account, kFamily, record);
    }
    return DevReply::Object({{"Items", std::move(lines)}});
}

DevReply ShowData(const DevReader&, DevStore&) {
    ordered_json list = ordered_json::array();
    for (const auto& event : Events())
        if (event.IsOpen) list.push_back(Game::JsonSerializer::SerializeToJson(event));
    return DevReply::Object({{"EventList", std::move(list)}});
}

} // namespace

void SerialNumberHandler::Register(DevRouteTable& table) {
    table.Add(SerialNumberManager::ExchangeSerialNumberRoute, WithAccount(&Exchange), DevLock::Account);
    table.Add(SerialNumberManager::QuerySerialNumberShowDataRoute, &ShowData, DevLock::Account);
}

} // namespace devserver
