/*
 * Opens the advert popup and, when its close button is pressed, saves the not-today choice before
 * hiding it; a missing toggle counts as off.
 */
#include "shops/ui/StoreADUIControl.h"

#include "core/TimeHelper.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void StoreADUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void StoreADUIControl::OnAwake() {
    Listen(CloseButton, &StoreADUIControl::OnClose);
}

void StoreADUIControl::OnClose() {
    if (NotTodayToggle && NotTodayToggle->isOn())
        eng::StoredSettings::Instance().SetInt(NotTodayKey, TimeHelper::NowTime().Day());
    Hide();
}

ENG_RECORD_DEFINE(StoreADUIControl, ENG_LISTED_FIELDS(GC_STORE_ADUI_CONTROL_FIELDS))

} // namespace Game
