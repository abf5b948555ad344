/*
 * Prepares a request, hands it to one of two senders and treats the reply the same way for both.
 * Request merges the shared members into the data, then wraps the caller's callback so that the
 * answer passes through OnDataCallback first. A client set in HttpClient takes precedence over the
 * engine's transport.
 */
#include "net/http/HttpManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "net/http/HttpClient.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonReply.h"

namespace Game {

using nlohmann::ordered_json;

HttpManager::HttpManager(AccountManager* inAccountManager)
    : account_(inAccountManager), commandParameter_(std::make_unique<ordered_json>(ordered_json::object())) {}

HttpManager::~HttpManager() = default;

void HttpManager::Request(const std::string& inRoute, ordered_json inData, WWWCallback inCallback) {
    if (inData.is_null()) inData = ordered_json::object();
    if (!inData.is_object()) {
        eng::log::Error("{}  error: the request data is not a JSON object", inRoute);
        if (inCallback)
            inCallback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "request data is not an object"), nullptr);
        return;
    }
    // The shared members win: with AID 7 here, a request that brings AID 1 is sent with 7.
    if (commandParameter_->is_object())
        for (auto& [key, value] : commandParameter_->items())
            inData[key] = value;

    // The wrapper owns the callback by move, because the transport may answer after Request has
    // returned.
    auto onData = [inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                       std::shared_ptr<JsonReply> reply) {
        OnDataCallback(std::move(error), std::move(reply), inCallback);
    };
    if (HttpClient) {
        HttpClient->request(inRoute, std::move(inData), std::move(onData));
        return;
    }
    WWWManager* transport = WWWManager::Instance();
    if (!transport) {
        eng::log::Error("{}  error: no engine is running, the request is not sent", inRoute);
        onData(std::make_shared<WWWError>(WWWError::WWW_ERROR, "no engine is running"), nullptr);
        return;
    }
    transport->Request(transport->m_IP, std::to_string(transport->m_Port), inRoute, std::move(inData),
                       std::move(onData));
}

void HttpManager::OnDataCallback(std::shared_ptr<WWWError> inError, std::shared_ptr<JsonReply> inData,
                                 const WWWCallback& inCallback) {
    if (inError) {
        if (inCallback) inCallback(std::move(inError), nullptr);
        return;
    }
    // Expansion comes first so the callback can read full names; a null reply is passed on as it
    // is.
    if (inData) inData->ExpandShortKeys();
    if (inCallback) inCallback(nullptr, std::move(inData));
}

} // namespace Game
