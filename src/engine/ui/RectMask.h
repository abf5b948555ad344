#pragma once

#include "engine/core/Component.h"

namespace eng::ui {

// Clips its subtree to its rectangle: drawing, and pointer hits (a point outside misses every descendant).
// A scroll view's viewport carries one.
class RectMask final : public Component {
public:
    std::string_view TypeName() const override { return "RectMask"; }
    bool WantsUpdate() const override { return false; }
};

} // namespace eng::ui
