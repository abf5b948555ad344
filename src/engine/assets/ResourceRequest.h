#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/routine/Routine.h"

namespace eng {

// An asynchronous load from the resources (Resources::LoadAsync). It completes on a later frame than the one
// that asked, never within the asking call; routines can wait for it with `co_yield request`. Once done, asset()
// holds what was loaded, or none when the asset is missing, unreadable or of another type than asked.
class ResourceRequest final : public AsyncOperation {
public:
    ResourceRequest(std::string path, AssetType type) : path_(std::move(path)), type_(type) {}

    const std::string& path() const { return path_; }
    AssetType requestedType() const { return type_; }
    // None until done.
    const std::shared_ptr<const Asset>& asset() const { return asset_; }
    // The asset as T (TextAsset, Template), or none when it is missing or of another type.
    template <class T> std::shared_ptr<const T> Get() const { return std::dynamic_pointer_cast<const T>(asset_); }
    // A settings asset's record as T, or none when missing or of another type.
    template <class T> std::shared_ptr<T> Settings() const {
        auto s = std::dynamic_pointer_cast<const SettingsAsset>(asset_);
        return s ? s->As<T>() : nullptr;
    }

    // For the loader: sets the result and completes (callbacks run).
    void Finish(std::shared_ptr<const Asset> asset);

private:
    std::string path_;
    AssetType type_;
    std::shared_ptr<const Asset> asset_;
};

} // namespace eng
