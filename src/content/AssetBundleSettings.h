#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// What the package build leaves out (the settings asset "AssetBundleSettings" among the built-in resources; the
// running client never reads it). Files and folders of IgnoreFiles and IgnorePaths are left out of every build;
// each of the five further groups adds its two lists while its switch is on (every switch is on by default).
//
// Entries are relative to the folder being packed, with '/' between folders, compared without regard to letter
// case: a file entry names a file (with its extension) either by its name alone, wherever it lies, or by its
// whole relative path; a folder entry leaves out everything below that folder.
class AssetBundleSettings {
public:
    static constexpr const char* AssetName = "AssetBundleSettings";
    // Where the package contents lie in the project.
    static constexpr const char* SourceFilePath = "Assets/AssetBundleResources/";

    std::vector<std::string> IgnoreFiles;
    std::vector<std::string> IgnorePaths;
    bool IgnoreQuillon = true;
    std::vector<std::string> IgnoreFilesQuillon;
    std::vector<std::string> IgnorePathsQuillon;
    bool Ignore7 = true;
    std::vector<std::string> IgnoreFiles7;
    std::vector<std::string> IgnorePaths7;
    bool Ignore8 = true;
    std::vector<std::string> IgnoreFiles8;
    std::vector<std::string> IgnorePaths8;
    bool Ignore9 = true;
    std::vector<std::string> IgnoreFiles9;
    std::vector<std::string> IgnorePaths9;
    bool Ignore10 = true;
    std::vector<std::string> IgnoreFiles10;
    std::vector<std::string> IgnorePaths10;

    // The asset of the built-in resources, read once; a blank one when it is missing or not this record.
    static const AssetBundleSettings& Instance();
    // The settings in a file (a build reading the copy beside the folder it packs). A missing file gives the
    // defaults silently; an unreadable, malformed or wrong one gives the defaults with a logged error.
    static AssetBundleSettings ReadFile(const std::string& path);
    // The settings in a JSON text; `source` names it in messages. Malformed or wrong text gives the defaults,
    // logged; fields that do not fit keep their defaults, logged.
    static AssetBundleSettings FromText(std::string_view json, std::string_view source);

    // Whether the file at this relative path is left out of the build.
    bool IsIgnored(std::string_view relativePath) const;
};

ENG_RECORD(AssetBundleSettings, ENG_FIELD(IgnoreFiles), ENG_FIELD(IgnorePaths), ENG_FIELD(IgnoreQuillon),
           ENG_FIELD(IgnoreFilesQuillon), ENG_FIELD(IgnorePathsQuillon), ENG_FIELD(Ignore7), ENG_FIELD(IgnoreFiles7),
           ENG_FIELD(IgnorePaths7), ENG_FIELD(Ignore8), ENG_FIELD(IgnoreFiles8), ENG_FIELD(IgnorePaths8),
           ENG_FIELD(Ignore9), ENG_FIELD(IgnoreFiles9), ENG_FIELD(IgnorePaths9), ENG_FIELD(Ignore10),
           ENG_FIELD(IgnoreFiles10), ENG_FIELD(IgnorePaths10))

} // namespace Game
