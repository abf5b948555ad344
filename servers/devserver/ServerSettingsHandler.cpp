#include "devserver/ServerSettingsHandler.h"

#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// A chain file is small; anything larger is refused rather than read.
constexpr std::size_t kMaxChainBytes = 64 * 1024;
// The block in which patch files are sent.
constexpr std::size_t kPatchBlockBytes = 256 * 1024;

// A patch file being served; closed when the last answer reading it is done.
struct OpenFile {
    int fd = -1;
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

// "ServerSettingsHandler.GamePatchList": with a patch chain, its records with the patch server as their patch
// address; otherwise one record per known version, chained in the store's order, none of them with a patch to
// download, a redirect or a reinstall, so that a client of any of them goes on at once.
DevReply GamePatchList(const DevReader& request, DevStore& store) {
    const std::string platform = request.CheckedText("Platform").ValueOr("Android");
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
    table.AddBeforeLogin("ServerSettingsHandler.GamePatchList", &GamePatchList);
}

bool ServerSettingsHandler::ServePatchFiles(httplib::Server& server, const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        eng::log::Error("devserver: patch folder {} cannot be served", folder);
        return false;
    }
    // Files are streamed from disk in blocks instead of read whole per request: a patch may be hundreds of
    // megabytes, and a HEAD needs only its length. GET and HEAD share the handler; the server answers a ranged
    // GET with 206 and the asked part.
    const std::string pattern = std::string(PatchFilesPath) + "([^/]+)";
    server.Get(pattern, [folder](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        auto notFound = [&response] {
            response.status = 404;
            response.set_content("not found", "text/plain");
        };
        // One name inside the folder: no hidden or parent entries, no NUL (a decoded "%00" would cut the name
        // where the file is opened), and only a regular file itself, never a link to one (which may lie anywhere).
        if (name.empty() || name.front() == '.' || name.find('\0') != std::string::npos) return notFound();
        std::error_code statError;
        const auto status = std::filesystem::symlink_status(path, statError);
        if (statError || status.type() != std::filesystem::file_type::regular) return notFound();
        // Opened without following a link (and without blocking on anything else put in its place after the
        // check), so a link swapped in is refused as well; the answer reads from this descriptor, never the name.
        auto file = std::make_shared<OpenFile>(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (file->fd < 0 || ::fstat(file->fd, &info) != 0 || !S_ISREG(info.st_mode)) return notFound();
        response.set_content_provider(static_cast<std::size_t>(info.st_size), "application/zip",
                                      [file, block = std::make_shared<std::vector<char>>(kPatchBlockBytes)](
                                          std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          const std::size_t want = std::min(length, block->size());
                                          const ssize_t got =
                                              ::pread(file->fd, block->data(), want, static_cast<off_t>(offset));
                                          // A file that shrank under the server: end the answer instead of waiting for
                                          // bytes.
                                          return got > 0 && sink.write(block->data(), static_cast<std::size_t>(got));
                                      });
    });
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
    const ordered_json chain = eng::reflect::JsonDepth::Parse(*text);
    const auto list = chain.is_object() ? chain.find("List") : chain.end();
    if (list == chain.end() || !list->is_array() || list->empty()) {
        eng::log::Error("devserver: patch chain {} has no \"List\" of records; no patches", chainFile);
        return false;
    }
    std::vector<DevPatchRecord> records;
    for (const ordered_json& item : *list) {
        const DevReader fields(item);
        const auto field = [&fields](const char* name) { return fields.CheckedText(name).ValueOr(""); };
        DevPatchRecord record{field("Version"), field("NextVersion"), field("PatchFileName"),
                              field("DiffPatchFileName")};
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
