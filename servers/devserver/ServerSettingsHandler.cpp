#include "devserver/ServerSettingsHandler.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// A chain file is small; anything larger is refused rather than read.
constexpr std::size_t kMaxChainBytes = 64 * 1024;

std::string TextField(const ordered_json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "ServerSettingsHandler.GamePatchList": with a patch chain, its records with the patch server as their patch
// address; otherwise one record per known version, chained in the store's order, none of them with a patch to
// download, a redirect or a reinstall, so that a client of any of them goes on at once.
DevReply GamePatchList(const ordered_json& data, DevStore& store) {
    std::string platform = "Android";
    if (auto it = data.find("Platform"); it != data.end() && it->is_string()) platform = it->get<std::string>();
    ordered_json list = ordered_json::array();
    for (const DevPatchRecord& record : store.patchChain) {
        list.push_back({{"Platform", platform},
                        {"Version", record.version},
                        {"NextVersion", record.nextVersion},
                        {"PatchFileName", record.patchFileName},
                        {"DiffPatchFileName", record.diffPatchFileName},
                        {"IPRedirects", ""},
                        {"PatchRedirects", store.patchServer},
                        {"PatchReset", 0},
                        {"NeedReInstall", 0}});
    }
    if (!store.patchChain.empty()) return DevReply::Object({{"List", list}});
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

bool ServerSettingsHandler::LoadPatchChain(const std::string& chainFile, const std::string& patchServer,
                                           DevStore& store) {
    store.patchChain.clear();
    store.patchServer.clear();
    std::error_code ec;
    const auto size = std::filesystem::file_size(chainFile, ec);
    if (!ec && size > kMaxChainBytes) {
        eng::log::Error("devserver: patch chain {} is larger than {} bytes; no patches", chainFile, kMaxChainBytes);
        return false;
    }
    auto text = eng::FileUtil::ReadAllText(chainFile);
    if (ec || !text) {
        eng::log::Error("devserver: patch chain {} cannot be read; no patches", chainFile);
        return false;
    }
    const ordered_json chain = ordered_json::parse(*text, nullptr, false);
    const auto list = chain.is_object() ? chain.find("List") : chain.end();
    if (list == chain.end() || !list->is_array() || list->empty()) {
        eng::log::Error("devserver: patch chain {} has no \"List\" of records; no patches", chainFile);
        return false;
    }
    std::vector<DevPatchRecord> records;
    for (const ordered_json& item : *list) {
        DevPatchRecord record;
        if (item.is_object()) {
            record = {TextField(item, "Version"), TextField(item, "NextVersion"), TextField(item, "PatchFileName"),
                      TextField(item, "DiffPatchFileName")};
        }
        if (record.version.empty()) {
            eng::log::Error("devserver: patch chain {} has a record without a \"Version\"; no patches", chainFile);
            return false;
        }
        records.push_back(std::move(record));
    }
    store.patchChain = std::move(records);
    store.patchServer = patchServer;
    eng::log::Info("devserver: patch chain of {} versions from {}", store.patchChain.size(), chainFile);
    return true;
}

} // namespace devserver
