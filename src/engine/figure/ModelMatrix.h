#pragma once

#include <array>

namespace eng::figure {

// Places a figure's canvas (pixels, y down, origin top left) in the figure camera's units (y up): the canvas is
// scaled to a width, keeping its aspect, and centred on a point.
class ModelMatrix {
public:
    ModelMatrix(float canvasWidth, float canvasHeight);

    // A width or centre that is not finite, or a width of 0 or less, is ignored.
    void SetWidth(float width);
    void SetCenter(float x, float y);

    float Width() const { return width_; }
    float Height() const { return width_ * canvasHeight_ / canvasWidth_; }
    // The 16 values, column by column (column vectors).
    std::array<float, 16> Values() const;

private:
    float canvasWidth_;
    float canvasHeight_;
    float width_;
    float centerX_ = 0;
    float centerY_ = 0;
};

} // namespace eng::figure
