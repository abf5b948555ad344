/*
 * Creates the web view on first use and drops it once, so OnDestroy after an explicit Release does
 * nothing.
 */
#include "core/ui/WebViewObject.h"

#include "engine/device/Services.h"

namespace Game {

eng::device::WebView& WebViewObject::View() {
    if (!view_) view_ = eng::device::Services::Get().CreateWebView();
    return *view_;
}

void WebViewObject::OnDestroy() {
    Release();
}

void WebViewObject::Release() {
    if (view_) {
        view_->Destroy();
        view_.reset();
    }
}

} // namespace Game
