/*
 * Shows two web pages beside consent toggles and lets the player pass only when both toggles are
 * on. Enabling the panel creates a pair of web views and loads the pages; disabling or destroying
 * it releases them, so the views last no longer than one showing. OnConfirm either stores the
 * date, hides the panel and reports true, or hides the pages during a warning and loads them again
 * through OpenPages. Callback is never called with false.
 */
#include "account/ui/PendrixContractPanel.h"

#include "account/data/ContractDate.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/WebViewObject.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {

// Each web view gets a game object of its own, which ReleaseWebViews must destroy separately from
// the panel.
WebViewObject* MakeWebView(const char* name) {
    eng::GameObject* object = eng::GameObject::Create(name);
    auto* holder = object->AddComponent<WebViewObject>();
    holder->View().Init([](const std::string& message) { eng::log::Info("consent web view: {}", message); });
    return holder;
}

void Load(WebViewObject* holder, const std::string& url, eng::device::Margins margins) {
    // The holder is empty once the views were released, for example when the warning closes after
    // the panel was hidden.
    if (!holder) return;
    eng::device::WebView& view = holder->View();
    view.LoadUrl(url);
    view.SetMargins(margins);
    // Made visible last, after the page address and the margins are set.
    view.SetVisible(true);
}

void HideView(eng::Ref<WebViewObject>& holder) {
    if (WebViewObject* h = holder.Get(); h && h->HasView()) h->View().SetVisible(false);
}

} // namespace

void PendrixContractPanel::OnAwake() {
    if (eng::ui::Button* button = ConfirmButton.Get()) {
        // The button stays pressable whatever the toggles say; OnConfirm does the checking and
        // explains a refusal.
        button->interactable = true;
        Listen(button, &PendrixContractPanel::OnConfirm);
    }
    if (eng::ui::Text* tips = TimeTips.Get()) tips->text.clear();
    for (eng::ui::Toggle* toggle : {Toggle1.Get(), Toggle2.Get()}) {
        Listen(toggle, &PendrixContractPanel::OnToggleValue);
    }
}

void PendrixContractPanel::OnEnable() {
    WebView1.Reset(MakeWebView("PendrixWebView1"));
    WebView2.Reset(MakeWebView("PendrixWebView2"));
    OpenPages();
}

void PendrixContractPanel::OpenPages() {
    CustomSetting::Size size;
    if (GameControl* control = GameControl::Existing(); control && control->CustomSetting)
        size = control->CustomSetting->GetOriginalResolution();
    eng::log::Info("Size:{}x{}", size.width, size.height);
    const float w = size.width;
    const float h = size.height;
    // Each margin is the product truncated towards zero.
    const auto px = [](float value) { return static_cast<int>(value); };
    // The margins are distances from the screen edges, in the order left, top, right, bottom. At
    // 1920x1080 the privacy page gets 268, 216, 1056 and 356, which leaves it 596 pixels wide. The
    // terms page swaps the left and right values and so mirrors it.
    Load(WebView1.Get(), PublisherHost + PrivacyPath, {px(w * 0.14f), px(h * 0.2f), px(w * 0.55f), px(h * 0.33f)});
    Load(WebView2.Get(), PublisherHost + TermsPath, {px(w * 0.55f), px(h * 0.2f), px(w * 0.14f), px(h * 0.33f)});
}

void PendrixContractPanel::ShowPanel(std::function<void(bool)> inCallback) {
    Open(PanelCanvas::Top, [inCallback](PendrixContractPanel& panel) { panel.Callback = inCallback; });
}

std::string PendrixContractPanel::TodayString() {
    return ContractTodayString();
}

std::string PendrixContractPanel::SaveDateString() {
    return ContractSaveDateString();
}

void PendrixContractPanel::ShowContent(const std::string& title, const std::string& text, bool tips) {
    if (eng::GameObject* content = ContractContentObject.Get()) content->SetActive(true);
    if (eng::ui::Text* label = ContractContentTitle.Get()) label->text = title;
    if (eng::ui::Text* label = ContractContent.Get()) label->text = text;
    if (eng::GameObject* object = ContractContentTips.Get()) object->SetActive(tips);
}

void PendrixContractPanel::OnShowContractContent_1() {
    ShowContent(ContractContentTitleString_1, ContractContentString_1, false);
}

void PendrixContractPanel::OnShowContractContent_2() {
    ShowContent(ContractContentTitleString_2, ContractContentString_2, true);
}

void PendrixContractPanel::OnToggleValue() {
    eng::ui::Text* tips = TimeTips.Get();
    if (!tips) return;
    eng::ui::Toggle* second = Toggle2.Get();
    // Both toggles lead here, but only the second decides the text: today's date appears while it
    // is on and goes when it is turned off.
    tips->text = second && second->isOn() ? LocalizationText::GetFormat("UI_Login_ContractTimeTip", TodayString())
                                          : std::string();
}

void PendrixContractPanel::OnConfirm() {
    // A toggle missing from the template counts as off, so consent cannot be given without both.
    const bool both = Toggle1 && Toggle1->isOn() && Toggle2 && Toggle2->isOn();
    if (both) {
        // Stored before the callback runs, so a callback that reads the consent date already finds
        // today's.
        eng::StoredSettings::Instance().SetString(ContractTimeKey, TodayString());
        gameObject().SetActive(false);
        if (Callback) Callback(true);
        return;
    }
    // The views are only hidden here, not released, so that OpenPages can use the same holders
    // after the warning.
    HideView(WebView1);
    HideView(WebView2);
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   LocalizationText::Get("UI_Account_ContractWarn"),
                                   [self = Self()](MessageBoxControl::eMessageBoxResult) {
                                       if (PendrixContractPanel* panel = self.Get()) panel->OpenPages();
                                   });
}

void PendrixContractPanel::ReleaseWebViews() {
    // Can run twice for one showing, from OnDisable and then OnDestroy. Resetting each reference
    // makes the second pass find nothing to release.
    for (eng::Ref<WebViewObject>* holder : {&WebView1, &WebView2}) {
        if (WebViewObject* h = holder->Get()) {
            if (h->HasView()) h->View().SetVisible(false);
            h->Release();
            eng::Destroy(&h->gameObject());
        }
        holder->Reset();
    }
}

void PendrixContractPanel::OnDisable() {
    ReleaseWebViews();
}

void PendrixContractPanel::OnDestroy() {
    ReleaseWebViews();
}

ENG_RECORD_DEFINE(PendrixContractPanel, ENG_LISTED_FIELDS(GC_PENDRIX_CONTRACT_PANEL_FIELDS))

} // namespace Game
