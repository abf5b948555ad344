#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace eng {

// A texture cameras draw into. Headless, it keeps its size and whether it has been created (allocated).
class RenderTexture : public Texture {
public:
    // Sizes below 1 are raised to 1; larger than 16384 are lowered to it. The depth is 0, 16 or 24 bits.
    RenderTexture(int width, int height, int depthBits = 0);
    static std::shared_ptr<RenderTexture> Make(int width, int height, int depthBits = 0) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

    RenderTexture(const RenderTexture&) = default;
    RenderTexture& operator=(const RenderTexture&) = default;
    ~RenderTexture() override { census::Forget(this); }

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }
    // The colour buffer (8-bit RGBA) and the depth buffer.
    std::int64_t MemorySize() const override { return static_cast<std::int64_t>(width_) * height_ * (4 + depth_ / 8); }

    bool Create() { return created_ = true; }
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }

private:
    int width_;
    int height_;
    int depth_;
    bool created_ = false;
};

} // namespace eng
