#pragma once

#include <string>
#include <string_view>

namespace Game {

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
};

} // namespace Game
