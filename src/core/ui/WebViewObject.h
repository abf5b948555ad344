#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/device/WebView.h"

namespace Game {

// The scene object of one page shown over the game: holds the device's web view and destroys it with the
// object, so the page lives exactly as long as its object.
class WebViewObject final : public eng::Component {
public:
    std::string_view TypeName() const override { return "WebViewObject"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    // The view, made from the device's web-view factory on first use.
    eng::device::WebView& View();
    bool HasView() const { return view_ != nullptr; }
    // Destroys the view now (the object's destruction does it otherwise).
    void Release();

private:
    std::shared_ptr<eng::device::WebView> view_;
};

} // namespace Game
