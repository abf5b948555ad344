#include "engine/ui/LayoutController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng::ui {

void LayoutController::OnEnable() {
    RectTransform::Of(gameObject());
    UISystem::Get().AddLayoutController(this);
}

void LayoutController::OnDisable() {
    if (auto* s = UISystem::Find()) s->RemoveLayoutController(this);
}

RectTransform& LayoutController::rectTransform() const {
    return RectTransform::Of(gameObject());
}

} // namespace eng::ui
