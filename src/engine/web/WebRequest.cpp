/*
 * Builds web requests and takes each one from creation to its outcome. The factories return shared
 * pointers, Send passes the request to the running engine's request system, and Finish stores the
 * result and completes it. A request can be sent only once; to repeat it, send a Clone.
 */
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
    // The file test is made beforehand because url is moved from in this call, whose arguments are
    // evaluated in no fixed order.
    return std::make_shared<WebRequest>(isFile ? Method::File : Method::Get, std::move(url), std::string());
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    return std::make_shared<WebRequest>(Method::Put, std::move(url), std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>(Method::Post, std::move(url), std::move(body));
    request->contentType_ = std::move(contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Every pair adds at least an '=', so an empty body means the first pair: the result reads
        // a=1&b=2.
        if (!body.empty()) body += '&';
        // Names and values are escaped one by one, so that an '&' or '=' inside them is not taken
        // for a separator.
        body += EscapeURL(name);
        body += '=';
        body += EscapeURL(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed, and a negative value would give a negative index into kHex below. A
        // space becomes %20, and the bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string WebRequest::LoggedUrl(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    // Keeps query values out of the log: "page?id=1" is written as "page?...".
    return std::string(url.substr(0, query)) + "?...";
}

std::shared_ptr<WebRequest> WebRequest::ReadFile(std::string pathOrUrl) {
    return std::make_shared<WebRequest>(Method::File, std::move(pathOrUrl), std::string());
}

std::shared_ptr<WebRequest> WebRequest::Clone() const {
    // Copies what was asked for, not sent_ or the outcome, so the copy can be sent even when this
    // request is done.
    auto copy = std::make_shared<WebRequest>(method_, url_, body_);
    copy->contentType_ = contentType_;
    copy->timeoutSeconds_ = timeoutSeconds_;
    copy->connectTimeoutSeconds_ = connectTimeoutSeconds_;
    return copy;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    // shared_from_this needs the request to be owned by a shared_ptr already, as those from the
    // factories are.
    auto self = shared_from_this();
    if (sent_) return self;
    sent_ = true;
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        log::Error("web request to {} not sent: no engine is running", LoggedUrl(url_));
        // Finishes at once with a network error, so the caller gets an outcome here too. sent_
        // stays true, and a later Send does nothing.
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
    // The first outcome stands; a later one must not overwrite results that may already have been
    // read.
    if (IsDone()) return;
    system_ = nullptr;
    responseCode_ = responseCode;
    networkError_ = networkError;
    error_ = std::move(error);
    data_ = std::move(data);
    // Comes last, so that whatever completion sets off finds the outcome fully stored.
    Complete();
}

} // namespace eng
