#pragma once

#include "engine/core/Component.h"

namespace eng::ui {

// Size hints for the layout groups and fitters; values below 0 mean "not set". With ignoreLayout the object is
// left out of its parent's group.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    std::string_view TypeName() const override { return "LayoutElement"; }
    bool WantsUpdate() const override { return false; }
};

} // namespace eng::ui
