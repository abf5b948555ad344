/*
 * Keeps the fill amount a number from 0 to 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

// NaN compares false with both bounds, so the clamp alone would not catch it.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace eng::ui
