#pragma once

#include <string>
#include <string_view>

namespace eng {

// The kinds of asset the resources folder holds, each with its own file extensions (AssetPath).
enum class AssetType { Text, Template, Scene, Settings };

std::string_view AssetTypeName(AssetType type);

// Something loaded by asset path. Assets are shared (std::shared_ptr) and immutable once loaded, except the
// records of settings assets, which belong to whoever loaded them.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    virtual AssetType type() const = 0;
    // The asset path it was loaded from ("UI/MessageBox").
    const std::string& path() const { return path_; }
    // The last part of the path ("MessageBox").
    std::string name() const;

protected:
    explicit Asset(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
};

} // namespace eng
