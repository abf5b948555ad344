/*
 * Loads built-in assets along two routes chosen by EngineTypeOf. Texts, templates and scenes come
 * from the engine's resource system and are cast to their content type; other types are found by
 * trying file extensions in the resources folder and then decoded. Load, LoadAsync and Exists make
 * the same choice, and a failed load gives a null pointer.
 */
#include "content/BuiltinAssets.h"

#include <array>
#include <span>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"

namespace Game {

namespace {

// The order is the priority: FileOf takes the first extension that exists. The arrays are static,
// so the returned span stays valid. Types not listed get an empty span and are therefore never
// found as files.
std::span<const std::string_view> ExtensionsOf(ContentType type) {
    static constexpr std::array<std::string_view, 3> image{".png", ".jpg", ".jpeg"};
    static constexpr std::array<std::string_view, 4> audio{".clip", ".wav", ".ogg", ".mp3"};
    static constexpr std::array<std::string_view, 3> font{".font", ".ttf", ".otf"};
    static constexpr std::array<std::string_view, 1> data{".asset"};
    switch (type) {
    case ContentType::Texture:
    case ContentType::Sprite:
        return image;
    case ContentType::AudioClip:
        return audio;
    case ContentType::Font:
        return font;
    case ContentType::Data:
        return data;
    default:
        return {};
    }
}

// A value means the engine loads this type; none sends it along the file route.
std::optional<eng::AssetType> EngineTypeOf(ContentType type) {
    switch (type) {
    case ContentType::Text:
        return eng::AssetType::Text;
    case ContentType::Template:
        return eng::AssetType::Template;
    case ContentType::Scene:
        return eng::AssetType::Scene;
    default:
        return std::nullopt;
    }
}

// The key comes without an extension: a Texture "ui/icon" is tried as "ui/icon.png", then ".jpg",
// then ".jpeg". With both a .png and a .jpg present, the .png is used.
std::optional<std::string> FileOf(ContentType type, std::string_view key) {
    const std::string base = eng::Folders::Resources() + "/" + std::string(key);
    for (auto ext : ExtensionsOf(type)) {
        std::string path = base + std::string(ext);
        if (eng::FileUtil::Exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

// The engine asset as the object of its content type (PackageAsset::As casts the stored pointer back).
std::shared_ptr<const void> FromEngine(ContentType type, const std::shared_ptr<const eng::Asset>& asset) {
    if (type == ContentType::Text) {
        // The cast gives null for a null asset or one of another class.
        return std::dynamic_pointer_cast<const eng::TextAsset>(asset);
    }
    auto t = std::dynamic_pointer_cast<const eng::Template>(asset);
    // Templates and scenes share one class, so the stored type has to match as well. Dereferencing
    // EngineTypeOf relies on callers passing only types that have an engine type.
    return t && t->type() == *EngineTypeOf(type) ? t : nullptr;
}

} // namespace

std::shared_ptr<const void> BuiltinAssets::Load(ContentType type, std::string_view path) {
    if (auto engineType = EngineTypeOf(type)) {
        return FromEngine(type, eng::Resources::Load(path, *engineType));
    }
    const auto key = eng::AssetPath::Normalize(path);
    // A path that Normalize does not accept ends here, before any file name is built from it.
    if (!key) {
        return nullptr;
    }
    const auto file = FileOf(type, *key);
    if (!file) {
        return nullptr;
    }
    auto bytes = eng::FileUtil::ReadAllBytes(*file);
    if (!bytes) {
        return nullptr;
    }
    return DecodeContent(type, *key, std::move(*bytes));
}

// path and callback are taken by value because the coroutine keeps its own copies across the
// yield, when the caller's arguments may be gone.
eng::Routine BuiltinAssets::LoadAsync(ContentType type, std::string path,
                                      std::function<void(std::shared_ptr<const void>)> callback) {
    std::shared_ptr<const void> result;
    if (auto engineType = EngineTypeOf(type)) {
        auto request = eng::Resources::LoadAsync(path, *engineType);
        co_yield request;
        result = FromEngine(type, request->asset());
    } else {
        // Load below does its work in one go, so the yield comes first to put reading, decoding
        // and the callback into a later frame.
        co_yield nullptr;
        result = Load(type, path);
    }
    if (callback) {
        // Also called after a failure, with a null pointer, so a waiting caller gets an answer.
        callback(std::move(result));
    }
}

bool BuiltinAssets::Exists(ContentType type, std::string_view path) {
    if (auto engineType = EngineTypeOf(type)) {
        return eng::Resources::Exists(path, *engineType);
    }
    // For file types only presence is tested; a file that cannot be decoded still counts as
    // existing, though Load gives null for it.
    const auto key = eng::AssetPath::Normalize(path);
    return key && FileOf(type, *key).has_value();
}

} // namespace Game
