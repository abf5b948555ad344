#include "devserver/ServerSettingsHandler.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/Log.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// "ServerSettingsHandler.GamePatchList": one record per known version, chained in the store's order, none of
// them with a patch to download, a redirect or a reinstall, so that a client of any of them goes on at once.
DevReply GamePatchList(const ordered_json& data, DevStore& store) {
    std::string platform = "Android";
    if (auto it = data.find("Platform"); it != data.end() && it->is_string()) platform = it->get<std::string>();
    ordered_json list = ordered_json::array();
    for (std::size_t i = 0; i < store.patchVersions.size(); ++i) {
        const std::string next = i + 1 < store.patchVersions.size() ? store.patchVersions[i + 1] : std::string();
        list.push_back({{"Platform", platform},
                        {"Version", store.patchVersions[i]},
                        {"NextVersion", next},
                        {"PatchFileName", ""},
                        {"DiffPatchFileName", ""},
                        {"IPRedirects", ""},
                        {"PatchRedirects", ""},
                        {"PatchReset", 0},
                        {"NeedReInstall", 0}});
    }
    return DevReply::Object({{"List", list}});
}

} // namespace

void ServerSettingsHandler::Register(DevRouteTable& table) {
    table.Add("ServerSettingsHandler.GamePatchList", &GamePatchList);
}

bool ServerSettingsHandler::ServePatchFiles(httplib::Server& server, const std::string& folder) {
    if (!server.set_mount_point(PatchFilesPath, folder)) {
        eng::log::Error("devserver: patch folder {} cannot be served", folder);
        return false;
    }
    server.set_file_extension_and_mimetype_mapping("zip", "application/zip");
    eng::log::Info("devserver: patch files of {} under {}", folder, PatchFilesPath);
    return true;
}

} // namespace devserver
