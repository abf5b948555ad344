#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/http/WWWError.h"

namespace Game {

// A synchronous plain HTTP client with its own cookie store and session id: game-server requests for tests and
// tools (set as HttpManager::HttpClient, callbacks run before request() returns), and the plain transfers of
// the content tools (HEAD for a length, ranged GET read in blocks, POST with a content type). Blocking; any
// thread; one caller at a time per client, several clients on several threads. Certificates of "https://"
// addresses are checked normally; the environment's proxy applies except to the loopback host; no
// "100-continue" handshake. Nothing throws.
class HttpClient {
public:
    static constexpr std::size_t BlockSize = 81920;
    // A body kept in memory (not streamed to a block sink) larger than this fails as a network error.
    static constexpr std::size_t MaxBodyBytes = 256u * 1024u * 1024u;

    // The endpoint "http://<inURL>/Router/RouterHandler.ashx"; inURL is host and port.
    explicit HttpClient(const std::string& inURL);
    // The endpoint "http://<inURL>/<inPath>".
    HttpClient(const std::string& inURL, const std::string& inPath);
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends the route with an empty data object.
    void request(const std::string& inRoute, WWWCallback inCallBack);
    // POSTs {"route", "data"} as "application/json" (with "SessionID" set in the data when this client holds
    // one) and calls back exactly once before returning:
    //   a JSON object or null: (null, reply); its "SessionID" becomes this client's session;
    //   text that is not JSON, or JSON of another kind: ("E0001", the parser's message);
    //   an HTTP error status: ("", the response body); no connection: ("", the failure's text);
    //   a failure while reading: (the text read so far, the failure's text).
    virtual void request(const std::string& inRoute, nlohmann::ordered_json inMsg, WWWCallback inCallBack);

    // The outcome of one plain transfer.
    struct Response {
        bool networkError = false;       // no answer, or the exchange broke off
        bool stopped = false;            // the block sink asked to stop
        long status = 0;                 // HTTP status; 0 when none arrived
        std::int64_t contentLength = -1; // the Content-Length the server sent; -1 when none
        std::string body;                // the body, unless it went to a block sink
        std::string error;               // what went wrong; empty on success
        bool IsHttpError() const { return status >= 400; }
        bool Ok() const { return !networkError && !stopped && status > 0 && status < 400; }
    };
    // Receives the body block by block: every block is BlockSize bytes but the last. Return false to stop.
    using BlockSink = std::function<bool(const char* data, std::size_t size)>;

    // HEAD: the status and the content length (-1 when the server sends none).
    Response Head(const std::string& url);
    // GET; with rangeFrom >= 0 the header "Range: bytes=<rangeFrom>-" is sent (also for 0), and the status tells a
    // partial answer (206) from the whole file (200). With a sink the body goes to it instead of Response::body.
    Response Get(const std::string& url, std::int64_t rangeFrom = -1, const BlockSink& sink = {});
    Response Post(const std::string& url, const std::string& body, const std::string& contentType);

    // The cookie store's entries, one line each in the classic cookie-file form.
    std::vector<std::string> Cookies() const;

    std::string m_IP = "127.0.0.1"; // not used
    std::string m_Path = "Router/RouterHandler.ashx";
    std::string m_WebLink;
    std::string Session;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Game
