/*
 * Shows one of four legal pages in a web view that sits on a game object of its own, apart from
 * the panel. Choosing a page sets the address and title, then ShowWeb replaces the old web view
 * and the cover of the chosen page is shown. Because hiding the panel does not by itself remove
 * that separate object, closing, disabling and destroying all go through ReleaseWebView. The close
 * action runs from OnDisable, whichever way the panel becomes inactive.
 */
#include "account/ui/JapLawsPanel.h"

#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/WebViewObject.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"

namespace Game {

void JapLawsPanel::OnAwake() {
    Listen(CloseButton, &JapLawsPanel::OnClose);
}

void JapLawsPanel::ShowPanel(int inPage, std::function<void()> inCloseAction) {
    Open(PanelCanvas::Top, [inPage, action = inCloseAction](JapLawsPanel& panel) {
        ConnectionUI::Hide(ConnectionFlag);
        panel.OnSetWebNumber(inPage);
        panel.OnCloseAction = action;
    });
}

bool JapLawsPanel::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    auto* panel = canvas ? dynamic_cast<JapLawsPanel*>(canvas->FindPanel(Name)) : nullptr;
    return panel && panel->gameObject().activeInHierarchy();
}

void JapLawsPanel::HidePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (auto* panel = canvas ? dynamic_cast<JapLawsPanel*>(canvas->FindPanel(Name)) : nullptr) panel->OnClose();
}

// Returns the address of the field, not of the object, so it is non-null for 1 to 4 even when the
// field refers to nothing; callers check Get() separately.
eng::Ref<eng::GameObject>* JapLawsPanel::Cover(int inPage) {
    switch (inPage) {
    case 1:
        return &Web1BlockBtn;
    case 2:
        return &Web2BlockBtn;
    case 3:
        return &Web3BlockBtn;
    case 4:
        return &Web4BlockBtn;
    default:
        return nullptr;
    }
}

void JapLawsPanel::OnSetWebNumber(int inPage) {
    switch (inPage) {
    case 1:
        URL = web1;
        TitleText = "利用規約";
        break;
    case 2:
        URL = web2;
        TitleText = "隱私權政策";
        break;
    case 3:
        URL = web3;
        TitleText = "基於資金交易法的表記";
        break;
    case 4:
        URL = web4;
        TitleText = "基於特定商交易法的表記";
        break;
    default:
        // Leaving here keeps the current page, and also keeps the Cover call below from
        // dereferencing null for a number outside 1 to 4.
        return;
    }
    ShowWeb();
    // Must follow ShowWeb, which hides all four covers; set earlier, this one would be hidden
    // again.
    if (eng::GameObject* cover = Cover(inPage)->Get()) cover->SetActive(true);
}

void JapLawsPanel::ShowWeb() {
    // The previous view goes first, so changing pages does not leave two web views on screen.
    ReleaseWebView();
    for (int page = 1; page <= 4; ++page)
        if (eng::GameObject* cover = Cover(page)->Get()) cover->SetActive(false);
    if (eng::ui::Text* title = Title.Get()) title->text = TitleText;
    if (eng::ui::Text* loading = LoadText.Get()) loading->text = "WebView Loading... Please Wait\n" + URL;
    eng::GameObject* object = eng::GameObject::Create("JapLawsWebView");
    auto* holder = object->AddComponent<WebViewObject>();
    WebViewObj.Reset(holder);
    eng::device::WebView& view = holder->View();
    view.Init([](const std::string& message) { eng::log::Info("legal notices web view: {}", message); });
    view.LoadUrl(URL);
    view.SetMargins({MarginLeft, MarginTop, MarginRight, MarginBottom});
    view.SetVisible(true);
}

void JapLawsPanel::ReleaseWebView() {
    if (WebViewObject* holder = WebViewObj.Get()) {
        holder->Release();
        eng::Destroy(&holder->gameObject());
    }
    // Clearing the reference makes a repeated call harmless: OnClose releases the view, and
    // OnDisable then finds none.
    WebViewObj.Reset();
}

void JapLawsPanel::OnEnable() {
    gameObject().SetAsLastSibling();
}

void JapLawsPanel::Update() {
    // Repeated every frame, so a sibling added later does not stay drawn over the panel.
    gameObject().SetAsLastSibling();
}

void JapLawsPanel::OnClose() {
    ReleaseWebView();
    gameObject().SetActive(false);
}

void JapLawsPanel::OnDisable() {
    ReleaseWebView();
    // Taken out of the member before the call, so it runs once and the action may open the panel
    // again with a new action without losing it.
    auto action = std::move(OnCloseAction);
    OnCloseAction = nullptr;
    if (action) action();
}

void JapLawsPanel::OnDestroy() {
    ReleaseWebView();
}

ENG_RECORD_DEFINE(JapLawsPanel, ENG_FIELD(TitleText), ENG_FIELD(Web1BlockBtn), ENG_FIELD(Web2BlockBtn),
                  ENG_FIELD(Web3BlockBtn), ENG_FIELD(Web4BlockBtn), ENG_FIELD(LoadText), ENG_FIELD(Title),
                  ENG_FIELD(CloseButton), ENG_LISTED_FIELDS(GC_JAP_LAWS_PANEL_FIELDS))

} // namespace Game
