// gc-pack: packs a folder of resources into asset packages (see docs/asset-packages.md and docs/commands.md).
//
//   gc-pack <source folder> <output folder> [--map packages.json] [--only-mapped]
//
// Every file below the source folder is one asset, named by its file name without extension and typed by its
// extension. A map groups folders into named packages with dependencies; every other file becomes a package of its
// own, named by its lower-cased relative path without extension (so an asset path finds its package without a link
// row). The output gets the packages, the manifest package "android", "AssetBundleLink.txt" (one row per grouped
// asset) and "MaterialShaderName.txt" (copied from the source folder when present, else a header only).
// Everything is written into a temporary folder first and moved into the output folder once whole: a run that
// fails leaves the output folder as it was. Exit codes: eng::CommandLine's table.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "StagedOutput.h"
#include "content/AssetKey.h"
#include "content/AssetManifest.h"
#include "content/AssetPackageWriter.h"
#include "content/ContentType.h"
#include "engine/base/CommandLine.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"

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

// A package name that is a folder of another ("show/e000" beside "show/e000/idle") cannot be written: the file
// would stand where the folder must go. Gives the first such pair, or an empty text.
std::string FolderClash(const std::vector<std::string>& names) {
    std::vector<std::string> sorted(names);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        if (sorted[i + 1].rfind(sorted[i] + "/", 0) == 0) return sorted[i] + "\" and \"" + sorted[i + 1];
    return {};
}

int Fail(const std::string& message) {
    std::cerr << "gc-pack: " << message << "\n";
    return eng::CommandLine::Usage;
}

// Packs into `output` (the staged folder); the first error's text, or an empty text.
std::string Pack(const std::string& source, const fs::path& output, const std::vector<Group>& groups, bool onlyMapped,
                 int& packed, std::size_t& packages) {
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

    for (const auto& file : eng::FileUtil::ListFilesRecursive(source)) {
        const fs::path relative = fs::path(file).lexically_relative(source);
        const auto type = TypeOf(file);
        if (!type || relative.filename() == "AssetPackages.json") {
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
        if (!Game::AssetKey::IsSafe(packageName) || packageName == "android")
            return "the file " + file + " would make the package \"" + packageName + "\", which cannot be written";
        auto bytes = eng::FileUtil::ReadAllBytes(file);
        if (!bytes) {
            return "cannot read " + file;
        }
        auto& writer = writerFor(packageName, group ? group->dependencies : std::vector<std::string>{});
        writer.Add(relative.stem().string(), *type, std::move(*bytes));
        if (group) {
            linkTable += assetPath + "," + packageName + "\n";
        }
        ++packed;
    }
    if (const std::string clash = FolderClash(order); !clash.empty())
        return "the packages \"" + clash +
               "\" clash: a package cannot also be a folder of packages (map the folder, "
               "or use --only-mapped)";

    std::vector<std::pair<std::string, std::vector<std::string>>> manifest;
    fs::create_directories(output);
    for (const auto& name : order) {
        const fs::path out = output / name;
        fs::create_directories(out.parent_path());
        if (!writers.at(name).Write(out.string())) {
            return "cannot write the package " + name;
        }
        manifest.emplace_back(name, dependencies[name]);
    }
    Game::AssetPackageWriter android("android");
    android.Add("AssetBundleManifest", Game::ContentType::Manifest, [&] {
        const std::string text = Game::AssetManifest::Write(manifest);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }());
    if (!android.Write((output / "android").string())) {
        return "cannot write the manifest package";
    }
    const auto shaders = eng::FileUtil::ReadAllText((fs::path(source) / "MaterialShaderName.txt").string());
    if (!eng::FileUtil::WriteAllText((output / "AssetBundleLink.txt").string(), linkTable) ||
        !eng::FileUtil::WriteAllText((output / "MaterialShaderName.txt").string(),
                                     shaders ? *shaders : std::string("Name,Shader\n")))
        return "cannot write the index files";
    packages = order.size();
    return {};
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs a folder of resources into asset packages", "gc-pack"};
    std::string source;
    std::string output;
    std::string mapFile;
    bool onlyMapped = false;
    app.add_option("source", source, "Folder of resources")->required();
    app.add_option("output", output, "Folder that receives the packages (made when missing)")->required();
    app.add_option("--map", mapFile, "JSON file grouping folders into packages");
    app.add_flag("--only-mapped", onlyMapped, "Pack only the files of mapped folders");
    eng::CommandLine::Prepare(app, [] { return eng::CommandLine::VersionText("gc-pack", eng::Folders::Resources()); });
    if (auto code = eng::CommandLine::Parse(app, argc, argv)) return *code;

    std::error_code ec;
    if (!fs::is_directory(source, ec)) return Fail("the source folder " + source + " does not exist");
    std::vector<Group> groups;
    if (!mapFile.empty()) {
        const auto text = eng::FileUtil::ReadAllText(mapFile);
        if (!text) return Fail("cannot read the package map " + mapFile);
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) {
            return Fail(mapFile + " is not a package map (an object with a \"packages\" list)");
        }
        for (const auto& g : doc["packages"]) {
            if (!g.is_object()) return Fail(mapFile + ": every package is an object");
            Group group;
            try {
                group.name = Game::AssetKey::Lower(g.value("name", std::string()));
                group.folder = g.value("folder", std::string());
                group.recursive = g.value("recursive", true);
                group.dependencies = g.value("dependencies", std::vector<std::string>{});
            } catch (const nlohmann::json::exception&) {
                return Fail(mapFile + ": a package's name and folder are texts, recursive a bool, dependencies a list "
                                      "of texts");
            }
            if (group.name.empty() || !Game::AssetKey::IsSafe(group.name) || group.name == "android") {
                return Fail("bad package name \"" + group.name + "\" in " + mapFile);
            }
            groups.push_back(std::move(group));
        }
    }

    gc_tools::StagedOutput staged(output);
    std::string error;
    if (!staged.Open(error)) return Fail(error);
    int packed = 0;
    std::size_t packages = 0;
    try {
        error = Pack(source, staged.Path(), groups, onlyMapped, packed, packages);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) staged.Commit(error);
    if (!error.empty()) return Fail(error + "; nothing was written to " + output);
    std::cout << "gc-pack: " << packed << " assets in " << packages << " packages -> " << output << "\n";
    return eng::CommandLine::Done;
}
