#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/device/Image.h"
#include "engine/render/Texture.h"

namespace eng {

// An image texture. Its pixels are a device::Image; a texture made with a size alone has a blank image.
class Texture2D : public Texture {
public:
    Texture2D() = default;
    // Sizes are clamped to [0, Image::kMaxSide].
    Texture2D(int width, int height);
    explicit Texture2D(device::Image image) : image_(std::move(image)) {}
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;
    ~Texture2D() override { census::Forget(this); }

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    const device::Image& image() const { return image_; }
    // Decodes PNG or JPEG bytes; bad bytes are logged and leave the texture unchanged (false).
    bool LoadImage(std::span<const std::uint8_t> bytes) { return image_.LoadImage(bytes); }

private:
    device::Image image_;
};

} // namespace eng
