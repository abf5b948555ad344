/*
 * Stores a material's property values in separate tables by type, so one name can hold a colour
 * and a number at once. Setters go through Put and getters through Read, which falls back to a
 * fixed default. The shader is consulted only for whether a property exists, not for its value.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"

namespace eng {

namespace {
// Looks up by string_view first, so a key string is built only when the property is new.
template <class Map, class V> void Put(Map& map, std::string_view key, V value) {
    auto it = map.find(key);
    if (it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(key), std::move(value));
}
// Never inserts, so reading an unset property does not make HasProperty true.
template <class Map, class V> V Read(const Map& map, std::string_view key, V fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
} // namespace

Material::Material(const Shader* shader, std::string materialName) : name(std::move(materialName)), shader_(shader) {}

std::shared_ptr<Material> Material::Make(std::string_view shaderName, std::string materialName) {
    auto m = std::make_shared<Material>(nullptr, std::move(materialName));
    // Runs after construction because a failed lookup logs the material's name.
    m->SetShader(shaderName);
    return m;
}

bool Material::SetShader(std::string_view shaderName) {
    const Shader* s = Shader::Find(shaderName);
    if (!s) {
        log::Error("material \"{}\": shader \"{}\" not found", name, shaderName);
        return false;
    }
    // Only the pointer changes: property values and keywords set earlier survive a change of
    // shader.
    shader_ = s;
    return true;
}

bool Material::HasProperty(std::string_view p) const {
    // A texture offset or scale alone does not count as having the property.
    return colors_.count(p) || floats_.count(p) || textures_.count(p) || (shader_ && shader_->HasProperty(p));
}

void Material::SetColor(std::string_view p, Color value) {
    Put(colors_, p, value);
}
Color Material::GetColor(std::string_view p) const {
    return Read(colors_, p, Color{});
}
void Material::SetFloat(std::string_view p, float value) {
    Put(floats_, p, value);
}
float Material::GetFloat(std::string_view p) const {
    return Read(floats_, p, 0.0f);
}
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
    Put(textures_, p, std::move(t));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    return Read(textures_, p, std::shared_ptr<Texture>());
}
void Material::SetTextureOffset(std::string_view p, Vector2 offset) {
    Put(offsets_, p, offset);
}
Vector2 Material::GetTextureOffset(std::string_view p) const {
    return Read(offsets_, p, Vector2{});
}
void Material::SetTextureScale(std::string_view p, Vector2 scale) {
    Put(scales_, p, scale);
}
Vector2 Material::GetTextureScale(std::string_view p) const {
    return Read(scales_, p, Vector2{1, 1});
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    // Erases through the iterator, as erasing by key would need a std::string built from the view.
    if (it != keywords_.end()) keywords_.erase(it);
}

} // namespace eng
