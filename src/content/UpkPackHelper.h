#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/LZMAProgress.h"
#include "content/UpkPackFileInfo.h"

namespace Game {

// Packs a folder into one UPK pack (see UpkPackFileInfo for the layout). Process-wide state: one packing at a
// time. The packer holds every file in memory until the pack is written; a folder whose pack would pass the
// format's 2,147,483,647-byte limit is refused before anything is written.
class UpkPackHelper {
public:
    using Callback = std::function<void(float)>;
    // Body bytes copied between two progress reports.
    static constexpr int BlockSize = 1024;

    UpkPackHelper() = delete;

    // Packs on the calling thread. The callback gets 0 first and 1 only once the pack is closed; a failure is
    // logged, leaves no final report and returns false.
    static bool PackFolderAsync(const std::string& folderpath, const std::string& upkfilepath, Callback callback);
    static bool PackFolder(const std::string& folderpath, const std::string& upkfilepath, const LZMAProgress& progress);

    // Every file under the folder at any depth except "*.meta", as (full path, relative path). The relative path
    // is the part below the folder with '/' separators and a leading '/'. Sorted, so packs are reproducible.
    static std::vector<std::pair<std::string, std::string>> TraverseFolder(const std::string& folderpath);

    // Progress = processed / total (1 for an empty total); the callback hears each new value.
    static void ProcessProgress(std::int64_t total, std::int64_t processed);
    static float Progress();
    static float LastProgress();
};

} // namespace Game
