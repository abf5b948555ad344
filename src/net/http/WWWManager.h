#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "net/http/WWWError.h"

namespace Game {

// The game-server transport: adds the language and session members to a request's data, wraps it in the
// envelope {"data", "route"}, sends it as UTF-8 by HTTP PUT to "<address>/<m_Path>" with the engine's web
// request, and sorts the reply: a JSON object is a success; any other text is an error text "<id>_<message>",
// whose global ids go to their handlers and never back to the caller. Transport failures (no connection, or an
// HTTP error status) go to ErrorCallback with the exact body bytes, so that it can resend them unchanged.
// A reply is waited for however long it takes: the server may already be running the request, and a resend
// after a time-out would run it twice (a purchase bought twice). Only the connection itself has a time limit.
// One component on a persistent object; main thread only; requests in flight are routines of the component.
class WWWManager : public eng::Component {
public:
    using Headers = std::map<std::string, std::string>;
    // The transport-failure handler: the URL, the body bytes, the header map kept for a resend, and the
    // request's wrapped callback. Resend by calling BeginRequest with the same four.
    using ErrorHandler = std::function<void(const std::string& url, const std::string& body, const Headers& headers,
                                            const WWWCallback& callback)>;

    static constexpr const char* SessionIDKey = "SessionID";
    static constexpr const char* SessionError = "SessionError";
    // Error ids handled here (the account model keeps the same texts as its constants).
    static constexpr const char* ServerShutdownError = "ServerShutdownError";
    static constexpr const char* LockAccountError = "LockAccountError";
    static constexpr const char* RemoveAccountError = "RemoveAccountError "; // the trailing blank is part of the id
    static constexpr const char* LanguageKey = "Lang";
    static constexpr const char* IDKey = "AID";
    static constexpr const char* UtcKey = "Utc";

    // The component, added to a new persistent object on first use (a client object that adds it to itself
    // first is found instead). Null when no engine is running.
    static WWWManager* Instance();

    void Awake() override { ReloadSettings(); }
    bool WantsUpdate() const override { return false; }

    // Copies IP, Port and CallPath of NetworkSetting into m_IP, m_Port and m_Path.
    void ReloadSettings();

    // Sends to m_IP.
    void Request(const std::string& inRoute, nlohmann::ordered_json inData, WWWCallback inCallback);
    // Sends to "<inAddress>/<m_Path>"; an address without a scheme is plain HTTP. The port is not part of the
    // URL (the address carries it).
    void Request(const std::string& inAddress, const std::string& inPort, const std::string& inRoute,
                 nlohmann::ordered_json inData, WWWCallback inCallback);

    // The process's session id (the account id is not used).
    static std::string GetSessionID(const std::string& inID);
    static void SetSessionID(const std::string& inID, const std::string& inSession);

    // Sets "Lang"; sets "SessionID" when the data holds "AID" and a session is stored.
    void ProcessPreData(nlohmann::ordered_json& inData) const;
    // Stores the reply's "SessionID" (a text as it is, another value as its JSON text) as the session when the
    // reply also holds "AID".
    static void ProcessPostData(const nlohmann::ordered_json& inData, const JsonReply& inResult);

    // Sends the finished body and delivers the outcome (the resend entry: the same bytes go out again).
    eng::Routine WaitForRequest(std::string inURL, std::string inData, Headers inHeader, WWWCallback inCallback);
    // Starts WaitForRequest as a routine of this component.
    void BeginRequest(std::string inURL, std::string inData, Headers inHeader, WWWCallback inCallback);

    // Game-server requests sent through Request and not yet answered. One stops counting when the last copy of
    // its callback goes: after its reply or error was delivered, or when a transport failure is given up; a
    // failure waiting for a resend or for the player's retry still counts. Pending() is what a run drains
    // before it exits.
    struct RequestCount {
        std::size_t pending = 0;
        std::uint64_t answered = 0;
    };
    std::size_t Pending() const { return requests_->pending; }
    // Requests that stopped counting since the component was made.
    std::uint64_t Answered() const { return requests_->answered; }
    // Transport failures (no connection, an HTTP error status) since the component was made, and the last one's
    // reason: what a headless run reads to tell a server that cannot be reached.
    std::uint64_t TransportFailures() const { return transportFailures_; }
    const std::string& LastTransportFailure() const { return lastTransportFailure_; }
    // The route of the last request asked for (empty before the first): what a run that waits names.
    const std::string& LastRoute() const { return lastRoute_; }

    // Hooks run before every request and after every successful reply or unhandled transport failure.
    void RegisterBeforeRequest(std::function<void()> hook) { _beforeRequest = std::move(hook); }
    void RegisterAfterResponse(std::function<void()> hook) { _afterResponse = std::move(hook); }

    std::string m_IP = "localhost";
    int m_Port = 8080;
    std::string m_Path = "Router/RouterHandler.ashx";
    // Sent with no request; kept in the header map for a resend.
    std::string CookieString;
    // Seconds allowed for reaching the server; a connection that cannot be made in that time is a transport
    // failure. Once connected, the reply is waited for without limit.
    float ConnectTimeout = 30.0f;

    ErrorHandler ErrorCallback;
    std::function<void(const std::string& message)> ServerShutdownCallback;
    std::function<void(std::shared_ptr<WWWError> error)> LockAccountCallback;

    static inline std::string Session;
    static inline std::string ServerUtcTimestamp;

private:
    // Sorts a reply that arrived (status below 400).
    void OnReply(const std::string& text, const WWWCallback& callback);

    std::function<void()> _beforeRequest;
    std::function<void()> _afterResponse;
    // Shared with the requests' tickets, which may outlive the component.
    std::shared_ptr<RequestCount> requests_ = std::make_shared<RequestCount>();
    std::uint64_t transportFailures_ = 0;
    std::string lastTransportFailure_;
    std::string lastRoute_;
};

} // namespace Game
