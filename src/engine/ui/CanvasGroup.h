#pragma once

#include "engine/core/Component.h"

namespace eng::ui {

// Group settings for a subtree: an alpha multiplier for drawing, whether its controls are interactable and
// whether its graphics take pointers at all. With ignoreParentGroups, groups above this one do not apply.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    std::string_view TypeName() const override { return "CanvasGroup"; }
    bool WantsUpdate() const override { return false; }

    // Whether the enabled groups on `object` and above allow interaction (respectively pointer hits).
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // The product of the enabled groups' alphas on `object` and above.
    static float EffectiveAlpha(const GameObject& object);
};

} // namespace eng::ui
