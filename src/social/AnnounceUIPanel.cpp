/*
 * Runs the announcement panel from opening to close: the caller's callback is stored on open and
 * called once the panel is hidden.
 */
#include "social/AnnounceUIPanel.h"

#include "core/TimeHelper.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void AnnounceUIPanel::ShowPanel(std::function<void()> OnAnnounceUIClose) {
    Open(PanelCanvas::Main, [OnAnnounceUIClose](AnnounceUIPanel& panel) { panel.CloseCallback = OnAnnounceUIClose; });
}

void AnnounceUIPanel::OnAwake() {
    Listen(CloseButton, &AnnounceUIPanel::OnClose);
}

void AnnounceUIPanel::OnClose() {
    if (NotTodayToggle && NotTodayToggle->isOn())
        eng::StoredSettings::Instance().SetInt(NotTodayKey,
                                               static_cast<int>(TimeHelper::GetDays(TimeHelper::NowTime())));
    Hide();
    // The local copy keeps the function alive while it runs, even if the callback replaces
    // CloseCallback.
    if (auto callback = CloseCallback) callback();
}

ENG_RECORD_DEFINE(AnnounceUIPanel, ENG_LISTED_FIELDS(GC_ANNOUNCE_UI_PANEL_FIELDS))

} // namespace Game
