/*
 * Decides whether a relative path is left out of the build, from lists of file and folder entries.
 * The settings come from a resource through Instance, or from JSON through ReadFile and FromText;
 * where loading or parsing fails, default-constructed settings are used. IsIgnored passes the
 * path, and the matchers pass each list entry, through the same normalisation, so letter case,
 * slash direction and outer separators do not affect a match.
 */
#include "content/AssetBundleSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "content/AssetKey.h"
#include "engine/assets/FieldJson.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"

namespace Game {

namespace {

// The entry without the separators around it, lower-cased.
std::string Entry(std::string_view text) {
    // Text made only of separators ends up empty, which both matchers skip.
    while (!text.empty() && (text.front() == '/' || text.front() == '\\'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.remove_suffix(1);
    std::string entry = AssetKey::Lower(text);
    std::replace(entry.begin(), entry.end(), '\\', '/');
    return entry;
}

bool MatchesFile(const std::vector<std::string>& files, const std::string& path, const std::string& name) {
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        const std::string entry = Entry(file);
        // An entry matches a bare file name in any folder, or one full path: "a.png" matches
        // "ui/a.png" and "map/a.png", but "ui/a.png" matches only itself.
        return !entry.empty() && (entry == name || entry == path);
    });
}

bool MatchesFolder(const std::vector<std::string>& folders, const std::string& path) {
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        const std::string entry = Entry(folder);
        // The size test comes first so that path[entry.size()] is in range. The '/' test keeps the
        // match on a folder boundary: "ui" covers "ui/a.png" but not "uimaps/a.png". Matching
        // starts at the front, so "map/ui/a.png" is not covered either.
        return !entry.empty() && path.size() > entry.size() && path.compare(0, entry.size(), entry) == 0 &&
               path[entry.size()] == '/';
    });
}

} // namespace

const AssetBundleSettings& AssetBundleSettings::Instance() {
    // Runs once, on the first call; the result, defaults included, then stays for the rest of the
    // process.
    static const AssetBundleSettings settings = [] {
        if (auto loaded = eng::Resources::TryLoadSettings<AssetBundleSettings>(AssetName)) return *loaded;
        return AssetBundleSettings();
    }();
    return settings;
}

AssetBundleSettings AssetBundleSettings::ReadFile(const std::string& path) {
    // A missing file is a normal case and gives defaults without a log line, unlike one that
    // exists but cannot be read.
    if (!std::filesystem::exists(path)) return {};
    const auto text = eng::FileUtil::ReadAllText(path);
    if (!text) {
        eng::log::Error("{}: cannot be read; nothing is left out of the build", path);
        return {};
    }
    return FromText(*text, path);
}

AssetBundleSettings AssetBundleSettings::FromText(std::string_view json, std::string_view source) {
    AssetBundleSettings settings;
    bool tooDeep = false;
    const nlohmann::ordered_json document = eng::reflect::JsonDepth::Parse(json, &tooDeep);
    if (tooDeep || document.is_discarded() || !document.is_object()) {
        eng::log::Error("{}: not a settings object; nothing is left out of the build", source);
        return settings;
    }
    eng::FieldJson::Context context;
    context.asset = source;
    eng::FieldJson::ReadRecord(eng::reflect::RecordOf<AssetBundleSettings>(), &settings, document, context);
    return settings;
}

bool AssetBundleSettings::IsIgnored(std::string_view relativePath) const {
    const std::string path = Entry(relativePath);
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto group = [&](bool on, const std::vector<std::string>& files, const std::vector<std::string>& folders) {
        return on && (MatchesFile(files, path, name) || MatchesFolder(folders, path));
    };
    // The first group has no switch and is always applied. Each other group counts only while its
    // flag is on: with Ignore8 false, a file listed in IgnoreFiles8 stays in unless another active
    // group matches it.
    return group(true, IgnoreFiles, IgnorePaths) || group(IgnoreQuillon, IgnoreFilesQuillon, IgnorePathsQuillon) ||
           group(Ignore7, IgnoreFiles7, IgnorePaths7) || group(Ignore8, IgnoreFiles8, IgnorePaths8) ||
           group(Ignore9, IgnoreFiles9, IgnorePaths9) || group(Ignore10, IgnoreFiles10, IgnorePaths10);
}

} // namespace Game
