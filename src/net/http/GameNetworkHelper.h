#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/http/WWWManager.h"

namespace Game {

class ClientServices;
class WWWError;

// The client's global reactions to game-server failures, installed as the transport's handlers: the resend of a
// request whose transport failed, and the fatal boxes for a shut-down server, a locked account and an invalid
// session. A transport failure never reaches the request's caller: the very same bytes (language, session and
// account members of the first attempt) are resent until they go through, or the application quits.
//
// Before login (no named account yet, or the texts not loaded) the resend is silent, at least SilentResendDelay
// seconds after the failure; after login a Yes/No box asks first, Yes resends at least RetryResendDelay seconds
// later, any other answer quits. The waits are timers on real time, so frames (and the connecting overlay) keep
// running while a resend is due. Each failure is handled on its own. Main thread only.
class GameNetworkHelper {
public:
    static constexpr float SilentResendDelay = 0.7f;
    static constexpr float RetryResendDelay = 0.5f;
    // The exit code of a quit asked for by a fatal box.
    static constexpr int QuitExitCode = 1;

    // The transport-failure handler (WWWManager::ErrorCallback). inData is the request body as bytes.
    static void OnWWWError(const std::string& inURL, const std::string& inData, const WWWManager::Headers& inHeader,
                           const WWWCallback& inCallback);
    // The session-error box: OK quits.
    static void OnSessionError();
    // The server-shutdown box (the server's message is not shown): OK quits.
    static void OnServerShutdown(const std::string& inMessage);
    // A removal id opens the account-removal panel with the message (the account id) and does not quit; any other
    // lock shows the lock text with the message inserted, and OK quits.
    static void OnLockAccount(std::shared_ptr<WWWError> inError);

    // Sets the three handlers of the transport.
    static void Install(WWWManager& manager);
    // Installs the session-error box (OnSessionError) as the client's SessionErrorHandler.
    static void InstallSessionErrorBox(ClientServices& services);

    // The body as it may be logged: every member the log mask masks (the session, tokens, passwords, the device's
    // id, and their short keys) is left out at every depth; a body that is not JSON shows only its length.
    static std::string LogBody(std::string_view body);

private:
    static void Resend(float delay, std::string url, std::string data, WWWManager::Headers header,
                       WWWCallback callback);
    static void Quit();
};

} // namespace Game
