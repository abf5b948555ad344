#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace eng {

// A shader by name with named colour, number and texture properties ("_Color", "_Flash", "_Amount",
// "_MainTex", ...). Copying a material copies every property; textures are shared, not copied. Renderers hold
// materials through std::shared_ptr.
class Material {
public:
    explicit Material(const Shader* shader = nullptr, std::string name = {});
    // A material on the named shader; an unknown shader name is logged and leaves the shader unset.
    static std::shared_ptr<Material> Make(std::string_view shaderName, std::string name = {});
    static std::shared_ptr<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }

    std::string name;
    int renderQueue = -1; // -1: the shader's own

    const Shader* shader() const { return shader_; }
    void SetShader(const Shader* shader) { shader_ = shader; }
    // False (logged, shader unchanged) for an unknown name.
    bool SetShader(std::string_view shaderName);

    // Set on this material, or declared by its shader.
    bool HasProperty(std::string_view property) const;

    void SetColor(std::string_view property, Color value);
    // Transparent black (0, 0, 0, 0) when not set.
    Color GetColor(std::string_view property) const;
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    void SetFloat(std::string_view property, float value);
    // 0 when not set.
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    // (1, 1) when not set.
    Vector2 GetTextureScale(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

private:
    template <class T> using Table = std::map<std::string, T, std::less<>>;

    const Shader* shader_ = nullptr;
    Table<Color> colors_;
    Table<float> floats_;
    Table<std::shared_ptr<Texture>> textures_;
    Table<Vector2> offsets_;
    Table<Vector2> scales_;
    std::set<std::string, std::less<>> keywords_;
};

} // namespace eng
