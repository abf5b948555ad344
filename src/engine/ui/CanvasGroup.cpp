/*
 * Combines the settings of the groups on an object and its ancestors, walking from the object
 * upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng::ui {

namespace {
template <class F> void ForGroups(const GameObject& object, F f) {
    for (const GameObject* g = &object; g; g = g->parent()) {
        for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!f(*cg)) return;
            // Tested after f, so a group that ignores its parents still applies itself.
            if (cg->ignoreParentGroups) return;
        }
    }
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assigned flag is also the return value: the first group that forbids ends the walk.
    ForGroups(object, [&](CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    ForGroups(object, [&](CanvasGroup& g) {
        // Nested alphas of 0.5 and 0.5 give 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

} // namespace eng::ui
