#include "engine/web/WebRequest.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequestSystem.h"

namespace eng {

WebRequest::WebRequest(Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), body_(std::move(body)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // A "file://" address is a file read whatever the factory.
    const bool isFile = url.rfind("file://", 0) == 0;
    return std::make_shared<WebRequest>(isFile ? Method::File : Method::Get, std::move(url), std::string());
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    return std::make_shared<WebRequest>(Method::Put, std::move(url), std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::ReadFile(std::string pathOrUrl) {
    return std::make_shared<WebRequest>(Method::File, std::move(pathOrUrl), std::string());
}

std::shared_ptr<WebRequest> WebRequest::Clone() const {
    auto copy = std::make_shared<WebRequest>(method_, url_, body_);
    copy->timeoutSeconds_ = timeoutSeconds_;
    return copy;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    auto self = shared_from_this();
    if (sent_) return self;
    sent_ = true;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        log::Error("web request to {} not sent: no engine is running", url_);
        Finish(0, true, "no engine is running", {});
        return self;
    }
    engine->System<WebRequestSystem>().Start(self);
    return self;
}

void WebRequest::Abort() {
    if (IsDone()) return;
    if (system_) system_->Abort(*this);
}

void WebRequest::Finish(long responseCode, bool networkError, std::string error, std::string data) {
    if (IsDone()) return;
    system_ = nullptr;
    responseCode_ = responseCode;
    networkError_ = networkError;
    error_ = std::move(error);
    data_ = std::move(data);
    Complete();
}

} // namespace eng
