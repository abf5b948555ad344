#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class WebViewObject;

// The legal notices ("UI/JapLaws/JapLawsPanel"): four pages (terms of use, privacy policy and two commerce-law
// notices), each shown in one web view at a time with its tab's cover shown. The addresses web1 to web4 are
// settings of the panel's template. The close action is called once when the panel becomes inactive.
class JapLawsPanel final : public Panel<JapLawsPanel> {
public:
    static constexpr const char* Name = "UI/JapLaws/JapLawsPanel";
    static constexpr const char* ConnectionFlag = "JapLawsPanel";
    // Screen margins of the page, in pixels.
    static constexpr int MarginLeft = 128, MarginTop = 100, MarginRight = 128, MarginBottom = 0;

#define GC_JAP_LAWS_PANEL_FIELDS(F) F(std::string, web1, web2, web3, web4)
    ENG_DECLARE_FIELDS(GC_JAP_LAWS_PANEL_FIELDS)
    std::string URL;
    std::string TitleText = "利用規約";
    eng::Ref<eng::GameObject> Web1BlockBtn;
    eng::Ref<eng::GameObject> Web2BlockBtn;
    eng::Ref<eng::GameObject> Web3BlockBtn;
    eng::Ref<eng::GameObject> Web4BlockBtn;
    eng::Ref<WebViewObject> WebViewObj;
    eng::Ref<eng::ui::Text> LoadText;
    eng::Ref<eng::ui::Text> Title;
    eng::Ref<eng::ui::Button> CloseButton;
    std::function<void()> OnCloseAction;

    void OnAwake() override;
    void OnEnable() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Opens the legal notices on the top canvas at page 1 to 4, keeping the close action.
    static void ShowPanel(int inPage, std::function<void()> inCloseAction);
    // The main canvas's legal-notices panel is active.
    static bool IsShow();
    // Closes that panel.
    static void HidePanel();

    // Opens page 1 to 4; any other number leaves the panel as it was.
    void OnSetWebNumber(int inPage);
    // Destroys the web view and hides the panel.
    void OnClose();

private:
    void ShowWeb();
    void ReleaseWebView();
    eng::Ref<eng::GameObject>* Cover(int inPage);
};
ENG_RECORD_DECLARE(JapLawsPanel)
ENG_REGISTER_COMPONENT(JapLawsPanel)

} // namespace Game
