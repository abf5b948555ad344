/*
 * Keeps the UI system's list of enabled canvases up to date and answers questions about nesting.
 * The answers come from a fresh walk up the parents on each call, so they follow a reparented
 * object.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng::ui {

void Canvas::Awake() {
    RectTransform::Of(gameObject()).ownCanvas_ = this;
}

void Canvas::OnDestroy() {
    // Clears the link only while it still names this canvas; a link to another canvas stays.
    if (RectTransform* rt = RectTransform::Find(gameObject()); rt && rt->ownCanvas_ == this) rt->ownCanvas_ = nullptr;
}

void Canvas::OnEnable() {
    UISystem::Get().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* s = UISystem::Find()) s->RemoveCanvas(this);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveSortingOrder() {
    if (overrideSorting) return sortingOrder;
    // The nearest canvas above decides: under a root of order 5, a nested canvas of order 9
    // without overrideSorting gets 5.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c->EffectiveSortingOrder();
    return sortingOrder;
}

Canvas* Canvas::Main() {
    auto* s = UISystem::Find();
    if (!s) return nullptr;
    Canvas* firstRoot = nullptr;
    for (Canvas* c : s->canvases()) {
        if (c->isMainCanvas) return c;
        if (!firstRoot && c->isRootCanvas()) firstRoot = c;
    }
    return firstRoot;
}

std::vector<Canvas*> Canvas::All() {
    auto* s = UISystem::Find();
    return s ? s->canvases() : std::vector<Canvas*>{};
}

} // namespace eng::ui
