#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "net/http/WWWError.h"

namespace Game {

class AccountManager;
class HttpClient;

// The request entry point of one account model: copies the per-account members (CommandParameter: "AID" and
// "DBID" after login) into each request's data, sends it through the plain HTTP client when one is set or else
// through WWWManager, and expands the reply's short keys before calling back. The callback receives (null,
// reply) or (error, null); transport failures are the transport's to resend and never reach it.
class HttpManager {
public:
    // The account model is only held as a back-reference (it may be null: tools and tests).
    explicit HttpManager(AccountManager* inAccountManager = nullptr);
    ~HttpManager();
    HttpManager(const HttpManager&) = delete;
    HttpManager& operator=(const HttpManager&) = delete;

    // Sends one request. inData must be a JSON object (null counts as an empty one); the members of
    // CommandParameter are set in it, a member of the same name keeping its place.
    void Request(const std::string& inRoute, nlohmann::ordered_json inData, WWWCallback inCallback);
    // The reply path: the error goes to the callback as it is; a reply has its short keys expanded
    // (JsonReply::ExpandShortKeys) before the callback sees it.
    static void OnDataCallback(std::shared_ptr<WWWError> inError, std::shared_ptr<JsonReply> inData,
                               const WWWCallback& inCallback);

    // Members copied into every request's data (an object, empty at creation).
    nlohmann::ordered_json& CommandParameter() { return *commandParameter_; }
    const nlohmann::ordered_json& CommandParameter() const { return *commandParameter_; }

    AccountManager* Account() const { return account_; }

    // When set, requests go through it (synchronously) instead of WWWManager.
    std::shared_ptr<Game::HttpClient> HttpClient;

private:
    AccountManager* account_;
    std::unique_ptr<nlohmann::ordered_json> commandParameter_;
};

} // namespace Game
