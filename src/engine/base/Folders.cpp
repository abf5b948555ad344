/*
 * Works out the client's folders on each request from a setting, an environment variable or a
 * default, in that order. The settings live in one shared object behind a mutex that the getters,
 * the setters and Reset lock. That mutex is not recursive, so nothing called under it may call
 * back into one of those methods; the defaults use only ExecutableDir, which takes no lock.
 * Results are computed anew, so a changed setting or variable shows at the next call.
 */
#include "engine/base/Folders.h"

#include "engine/base/FileUtil.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

namespace eng {
namespace fs = std::filesystem;
namespace {

struct Settings {
    std::mutex mutex;
    std::string resources;
    std::string streaming;
    std::string persistentData;
    std::string createdData; // the persistent folder already made, so it is created once
};

Settings& GetSettings() {
    // Built on first use, so a call during static initialisation elsewhere already finds it ready.
    static Settings settings;
    return settings;
}

std::string Environment(const char* name) {
    // An unset variable and an empty one both give an empty string, and Resolve then moves on to
    // the default.
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string WithoutTrailingSlash(std::string path) {
    // Stops at one character so that the root "/" survives; "/data//" becomes "/data".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The set value, else the environment variable, else the default.
std::string Resolve(const std::string& setting, const char* variable, std::string (*fallback)()) {
    if (!setting.empty()) {
        return WithoutTrailingSlash(setting);
    }
    const std::string fromEnvironment = Environment(variable);
    if (!fromEnvironment.empty()) {
        return WithoutTrailingSlash(fromEnvironment);
    }
    return WithoutTrailingSlash(fallback());
}

// The source tree's resources/ seen from an executable in build/bin or build/<name>/bin.
std::string DefaultResources() {
    fs::path dir = fs::path(Folders::ExecutableDir());
    // From /src/build/rel/bin the third step reaches /src, from /src/build/bin the second does.
    // CMakeLists.txt must lie beside resources, so an unrelated folder of that name on the way up
    // is passed over.
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        dir = dir.parent_path();
        std::error_code ec;
        if (fs::is_directory(dir / "resources", ec) && fs::exists(dir / "CMakeLists.txt", ec)) {
            return (dir / "resources").lexically_normal().string();
        }
    }
    return "./resources";
}

std::string DefaultStreaming() {
    return (fs::path(Folders::ExecutableDir()) / "streaming").string();
}

std::string DefaultPersistentData() {
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty()) {
        return (fs::path(xdg) / "game-client").string();
    }
    const std::string home = Environment("HOME");
    return (fs::path(home.empty() ? "." : home) / ".local" / "share" / "game-client").string();
}

} // namespace

std::string Folders::Resources() {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    return Resolve(settings.resources, "GC_RESOURCES", &DefaultResources);
}

std::string Folders::Streaming() {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    return FixPlatformFolderName(Resolve(settings.streaming, "GC_STREAMING", &DefaultStreaming));
}

std::string Folders::PersistentData() {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    std::string path = FixPlatformFolderName(Resolve(settings.persistentData, "GC_DATA", &DefaultPersistentData));
    // createdData is set only after success, so a failed creation is tried again at the next call.
    // The path is returned either way.
    if (settings.createdData != path && FileUtil::CreateDirectories(path)) {
        settings.createdData = path;
    }
    return path;
}

std::string Folders::PersistentDataLocation() {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    return FixPlatformFolderName(Resolve(settings.persistentData, "GC_DATA", &DefaultPersistentData));
}

void Folders::SetResources(const std::string& path) {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    // Stored as given; Resolve drops trailing slashes when the value is read.
    settings.resources = path;
}

void Folders::SetStreaming(const std::string& path) {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    settings.streaming = path;
}

void Folders::SetPersistentData(const std::string& path) {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    settings.persistentData = path;
}

void Folders::Reset() {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    settings.resources.clear();
    settings.streaming.clear();
    settings.persistentData.clear();
    // Forgetting the created path makes the next PersistentData call check and create the folder
    // again.
    settings.createdData.clear();
}

std::string Folders::ExecutableDir() {
    std::error_code ec;
    // On Linux this link names the running program whatever the current folder or the command line
    // says.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec || executable.empty()) {
        return ".";
    }
    return executable.parent_path().string();
}

std::string Folders::FixPlatformFolderName(std::string path) {
    constexpr std::string_view kLower = "android";
    std::size_t pos = 0;
    while ((pos = path.find(kLower, pos)) != std::string::npos) {
        // Both neighbours must be a separator or an end of the path. In "/sdcard/android/data" the
        // match at 8 ends at 15 with '/' on both sides and is changed; in "/androidx" the 'x'
        // after it prevents that.
        const bool startsComponent = pos == 0 || path[pos - 1] == '/' || path[pos - 1] == '\\';
        const std::size_t end = pos + kLower.size();
        const bool endsComponent = end == path.size() || path[end] == '/' || path[end] == '\\';
        if (startsComponent && endsComponent) {
            // One letter replaces another, so the length and the positions still to be searched
            // stay valid.
            path[pos] = 'A';
        }
        pos = end;
    }
    return path;
}

} // namespace eng
