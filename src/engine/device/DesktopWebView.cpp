/*
 * Keeps the state a page view would have and delivers page messages through the main thread's
 * queue. The view owns the handler by shared pointer and queued messages hold it weakly, so
 * Destroy cuts them off. Destruction is final: later calls to Init, LoadUrl and the setters do
 * nothing.
 */
#include "engine/device/DesktopWebView.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace eng::device {

void DesktopWebView::Init(MessageHandler onMessage) {
    if (destroyed_) return;
    // A second Init replaces the handler, and messages queued for the old one are dropped.
    handler_ = std::make_shared<MessageHandler>(std::move(onMessage));
    initialised_ = true;
    log::Info("Web view created");
}

void DesktopWebView::LoadUrl(const std::string& url) {
    if (destroyed_) return;
    url_ = url;
    ++loadCount_;
    log::Info("Web view loads {}", url);
}

void DesktopWebView::SetMargins(const Margins& margins) {
    if (destroyed_) return;
    margins_ = margins;
    log::Debug("Web view margins {} {} {} {}", margins.left, margins.top, margins.right, margins.bottom);
}

void DesktopWebView::SetVisible(bool visible) {
    if (destroyed_) return;
    visible_ = visible;
    log::Debug("Web view {}", visible ? "shown" : "hidden");
}

void DesktopWebView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    visible_ = false;
    // Messages already on their way find the handler gone.
    if (handler_) *handler_ = nullptr;
    handler_.reset();
    log::Info("Web view destroyed");
}

void DesktopWebView::ReceiveMessage(const std::string& message) {
    // Before Init this is empty, so the message is posted but reaches nobody.
    std::weak_ptr<MessageHandler> handler = handler_;
    Services::Get().mainThread().Post([handler, message] {
        if (auto h = handler.lock(); h && *h) (*h)(message);
    });
}

} // namespace eng::device
