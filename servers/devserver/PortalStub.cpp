#include "devserver/PortalStub.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; "+" is a space in a form.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

PortalStub::FormFields ParseForm(std::string_view body) {
    PortalStub::FormFields fields;
    while (!body.empty()) {
        const auto amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        const auto eq = pair.find('=');
        if (!pair.empty())
            fields.emplace_back(Decode(pair.substr(0, eq), true),
                                eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1), true));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

std::string Field(const PortalStub::FormFields& fields, const std::string& name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

void Reply(httplib::Response& response, int status, const ordered_json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void ErrorReply(httplib::Response& response, int status, const std::string& error, const std::string& description) {
    Reply(response, status, ordered_json{{"error", error}, {"error_description", description}});
}

} // namespace

struct PortalStub::State {
    struct User {
        std::string password;
        int id = 0;
        std::string email;
    };
    mutable std::mutex mutex;
    std::map<std::string, User> users;
    std::map<std::string, std::string> tokens; // access token -> user name
    std::vector<std::string> issued;
    std::vector<Request> requests;
    std::vector<Goal> goals;
    std::vector<std::string> failingGoals;
    bool checkClient = false;
    std::string clientId;
    std::string clientSecret;
    int failTokens = 0;
    int failUsers = 0;
    int nextId = 9001;
    std::mt19937_64 random{20261228};

    std::string NewToken() {
        static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string token;
        for (int i = 0; i < 40; ++i)
            token += kChars[random() % (sizeof kChars - 1)];
        return token;
    }
    void Record(const httplib::Request& request, FormFields form) {
        requests.push_back({request.method, request.path, request.target, std::move(form)});
    }

    void Token(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        FormFields form = ParseForm(request.body);
        Record(request, form);
        eng::log::Info("portal stub: token request ({} form fields)", form.size());
        if (failTokens > 0) {
            --failTokens;
            return ErrorReply(response, 400, "temporarily_unavailable", "The token service is busy.");
        }
        if (Field(form, "grant_type") != "password")
            return ErrorReply(response, 400, "unsupported_grant_type", "Only the password grant is served.");
        if (checkClient && (Field(form, "client_id") != clientId || Field(form, "client_secret") != clientSecret))
            return ErrorReply(response, 400, "invalid_client", "The client credentials are invalid.");
        auto user = users.find(Field(form, "username"));
        if (user == users.end() || user->second.password != Field(form, "password"))
            return ErrorReply(response, 400, "invalid_grant", "Invalid username and password combination");
        std::string token = NewToken();
        tokens[token] = user->first;
        issued.push_back(token);
        Reply(response, 200,
              ordered_json{{"access_token", token},
                           {"expires_in", 3600},
                           {"token_type", "bearer"},
                           {"scope", "user"},
                           {"refresh_token", NewToken()}});
    }

    void Self(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        Record(request, {});
        eng::log::Info("portal stub: user query");
        if (failUsers > 0) {
            --failUsers;
            return ErrorReply(response, 401, "invalid_grant", "The access token provided is invalid.");
        }
        auto token = tokens.find(request.has_param("access_token") ? request.get_param_value("access_token") : "");
        if (token == tokens.end())
            return ErrorReply(response, 401, "invalid_grant", "The access token provided is invalid.");
        const User& user = users[token->second];
        Reply(response, 200,
              ordered_json{{"user", {{"language", "en"}, {"id", user.id}, {"username", token->second}}}});
    }

    void Register(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        FormFields form = ParseForm(request.body);
        Record(request, form);
        eng::log::Info("portal stub: registration ({} form fields)", form.size());
        const std::string name = Field(form, "username");
        if (name.empty() || Field(form, "email").find('@') == std::string::npos)
            return ErrorReply(response, 400, "invalid_request", "A user name and an e-mail address are needed.");
        if (Field(form, "password") != Field(form, "passwordConfirmation"))
            return ErrorReply(response, 400, "invalid_request", "The passwords differ.");
        if (Field(form, "checkTermsOfUse") != "True")
            return ErrorReply(response, 400, "invalid_request", "The terms of use must be accepted.");
        if (users.count(name)) return ErrorReply(response, 400, "invalid_request", "The user name is taken.");
        users[name] = {Field(form, "password"), nextId++, Field(form, "email")};
        Reply(response, 200, ordered_json{{"status", "ok"}});
    }

    void TrackingGoal(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        Record(request, {});
        // The raw target keeps the escaped segments apart: "/tracking/goal/<slug>/<action>/<track id>".
        std::string_view target = request.target;
        target = target.substr(0, target.find('?'));
        constexpr std::string_view prefix = "/tracking/goal/";
        std::vector<std::string> segments;
        if (target.substr(0, prefix.size()) == prefix) {
            target.remove_prefix(prefix.size());
            while (true) {
                const auto slash = target.find('/');
                segments.push_back(Decode(target.substr(0, slash), false));
                if (slash == std::string_view::npos) break;
                target.remove_prefix(slash + 1);
            }
        }
        if (segments.size() != 3) {
            eng::log::Warning("portal stub: a tracking goal of {} segments refused", segments.size());
            return Reply(response, 404, ordered_json{{"status", "error: not a goal address"}});
        }
        eng::log::Info("portal stub: tracking goal {} of {}", segments[1], segments[0]);
        goals.push_back({segments[0], segments[1], segments[2]});
        const bool failing = std::find(failingGoals.begin(), failingGoals.end(), segments[1]) != failingGoals.end();
        // The portal answers its status object as a JSON string.
        const ordered_json status{{"status", failing ? "error: goal refused" : "success"}};
        response.status = 200;
        response.set_content(ordered_json(status.dump()).dump(), "application/json");
    }
};

struct PortalStub::Serving {
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

PortalStub::PortalStub() : state_(std::make_shared<State>()) {
    AddUser(DemoUser, DemoPassword, DemoUserId);
}

PortalStub::~PortalStub() {
    Stop();
}

void PortalStub::MountState(httplib::Server& server, const std::shared_ptr<State>& state) {
    server.Post("/oauth/v2/token", [state](const httplib::Request& q, httplib::Response& r) { state->Token(q, r); });
    server.Get("/api/users/self", [state](const httplib::Request& q, httplib::Response& r) { state->Self(q, r); });
    server.Post("/api/v1/register",
                [state](const httplib::Request& q, httplib::Response& r) { state->Register(q, r); });
    server.Get(R"(/tracking/goal/.*)",
               [state](const httplib::Request& q, httplib::Response& r) { state->TrackingGoal(q, r); });
}

void PortalStub::MountDemo(httplib::Server& server) {
    auto state = std::make_shared<State>();
    state->users[DemoUser] = {DemoPassword, DemoUserId, {}};
    MountState(server, state);
}

void PortalStub::Mount(httplib::Server& server) {
    MountState(server, state_);
}

bool PortalStub::Start() {
    if (serving_) return false;
    auto serving = std::make_unique<Serving>();
    Mount(serving->server);
    serving->server.set_keep_alive_timeout(1);
    serving->port = serving->server.bind_to_any_port("127.0.0.1");
    if (serving->port <= 0) {
        eng::log::Error("portal stub: cannot listen on 127.0.0.1");
        return false;
    }
    Serving* s = serving.get();
    s->thread = std::thread([s] { s->server.listen_after_bind(); });
    // A stop before the listening loop runs would be lost and the join would wait for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!s->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    serving_ = std::move(serving);
    return true;
}

void PortalStub::Stop() {
    if (!serving_) return;
    serving_->server.stop();
    if (serving_->thread.joinable()) serving_->thread.join();
    serving_.reset();
}

std::string PortalStub::Host() const {
    return "http://127.0.0.1:" + std::to_string(serving_ ? serving_->port : 0);
}

void PortalStub::AddUser(const std::string& name, const std::string& password, int id) {
    std::lock_guard lock(state_->mutex);
    state_->users[name] = {password, id, {}};
}

void PortalStub::RequireClient(const std::string& clientId, const std::string& clientSecret) {
    std::lock_guard lock(state_->mutex);
    state_->checkClient = true;
    state_->clientId = clientId;
    state_->clientSecret = clientSecret;
}

void PortalStub::FailNextTokens(int n) {
    std::lock_guard lock(state_->mutex);
    state_->failTokens = n;
}

void PortalStub::FailNextUsers(int n) {
    std::lock_guard lock(state_->mutex);
    state_->failUsers = n;
}

void PortalStub::FailGoal(const std::string& action) {
    std::lock_guard lock(state_->mutex);
    state_->failingGoals.push_back(action);
}

std::vector<PortalStub::Request> PortalStub::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::vector<PortalStub::Request> PortalStub::RequestsTo(const std::string& path) const {
    std::vector<Request> out;
    for (auto& request : Requests())
        if (request.path == path) out.push_back(request);
    return out;
}

std::vector<PortalStub::Goal> PortalStub::Goals() const {
    std::lock_guard lock(state_->mutex);
    return state_->goals;
}

std::vector<std::string> PortalStub::IssuedTokens() const {
    std::lock_guard lock(state_->mutex);
    return state_->issued;
}

} // namespace devserver
