#pragma once

#include "engine/device/WebView.h"

namespace eng::device {

// A web view that shows nothing: it logs and keeps what it was told (address, margins, visibility), and lets a
// test play the page's side with ReceiveMessage. Tests use it as it is.
class DesktopWebView final : public WebView {
public:
    void Init(MessageHandler onMessage) override;
    void LoadUrl(const std::string& url) override;
    void SetMargins(const Margins& margins) override;
    void SetVisible(bool visible) override;
    void Destroy() override;

    const std::string& url() const override { return url_; }
    Margins margins() const override { return margins_; }
    bool visible() const override { return visible_; }
    bool destroyed() const override { return destroyed_; }

    bool initialised() const { return initialised_; }
    int loadCount() const { return loadCount_; }
    // The page sending a message (call on the main thread); the handler runs at the next frame, unless the
    // view has been destroyed by then.
    void ReceiveMessage(const std::string& message);

private:
    std::shared_ptr<MessageHandler> handler_;
    std::string url_;
    Margins margins_;
    bool visible_ = false;
    bool destroyed_ = false;
    bool initialised_ = false;
    int loadCount_ = 0;
};

} // namespace eng::device
