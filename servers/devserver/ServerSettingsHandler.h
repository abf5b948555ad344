#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace devserver {

class DevRouteTable;
class DevStore;

// The server-settings routes: the patch list, and the patch files of the patch server.
class ServerSettingsHandler {
public:
    // The path under which the patch server serves the Android patch files (the client's default patch path).
    static constexpr const char* PatchFilesPath = "/GamePatch/android/";

    static void Register(DevRouteTable& table);
    // Serves the files of `folder` under PatchFilesPath (GET and HEAD with their lengths, ranged GET with 206),
    // streamed from disk. Only a plain, non-hidden name without a NUL of a regular file in the folder is served,
    // never a link; anything else gets 404. False (logged) when the folder does not exist.
    static bool ServePatchFiles(httplib::Server& server, const std::string& folder);
    // Reads the patch chain file ({"List": [{"Version", "NextVersion", "PatchFileName", "DiffPatchFileName"}]})
    // into the store, its files to be fetched from `patchServer` ("host:port"). On a missing or malformed file:
    // false (logged) and the store's chain left empty, so the list names no patches.
    static bool LoadPatchChain(const std::string& chainFile, const std::string& patchServer, DevStore& store);
};

} // namespace devserver
