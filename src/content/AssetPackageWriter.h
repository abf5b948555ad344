#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentType.h"

namespace Game {

// Builds one asset package file (the format of AssetPackage): assets are added with their name, type and bytes,
// then Write stores "package.json" and the files in a new zip archive. Used by the pack tool and by tests.
class AssetPackageWriter {
public:
    explicit AssetPackageWriter(std::string packageName) : name_(std::move(packageName)) {}

    // False (logged) for a second asset of the same name and type.
    bool Add(std::string name, ContentType type, std::vector<std::uint8_t> bytes);
    bool AddText(std::string name, std::string_view text);
    // Writes (replacing) the package file; its folder must exist. False (logged) on failure.
    bool Write(const std::string& path) const;

    std::size_t Count() const { return assets_.size(); }

private:
    struct Item {
        std::string name;
        ContentType type;
        std::string file;
        std::vector<std::uint8_t> bytes;
    };
    std::string name_;
    std::vector<Item> assets_;
};

} // namespace Game
