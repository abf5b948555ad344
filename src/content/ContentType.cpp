/*
 * Turns an asset's raw bytes into the object for its ContentType, and maps types to and from their
 * index names through one table. DecodeContent chooses the decoder by type and returns an untyped
 * shared pointer, so the caller must cast it to the class that belongs to the type it passed.
 * Scene and Template share one parser and differ in the asset type handed to it, while Sprite
 * wraps the result of the texture decoder. Nothing is kept between calls.
 */
#include "content/ContentType.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "content/AssetManifest.h"
#include "content/DataAsset.h"
#include "content/FontAsset.h"
#include "content/SpriteAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace Game {

namespace {

// Both name lookups scan this table. A new type needs a row here and a larger array size besides
// its case in DecodeContent; without the row it is named "Unknown" and its index name is not
// recognised.
constexpr std::array<std::pair<ContentType, std::string_view>, 9> kNames{{
    {ContentType::Text, "Text"},
    {ContentType::Template, "Template"},
    {ContentType::Scene, "Scene"},
    {ContentType::Texture, "Texture"},
    {ContentType::Sprite, "Sprite"},
    {ContentType::AudioClip, "AudioClip"},
    {ContentType::Font, "Font"},
    {ContentType::Data, "Data"},
    {ContentType::Manifest, "Manifest"},
}};

// The result is a view into `bytes`, so it must not be used after they are changed or moved away.
// The bytes EF BB BF 41 give "A".
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return text;
}

// The last part of a name ("Font/NotoSans" gives "NotoSans").
std::string LastPart(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::shared_ptr<const eng::Texture2D> DecodeTexture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    auto texture = std::make_shared<eng::Texture2D>();
    if (!texture->LoadImage(bytes)) {
        eng::log::Error("content: \"{}\" is not a PNG or JPEG image", name);
        return nullptr;
    }
    return texture;
}

} // namespace

std::string_view ContentTypeName(ContentType type) {
    for (const auto& [t, n] : kNames) {
        if (t == type) {
            return n;
        }
    }
    return "Unknown";
}

bool ContentTypeFromName(std::string_view name, ContentType& out) {
    for (const auto& [t, n] : kNames) {
        if (n == name) {
            out = t;
            return true;
        }
    }
    // `out` keeps its earlier value when no name matches.
    return false;
}

std::shared_ptr<const void> DecodeContent(ContentType type, const std::string& name, std::vector<std::uint8_t> bytes) {
    switch (type) {
    case ContentType::Text:
        return std::make_shared<const eng::TextAsset>(name, std::move(bytes));
    case ContentType::Template:
    case ContentType::Scene: {
        auto t = eng::Template::Parse(AsText(bytes), name,
                                      type == ContentType::Scene ? eng::AssetType::Scene : eng::AssetType::Template);
        return t;
    }
    case ContentType::Texture:
        return DecodeTexture(name, bytes);
    case ContentType::Sprite: {
        auto texture = DecodeTexture(name, bytes);
        // DecodeTexture has already logged the failure.
        if (!texture) {
            return nullptr;
        }
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->name = LastPart(name);
        sprite->texture = std::move(texture);
        return sprite;
    }
    case ContentType::AudioClip: {
        float length = 0;
        // With exceptions off, bytes that are not JSON give a discarded value instead of throwing.
        // Such a file still makes a clip, of length 0; {"length": 2.5} gives 2.5, and {"length":
        // "2.5"} gives 0 because it is not a number.
        const auto doc = nlohmann::json::parse(AsText(bytes), nullptr, false);
        if (!doc.is_discarded() && doc.is_object() && doc.contains("length") && doc["length"].is_number()) {
            length = doc["length"].get<float>();
        }
        return std::make_shared<const eng::AudioClip>(LastPart(name), length);
    }
    case ContentType::Font: {
        auto font = std::make_shared<FontAsset>();
        font->name = name;
        const auto doc = nlohmann::json::parse(AsText(bytes), nullptr, false);
        // A JSON object is a descriptor and leaves the font's bytes empty; anything else is taken
        // as a font file. For "Font/NotoSans" the name stays whole, while the fallback family is
        // "NotoSans".
        if (!doc.is_discarded() && doc.is_object()) {
            font->family = doc.value("family", LastPart(name));
        } else {
            font->family = LastPart(name);
            font->bytes = std::move(bytes);
        }
        return font;
    }
    case ContentType::Data: {
        const auto doc = nlohmann::json::parse(AsText(bytes), nullptr, false);
        // Valid JSON of another shape, such as [1, 2], is refused too.
        if (doc.is_discarded() || !doc.is_object()) {
            eng::log::Error("content: data asset \"{}\" is not a JSON object", name);
            return nullptr;
        }
        auto data = std::make_shared<DataAsset>();
        data->name = LastPart(name);
        // A missing or non-string "type" leaves the type name empty, and the asset is still made.
        data->typeName = doc.contains("type") && doc["type"].is_string() ? doc["type"].get<std::string>() : "";
        data->json = std::string(AsText(bytes));
        return data;
    }
    case ContentType::Manifest:
        return AssetManifest::Parse(AsText(bytes), name);
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return nullptr;
}

} // namespace Game
