/*
 * Opens the popup directly on the main canvas and ties its close button to OnClose, which may
 * store a day number before hiding.
 */
#include "activities/CompanyProductUIControl.h"

#include <utility>

#include "core/TimeHelper.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void CompanyProductUIControl::ShowPanel(std::function<void(CompanyProductUIControl*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

void CompanyProductUIControl::OnAwake() {
    Listen(CloseButton, &CompanyProductUIControl::OnClose);
}

void CompanyProductUIControl::OnClose() {
    // With no toggle bound, or with it off, nothing is written and an earlier stored day stays as
    // it was.
    if (NotTodayToggle && NotTodayToggle->isOn())
        eng::StoredSettings::Instance().SetInt(NotTodayKey,
                                               static_cast<int>(TimeHelper::GetDays(TimeHelper::NowTime())));
    Hide();
}

ENG_RECORD_DEFINE(CompanyProductUIControl, ENG_LISTED_FIELDS(GC_COMPANY_PRODUCT_UI_CONTROL_FIELDS))

} // namespace Game
