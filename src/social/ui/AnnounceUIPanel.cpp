/*
 * Shows a web page in a panel while keeping the page in a game object of its own, reached only
 * through webView_. SetUp builds that object, and both OnClose and OnDisable release it, so it
 * goes whether the panel is closed by its button or merely deactivated. The caller's callback is
 * stored at opening and fired from OnDisable, which therefore marks the end of a showing.
 */
#include "social/ui/AnnounceUIPanel.h"

#include <cmath>

#include "account/model/AccountManager.h"
#include "core/CustomSetting.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

void AnnounceUIPanel::ShowPanel(std::function<void()> OnAnnounceUIClose) {
    Open(PanelCanvas::Top, [OnAnnounceUIClose](AnnounceUIPanel& panel) {
        ConnectionUI::Hide(ConnectionFlag);
        panel.SetUp();
        panel.CloseCallback = OnAnnounceUIClose;
    });
}

AnnounceUIPanel* AnnounceUIPanel::Shown() {
    CanvasControl* top = CanvasControl::TopCanva();
    if (!top || !top->IsPanelShow(Name)) return nullptr;
    eng::Component* found = top->FindPanel(Name);
    return found ? found->gameObject().GetComponent<AnnounceUIPanel>() : nullptr;
}

bool AnnounceUIPanel::IsShow() {
    return Shown() != nullptr;
}

void AnnounceUIPanel::HidePanel() {
    // Going through OnClose means that closing from code also honours the not-today toggle.
    if (AnnounceUIPanel* panel = Shown()) panel->OnClose();
}

void AnnounceUIPanel::OnAwake() {
    Listen(CloseButton, &AnnounceUIPanel::OnClose);
}

eng::device::Margins AnnounceUIPanel::PageMargins(float width, float height) {
    // Rounded down to whole pixels: 1334 by 750 gives 133 at each side, 75 on top and 0 at the
    // bottom.
    const int side = static_cast<int>(std::floor(width / 10));
    return {side, static_cast<int>(std::floor(height / 10)), side, 0};
}

void AnnounceUIPanel::SetUp() {
    // Dropping any earlier page first lets SetUp run again without leaving an orphaned web view
    // object.
    ReleaseWebView();
    const std::string& url = AccountManager::WebBulletinURL;
    if (LoadText) LoadText->text = "WebView Loading... Please Wait\n" + url;
    eng::GameObject* object = eng::GameObject::Create("WebViewObject");
    auto* holder = object->AddComponent<WebViewObject>();
    webView_.Reset(holder);
    CustomSetting::Size size;
    if (GameControl* control = GameControl::Existing(); control && control->CustomSetting)
        size = control->CustomSetting->GetOriginalResolution();
    eng::device::WebView& view = holder->View();
    view.Init([](const std::string& message) { eng::log::Info("announcement web view: {}", message); });
    view.LoadUrl(url);
    view.SetMargins(PageMargins(size.width, size.height));
    view.SetVisible(true);
}

void AnnounceUIPanel::ReleaseWebView() {
    // A second call finds the reference empty and does nothing, which OnClose followed by
    // OnDisable relies on.
    if (WebViewObject* holder = webView_.Get()) {
        holder->Release();
        eng::Destroy(&holder->gameObject());
    }
    webView_.Reset();
}

void AnnounceUIPanel::OnClose() {
    ReleaseWebView();
    Hide();
    if (NotTodayToggle && NotTodayToggle->isOn())
        eng::StoredSettings::Instance().SetInt(NotTodayKey,
                                               static_cast<int>(TimeHelper::GetDays(TimeHelper::NowTime())));
}

void AnnounceUIPanel::OnEnable() {
    gameObject().SetAsLastSibling();
}

void AnnounceUIPanel::Update() {
    gameObject().SetAsLastSibling();
}

void AnnounceUIPanel::OnDisable() {
    ReleaseWebView();
    // The member is emptied before the call, so a callback that opens the panel again can store a
    // new one without it being wiped.
    if (auto callback = std::move(CloseCallback)) {
        CloseCallback = nullptr;
        callback();
    }
}

ENG_RECORD_DEFINE(AnnounceUIPanel, ENG_LISTED_FIELDS(GC_ANNOUNCE_UI_PANEL_FIELDS))

} // namespace Game
