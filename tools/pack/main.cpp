// gc-pack: packs a folder of resources into asset packages (see docs/asset-packages.md).
//
//   gc-pack <source folder> <output folder> [--map packages.json] [--only-mapped]
//
// Every file below the source folder is one asset, named by its file name without extension and typed by its
// extension. A map groups folders into named packages with dependencies; every other file becomes a package of its
// own, named by its lower-cased relative path without extension (so an asset path finds its package without a link
// row). The output gets the packages, the manifest package "android", "AssetBundleLink.txt" (one row per grouped
// asset) and "MaterialShaderName.txt" (copied from the source folder when present, else a header only). The files
// and folders that the source folder's "AssetBundleSettings.json" leaves out are not packed.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "content/AssetBundleSettings.h"
#include "content/AssetKey.h"
#include "content/AssetManifest.h"
#include "content/AssetPackageWriter.h"
#include "content/ContentType.h"
#include "engine/base/FileUtil.h"

namespace fs = std::filesystem;

namespace {

struct Group {
    std::string name;
    std::string folder;
    bool recursive = true;
    std::vector<std::string> dependencies;
};

std::optional<Game::ContentType> TypeOf(const fs::path& file) {
    std::string ext = Game::AssetKey::Lower(file.extension().string());
    using Game::ContentType;
    if (ext == ".txt" || ext == ".csv" || ext == ".bytes") {
        return ContentType::Text;
    }
    if (ext == ".json") {
        const auto text = eng::FileUtil::ReadAllText(file.string());
        const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object()) {
            return std::nullopt;
        }
        if (doc.contains("objects")) {
            return ContentType::Scene;
        }
        if (doc.contains("name") || doc.contains("components") || doc.contains("children")) {
            return ContentType::Template;
        }
        return ContentType::Data;
    }
    if (ext == ".asset") {
        return ContentType::Data;
    }
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
        return ContentType::Texture;
    }
    if (ext == ".clip" || ext == ".wav" || ext == ".ogg" || ext == ".mp3") {
        return ContentType::AudioClip;
    }
    if (ext == ".font" || ext == ".ttf" || ext == ".otf") {
        return ContentType::Font;
    }
    return std::nullopt;
}

// The relative path with '/' and without extension ("UI/Battle/HitValue").
std::string AssetPathOf(const fs::path& relative) {
    fs::path p = relative;
    p.replace_extension();
    return p.generic_string();
}

bool Under(const std::string& assetPath, const Group& g) {
    if (g.folder.empty()) {
        return g.recursive || assetPath.find('/') == std::string::npos;
    }
    const std::string prefix = g.folder + "/";
    if (assetPath.rfind(prefix, 0) != 0) {
        return false;
    }
    return g.recursive || assetPath.find('/', prefix.size()) == std::string::npos;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs a folder of resources into asset packages"};
    std::string source;
    std::string output;
    std::string mapFile;
    bool onlyMapped = false;
    app.add_option("source", source, "folder of resources")->required();
    app.add_option("output", output, "folder that receives the packages")->required();
    app.add_option("--map", mapFile, "JSON file grouping folders into packages");
    app.add_flag("--only-mapped", onlyMapped, "pack only the files of mapped folders");
    CLI11_PARSE(app, argc, argv);

    std::vector<Group> groups;
    if (!mapFile.empty()) {
        const auto text = eng::FileUtil::ReadAllText(mapFile);
        const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) {
            std::cerr << "gc-pack: " << mapFile << " is not a package map\n";
            return 2;
        }
        for (const auto& g : doc["packages"]) {
            Group group;
            group.name = Game::AssetKey::Lower(g.value("name", std::string()));
            group.folder = g.value("folder", std::string());
            group.recursive = g.value("recursive", true);
            group.dependencies = g.value("dependencies", std::vector<std::string>{});
            if (group.name.empty() || !Game::AssetKey::IsSafe(group.name) || group.name == "android") {
                std::cerr << "gc-pack: bad package name \"" << group.name << "\"\n";
                return 2;
            }
            groups.push_back(std::move(group));
        }
    }

    std::map<std::string, Game::AssetPackageWriter> writers;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::vector<std::string> order;
    std::string linkTable = "Path,AssetBundle\n";
    auto writerFor = [&](const std::string& name, const std::vector<std::string>& deps) -> Game::AssetPackageWriter& {
        auto it = writers.find(name);
        if (it == writers.end()) {
            it = writers.emplace(name, Game::AssetPackageWriter(name)).first;
            dependencies[name] = deps;
            order.push_back(name);
        }
        return it->second;
    };

    // What the build leaves out: the settings asset of the folder being packed (itself never packed).
    const fs::path settingsFile = std::string(Game::AssetBundleSettings::AssetName) + ".json";
    const auto settings = Game::AssetBundleSettings::ReadFile((fs::path(source) / settingsFile).string());
    int packed = 0;
    for (const auto& file : eng::FileUtil::ListFilesRecursive(source)) {
        const fs::path relative = fs::path(file).lexically_relative(source);
        const auto type = TypeOf(file);
        if (!type || relative.filename() == "AssetPackages.json" || relative == settingsFile ||
            settings.IsIgnored(relative.generic_string())) {
            continue;
        }
        const std::string assetPath = AssetPathOf(relative);
        const Group* group = nullptr;
        for (const auto& g : groups) {
            if (Under(assetPath, g)) {
                group = &g;
                break;
            }
        }
        if (group == nullptr && onlyMapped) {
            continue;
        }
        const std::string packageName = group ? group->name : Game::AssetKey::Lower(assetPath);
        auto bytes = eng::FileUtil::ReadAllBytes(file);
        if (!bytes) {
            std::cerr << "gc-pack: cannot read " << file << "\n";
            return 1;
        }
        auto& writer = writerFor(packageName, group ? group->dependencies : std::vector<std::string>{});
        writer.Add(relative.stem().string(), *type, std::move(*bytes));
        if (group) {
            linkTable += assetPath + "," + packageName + "\n";
        }
        ++packed;
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> manifest;
    for (const auto& name : order) {
        const fs::path out = fs::path(output) / name;
        fs::create_directories(out.parent_path());
        if (!writers.at(name).Write(out.string())) {
            return 1;
        }
        manifest.emplace_back(name, dependencies[name]);
    }
    fs::create_directories(output);
    Game::AssetPackageWriter android("android");
    android.Add("AssetBundleManifest", Game::ContentType::Manifest, [&] {
        const std::string text = Game::AssetManifest::Write(manifest);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }());
    if (!android.Write((fs::path(output) / "android").string())) {
        return 1;
    }
    const auto shaders = eng::FileUtil::ReadAllText((fs::path(source) / "MaterialShaderName.txt").string());
    eng::FileUtil::WriteAllText((fs::path(output) / "AssetBundleLink.txt").string(), linkTable);
    eng::FileUtil::WriteAllText((fs::path(output) / "MaterialShaderName.txt").string(),
                                shaders ? *shaders : std::string("Name,Shader\n"));
    std::cout << "gc-pack: " << packed << " assets in " << order.size() << " packages -> " << output << "\n";
    return 0;
}
