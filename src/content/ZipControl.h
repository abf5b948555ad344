#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Game {

// Unpacks a zip archive into a folder on a background thread, one percentage per file entry, and packs folders
// into archives for the patch builders. Process-wide state: one extraction and one packing at a time. The
// caller polls the atomics below each frame and may ask the extraction to stop.
//
// Sound behaviour beyond the plain format:
//  - entries are written only inside the target folder: absolute names, ".." parts, names that resolve through
//    an existing link to outside, and link entries are refused (logged, not written; the extraction goes on);
//  - entries are unpacked into a staging folder beside the target ("<target>.unpacking") and moved into place
//    only when every entry has been read to its end with its checksum and size as declared; a damaged archive,
//    a failed write or a stop leaves the target as it was and removes the staging folder;
//  - no entry is written past its declared size: a stream that inflates to more fails the extraction;
//  - an extraction that runs to the end without a stop or a failure reports 100 and done, also when the
//    archive is empty or ends with a folder entry;
//  - a damaged archive or a failed write ends the worker with ExtractZipIsFailed set (done stays false).
class ZipControl {
public:
    using ProgressFunction = std::function<void(float)>;
    static constexpr std::size_t BufferSize = 81920;
    static constexpr const char* DefaultPassword = "";
    static constexpr const char* StagingSuffix = ".unpacking";

    ZipControl() = delete;

    // Clears the flags and the percentage and starts the worker; returns at once. The callback runs on the
    // worker thread with the percentage (0 to 100). An extraction still running is stopped and waited for first.
    static void ExtractZip(const std::string& inZipFile, const std::string& inTargetDir,
                           const std::string& inPassword = {}, ProgressFunction inProgressCallback = {});
    // The same extraction on the calling thread (tools, fuzzing): the same flags, percentages and callback; true
    // when it is done.
    static bool ExtractZipHere(const std::string& inZipFile, const std::string& inTargetDir,
                               const std::string& inPassword = {}, ProgressFunction inProgressCallback = {});
    // Asks the extraction to stop before its next entry.
    static void Close();
    // Blocks until the extraction worker has ended (tests, shutdown).
    static void Wait();
    // Deletes the file when it exists.
    static void DeleteZip(const std::string& inPath);
    // The sum of the sizes the archive's entries declare (what unpacking it writes at most), read from its
    // directory on the calling thread. False (the reason in *error) when the archive cannot be read.
    static bool DeclaredSize(const std::string& inZipFile, std::int64_t& outBytes, std::string* error = nullptr);

    // Packs every file under the folder, with paths relative to it, into the archive on the calling thread
    // (AES-256 when a password is given). The callback (kept for later packings when given) receives the whole
    // percentage of files added after each file. False on failure (logged, the error in *error when given).
    static bool CreateFastZip(const std::string& inSourceDir, const std::string& inZipName,
                              const std::string& inPassword = {}, ProgressFunction inProgressCallback = {},
                              std::string* error = nullptr);
    // The files in the folder and, recursively, in its sub-folders.
    static int FolderContentsCount(const std::string& inFolder);

    // Published by the extraction worker.
    static inline std::atomic<float> ExtractZipProgress{0.0f}; // whole percentage, 0 to 100
    static inline std::atomic<bool> ExtractZipIsDone{false};
    static inline std::atomic<bool> ExtractZipIsFailed{false};
    static inline std::atomic<bool> ExtractZipIsStop{false};

    // The packing's state (calling thread).
    static inline int _uptoFileCount = 0;
    static inline int _totalFileCount = 0;
    static inline ProgressFunction ProgressCallback;
};

} // namespace Game
