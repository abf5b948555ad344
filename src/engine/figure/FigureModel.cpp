/*
 * Reads a figure model from bytes and keeps its changing state: bound textures, part opacities,
 * parameter values and a placement matrix. Load builds the lists once, and the setters then find
 * items by name or slot and keep values in range. A frame takes its parameters in two steps, since
 * Update copies their current values and Draw records that copy together with the opacities,
 * matrix and bindings as they stand at the draw. Release ends this for good: later updates, draws
 * and texture bindings do nothing.
 */
#include "engine/figure/FigureModel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/figure/FigureBytes.h"
#include "engine/render/Texture.h"

namespace eng::figure {

namespace {
constexpr std::uint16_t kModelVersion = 1;
constexpr float kMaxCanvas = 16384;
constexpr std::uint16_t kMaxSlots = 16;
constexpr std::uint16_t kMaxParts = 256;
constexpr std::uint16_t kMaxParameters = 256;
// Lies above the highest slot number kMaxSlots allows (15), so it can't be mistaken for a real
// slot.
constexpr std::uint8_t kNoSlot = 0xFF;

// The item of that name in a list of parts or parameters (const or not), or the list's end.
template <class List> auto Named(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.name == name; });
}
// Searches the items read so far, so it has to run before the new item is appended.
template <class T> bool Unique(const std::vector<T>& list, const std::string& name) {
    return Named(list, name) == list.end();
}
} // namespace

std::shared_ptr<FigureModel> FigureModel::Load(std::span<const std::uint8_t> bytes, std::string_view name) {
    auto model = std::make_shared<FigureModel>();
    model->name_ = std::string(name);
    FigureBytes in(bytes);
    std::uint16_t version = 0, reserved = 0, slots = 0, parts = 0, parameters = 0;
    // The && chain stops at the first failed read or check, so each test sees only values that
    // were really read. The reserved field is read just to move past it.
    in.Magic("FGMD") && in.U16(version) && in.Check(version == kModelVersion, "an unknown version") &&
        in.U16(reserved) && in.F32(model->canvasWidth_) && in.F32(model->canvasHeight_) &&
        in.Check(model->canvasWidth_ > 0 && model->canvasWidth_ <= kMaxCanvas && model->canvasHeight_ > 0 &&
                     model->canvasHeight_ <= kMaxCanvas,
                 "a canvas size out of range") &&
        in.U16(slots) && in.Check(slots <= kMaxSlots, "too many texture slots") && in.U16(parts) &&
        in.Check(parts <= kMaxParts, "too many parts");
    // After a failure the slot count may be unread or over the limit, so nothing is sized from it.
    model->textures_.resize(in.ok() ? slots : 0);
    for (std::uint16_t i = 0; in.ok() && i < parts; ++i) {
        FigurePart part;
        std::uint8_t slot = 0;
        // Names must be unique because the setters and getters stop at the first match, which
        // would leave a second part of that name out of reach. With 3 slots, the slot byte may be
        // 0, 1, 2 or kNoSlot.
        in.Name(part.name) && in.Check(Unique(model->parts_, part.name), "a part named twice") &&
            in.F32(part.opacity) && in.Check(part.opacity >= 0 && part.opacity <= 1, "an opacity outside 0..1") &&
            in.U8(slot) && in.Check(slot == kNoSlot || slot < slots, "a part on a texture slot the model lacks");
        part.textureSlot = slot == kNoSlot ? -1 : slot;
        // A part that failed its checks is appended too, but the loop then ends and the whole
        // model is dropped at the return.
        model->parts_.push_back(std::move(part));
    }
    in.U16(parameters) && in.Check(parameters <= kMaxParameters, "too many parameters");
    for (std::uint16_t i = 0; in.ok() && i < parameters; ++i) {
        FigureParameter p;
        // The default check also proves minimum <= maximum, which std::clamp in SetParameter
        // relies on.
        in.Name(p.name) && in.Check(Unique(model->parameters_, p.name), "a parameter named twice") &&
            in.F32(p.minimum) && in.F32(p.maximum) && in.F32(p.defaultValue) &&
            in.Check(p.minimum <= p.defaultValue && p.defaultValue <= p.maximum,
                     "a parameter whose default is outside its range");
        p.value = p.defaultValue;
        model->parameters_.push_back(std::move(p));
    }
    return in.Finish("figure model", name) ? model : nullptr;
}

bool FigureModel::SetTexture(int slot, std::shared_ptr<const Texture> texture) {
    // A released model refuses textures without a log line, unlike a slot out of range. A null
    // texture is accepted for a valid slot and empties it.
    if (released_) return false;
    if (slot < 0 || slot >= TextureSlotCount()) {
        log::Warning("figure model \"{}\": no texture slot {} (it has {})", name_, slot, TextureSlotCount());
        return false;
    }
    textures_[static_cast<std::size_t>(slot)] = std::move(texture);
    return true;
}

// Gives null both for an empty slot and for one out of range. The pointer is borrowed: the slot's
// shared ownership keeps the texture alive, so don't hold it past a rebind or release.
const Texture* FigureModel::TextureAt(int slot) const {
    if (slot < 0 || slot >= TextureSlotCount()) return nullptr;
    return textures_[static_cast<std::size_t>(slot)].get();
}

void FigureModel::ReleaseTexture(int slot) {
    if (slot >= 0 && slot < TextureSlotCount()) textures_[static_cast<std::size_t>(slot)].reset();
}

// Slots are emptied but not removed, so TextureSlotCount stays the same. Nothing sets released_
// back to false.
void FigureModel::Release() {
    for (auto& texture : textures_)
        texture.reset();
    released_ = true;
}

bool FigureModel::SetPartOpacity(std::string_view part, float opacity) {
    auto it = Named(parts_, part);
    if (it == parts_.end()) return false;
    it->opacity = std::clamp(opacity, 0.0f, 1.0f);
    return true;
}

std::optional<float> FigureModel::PartOpacity(std::string_view part) const {
    auto it = Named(parts_, part);
    return it == parts_.end() ? std::nullopt : std::optional<float>(it->opacity);
}

bool FigureModel::SetParameter(std::string_view parameter, float value) {
    auto it = Named(parameters_, parameter);
    if (it == parameters_.end()) return false;
    // With a range of -30 to 30, a value of 45 is stored as 30 and the call still returns true.
    it->value = std::clamp(value, it->minimum, it->maximum);
    return true;
}

std::optional<float> FigureModel::Parameter(std::string_view parameter) const {
    auto it = Named(parameters_, parameter);
    return it == parameters_.end() ? std::nullopt : std::optional<float>(it->value);
}

void FigureModel::Update() {
    if (released_) return;
    // The copy is rebuilt in model order, one value for each parameter. A SetParameter made after
    // this reaches a drawn frame only through the next Update.
    updatedValues_.clear();
    for (const FigureParameter& p : parameters_)
        updatedValues_.push_back(p.value);
    ++updateCount_;
}

void FigureModel::Draw() {
    if (released_) return;
    FigureFrame frame;
    frame.matrix = matrix_;
    for (const FigurePart& part : parts_)
        frame.partOpacities.push_back(part.opacity);
    // Empty if Update has not run yet, even when the model has parameters.
    frame.parameterValues = updatedValues_;
    for (const auto& texture : textures_)
        frame.boundSlots.push_back(texture != nullptr);
    // The frame is built in full and then replaces the last one, so after Release LastFrame still
    // shows the last frame drawn.
    lastFrame_ = std::move(frame);
    ++drawCount_;
}

} // namespace eng::figure
