#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeTraits.h"

namespace eng {

// A field that names a data asset by its path: in templates and settings it is written as the path text, and
// reading it loads the asset, one shared instance per path (Resources::LoadDataAsset). T provides its reader by
// argument-dependent lookup, beside its own declaration:
//
//     std::shared_ptr<T> EngReadDataAsset(const T*, const nlohmann::ordered_json& document, std::string_view path);
//
// An empty path holds none; a path whose asset is missing or unreadable keeps the path and holds none (logged by
// the loader). Copies share the asset.
template <class T> class DataAsset {
public:
    DataAsset() = default;

    // Names the asset and loads it.
    void Set(std::string_view path) {
        path_ = std::string(path);
        asset_ = path_.empty() ? nullptr : Load(path_);
    }
    // Holds an asset made in code (tests, tools), under a path for messages.
    void Reset(std::shared_ptr<T> asset, std::string path = {}) {
        asset_ = std::move(asset);
        path_ = std::move(path);
    }

    const std::string& Path() const { return path_; }
    T* Get() const { return asset_.get(); }
    const std::shared_ptr<T>& Shared() const { return asset_; }
    T* operator->() const { return asset_.get(); }
    explicit operator bool() const { return asset_ != nullptr; }

    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Resources::LoadDataAsset(
            typeid(T), path, [](const nlohmann::ordered_json& document, std::string_view key) -> std::shared_ptr<void> {
                return EngReadDataAsset(static_cast<const T*>(nullptr), document, key);
            }));
    }

private:
    std::string path_;
    std::shared_ptr<T> asset_;
};

} // namespace eng

template <class T> struct eng::reflect::TypeTraits<eng::DataAsset<T>> {
    static bool Read(void* addr, std::string_view text) {
        static_cast<eng::DataAsset<T>*>(addr)->Set(text);
        return true;
    }
    static std::string Write(const void* addr) { return static_cast<const eng::DataAsset<T>*>(addr)->Path(); }
    static const TypeDesc& Desc() {
        static const TextHooks hooks{&Read, &Write};
        static const TypeDesc desc = [] {
            auto d = MakeTypeDesc<eng::DataAsset<T>>(Kind::Custom, "DataAsset");
            d.text = &hooks;
            return d;
        }();
        return desc;
    }
};
