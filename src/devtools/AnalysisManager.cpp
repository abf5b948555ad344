/*
 * Sends the statistics queries through the account's Request and turns the replies into result
 * records. The public methods differ in their route and in how they build the body; Query holds
 * the reply handling they share, and nothing is kept between calls.
 */
#include "devtools/AnalysisManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"

namespace Game {

// Result is deduced from the callback, so the callback's type alone decides which record the reply
// is read into.
template <class Result>
void AnalysisManager::Query(const char* route, nlohmann::ordered_json body, Callback<Result> callback) {
    Account.Request(
        route, std::move(body),
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            std::shared_ptr<Result> result;
            // An error, a missing reply and a reply that is not a JSON object all leave the result
            // null, so the callback cannot tell them apart.
            if (!error && reply && reply->IsObject()) result = JsonSerializer::Deserialize<Result>(*reply);
            if (callback) callback(std::move(result));
        });
}

void AnalysisManager::GMAnalysisPassScene(const PassSceneAnalysisRequest& request,
                                          Callback<PassSceneAnalysisResult> callback) {
    // The record mapping leaves an empty list out; the set goes out as it stands, empty or not.
    nlohmann::ordered_json body = JsonSerializer::SerializeToJson(request);
    if (!body.contains("SceneIDs")) body["SceneIDs"] = nlohmann::ordered_json::array();
    Query(PassSceneRoute, std::move(body), std::move(callback));
}

void AnalysisManager::GMAnalysisPassOneScene(const PassOneSceneAnalysisRequest& request,
                                             Callback<PassOneSceneAnalysisResult> callback) {
    // The body goes out as serialized; unlike the multi-scene query, no key is added for a field
    // the mapping leaves out.
    Query(PassOneSceneRoute, JsonSerializer::SerializeToJson(request), std::move(callback));
}

void AnalysisManager::GMAnalysisNewAccountPassOneScene(const PassOneSceneAnalysisRequest& request,
                                                       Callback<PassOneSceneAnalysisResult> callback) {
    Query(NewAccountPassOneSceneRoute, JsonSerializer::SerializeToJson(request), std::move(callback));
}

void AnalysisManager::GMAnalysisTimePassOneScene(const PassOneSceneAnalysisRequest& request,
                                                 Callback<PassOneSceneAnalysisResult> callback) {
    Query(TimePassOneSceneRoute, JsonSerializer::SerializeToJson(request), std::move(callback));
}

} // namespace Game
