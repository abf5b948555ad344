/*
 * Runs web requests through libcurl's multi interface and reports the outcome of each finished one
 * through the request's Finish. Start puts a request in one of three queues: files, answers given
 * by the hook, or network transfers. OnFrameBegin works through them in that order, once per
 * frame. A network request that cannot be started also goes into the files queue, so that it fails
 * at a frame rather than inside Start. Completions may start new requests, so each queue is
 * brought into a consistent state before the first Finish runs. Abort is the one other way to an
 * outcome and takes effect at once.
 */
#include "engine/web/WebRequestSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/web/WebExchangeHook.h"
#include "engine/web/WebRequest.h"

namespace eng {

namespace {

// libcurl's global state has to be set up before other use of the library. The flag lets several
// systems in one process share a single initialisation.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The -1 for a character that is no hex digit makes FilePathOf keep the percent sign as plain
// text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "file:///a/b%20c" and "file://localhost/a/b" give "/a/b c" and "/a/b"; a plain path stays as it is.
std::string FilePathOf(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    if (url.rfind(scheme, 0) != 0) return url;
    std::string rest = url.substr(scheme.size());
    // Only the host name goes and its slash stays, so "localhost/a/b" becomes the absolute path
    // "/a/b".
    if (rest.rfind("localhost/", 0) == 0) rest.erase(0, std::strlen("localhost"));
    std::string path;
    path.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // The bound guarantees two characters after the percent sign, so a trailing "%4" is copied
        // as it is. For "%20" the digits give 2 * 16 + 0 = 32, a space, and i moves past all three
        // characters.
        if (rest[i] == '%' && i + 2 < rest.size()) {
            int hi = HexValue(rest[i + 1]), lo = HexValue(rest[i + 2]);
            if (hi >= 0 && lo >= 0) {
                path += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        path += rest[i];
    }
    return path;
}

} // namespace

struct WebRequestSystem::Impl {
    // libcurl keeps raw pointers to this object and its error buffer while the transfer runs. It
    // must therefore stay at one address, which is why the vector holds it by unique_ptr.
    struct Transfer {
        std::shared_ptr<WebRequest> request;
        std::uint64_t sequence = 0; // start order
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string data;
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    // A request the hook answered, waiting for its frame.
    struct Answered {
        std::shared_ptr<WebRequest> request;
        WebExchangeHook::Answer answer;
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Holds file reads and also network requests that could not be started; ReadFiles tells them
    // apart by method.
    std::vector<std::shared_ptr<WebRequest>> files;
    std::vector<Answered> answered;
    std::shared_ptr<WebExchangeHook> hook;
    std::uint64_t started = 0;

    // libcurl calls this for each piece of the body that arrives. A return value other than the
    // number of bytes offered makes it fail the transfer, and tooLarge lets OnFrameBegin report
    // the real cause. A body of exactly MaxResponseBytes still fits; one byte more does not.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (transfer->data.size() + bytes > WebRequest::MaxResponseBytes) {
            transfer->tooLarge = true;
            return 0; // aborts the transfer
        }
        transfer->data.append(data, bytes);
        return bytes;
    }

    // The order matters: the easy handle leaves the multi handle before it is destroyed, and the
    // header list is freed last because libcurl uses it without copying. Clearing the pointers
    // makes a second call do nothing. A handle that was never added may be passed too, which the
    // failed start in Start relies on.
    static void Release(Transfer& transfer, CURLM* multiHandle) {
        if (transfer.easy) {
            curl_multi_remove_handle(multiHandle, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }
};

WebRequestSystem::WebRequestSystem() : impl_(std::make_unique<Impl>()) {
    GlobalInit();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) log::Error("web requests: the transfer set could not be created; requests will fail");
}

// Requests are shared and may outlive the system, so their back pointers are cleared. Finish is
// not called. The easy handles must be gone before the multi handle is cleaned up.
WebRequestSystem::~WebRequestSystem() {
    for (auto& transfer : impl_->transfers) {
        Impl::Release(*transfer, impl_->multi);
        transfer->request->system_ = nullptr;
    }
    for (auto& file : impl_->files)
        file->system_ = nullptr;
    for (auto& held : impl_->answered)
        held.request->system_ = nullptr;
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::size_t WebRequestSystem::InFlight() const {
    return impl_->transfers.size() + impl_->files.size() + impl_->answered.size();
}

bool WebRequestSystem::WaitForTransfers(double seconds) {
    if (impl_->transfers.empty() || !impl_->multi) return true;
    using SteadyClock = std::chrono::steady_clock;
    const auto deadline =
        SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        int running = 0;
        if (curl_multi_perform(impl_->multi, &running) != CURLM_OK) return false;
        // A finished transfer leaves the running count; its message waits for OnFrameBegin.
        if (running == 0) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        // Time left is cut to whole milliseconds, so under one millisecond counts as none. With
        // `seconds` at 0 the transfers are advanced once and the result is false if one is still
        // running.
        if (left <= 0) return false;
        // Sleeps until a socket has activity or the remaining time is over; the loop then advances
        // the transfers again.
        if (curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(left), nullptr) != CURLM_OK) return false;
    }
}

void WebRequestSystem::SetHook(std::shared_ptr<WebExchangeHook> hook) {
    impl_->hook = std::move(hook);
}

WebExchangeHook* WebRequestSystem::Hook() const {
    return impl_->hook.get();
}

// File reads never reach the hook. A request the hook answers gets no transfer and no sequence
// number, and waits in the answered queue for its frame.
void WebRequestSystem::Start(const std::shared_ptr<WebRequest>& request) {
    request->system_ = this;
    if (request->method() == WebRequest::Method::File) {
        impl_->files.push_back(request);
        return;
    }
    if (impl_->hook) {
        if (auto answer = impl_->hook->OnSend(*request)) {
            impl_->answered.push_back({request, std::move(*answer)});
            return;
        }
    }
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = request;
    transfer->sequence = impl_->started++;
    CURL* easy = impl_->multi ? curl_easy_init() : nullptr;
    if (!easy) {
        // Completes at the next frame like every other failure.
        log::Error("web request to {} could not be created", WebRequest::LoggedUrl(request->Url()));
        impl_->files.push_back(request);
        return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a server cannot send the request on to a local
    // file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // The environment's proxy applies, but never to the loopback host.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Write);
    // The raw pointers set here stay valid until Release, since moving the unique_ptr into the
    // vector later does not move the Transfer itself.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // Seconds become whole milliseconds, so the default 30 gives 30000. When the option is not
    // set, libcurl puts no limit on the whole transfer.
    if (request->Timeout() > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->Timeout() * 1000.0f));
    if (request->ConnectTimeout() > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request->ConnectTimeout() * 1000.0f));
    if (request->method() == WebRequest::Method::Put) {
        // Setting POSTFIELDS alone would send a POST; this replaces the verb and keeps the body
        // handling.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        // The body belongs to the request, which the transfer keeps alive.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->Body().data());
        // The explicit size lets the body contain zero bytes; without it libcurl would measure the
        // body as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->Body().size()));
        // Replaces the web form content type that libcurl gives to a POSTFIELDS body by default.
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/octet-stream");
        // A header name with nothing after the colon removes that header. Without this libcurl may
        // announce a larger body with "Expect: 100-continue" and wait for the server before
        // sending it.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    } else if (request->method() == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->Body().data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->Body().size()));
        const std::string type = "Content-Type: " + request->ContentType();
        // The list copies the string, so `type` may go out of scope while the transfer runs.
        transfer->headers = curl_slist_append(transfer->headers, type.c_str());
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        log::Error("web request to {} could not be started", WebRequest::LoggedUrl(request->Url()));
        Impl::Release(*transfer, impl_->multi);
        impl_->files.push_back(request);
        return;
    }
    impl_->transfers.push_back(std::move(transfer));
}

// A request is in at most one queue, so the search stops at the first match; one found in none is
// left alone. The hook's OnComplete is not called for an abort.
void WebRequestSystem::Abort(WebRequest& request) {
    // Erasing the queue entry may drop the last other reference, so this one keeps the request
    // alive until Finish returns.
    std::shared_ptr<WebRequest> keep;
    auto& transfers = impl_->transfers;
    auto& held = impl_->answered;
    auto& files = impl_->files;
    if (auto t =
            std::find_if(transfers.begin(), transfers.end(), [&](auto& x) { return x->request.get() == &request; });
        t != transfers.end()) {
        keep = (*t)->request;
        Impl::Release(**t, impl_->multi);
        transfers.erase(t);
    } else if (auto a = std::find_if(held.begin(), held.end(), [&](auto& x) { return x.request.get() == &request; });
               a != held.end()) {
        keep = a->request;
        held.erase(a);
    } else if (auto f = std::find_if(files.begin(), files.end(), [&](auto& x) { return x.get() == &request; });
               f != files.end()) {
        keep = *f;
        files.erase(f);
    } else {
        return;
    }
    keep->Finish(0, true, "aborted", {});
}

void WebRequestSystem::ReadFiles() {
    // The batch is taken out first, so a request queued by a Finish below lands in the emptied
    // member and not in the vector being walked.
    auto files = std::move(impl_->files);
    impl_->files.clear();
    for (auto& request : files) {
        // A network request that Start could not hand to libcurl; its address must not be read as
        // a path.
        if (request->method() != WebRequest::Method::File) {
            request->Finish(0, true, "the request could not be started", {});
            continue;
        }
        const std::string path = FilePathOf(request->Url());
        auto size = FileUtil::FileSize(path);
        if (!size) {
            request->Finish(0, true, "file not found: " + path, {});
            continue;
        }
        // Checked before reading, so an oversized file is never loaded into memory.
        if (*size > WebRequest::MaxResponseBytes) {
            log::Error("web request: {} is larger than {} bytes; not read", path, WebRequest::MaxResponseBytes);
            request->Finish(0, true, "file too large: " + path, {});
            continue;
        }
        auto bytes = FileUtil::ReadAllBytes(path);
        if (!bytes) {
            request->Finish(0, true, "file could not be read: " + path, {});
            continue;
        }
        // A file has no HTTP status; 200 lets callers treat a read like a successful web reply.
        request->Finish(200, false, {}, std::string(bytes->begin(), bytes->end()));
    }
}

// An answer is due once its frame is reached or passed: one for frame 12 is held at 11 and
// completes at 12, or at 13 if 12 was missed. Due answers move to their own list first, because a
// Finish may add to the queue and invalidate its iterators.
void WebRequestSystem::CompleteAnswers() {
    const std::int64_t frame = Time::frameCount();
    std::vector<Impl::Answered> due;
    auto& held = impl_->answered;
    for (auto it = held.begin(); it != held.end();) {
        if (it->answer.frame <= frame) {
            due.push_back(std::move(*it));
            it = held.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& a : due) {
        WebExchangeHook::Outcome& outcome = a.answer.outcome;
        // The hook comes before Finish, which moves the error and body out of the outcome.
        if (impl_->hook) impl_->hook->OnComplete(*a.request, outcome);
        a.request->Finish(outcome.code, outcome.networkError, std::move(outcome.error), std::move(outcome.body));
    }
}

void WebRequestSystem::OnFrameBegin() {
    // Files queued in an earlier frame; the ones queued by these completions wait for the next frame.
    if (!impl_->files.empty()) ReadFiles();
    if (!impl_->answered.empty()) CompleteAnswers();
    if (impl_->transfers.empty() || !impl_->multi) return;

    int running = 0;
    // Does the work that is ready now and returns without waiting for the network.
    curl_multi_perform(impl_->multi, &running);

    // The result of a transfer, held apart so that the Transfer can be destroyed before its
    // request completes.
    struct Done {
        std::shared_ptr<WebRequest> request;
        std::uint64_t sequence;
        long code;
        bool networkError;
        std::string error;
        std::string data;
    };
    std::vector<Done> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied now because the message is no longer valid once Release removes the handle.
        const CURLcode result = message->data.result;
        auto& transfers = impl_->transfers;
        auto it = std::find_if(transfers.begin(), transfers.end(), [&](auto& t) { return t->easy == easy; });
        if (it == transfers.end()) continue;
        Impl::Transfer& transfer = **it;
        long code = 0;
        // Stays 0 when no response arrived. A transfer that breaks off in mid-body can keep a
        // status such as 200, so networkError decides failure there.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        Done d{transfer.request, transfer.sequence, code, false, {}, std::move(transfer.data)};
        // Tested first because libcurl reports the stop made by Write only as a general write
        // error.
        if (transfer.tooLarge) {
            d.networkError = true;
            d.error = "response larger than " + std::to_string(WebRequest::MaxResponseBytes) + " bytes";
        } else if (result != CURLE_OK) {
            d.networkError = true;
            d.error = transfer.errorBuffer[0] ? std::string(transfer.errorBuffer) : curl_easy_strerror(result);
        } else if (code >= 400) {
            // A reply with an error status is not a network error, and its body is still passed
            // on.
            d.error = "HTTP error " + std::to_string(code);
        }
        Impl::Release(transfer, impl_->multi);
        transfers.erase(it);
        done.push_back(std::move(d));
    }
    // Completions run after the transfer set is consistent again (their callbacks may start new requests), in the
    // order the requests were started: the order the network finished them in is not the game's.
    std::sort(done.begin(), done.end(), [](const Done& a, const Done& b) { return a.sequence < b.sequence; });
    for (auto& d : done) {
        if (impl_->hook) impl_->hook->OnComplete(*d.request, {d.code, d.networkError, d.error, d.data});
        d.request->Finish(d.code, d.networkError, std::move(d.error), std::move(d.data));
    }
}

} // namespace eng
