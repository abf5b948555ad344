#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/base/Folders.h"

namespace gc_test {

// A packaged (streaming) folder and a persistent data folder of their own under a fresh temporary directory, each
// with its "assetbundle" folder, set as the engine's folders while this lives; removed afterwards.
class PackageFolders {
public:
    explicit PackageFolders(const std::string& prefix) {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root / "streaming" / "assetbundle");
        std::filesystem::create_directories(root / "data" / "assetbundle");
        eng::Folders::SetStreaming((root / "streaming").string());
        eng::Folders::SetPersistentData((root / "data").string());
    }
    ~PackageFolders() {
        eng::Folders::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    PackageFolders(const PackageFolders&) = delete;
    PackageFolders& operator=(const PackageFolders&) = delete;

    std::filesystem::path root;
};

} // namespace gc_test
