#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

// A loopback stand-in for the games portal's web API: the OAuth2 token request (password grant), the signed-in
// user query, account registration and the tracking goals. It answers the portal's reply records and error bodies
// ({"error", "error_description"}) from a small in-memory user table, records every request for tests, and logs
// only paths and field names (never a token, secret or password). Runs alone on a free port (Start) or mounted on
// another server (the devserver mounts a demo one).
class PortalStub {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    struct Request {
        std::string method;
        std::string path;   // decoded, without the query
        std::string target; // as sent: path and query, still escaped
        FormFields form;    // a form body's fields in the order sent
    };
    struct Goal {
        std::string slug;
        std::string action;
        std::string trackId; // decoded
    };

    static constexpr const char* DemoUser = "demo";
    static constexpr const char* DemoPassword = "demo-pass";
    static constexpr int DemoUserId = 7001;

    // With the demo user. Client id and secret are not checked unless RequireClient is called.
    PortalStub();
    ~PortalStub();
    PortalStub(const PortalStub&) = delete;
    PortalStub& operator=(const PortalStub&) = delete;

    // A demo portal on the server, its state kept by the routes themselves.
    static void MountDemo(httplib::Server& server);
    // This stub's routes on the server (they share the stub's state).
    void Mount(httplib::Server& server);

    // Serves alone on 127.0.0.1 and a free port; false when it cannot bind. Stop is safe to call twice.
    bool Start();
    void Stop();
    // "http://127.0.0.1:<port>", the form of a portal host setting.
    std::string Host() const;

    void AddUser(const std::string& name, const std::string& password, int id);
    // Token requests must carry this client id and secret.
    void RequireClient(const std::string& clientId, const std::string& clientSecret);
    // The next n requests of the kind fail with an error body and status 400 (token) or 401 (user query).
    void FailNextTokens(int n);
    void FailNextUsers(int n);
    // Goal replies of this action carry a status with "error" in it.
    void FailGoal(const std::string& action);

    std::vector<Request> Requests() const;
    std::vector<Request> RequestsTo(const std::string& path) const;
    std::vector<Goal> Goals() const;
    // Every access token handed out so far.
    std::vector<std::string> IssuedTokens() const;

    struct State;

private:
    static void MountState(httplib::Server& server, const std::shared_ptr<State>& state);
    std::shared_ptr<State> state_;
    struct Serving;
    std::unique_ptr<Serving> serving_;
};

} // namespace devserver
