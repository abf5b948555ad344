#include "devserver/AccountRemovalHandler.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr const char* kLoginRoute = "AccountHandler.Login";

} // namespace

void AccountRemovalHandler::Register(DevRouteTable& table) {
    const DevRouteHandler* found = table.Find(kLoginRoute);
    DevRouteHandler login = found ? *found : DevRouteHandler{};
    table.Add(kLoginRoute, [login = std::move(login)](const ordered_json& data, DevStore& store) -> DevReply {
        auto aid = data.find("AID");
        if (aid != data.end() && aid->is_string()) {
            const DevAccount* account = store.Find(aid->get<std::string>());
            if (account && account->locked) return DevReply::Error(RemoveAccountError, account->id);
        }
        if (!login) return DevReply::Error("RequestError", "no login route");
        return login(data, store);
    });
}

} // namespace devserver
