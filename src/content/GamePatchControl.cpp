/*
 * Turns the platform's two data folders into the paths of patched and packaged content, keeps the
 * version files, and walks the patch list back to a record with PatchReset. Nearly every path goes
 * through ReplaceAndroid and then Join or a plain '/', so a change in either moves content that is
 * already on disk. The versions last between runs in their files, while the patch address lives in
 * memory only and is empty until SetGamePatchURL is called.
 */
#include "content/GamePatchControl.h"

#include <filesystem>
#include <system_error>

#include "content/ContentServices.h"
#include "content/GamePatchInfo.h"
#include "content/GamePatchList.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// The match is case-sensitive and both words have seven letters, so the search can go on right
// behind the replaced word: "/android/x/android" becomes "/Android/x/Android".
std::string ReplaceAndroid(std::string path) {
    static constexpr std::string_view from = "android";
    for (std::size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + from.size())) {
        path.replace(at, from.size(), "Android");
    }
    return path;
}

// A static inside the function is built at its first use, so no order of static initialization
// matters. GamePatchURL returns a reference to this string, and its holder sees later changes.
std::string& PatchURLStorage() {
    static std::string url;
    return url;
}

// The size is checked before reading, so a damaged file is not loaded whole; exactly
// MaxVersionFileBytes still passes. The text is not trimmed, so a trailing line break would count
// as part of the version.
std::string ReadVersionFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    if (size > GamePatchControl::MaxVersionFileBytes) {
        eng::log::Error("{} holds {} bytes, more than a version can: it reads as empty", path, size);
        return {};
    }
    auto text = eng::FileUtil::ReadAllText(path);
    return text ? *text : std::string();
}

bool WriteVersionFile(const std::string& path, std::string_view text, std::string* error) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !eng::FileUtil::CreateDirectories(folder)) {
        if (error) *error = "cannot create the folder " + folder;
        return false;
    }
    if (!eng::FileUtil::WriteAllText(path, text)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

// Only the end of the folder is looked at: "a" and "b" give "a/b", an empty folder gives "b"
// alone, and "a/" with "/b" keeps both slashes.
std::string GamePatchControl::Join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/' && out.back() != '\\') {
        out.push_back('/');
    }
    out.append(name);
    return out;
}

std::string GamePatchControl::GetPersistentDataPath() {
    return ReplaceAndroid(eng::Folders::PersistentData());
}

std::string GamePatchControl::GetStreamingAssetsPath() {
    return ReplaceAndroid(eng::Folders::Streaming());
}

std::string GamePatchControl::GamePatchPath() {
    return Join(GetPersistentDataPath(), FolderName);
}

std::string GamePatchControl::GamePatchStreamingPath() {
    return Join(GetStreamingAssetsPath(), FolderName);
}

std::string GamePatchControl::GetPatchPath(std::string_view fileName) {
    return Join(GamePatchPath(), fileName);
}

std::string GamePatchControl::GetPatchStreamingPath(std::string_view fileName) {
    return Join(GamePatchStreamingPath(), fileName);
}

std::string GamePatchControl::GetStreamingPath(std::string_view fileName) {
    if (ContentServices::Current().Mode().PreLoad()) {
        return Join(ContentServices::Current().Mode().WebRoot(), fileName);
    }
    return Join(GameStreamingPath(), fileName);
}

// Cuts by length without comparing the front, so the path must really begin with the web root.
// With the root "root/", "root/a.bin" gives "a.bin"; with "root" it gives "/a.bin".
std::string GamePatchControl::GetFileNameNoStreamingPath(std::string_view path) {
    const std::size_t cut = ContentServices::Current().Mode().WebRoot().size();
    return cut >= path.size() ? std::string() : std::string(path.substr(cut));
}

std::string GamePatchControl::VersionFilePath() {
    return GetPersistentDataPath() + "/" + VersionFileName;
}

std::string GamePatchControl::LastDownloadFilePath() {
    return GetPersistentDataPath() + "/" + LastDownloadFileName;
}

std::string GamePatchControl::PatchVersion() {
    return ReadVersionFile(VersionFilePath());
}

void GamePatchControl::SetPatchVersion(std::string_view version) {
    std::string error;
    if (!WriteVersionFile(VersionFilePath(), version, &error)) eng::log::Warning("PatchVersion: {}", error);
}

bool GamePatchControl::SavePatchVersion(std::string_view version, std::string* error) {
    return WriteVersionFile(VersionFilePath(), version, error);
}

std::string GamePatchControl::LastDownloadVersion() {
    return ReadVersionFile(LastDownloadFilePath());
}

void GamePatchControl::SetLastDownloadVersion(std::string_view version) {
    std::string error;
    if (!WriteVersionFile(LastDownloadFilePath(), version, &error)) eng::log::Warning("LastDownloadVersion: {}", error);
}

const std::string& GamePatchControl::GamePatchURL() {
    return PatchURLStorage();
}

void GamePatchControl::SetGamePatchURL(std::string url) {
    PatchURLStorage() = std::move(url);
}

std::string GamePatchControl::OPVideoPath() {
    return Join(GetPersistentDataPath(), OPFile);
}

std::string GamePatchControl::OPVideoStreamingPath() {
    return Join(GetStreamingAssetsPath(), OPFile);
}

std::shared_ptr<GamePatchInfo> GamePatchControl::GetFirstPatchInfo(const GamePatchList& list,
                                                                   std::shared_ptr<GamePatchInfo> info) {
    if (!info) return nullptr;
    // Each step moves one record back; more steps than records means the chain loops.
    auto current = info;
    // Without PatchReset on 1.2 and 1.1 but with it on 1.0, a walk from 1.2 returns 1.0; if no
    // record has it, the walk runs out and 1.2 itself is returned.
    for (std::size_t steps = 0; steps <= list.List.size(); ++steps) {
        if (current->PatchReset) return current;
        auto previous = list.GetLastVersionData(current->Version);
        if (!previous) return info;
        current = std::move(previous);
    }
    eng::log::Error("GetFirstPatchInfo: the chain before {} loops back on itself; the record itself is used",
                    info->Version);
    return info;
}

} // namespace Game
