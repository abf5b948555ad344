#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

class GamePatchInfo;
class GamePatchList;

// The patch folders and the path helpers every content loader uses. Patched content lives in "assetbundle" of
// the persistent data folder and is read before the packaged copy in "assetbundle" of the streaming files; in
// preload builds the packaged set is served from a web root instead. The download side of patching builds on
// these helpers. Joining adds a '/' only when the folder does not end in one.
class GamePatchControl {
public:
    static constexpr const char* FolderName = "assetbundle";

    // The platform folders with every "android" written "Android".
    static std::string GetPersistentDataPath();
    static std::string GetStreamingAssetsPath();
    // "<persistent>/assetbundle" and "<streaming>/assetbundle".
    static std::string GamePatchPath();
    static std::string GamePatchStreamingPath();
    static std::string GameStreamingPath() { return GamePatchStreamingPath(); }

    static std::string GetPatchPath(std::string_view fileName);
    static std::string GetPatchStreamingPath(std::string_view fileName);
    // The packaged set's location of a file: the web root in preload builds, else the packaged folder.
    static std::string GetStreamingPath(std::string_view fileName);
    // A path with the web root's length cut off its front.
    static std::string GetFileNameNoStreamingPath(std::string_view path);

    static std::string Join(std::string_view folder, std::string_view name);

    // ---- version files and the patch address ----
    // "Version.txt" in the persistent data folder holds the version of the last fully applied patch (empty or
    // missing: none); "LastDownload.txt" the version whose patch is being fetched or unpacked (emptied once it
    // is unpacked). Both hold the bare text, UTF-8 without a byte-order mark. Main thread only.
    static constexpr const char* VersionFileName = "Version.txt";
    static constexpr const char* LastDownloadFileName = "LastDownload.txt";
    // A version file longer than this is damaged: it reads as empty (logged).
    static constexpr std::size_t MaxVersionFileBytes = 4096;
    static std::string VersionFilePath();
    static std::string LastDownloadFilePath();

    // The whole text of "Version.txt", or empty when it is missing, unreadable or damaged.
    static std::string PatchVersion();
    // Replaces "Version.txt" (the folder and the file are created when missing). A failure is logged only.
    static void SetPatchVersion(std::string_view version);
    // The same write, but a failure is returned (false, with the reason in *error when given).
    static bool SavePatchVersion(std::string_view version, std::string* error = nullptr);
    static std::string LastDownloadVersion();
    static void SetLastDownloadVersion(std::string_view version);

    // The base address of patch files; file names are appended without a separator, so it ends with "/".
    static const std::string& GamePatchURL();
    static void SetGamePatchURL(std::string url);

    // The opening video: "op.mp4" in the persistent data folder and among the streaming files.
    static constexpr const char* OPFile = "op.mp4";
    static std::string OPVideoPath();
    static std::string OPVideoStreamingPath();

    // The record itself when its PatchReset is set; else the nearest earlier record of the chain with PatchReset
    // set; else the given record. A chain that loops back on itself ends the walk (logged).
    static std::shared_ptr<GamePatchInfo> GetFirstPatchInfo(const GamePatchList& list,
                                                            std::shared_ptr<GamePatchInfo> info);
};

} // namespace Game
