/*
 * Shows, closes and hides the start banner through static calls that look the panel up by name.
 * Closing and hiding are separate steps: Close only starts the animation, and HidePanel takes the
 * panel away.
 */
#include "challenges/PVP1V1StartPanel.h"

#include "core/ui/CanvasControl.h"
#include "engine/anim/Animator.h"

namespace Game {

ENG_RECORD_DEFINE(PVP1V1StartPanel)

namespace {

PVP1V1StartPanel* Loaded() {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, PVP1V1StartPanel::Name);
    return canvas ? dynamic_cast<PVP1V1StartPanel*>(canvas->FindPanel(PVP1V1StartPanel::Name)) : nullptr;
}

} // namespace

void PVP1V1StartPanel::ShowPanel(std::function<void(PVP1V1StartPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, [callback = std::move(inCallback)](PVP1V1StartPanel* panel) {
        // A panel shown before may still carry the flag from its last closing.
        if (panel) panel->IsClosing = false;
        if (callback) callback(panel);
    });
}

void PVP1V1StartPanel::HidePanel() {
    // Tests the panel's own active flag, so it is hidden even under an inactive parent, where
    // IsShow gives false.
    if (PVP1V1StartPanel* panel = Loaded(); panel && panel->gameObject().activeSelf()) panel->Hide();
}

bool PVP1V1StartPanel::IsShow() {
    const PVP1V1StartPanel* panel = Loaded();
    return panel && panel->gameObject().activeInHierarchy();
}

void PVP1V1StartPanel::Close() {
    IsClosing = true;
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger(CloseTrigger);
}

} // namespace Game
