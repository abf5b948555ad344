/*
 * Opens the skip panel, fills its boss-name banner and makes it trade places with the tutorial
 * overlay. ShowBossName reaches the panel through a callback, and OnEnable hides the banner, so a
 * name has to be shown after the panel is enabled.
 */
#include "presentation/CameraControlSkipPanel.h"

#include "core/ui/CanvasControl.h"
#include "quests/TeachingUIControl.h"

namespace Game {

void CameraControlSkipPanel::ShowUI(std::function<void(CameraControlSkipPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

void CameraControlSkipPanel::ShowBossName(const std::string& inName) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    canvas->GetPanelAsync<CameraControlSkipPanel>(Name, [inName](CameraControlSkipPanel* panel) {
        if (!panel) return;
        if (panel->BossName) panel->BossName->text = inName;
        if (panel->BossRoot) panel->BossRoot->SetActive(true);
    });
}

void CameraControlSkipPanel::OnEnable() {
    if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->gameObject().SetActive(false);
    if (BossRoot) BossRoot->SetActive(false);
}

void CameraControlSkipPanel::OnDisable() {
    if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->gameObject().SetActive(true);
    if (BossRoot) BossRoot->SetActive(false);
}

ENG_RECORD_DEFINE(CameraControlSkipPanel, ENG_LISTED_FIELDS(GC_CAMERA_CONTROL_SKIP_PANEL_FIELDS))

} // namespace Game
