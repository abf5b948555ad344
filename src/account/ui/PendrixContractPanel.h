#pragma once

#include <functional>
#include <string>

#include "account/data/ContractDate.h"
#include "core/ui/PanelKit.h"

namespace Game {

class WebViewObject;

// The publisher's consent panel ("UI/Login/PendrixContractPanel"): the publisher's privacy page (left) and terms
// page (right) in two web views, and two consent toggles. Confirming with both on stores today's date under
// "ContractTimeKey", hides the panel and calls back with true; otherwise the pages hide behind a warning and
// open again when it closes. `PublisherHost` (ending in "/") is a setting of the panel's template.
class PendrixContractPanel final : public Panel<PendrixContractPanel> {
public:
    static constexpr const char* Name = "UI/Login/PendrixContractPanel";
    static constexpr const char* ContractTimeKey = Game::ContractTimeKey;
    static constexpr const char* PrivacyPath = "mobile/qv/support/privacy.asp";
    static constexpr const char* TermsPath = "mobile/qv/support/terms.asp";

#define GC_PENDRIX_CONTRACT_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::Toggle>, Toggle1, Toggle2)                                                                     \
    F(eng::Ref<eng::ui::Button>, ConfirmButton)                                                                        \
    F(eng::Ref<eng::ui::Text>, TimeTips)                                                                               \
    F(eng::Ref<eng::GameObject>, ContractContentObject)                                                                \
    F(eng::Ref<eng::ui::Text>, ContractContentTitle, ContractContent)                                                  \
    F(eng::Ref<eng::GameObject>, ContractContentTips)                                                                  \
    F(std::string, ContractContentTitleString_1, ContractContentString_1, ContractContentTitleString_2,                \
      ContractContentString_2, PublisherHost)
    ENG_DECLARE_FIELDS(GC_PENDRIX_CONTRACT_PANEL_FIELDS)
    std::function<void(bool)> Callback;
    eng::Ref<WebViewObject> WebView1;
    eng::Ref<WebViewObject> WebView2;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Opens the consent panel on the top canvas with the consent callback.
    static void ShowPanel(std::function<void(bool)> inCallback);
    // The stored consent date, or today's date ("2024/3/7") when none is stored.
    static std::string SaveDateString();
    // Today's date of the device's local clock, year, month and day joined by "/".
    static std::string TodayString();

    void OnShowContractContent_1();
    void OnShowContractContent_2();
    void OnToggleValue();
    void OnConfirm();
    // Loads both pages with their margins and makes them visible.
    void OpenPages();

private:
    void ShowContent(const std::string& title, const std::string& text, bool tips);
    void ReleaseWebViews();
};
ENG_RECORD_DECLARE(PendrixContractPanel)
ENG_REGISTER_COMPONENT(PendrixContractPanel)

} // namespace Game
