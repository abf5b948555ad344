#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Texture;
}

namespace eng::figure {

// A named part of a figure: drawn from a texture slot (-1: none) with an opacity of 0 to 1.
struct FigurePart {
    std::string name;
    float opacity = 1;
    int textureSlot = -1;
};

// A named value that motions move, kept within its range.
struct FigureParameter {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
    float value = 0;
};

// What one Draw recorded: the matrix given, then every part's opacity and every parameter's value in model order,
// and which texture slots held a texture.
struct FigureFrame {
    std::array<float, 16> matrix{};
    std::vector<float> partOpacities;
    std::vector<float> parameterValues;
    std::vector<bool> boundSlots;
};

// A 2D figure: a canvas, numbered texture slots, named parts and parameters, read from the kit's model bytes
// (docs/figures.md). Headless, Update and Draw keep what a renderer would use: Update takes the parameter values
// as they stand for this frame, Draw records the frame. Once released, a model draws nothing and binds nothing.
class FigureModel {
public:
    // Reads a model; bad bytes are logged with `name` and the reason, and give none.
    static std::shared_ptr<FigureModel> Load(std::span<const std::uint8_t> bytes, std::string_view name);

    const std::string& name() const { return name_; }
    float CanvasWidth() const { return canvasWidth_; }
    float CanvasHeight() const { return canvasHeight_; }
    int TextureSlotCount() const { return static_cast<int>(textures_.size()); }

    // Binds a texture to a slot; a slot out of range is logged and refused.
    bool SetTexture(int slot, std::shared_ptr<const Texture> texture);
    const Texture* TextureAt(int slot) const;
    // Empties a slot (a slot out of range is ignored).
    void ReleaseTexture(int slot);
    // Empties every slot; the model draws no more.
    void Release();
    bool IsReleased() const { return released_; }

    const std::vector<FigurePart>& Parts() const { return parts_; }
    // Sets a part's opacity (clamped to 0..1); false for an unknown name.
    bool SetPartOpacity(std::string_view part, float opacity);
    std::optional<float> PartOpacity(std::string_view part) const;

    const std::vector<FigureParameter>& Parameters() const { return parameters_; }
    // Sets a parameter within its range; false for an unknown name.
    bool SetParameter(std::string_view parameter, float value);
    std::optional<float> Parameter(std::string_view parameter) const;

    // The 16 values of the placement matrix, column by column.
    void SetMatrix(const std::array<float, 16>& values) { matrix_ = values; }
    void Update();
    void Draw();

    int UpdateCount() const { return updateCount_; }
    int DrawCount() const { return drawCount_; }
    // The last frame drawn (empty lists before the first Draw).
    const FigureFrame& LastFrame() const { return lastFrame_; }

private:
    std::string name_;
    float canvasWidth_ = 0;
    float canvasHeight_ = 0;
    std::vector<std::shared_ptr<const Texture>> textures_;
    std::vector<FigurePart> parts_;
    std::vector<FigureParameter> parameters_;
    std::array<float, 16> matrix_{};
    std::vector<float> updatedValues_;
    FigureFrame lastFrame_;
    int updateCount_ = 0;
    int drawCount_ = 0;
    bool released_ = false;
};

} // namespace eng::figure
