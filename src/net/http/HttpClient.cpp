/*
 * Runs blocking HTTP transfers on libcurl, with a fresh easy handle for each transfer and a share
 * object that carries the cookies from one to the next. Requests and plain transfers meet in
 * Impl::Perform, which holds the client's mutex, lets Transfer::Write collect the body or feed a
 * block sink, and sums up the result in a Response. The route request wraps its data in an
 * envelope, posts it, sorts the Response into one callback, and keeps the session id of a good
 * reply for the next request.
 */
#include "net/http/HttpClient.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <mutex>

#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"
#include "net/http/HttpLogText.h"
#include "net/json/JsonReply.h"

namespace Game {

using nlohmann::ordered_json;

namespace {

void GlobalInit() {
    // libcurl's global set-up must come before its other calls and run once, even when clients are
    // created on several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

enum class Verb { Head, Get, Post };

// The state one transfer shares with libcurl's write callback. The two flags record why Write
// ended a transfer, because libcurl reports the same write error for both.
struct Transfer {
    const HttpClient::BlockSink* sink = nullptr;
    std::string block; // the one reused block buffer
    std::string* body = nullptr;
    bool stopped = false;
    bool tooLarge = false;

    bool Flush() {
        if (block.empty()) return true;
        const bool goOn = (*sink)(block.data(), block.size());
        block.clear();
        return goOn;
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (!t->sink || !*t->sink) {
            if (t->body->size() + bytes > HttpClient::MaxBodyBytes) {
                t->tooLarge = true;
                return 0;
            }
            t->body->append(data, bytes);
            return bytes;
        }
        std::size_t used = 0;
        // Network chunks and blocks don't line up, so one chunk may fill several blocks or part of
        // one. With 80000 bytes in the block and a chunk of 16384, the first pass takes 1920 and
        // flushes 81920, the second keeps the remaining 14464.
        while (used < bytes) {
            const std::size_t room = HttpClient::BlockSize - t->block.size();
            const std::size_t take = std::min(room, bytes - used);
            t->block.append(data + used, take);
            used += take;
            if (t->block.size() == HttpClient::BlockSize && !t->Flush()) {
                t->stopped = true;
                return 0; // ends the transfer
            }
        }
        return bytes;
    }
};

} // namespace

struct HttpClient::Impl {
    CURLSH* share = nullptr;
    // No lock functions are set on the share object, so this mutex is what keeps two threads from
    // using the cookies at once.
    mutable std::mutex mutex;

    Impl() {
        GlobalInit();
        share = curl_share_init();
        if (share) curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
    ~Impl() {
        if (share) curl_share_cleanup(share);
    }

    CURL* NewHandle() const {
        CURL* easy = curl_easy_init();
        if (!easy) return nullptr;
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // the cookie engine, in memory
        if (share) curl_easy_setopt(easy, CURLOPT_SHARE, share);
        return easy;
    }

    Response Perform(Verb verb, const std::string& url, const std::string* body, const std::string& contentType,
                     std::int64_t rangeFrom, const BlockSink* sink) {
        // Held for the whole transfer, sink calls included: a sink must not call this same client,
        // since its own thread already holds the lock.
        std::lock_guard lock(mutex);
        Response response;
        CURL* easy = NewHandle();
        if (!easy) {
            response.networkError = true;
            response.error = "the HTTP client could not be created";
            return response;
        }
        Transfer transfer;
        transfer.sink = sink;
        transfer.body = &response.body;
        if (sink && *sink) transfer.block.reserve(BlockSize);
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // An entry with nothing after the colon removes the header libcurl would add itself. The
        // list must outlive the transfer, so it is freed at the end.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");

        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        // A start of 500 gives "500-", from byte 500 to the end; 0 gives "0-"; a negative start
        // leaves the text empty and no range is sent.
        const std::string range = rangeFrom >= 0 ? std::to_string(rangeFrom) + "-" : std::string();
        switch (verb) {
        case Verb::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case Verb::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            if (!range.empty()) curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
            break;
        case Verb::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl doesn't copy these bytes, so body must live until the transfer ends; the
            // explicit size lets it hold zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
            break;
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

        const CURLcode result = curl_easy_perform(easy);
        // Hands over the last, shorter block: of 200000 bytes Write has passed on two blocks of
        // 81920, and the other 36160 go out here. After a failed transfer the remainder is
        // dropped.
        if (result == CURLE_OK && sink && *sink && !transfer.Flush()) transfer.stopped = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            response.contentLength = length;
        response.stopped = transfer.stopped;
        // The size limit comes first because it also makes result an error, and its own message
        // says more than libcurl's write error. A stop asked for by the sink is not a network
        // error.
        if (transfer.tooLarge) {
            response.networkError = true;
            response.error = "response larger than " + std::to_string(MaxBodyBytes) + " bytes";
        } else if (result != CURLE_OK && !transfer.stopped) {
            response.networkError = true;
            response.error = errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(result);
        } else if (response.status >= 400) {
            response.error = "HTTP error " + std::to_string(response.status);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        return response;
    }
};

HttpClient::HttpClient(const std::string& inURL) : HttpClient(inURL, "Router/RouterHandler.ashx") {}

HttpClient::HttpClient(const std::string& inURL, const std::string& inPath)
    : m_Path(inPath), m_WebLink("http://" + inURL + "/" + inPath), impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::request(const std::string& inRoute, WWWCallback inCallBack) {
    request(inRoute, ordered_json::object(), std::move(inCallBack));
}

void HttpClient::request(const std::string& inRoute, ordered_json inMsg, WWWCallback inCallBack) {
    auto callBack = [&inCallBack](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
        if (inCallBack) inCallBack(std::move(error), std::move(reply));
    };
    if (inMsg.is_null()) inMsg = ordered_json::object();
    if (!Session.empty() && inMsg.is_object()) inMsg["SessionID"] = Session;
    ordered_json envelope = ordered_json::object();
    envelope["route"] = inRoute;
    envelope["data"] = std::move(inMsg);
    // Invalid UTF-8 is replaced instead of making dump throw.
    const std::string body = envelope.dump(-1, ' ', false, ordered_json::error_handler_t::replace);

    Response response = impl_->Perform(Verb::Post, m_WebLink, &body, "application/json", -1, nullptr);
    // The order of the checks matters: status 0 means no answer at all, an error status wins even
    // if its body broke off, and what remains is a status below 400 whose body was not read to the
    // end.
    if (response.networkError && response.status == 0) {
        eng::log::Error("{}  Exception:{}", inRoute, eng::log::Outside(response.error));
        callBack(std::make_shared<WWWError>("", response.error), nullptr);
        return;
    }
    if (response.IsHttpError()) {
        eng::log::Error("{}  Exception:{}", HttpLogText::Reply(response.body), eng::log::Outside(response.error));
        callBack(std::make_shared<WWWError>("", response.body), nullptr);
        return;
    }
    if (response.networkError) {
        eng::log::Error("{}  Error:{} {}", inRoute, HttpLogText::Reply(response.body),
                        eng::log::Outside(response.error));
        callBack(std::make_shared<WWWError>(response.body, response.error), nullptr);
        return;
    }
    std::string parseError;
    bool tooDeep = false;
    std::shared_ptr<JsonReply> reply = JsonReply::Parse(response.body, &parseError, &tooDeep);
    if (tooDeep)
        parseError = "the reply nests deeper than " + std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels";
    if (reply && !reply->IsObject() && !reply->IsNull()) parseError = "the reply is not a JSON object";
    if (!reply || !parseError.empty()) {
        eng::log::Error("{}  Error:{} {}", inRoute, HttpLogText::Reply(response.body), eng::log::Outside(parseError));
        callBack(std::make_shared<WWWError>(WWWError::WWW_ERROR, parseError), nullptr);
        return;
    }
    // Stored before the callback runs, so a request made inside it already carries the new
    // session; Perform has released the mutex by then.
    if (auto session = reply->MemberText("SessionID")) Session = std::move(*session);
    callBack(nullptr, std::move(reply));
}

HttpClient::Response HttpClient::Head(const std::string& url) {
    return impl_->Perform(Verb::Head, url, nullptr, {}, -1, nullptr);
}

HttpClient::Response HttpClient::Get(const std::string& url, std::int64_t rangeFrom, const BlockSink& sink) {
    return impl_->Perform(Verb::Get, url, nullptr, {}, rangeFrom, &sink);
}

HttpClient::Response HttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType) {
    return impl_->Perform(Verb::Post, url, &body, contentType, -1, nullptr);
}

std::vector<std::string> HttpClient::Cookies() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> lines;
    // This handle serves to reach the shared cookies; it sends nothing.
    CURL* easy = impl_->NewHandle();
    if (!easy) return lines;
    curl_slist* list = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_COOKIELIST, &list) == CURLE_OK) {
        for (curl_slist* item = list; item; item = item->next)
            lines.emplace_back(item->data);
        curl_slist_free_all(list);
    }
    curl_easy_cleanup(easy);
    return lines;
}

} // namespace Game
