#pragma once

#include <string>
#include <string_view>

namespace Game {

// What the request layer's error handling needs of the account side: whether the retry box may be asked yet and
// the account-removal panel. A client service (ClientServices); core installs the login driver's. Main thread only.
class NetworkAccountLinks {
public:
    static constexpr std::string_view ServiceName = "NetworkAccountLinks";
    class Default;

    virtual ~NetworkAccountLinks() = default;
    // True once the account model holds an account with a name (the retry box is asked only then).
    virtual bool HasNamedAccount() const = 0;
    // Opens the account-removal panel with the account id.
    virtual void ShowRemoveAccountPanel(const std::string& accountId) = 0;
};

// No account side: never logged in (every resend is silent); the removal is only logged.
class NetworkAccountLinks::Default final : public NetworkAccountLinks {
public:
    bool HasNamedAccount() const override { return false; }
    void ShowRemoveAccountPanel(const std::string& accountId) override;
};

// What the client does on a "SessionError" reply (the session-error box). A client service; core installs the
// request layer's box. Main thread only.
class SessionErrorHandler {
public:
    static constexpr std::string_view ServiceName = "SessionErrorHandler";
    class Default;

    virtual ~SessionErrorHandler() = default;
    virtual void OnSessionError() = 0;
};

// No handler: the reply is logged as an error.
class SessionErrorHandler::Default final : public SessionErrorHandler {
public:
    void OnSessionError() override;
};

} // namespace Game
