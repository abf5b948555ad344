#include "devserver/MatchRoomHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

DevReply NoRoomServer() {
    return DevReply::Error("RoomError", "no room server");
}

// The room server's address as host and port; false when none is set or it does not read.
bool HostAndPort(const DevStore& store, std::string& host, int& port) {
    const auto colon = store.roomServerAddress.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = store.roomServerAddress.substr(0, colon);
    try {
        port = std::stoi(store.roomServerAddress.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    return port > 0 && port < 65536;
}

std::size_t LiveRooms(const DevStore& store) {
    const std::int64_t now = static_cast<std::int64_t>(DevClock::UnixSeconds());
    std::size_t count = 0;
    for (const auto& [id, report] : store.roomReports)
        if (report.expires > now) ++count;
    return count;
}

// "MatchRoomHandler.GetServerIP": the room server to create a room on, as an end point without a room.
DevReply GetServerIP(const DevReader&, DevStore& store) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return NoRoomServer();
    return DevReply::Object({{"ID", ""}, {"IP", host}, {"Domain", ""}, {"Port", port}});
}

// "MatchRoomHandler.GetRoomServerIP": "RoomID". The room server that holds a live room.
DevReply GetRoomServerIP(const DevReader& request, DevStore& store) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return NoRoomServer();
    const std::string id = request.Text("RoomID");
    const auto held = store.roomReports.find(id);
    if (held == store.roomReports.end() || held->second.expires <= static_cast<std::int64_t>(DevClock::UnixSeconds()))
        return DevReply::Error("RoomError", "no such room");
    return DevReply::Object({{"ID", id}, {"IP", host}, {"Domain", ""}, {"Port", port}});
}

// "MatchRoomHandler.QueryRegionsInfo" and "GetRoomServerInfo": the one room server of region 1.
DevReply ServerList(const DevReader&, DevStore& store) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return DevReply::Object({{"InfoList", ordered_json::array()}});
    return DevReply::Object(
        {{"InfoList", ordered_json::array(
                          {{{"_id", 1}, {"IP", host}, {"Port", port}, {"Region", 1}, {"Count", LiveRooms(store)}}})}});
}

} // namespace

void MatchRoomHandler::Register(DevRouteTable& table) {
    table.Add("MatchRoomHandler.GetServerIP", GetServerIP);
    table.Add("MatchRoomHandler.GetRoomServerIP", GetRoomServerIP);
    table.Add("MatchRoomHandler.QueryRegionsInfo", ServerList);
    table.Add("MatchRoomHandler.GetRoomServerInfo", ServerList);
}

} // namespace devserver
