#pragma once

#include <functional>

#include "core/ui/PanelKit.h"
#include "core/ui/WebViewObject.h"
#include "engine/device/WebView.h"
#include "social/data/Screens.h"

namespace Game {

// The announcement web panel on the top canvas, outside the lobby's history. Closed with its not-today toggle on, it
// stores today's day number under NotTodayKey, and the lobby leaves the announcement shut for the rest of that day.
// Each showing puts the announcement page in a web view of its own, destroyed when the panel closes. While shown it
// stays in front of the other panels of its canvas.
class AnnounceUIPanel final : public Panel<AnnounceUIPanel> {
public:
    static constexpr const char* Name = "UI/Announce/AnnounceUIPanel";
    static constexpr const char* NotTodayKey = AnnounceNotTodayKey;

#define GC_ANNOUNCE_UI_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Toggle>, NotTodayToggle)                                                                       \
    F(eng::Ref<eng::ui::Button>, CloseButton)                                                                          \
    F(eng::Ref<eng::ui::Text>, LoadText)
    ENG_DECLARE_FIELDS(GC_ANNOUNCE_UI_PANEL_FIELDS)

    // Opens the panel on the top canvas and releases the connecting overlay's flag ConnectionFlag; OnAnnounceUIClose
    // runs when it closes.
    static void ShowPanel(std::function<void()> OnAnnounceUIClose);
    static constexpr const char* ConnectionFlag = "AnnounceUIPanel";
    // The panel of the top canvas while it is shown, or null.
    static AnnounceUIPanel* Shown();
    // Whether the panel is registered on the top canvas and shown.
    static bool IsShow();
    // Closes the shown panel as its close button does.
    static void HidePanel();
    // Runs once when the panel next closes.
    std::function<void()> CloseCallback;
    // The page in a new web view object: the announcement address, messages to the log, margins of a tenth of the
    // original resolution's width left and right and of its height on top.
    void SetUp();
    // The margins of the page for a screen of the given size.
    static eng::device::Margins PageMargins(float width, float height);
    // Destroys the page, stores today's day number when the not-today toggle is on and hides.
    void OnClose();
    // The page of the current showing, or null.
    WebViewObject* WebViewObj() const {
        return webView_.Get();
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsUpdate() const override {
        return true;
    }

protected:
    void OnAwake() override;

private:
    void ReleaseWebView();

    eng::Ref<WebViewObject> webView_;
};
ENG_RECORD_DECLARE(AnnounceUIPanel)
ENG_REGISTER_COMPONENT(AnnounceUIPanel)

} // namespace Game
