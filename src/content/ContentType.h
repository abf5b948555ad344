#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class TextAsset;
class Template;
class Texture2D;
class AudioClip;
} // namespace eng

namespace Game {

class AssetManifest;
class DataAsset;
class FontAsset;
class SpriteAsset;

// The kinds of asset a package holds and the generic loader delivers; each has one C++ class (ContentTypeOf).
enum class ContentType { Text, Template, Scene, Texture, Sprite, AudioClip, Font, Data, Manifest };

std::string_view ContentTypeName(ContentType type);
// The type of a name written in a package index ("Text", "Template", ...); false for an unknown name.
bool ContentTypeFromName(std::string_view name, ContentType& out);

// Decodes an asset of a type from its file bytes (package entries and built-in files share the forms): texts as
// UTF-8 without a byte-order mark, templates and scenes as template documents, textures and sprites as PNG or
// JPEG, audio clips as {"length": seconds} or any sound file (length 0 headless), fonts as font files or a
// {"family": ...} descriptor, data assets as {"type": ..., ...} documents, manifests as manifest documents. None,
// with an error line naming `name`, when the bytes do not make that type.
std::shared_ptr<const void> DecodeContent(ContentType type, const std::string& name, std::vector<std::uint8_t> bytes);

template <class T> struct ContentTypeOf;
template <> struct ContentTypeOf<eng::TextAsset> { static constexpr ContentType value = ContentType::Text; };
template <> struct ContentTypeOf<eng::Template> { static constexpr ContentType value = ContentType::Template; };
template <> struct ContentTypeOf<eng::Texture2D> { static constexpr ContentType value = ContentType::Texture; };
template <> struct ContentTypeOf<SpriteAsset> { static constexpr ContentType value = ContentType::Sprite; };
template <> struct ContentTypeOf<eng::AudioClip> { static constexpr ContentType value = ContentType::AudioClip; };
template <> struct ContentTypeOf<FontAsset> { static constexpr ContentType value = ContentType::Font; };
template <> struct ContentTypeOf<DataAsset> { static constexpr ContentType value = ContentType::Data; };
template <> struct ContentTypeOf<AssetManifest> { static constexpr ContentType value = ContentType::Manifest; };

} // namespace Game
