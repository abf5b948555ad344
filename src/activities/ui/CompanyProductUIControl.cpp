/*
 * Shows a partner product in a popup and opens its link on OK. ShowPanel leads to SetData, which
 * uses the product kept in a static member or queries the server once for it, and SetInfo then
 * copies picture, name and link into this popup. As the product is shared by all instances, one
 * successful answer serves each later opening. GetPanel only fetches the popup and leaves the
 * filling to its caller.
 */
#include "activities/ui/CompanyProductUIControl.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/CompanyProductData.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void CompanyProductUIControl::ShowPanel(std::function<void(CompanyProductUIControl*)> inCallback) {
    // SetData runs before the callback, so with a kept product the callback sees a filled popup;
    // otherwise the fields are filled when the server's answer arrives.
    OpenOrNull(PanelCanvas::Main, [callback = std::move(inCallback)](CompanyProductUIControl* popup) {
        if (popup) popup->SetData();
        if (callback) callback(popup);
    });
}

void CompanyProductUIControl::GetPanel(std::function<void(CompanyProductUIControl*)> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    // Without a canvas the callback still gets its answer, null, right away.
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<CompanyProductUIControl>(Name, [callback = std::move(inCallback)](auto* popup) {
        if (callback) callback(popup);
    });
}

void CompanyProductUIControl::OnAwake() {
    Listen(CloseButton, &CompanyProductUIControl::OnClose);
    Listen(OKButton, &CompanyProductUIControl::OnOK);
}

void CompanyProductUIControl::SetData() {
    if (CompanyProductData) return SetInfo();
    ActivityManager* activities = Manager<ActivityManager>();
    if (!activities) return Hide();
    activities->QueryCompany(
        Bind([](CompanyProductUIControl& popup, auto, std::shared_ptr<Game::CompanyProductData> product) {
            if (!product) return popup.Hide();
            CompanyProductData = std::move(product);
            popup.SetInfo();
        }));
}

void CompanyProductUIControl::SetInfo() {
    if (!CompanyProductData) return;
    if (Image)
        if (auto picture = EngineHelper::Base64ToTexture(CompanyProductData->IconBase64)) Image->texture = picture;
    CompanyProductName = CompanyProductData->ProductName;
    CompanyStoreURL = CompanyProductData->ProductUrl;
}

void CompanyProductUIControl::OnOK() {
    // The not-today toggle is not read on this path; only OnClose stores the day.
    Hide();
    eng::device::Services::Get().application().OpenUrl(CompanyStoreURL);
}

void CompanyProductUIControl::OnClose() {
    // With the toggle off nothing is written, so a day number stored earlier remains.
    if (NotTodayToggle && NotTodayToggle->isOn())
        eng::StoredSettings::Instance().SetInt(NotTodayKey,
                                               static_cast<int>(TimeHelper::GetDays(TimeHelper::NowTime())));
    Hide();
}

void CompanyProductUIControl::OnDisable() {
    if (onDisable) onDisable();
}

ENG_RECORD_DEFINE(CompanyProductUIControl, ENG_LISTED_FIELDS(GC_COMPANY_PRODUCT_UI_CONTROL_FIELDS))

} // namespace Game
