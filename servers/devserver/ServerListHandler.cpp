#include "devserver/ServerListHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

DevReply GetDBList(const DevReader&, DevStore& store) {
    if (DevStore::TakeOne(store.dbListErrors)) {
        return DevReply::Error("DBListError", "the server list is not available");
    }
    ordered_json infos = ordered_json::array();
    for (const auto& server : store.servers)
        infos.push_back({{"_id", server.id}, {"Name", server.name}, {"Status", server.status}, {"IsOn", 1}});
    return DevReply::Object({{"Infos", infos}});
}

} // namespace

void ServerListHandler::Register(DevRouteTable& table) {
    table.AddBeforeLogin("AccountHandler.GetDBList", &GetDBList);
}

std::vector<DevGameServer> ServerListHandler::DemoList(int count) {
    std::vector<DevGameServer> servers{{DevStore::ServerID, DevStore::ServerName, "UI_ServerStatus_Good"}};
    if (count == 3) {
        servers.push_back({"2", "Second Server", "UI_ServerStatus_Busy"});
        servers.push_back({"10", "New Server", "UI_ServerStatus_New"});
    }
    return servers;
}

} // namespace devserver
