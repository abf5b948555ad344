/*
 * Sends game-server requests and sorts what comes back. Request completes the data, wraps it with
 * its route and ties a counting ticket to the callback; BeginRequest then runs WaitForRequest as a
 * coroutine. A transport failure is dealt with there, while a text that arrived goes to OnReply,
 * which picks the caller's callback or a global handler. The session is static state:
 * ProcessPostData stores it from a reply and ProcessPreData puts it into later requests that carry
 * "AID".
 */
#include "net/http/WWWManager.h"

#include <nlohmann/json.hpp>

#include "core/ClientServices.h"
#include "core/RunState.h"
#include "engine/base/GccWarnings.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/web/WebRequest.h"
#include "net/http/HttpLogText.h"
#include "net/http/NetworkAccountLinks.h"
#include "net/http/NetworkSetting.h"
#include "net/http/RequestLanguage.h"
#include "net/json/JsonReply.h"

namespace Game {

namespace {
// The session and the server's time belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kSessionEndsWithTheRun = RunState::AtNewRun(nullptr, [] {
    WWWManager::Session.clear();
    WWWManager::ServerUtcTimestamp.clear();
});
} // namespace

using nlohmann::ordered_json;

namespace {

// Counts one request as pending for as long as it lives. The request's wrapped callback holds it, and with it
// every copy that a resend or a retry box keeps, so every way a request can end is counted without a hook each.
class PendingTicket {
public:
    explicit PendingTicket(std::shared_ptr<WWWManager::RequestCount> count) : count_(std::move(count)) {
        ++count_->pending;
    }
    ~PendingTicket() {
        --count_->pending;
        ++count_->answered;
    }
    // A copy would lower the count a second time without having raised it, so the ticket is shared
    // by pointer instead.
    PendingTicket(const PendingTicket&) = delete;
    PendingTicket& operator=(const PendingTicket&) = delete;

private:
    std::shared_ptr<WWWManager::RequestCount> count_;
};

} // namespace

WWWManager* WWWManager::Instance() {
    static eng::Ref<WWWManager> cached;
    if (cached) return cached;
    eng::Engine* engine = eng::Engine::TryCurrent();
    // The null is not cached, so a later call made while an engine runs still finds or creates the
    // component.
    if (!engine) return nullptr;
    WWWManager* found = engine->FindObjectOfType<WWWManager>(true);
    if (!found) {
        eng::GameObject* host = eng::GameObject::Create("WWWManager");
        engine->MakePersistent(host);
        found = host->AddComponent<WWWManager>();
    }
    cached = found;
    return found;
}

void WWWManager::ReloadSettings() {
    const NetworkSetting& setting = NetworkSetting::Instance();
    m_IP = setting.IP;
    m_Port = setting.Port;
    m_Path = setting.CallPath;
}

std::string WWWManager::GetSessionID(const std::string& /*inID*/) {
    return Session;
}

void WWWManager::SetSessionID(const std::string& /*inID*/, const std::string& inSession) {
    Session = inSession;
}

void WWWManager::Request(const std::string& inRoute, ordered_json inData, WWWCallback inCallback) {
    Request(m_IP, std::to_string(m_Port), inRoute, std::move(inData), std::move(inCallback));
}

// Overwrites a "Lang" or "SessionID" the caller put in, except that "SessionID" stays untouched
// when there is no "AID" or no stored session.
void WWWManager::ProcessPreData(ordered_json& inData) const {
    inData[LanguageKey] = ClientServices::Current().Get<RequestLanguage>().LanguageNumber();
    if (inData.contains(IDKey) && !Session.empty()) inData[SessionIDKey] = Session;
}

void WWWManager::ProcessPostData(const ordered_json& /*inData*/, const JsonReply& inResult) {
    if (!inResult.Contains(IDKey)) return;
    // A reply with "AID" but no "SessionID" leaves the stored session as it was.
    if (auto session = inResult.MemberText(SessionIDKey)) Session = std::move(*session);
}

void WWWManager::Request(const std::string& inAddress, const std::string& /*inPort*/, const std::string& inRoute,
                         ordered_json inData, WWWCallback inCallback) {
    if (_beforeRequest) _beforeRequest();
    lastRoute_ = inRoute;
    const std::string url = inAddress + "/" + m_Path;
    // Null data counts as "no members", so the language can still be added; arrays and plain
    // values are refused below.
    if (inData.is_null()) inData = ordered_json::object();
    // Refused before a ticket exists, so Pending() does not change, and the callback runs before
    // Request returns. The before-request hook has already run and LastRoute() already names this
    // route.
    if (!inData.is_object()) {
        eng::log::Error("{}  error: the request data is not a JSON object", inRoute);
        if (inCallback)
            inCallback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "request data is not an object"), nullptr);
        return;
    }
    ProcessPreData(inData);

    ordered_json envelope = ordered_json::object();
    // With route "Login", data {"AID":7}, language 2 and no session, the body is
    // {"data":{"AID":7,"Lang":2},"route":"Login"}.
    envelope["data"] = std::move(inData);
    envelope["route"] = inRoute;

    Headers headers;
    if (!CookieString.empty()) headers["Cookie"] = CookieString;

    // Texts that are not valid UTF-8 go out with U+FFFD in their place instead of failing the request.
    std::string body = envelope.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    if (eng::log::Enabled(eng::log::Level::Debug)) {
        HttpLogText::RegisterShortKeys();
        eng::log::Debug("request {} to {}: {}", inRoute, url, HttpLogText::Data(envelope));
    }

    // The wrapper captures no pointer to the component, since ProcessPostData is static, so a copy
    // held elsewhere can still be called after the component is gone.
    WWWCallback wrapped = [inRoute, inCallback = std::move(inCallback),
                           ticket = std::make_shared<PendingTicket>(requests_)](std::shared_ptr<WWWError> error,
                                                                                std::shared_ptr<JsonReply> reply) {
        // Stores the session before the caller's callback runs, so a request sent from inside that
        // callback already carries the new one.
        if (reply) ProcessPostData(ordered_json(), *reply);
        if (error) eng::log::Warning("{}  error:{}", inRoute, HttpLogText::Reply(error->ToString()));
        if (inCallback) inCallback(std::move(error), std::move(reply));
    };
    BeginRequest(url, std::move(body), std::move(headers), std::move(wrapped));
}

void WWWManager::BeginRequest(std::string inURL, std::string inData, Headers inHeader, WWWCallback inCallback) {
    StartCoroutine(WaitForRequest(std::move(inURL), std::move(inData), std::move(inHeader), std::move(inCallback)));
}

// The parameters are taken by value because the coroutine uses them after it was suspended, when
// the caller's own strings may be gone.
eng::Routine WWWManager::WaitForRequest(std::string inURL, std::string inData, Headers inHeader,
                                        WWWCallback inCallback) {
    auto request = eng::WebRequest::Put(inURL, inData);
    request->SetTimeout(0);
    request->SetConnectTimeout(ConnectTimeout);
    co_yield request->Send();

    if (request->Failed()) {
        co_yield nullptr;
        // The reply is the server's text: masked, cut and escaped like every other logged body.
        eng::log::Warning("{}   WWW Error: {} {}", inURL, request->Error(), HttpLogText::Reply(request->Text()));
        // Counts attempts, not requests: a resend through BeginRequest that fails again adds
        // another one.
        ++transportFailures_;
        lastTransportFailure_ = request->Error();
        // The handler takes over the outcome: the caller is not told here and the after-response
        // hook does not run. A copy of the callback it keeps holds the ticket, so the request
        // stays pending.
        if (ErrorCallback) {
            ErrorCallback(inURL, inData, inHeader, inCallback);
            co_return;
        }
        if (inCallback) inCallback(std::make_shared<WWWError>(WWWError::WWW_ERROR, request->Error()), nullptr);
        if (_afterResponse) _afterResponse();
        co_return;
    }
    OnReply(request->Text(), inCallback);
}

void WWWManager::OnReply(const std::string& text, const WWWCallback& callback) {
    auto parsed = JsonReply::Parse(text); // too deep a reply reads as no JSON reply
    // Valid JSON that is not an object, such as [1], also falls through to the error path and is
    // read as an error text.
    if (parsed && parsed->IsObject()) {
        // Stored ahead of the callback, so the caller already sees this reply's server time.
        if (auto utc = parsed->MemberText(UtcKey)) ServerUtcTimestamp = std::move(*utc);
        if (callback) callback(nullptr, std::move(parsed));
        if (_afterResponse) _afterResponse();
        return;
    }

    auto error = WWWError::FromText(text);
    eng::log::Warning("{}", HttpLogText::Reply(error->ToString()));
    // A global id whose handler is not set falls through to the caller's callback. SessionError
    // has no such fallback and goes to the service. None of these branches runs the after-response
    // hook.
    if (ServerShutdownCallback && error->ID == ServerShutdownError) {
        ServerShutdownCallback(error->Message);
    } else if (LockAccountCallback && (error->ID == LockAccountError || error->ID == RemoveAccountError)) {
        LockAccountCallback(error);
    } else if (error->ID == SessionError) {
        ClientServices::Current().Get<Game::SessionErrorHandler>().OnSessionError();
    } else if (callback) {
        callback(std::move(error), nullptr);
    }
}

} // namespace Game
