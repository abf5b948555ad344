/*
 * Brings a requested size and depth into range before storing them: a depth of 20 becomes 16, 8
 * becomes 0.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kMaxSide = 16384;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)),
      depth_(depthBits >= 24 ? 24 : (depthBits >= 16 ? 16 : 0)) {}

} // namespace eng
