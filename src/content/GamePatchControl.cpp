#include "content/GamePatchControl.h"

#include "content/ContentHooks.h"
#include "engine/base/Folders.h"

namespace Game {

namespace {

std::string ReplaceAndroid(std::string path) {
    static constexpr std::string_view from = "android";
    for (std::size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + from.size())) {
        path.replace(at, from.size(), "Android");
    }
    return path;
}

} // namespace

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
    if (ContentHooks::PreLoad()) {
        return Join(ContentHooks::WebRoot(), fileName);
    }
    return Join(GameStreamingPath(), fileName);
}

std::string GamePatchControl::GetFileNameNoStreamingPath(std::string_view path) {
    const std::size_t cut = ContentHooks::WebRoot().size();
    return cut >= path.size() ? std::string() : std::string(path.substr(cut));
}

} // namespace Game
