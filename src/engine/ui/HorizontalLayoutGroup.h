/*
 * Fixes the shared row-or-column layout to a row by passing false for its vertical flag.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng::ui {

// Children left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
};

} // namespace eng::ui
