#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/PackageAsset.h"

namespace Game {

// One asset package: a zip archive holding an index "package.json" and the asset files it names.
//     {"format": 1, "name": "ui/battle/hitvalue",
//      "assets": [{"name": "HitValue", "type": "Template", "file": "assets/HitValue.json"}, ...]}
// Asset names are unique per type; types are ContentType names; scenes are assets of type "Scene". The package's
// name is its lower-case path relative to its folder. docs/asset-packages.md describes the format and the pack
// tool. An opened package decodes each asset once and hands out the same object afterwards, until Unload.
// Main thread only.
class AssetPackage {
public:
    struct Entry {
        std::string name;
        ContentType type = ContentType::Text;
        std::string file;
    };

    // Entries larger than this are refused (logged) instead of read.
    static constexpr std::uint64_t MaxEntryBytes = 256ull * 1024 * 1024;

    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    // None (logged) when the file is missing, not a zip archive or has no valid index.
    static std::shared_ptr<AssetPackage> Open(const std::string& path);
    static std::shared_ptr<AssetPackage> OpenBytes(std::vector<std::uint8_t> bytes, std::string source);

    const std::string& Source() const { return source_; }
    const std::string& Name() const { return name_; }
    const std::vector<Entry>& Entries() const { return entries_; }

    // The asset of that name and type, or none (also after Unload).
    std::optional<PackageAsset> LoadAsset(std::string_view name, ContentType type);
    // Every asset in index order (those that fail to decode are left out, logged).
    std::vector<PackageAsset> LoadAllAssets();
    // The names of the scenes it holds.
    std::vector<std::string> GetAllScenePaths() const;

    // Releases the archive. With unloadAllLoadedObjects the decoded objects are dropped too; objects already
    // handed out stay valid for their holders either way (they are shared).
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return archive_ == nullptr; }

private:
    AssetPackage() = default;
    static std::shared_ptr<AssetPackage> FromArchive(void* archive, std::vector<std::uint8_t> buffer,
                                                     std::string source);
    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& file) const;
    std::optional<PackageAsset> Decode(const Entry& entry);

    void* archive_ = nullptr; // zip_t
    std::vector<std::uint8_t> buffer_;
    std::string source_;
    std::string name_;
    std::vector<Entry> entries_;
    std::map<std::pair<int, std::string>, std::shared_ptr<const void>, std::less<>> decoded_;
};

} // namespace Game
