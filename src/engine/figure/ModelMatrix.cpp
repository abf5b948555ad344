/*
 * Turns a canvas size, a width and a centre into a placement matrix. Bad canvas sizes fall back to
 * 1, so the divisions by the canvas width stay defined.
 */
#include "engine/figure/ModelMatrix.h"

#include <cmath>

namespace eng::figure {

ModelMatrix::ModelMatrix(float canvasWidth, float canvasHeight)
    : canvasWidth_(std::isfinite(canvasWidth) && canvasWidth > 0 ? canvasWidth : 1),
      canvasHeight_(std::isfinite(canvasHeight) && canvasHeight > 0 ? canvasHeight : 1), width_(canvasWidth_) {}

void ModelMatrix::SetWidth(float width) {
    if (std::isfinite(width) && width > 0) width_ = width;
}

void ModelMatrix::SetCenter(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    centerX_ = x;
    centerY_ = y;
}

std::array<float, 16> ModelMatrix::Values() const {
    const float scale = width_ / canvasWidth_;
    std::array<float, 16> m{};
    m[0] = scale;
    m[5] = -scale;
    m[10] = 1;
    m[15] = 1;
    // Moves the canvas's top left corner into place. A 1000 x 2000 canvas at width 2, centred on
    // 0, has scale 0.002 and height 4, so pixel (0, 0) lands on (-1, 2) and (1000, 2000) on (1,
    // -2).
    m[12] = centerX_ - width_ / 2;
    m[13] = centerY_ + Height() / 2;
    return m;
}

} // namespace eng::figure
