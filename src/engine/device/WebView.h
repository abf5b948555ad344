#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng::device {

// Pixels kept free between the screen's edges and the page.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Margins&) const = default;
};

// A page shown over the game. Messages the page sends reach the handler given to Init, on the main thread.
// After Destroy every call is ignored. Called on the main thread.
class WebView {
public:
    using MessageHandler = std::function<void(const std::string& message)>;

    virtual ~WebView() = default;

    virtual void Init(MessageHandler onMessage) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void SetMargins(const Margins& margins) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Destroy() = 0;

    virtual const std::string& url() const = 0;
    virtual Margins margins() const = 0;
    virtual bool visible() const = 0;
    virtual bool destroyed() const = 0;
};

using WebViewFactory = std::function<std::shared_ptr<WebView>()>;

} // namespace eng::device
