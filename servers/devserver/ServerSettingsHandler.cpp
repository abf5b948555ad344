#include "devserver/ServerSettingsHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// "ServerSettingsHandler.GamePatchList": one record per known version, none of them with a patch to download,
// a redirect or a reinstall.
DevReply GamePatchList(const ordered_json& data, DevStore& store) {
    std::string platform = "Android";
    if (auto it = data.find("Platform"); it != data.end() && it->is_string()) platform = it->get<std::string>();
    ordered_json list = ordered_json::array();
    for (const auto& version : store.patchVersions)
        list.push_back({{"Platform", platform}, {"Version", version}, {"PatchReset", 0}, {"NeedReInstall", 0}});
    return DevReply::Object({{"List", list}});
}

} // namespace

void ServerSettingsHandler::Register(DevRouteTable& table) {
    table.Add("ServerSettingsHandler.GamePatchList", &GamePatchList);
}

} // namespace devserver
