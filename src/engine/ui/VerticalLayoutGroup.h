/*
 * Stacks children vertically by passing true to the shared base class, which is left to do the
 * layout.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng::ui {

// Children top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
};

} // namespace eng::ui
