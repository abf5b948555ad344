#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LZMAProgress.h"
#include "content/UpkPackFileInfo.h"

namespace Game {

// Unpacks a UPK pack into a folder on a background thread. The whole index is read and checked against the
// pack's length before anything is written: a count, start or size outside the file, a negative value, a
// repeated id, or a path that would leave the output folder (".." parts, empty names) refuses the pack.
// Process-wide state: one unpacking at a time; a new one waits for the previous worker to end.
class UpkExtractHelper {
public:
    using Callback = std::function<void(float)>;
    static constexpr int BlockSize = 1024;

    UpkExtractHelper() = delete;

    // Reports 0 on the calling thread, then unpacks on a new worker thread whose reports reach the callback on
    // that thread; 1 comes only once the last file is closed. A failure is logged, sets Failed() and gives no 1.
    static void ExtractUPKAsync(const std::string& upkfilepath, const std::string& outputpath, Callback callback);
    // The worker's body, on the calling thread; false on failure.
    static bool ExtractUPK(const std::string& upkfilepath, const std::string& outputpath, const LZMAProgress& progress);
    // The checked index of a pack in entry order; none (logged) when the pack is unreadable or malformed.
    static std::optional<std::vector<UpkPackFileInfo>> ReadIndex(const std::string& upkfilepath);

    // The output path of a pack-relative path under the root, or none when the path is empty, has a ".." part,
    // a NUL or a drive/colon, so that nothing is written outside the root. '\' counts as a separator.
    static std::optional<std::filesystem::path> SafeOutputPath(const std::string& root, std::string_view relative);

    static void ProcessProgress(std::int64_t total, std::int64_t processed);
    static float Progress();
    static float LastProgress();
    // Set when the last unpacking failed; cleared when one starts.
    static bool Failed();
    // Waits for the current worker to end (tools, tests, shutdown).
    static void Join();
};

} // namespace Game
