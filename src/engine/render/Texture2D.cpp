/*
 * Clamps the requested size before the image is made, so a side of -5 becomes 0.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace eng {

Texture2D::Texture2D(int width, int height)
    : image_(std::clamp(width, 0, device::Image::kMaxSide), std::clamp(height, 0, device::Image::kMaxSide)) {}

} // namespace eng
