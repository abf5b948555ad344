/*
 * Keeps a reference to one live overlay so that Show and Hide work without the caller holding it;
 * both do nothing while none is registered.
 */
#include "devtools/DebugInfoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<DebugInfoUI>& Current() {
    static eng::Ref<DebugInfoUI> instance;
    return instance;
}
} // namespace

DebugInfoUI* DebugInfoUI::Existing() {
    return Current().Get();
}

void DebugInfoUI::OnAwake() {
    // The first overlay to awake keeps the place while it lives.
    if (!Current().Get()) Current().Reset(this);
}

void DebugInfoUI::OnDestroy() {
    // Destroying an overlay that was not registered leaves the registered one in place.
    if (Current().Get() == this) Current().Reset();
}

void DebugInfoUI::Show() {
    DebugInfoUI* overlay = Existing();
    if (!overlay) return;
    overlay->gameObject().SetActive(true);
    overlay->gameObject().SetAsLastSibling();
}

void DebugInfoUI::Hide() {
    if (DebugInfoUI* overlay = Existing()) overlay->gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(DebugInfoUI)

} // namespace Game
