/*
 * Checks a run's folders through the file system and words each failure as one line ending in the
 * option and environment variable that set the folder. The checks share no state. Lookups use the
 * error-code overloads, so a path that cannot be queried counts as absent instead of throwing.
 */
#include "app/FolderCheck.h"

#include <filesystem>
#include <system_error>

#include "engine/base/FileUtil.h"

namespace app {

namespace fs = std::filesystem;

const std::vector<std::string>& RequiredResources() {
    static const std::vector<std::string> files{
        "Version.txt",
        "NetworkSetting.json",
        "Scenes/Splash.json",
        "Scenes/login.json",
        "StaticData/PUBLIC_VARIABLE.txt",
        "StaticData/VersionControl.txt",
        "StaticData/SCENE.txt",
        "StaticData/Character.txt",
        "StaticData/ITEM.txt",
        "StaticData/Text/ENG.txt",
    };
    return files;
}

std::string CheckResourcesFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return "the resources folder " + folder + " does not exist (--resources, GC_RESOURCES)";
    std::string missing;
    int count = 0;
    for (const std::string& file : RequiredResources()) {
        if (fs::is_regular_file(fs::path(folder) / file, ec)) continue;
        // The count goes on past the four names listed: six absent files give four names and " and
        // 2 more".
        if (count++ < 4) missing += (missing.empty() ? "" : ", ") + file;
    }
    if (count == 0) return {};
    if (count > 4) missing += " and " + std::to_string(count - 4) + " more";
    return "the resources folder " + folder + " is not the client's: it lacks " + missing +
           " (--resources, GC_RESOURCES)";
}

std::string CheckDataFolder(const std::string& folder) {
    std::string why;
    // The write test comes first and decides alone; the directory lookup after a failure only
    // picks which error fits, and only the second carries the test's own reason.
    if (eng::FileUtil::CanWriteInto(folder, &why)) return {};
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "the data folder " + folder + " cannot be made (--data, GC_DATA)";
    return "the data folder " + folder + " cannot be written: " + why + " (--data, GC_DATA)";
}

std::string CheckStreamingFolder(const std::string& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return {};
    return "the streaming folder " + folder + " does not exist (--streaming, GC_STREAMING)";
}

} // namespace app
