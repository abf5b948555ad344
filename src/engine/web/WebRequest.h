#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace eng {

class WebRequestSystem;

// One asynchronous web request: an HTTP GET, an HTTP PUT of raw bytes, or a file read. Made by one of the
// factories, configured, then sent once with Send(). It completes on the main thread at the start of a later
// frame (WebRequestSystem), never inside Send(); a routine waits for it with `co_yield request`, other code with
// OnCompleted(callback). Operations never throw. An HTTP POST carries a body with its content type (a web form,
// PostForm).
//
// Addresses: "http://" and "https://" are sent over the network ("https://" with the normal certificate
// checks); an address without a scheme is plain HTTP. Get() and ReadFile() also take "file://" addresses, and
// ReadFile() plain paths (the packaged streaming folder).
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Put, Post, File };
    // Form fields in the order they are sent.
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static constexpr float DefaultTimeoutSeconds = 30.0f;
    // A response (or file) larger than this fails as a network error instead of growing without bound.
    static constexpr std::size_t MaxResponseBytes = 256u * 1024u * 1024u;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // PUT of the body bytes exactly as given; the caller adds no header (the body goes out as
    // "application/octet-stream").
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    // POST of the body with the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    // POST of a web form ("application/x-www-form-urlencoded"): the fields in order, names and values escaped.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);
    // Percent-encodes everything but letters, digits and "-", "_", ".", "~" (one path segment, query value or form
    // field).
    static std::string EscapeURL(std::string_view text);
    // The address without its query, for logs: a query may carry a credential.
    static std::string LoggedUrl(std::string_view url);
    // A file by plain path or "file://" address.
    static std::shared_ptr<WebRequest> ReadFile(std::string pathOrUrl);

    // A new, unsent request with the same method, address, body bytes and time-outs (the resend of a failed one).
    std::shared_ptr<WebRequest> Clone() const;

    // Seconds the whole exchange may take before it fails as a network error; 0 or less waits without limit.
    // Takes effect when set before Send().
    void SetTimeout(float seconds) { timeoutSeconds_ = seconds; }
    float Timeout() const { return timeoutSeconds_; }
    // Seconds allowed for reaching the server (name lookup and connection); a request that cannot connect in that
    // time fails as a network error. 0 or less leaves the transport's own limit. Takes effect when set before
    // Send(). It bounds nothing once the connection is made.
    void SetConnectTimeout(float seconds) { connectTimeoutSeconds_ = seconds; }
    float ConnectTimeout() const { return connectTimeoutSeconds_; }

    // Starts the request on the current engine's WebRequestSystem. A second call is ignored. Without an engine
    // the request completes at once as a network error. Returns this request, for `co_yield request->Send()`.
    std::shared_ptr<WebRequest> Send();
    bool IsSent() const { return sent_; }
    // Ends a request in flight as a network error ("aborted"); nothing happens once it is done.
    void Abort();

    Method method() const { return method_; }
    const std::string& Url() const { return url_; }
    const std::string& Body() const { return body_; }
    // The content type of a POST body; empty for the other methods.
    const std::string& ContentType() const { return contentType_; }

    // Results, valid once IsDone(). A network error (no connection, time-out, unreadable file, abort) and an
    // HTTP error status (400 and above) both make the request fail; the two are told apart here.
    bool IsNetworkError() const { return networkError_; }
    bool IsHttpError() const { return responseCode_ >= 400; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    // The HTTP status (0 when none arrived; 200 for a file that was read).
    long ResponseCode() const { return responseCode_; }
    // What went wrong, empty on success.
    const std::string& Error() const { return error_; }
    // The response body (also on failure, when the server sent one), as text and as bytes.
    const std::string& Text() const { return data_; }
    std::vector<std::uint8_t> Bytes() const { return {data_.begin(), data_.end()}; }

    WebRequest(Method method, std::string url, std::string body);

private:
    friend class WebRequestSystem;
    void Finish(long responseCode, bool networkError, std::string error, std::string data);

    Method method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    float timeoutSeconds_ = DefaultTimeoutSeconds;
    float connectTimeoutSeconds_ = 0;
    bool sent_ = false;
    WebRequestSystem* system_ = nullptr;

    bool networkError_ = false;
    long responseCode_ = 0;
    std::string error_;
    std::string data_;
};

} // namespace eng
