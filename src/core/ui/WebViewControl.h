#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class WebViewObject;

// A web page inside the client, above a strip of this panel (a tenth of the first-seen screen height) that
// shows a loading text and the close button. A registry panel of the main canvas; the page's object exists
// only while the panel shows, and closing (or disabling) the panel destroys it.
//
// Only absolute http and https addresses are loaded: any other address a server sends (file:, javascript:,
// custom schemes, no scheme) is refused and logged, and no page is made. On a desktop, where the view draws
// nothing, an accepted address is also handed to the system browser.
class WebViewControl final : public Panel<WebViewControl> {
public:
    static constexpr const char* Name = "UI/WebViewControl";
    static constexpr const char* LoadingText = "WebView Loading... Please Wait\n";

#define GC_WEB_VIEW_CONTROL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, LoadText)                                                                               \
    /* The close button's rectangle; a Button on its object closes the panel. */                                       \
    F(eng::Ref<eng::ui::RectTransform>, CloseButton)
    ENG_DECLARE_FIELDS(GC_WEB_VIEW_CONTROL_FIELDS)
    eng::Ref<WebViewObject> WebViewObj;

    void OnAwake() override;
    void OnDisable() override;

    // Opens the panel on the main canvas and loads the address (nothing, logged, without a main canvas).
    static void ShowPanel(const std::string& inURL);
    // The panel is registered on the main canvas and its object is active.
    static bool IsShow();
    // Fetches the panel from the main canvas (loading it when it was never opened) and closes it.
    static void HidePanel();

    // Loads the address into a new page object (the panel side of ShowPanel).
    void Open(const std::string& inURL);
    // Destroys the page object, then hides the panel.
    void OnClose();

private:
    void DestroyPage();
};
ENG_RECORD_DECLARE(WebViewControl)
ENG_REGISTER_COMPONENT(WebViewControl)

} // namespace Game
