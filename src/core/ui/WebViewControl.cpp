/*
 * Shows a web page through a device web view held by an object apart from the panel. Open replaces
 * the earlier page and fills in the new one; the close button, HidePanel and disabling the panel
 * all end in DestroyPage. WebViewObj refers to the current page and is empty when there is none.
 */
#include "core/ui/WebViewControl.h"

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FirstSeenScreen.h"
#include "core/ui/WebViewObject.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {

// The screen height recorded at the local settings' first use.
int ScreenHeight() {
    return ClientServices::Current().Get<FirstSeenScreen>().Height();
}

} // namespace

// Reads the present height at each call, so the result follows a change of screen size.
int FirstSeenScreen::Default::Height() const {
    return eng::device::Services::Get().screen().height();
}

void WebViewControl::OnAwake() {
    if (CloseButton) Listen(CloseButton->gameObject(), &WebViewControl::OnClose);
}

void WebViewControl::ShowPanel(const std::string& inURL) {
    Panel::Open(PanelCanvas::Main, [inURL](WebViewControl& panel) { panel.Open(inURL); });
}

bool WebViewControl::IsShow() {
    CanvasControl* main = CanvasControl::Instance();
    return main && main->IsPanelShow(Name);
}

void WebViewControl::HidePanel() {
    CanvasControl* main = CanvasControl::Instance();
    if (!main) return;
    main->GetPanelAsync<WebViewControl>(Name, [](WebViewControl* panel) {
        if (panel) panel->OnClose();
    });
}

void WebViewControl::Open(const std::string& inURL) {
    gameObject().SetName(Name);
    // A tenth of the height stays uncovered below the page: 1920 gives a margin of 192.
    const int bottom = ScreenHeight() / 10;
    if (LoadText) LoadText->text = LoadingText + inURL;
    // A page already open gives way to the new address.
    DestroyPage();
    // By now the old page is gone and the caption set, so a refused address leaves the panel open
    // without a page.
    if (!eng::device::Application::IsWebAddress(inURL)) {
        eng::log::Error("web panel refuses \"{}\": only http and https addresses are opened", inURL);
        return;
    }
    eng::GameObject* holder = eng::GameObject::Create("WebViewObject");
    auto* page = holder->AddComponent<WebViewObject>();
    WebViewObj.Reset(page);
    eng::device::WebView& view = page->View();
    // Captures nothing, so a late message cannot touch a destroyed panel.
    view.Init([](const std::string& message) { eng::log::Debug("WebView message: {}", message); });
    view.LoadUrl(inURL);
    view.SetMargins(eng::device::Margins{0, 0, 0, bottom > 0 ? bottom : 0});
    view.SetVisible(true);
    auto& services = eng::device::Services::Get();
    // On desktop the address is also handed to the application service to open.
    if (services.device().platform() == eng::device::Platform::Desktop) {
        services.application().OpenUrl(inURL);
    }
}

// The holder is not created under the panel, so hiding the panel would not remove the page without
// this.
void WebViewControl::OnDisable() {
    DestroyPage();
}

void WebViewControl::OnClose() {
    DestroyPage();
    gameObject().SetActive(false);
}

void WebViewControl::DestroyPage() {
    // Does nothing without a page, so OnClose followed by OnDisable is harmless. Releasing at once
    // matters when Open follows with a new page in the same frame.
    if (WebViewObj) {
        // The page goes at once; its object follows at the end of the frame.
        WebViewObj->Release();
        eng::GameObject& holder = WebViewObj->gameObject();
        holder.SetActive(false);
        eng::Engine::Current().Destroy(&holder);
    }
    WebViewObj.Reset();
}

ENG_RECORD_DEFINE(WebViewControl, ENG_LISTED_FIELDS(GC_WEB_VIEW_CONTROL_FIELDS))

} // namespace Game
