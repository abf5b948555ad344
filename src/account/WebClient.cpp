/*
 * Runs one web request at a time as a coroutine and reports the outcome through callbacks.
 * SendRequest wraps its text callback and goes through SendDownloadRequest, so both share the same
 * busy test and the same Process routine.
 */
#include "account/WebClient.h"

#include "engine/base/Log.h"
#include "engine/web/WebRequest.h"

namespace Game::NalvexAnalytics::Libraries {

std::optional<NetworkClientException> WebClient::SendRequest(std::shared_ptr<eng::WebRequest> request,
                                                             ResultAction result, FailureAction failure) {
    DownloadAction download;
    // An empty result action leaves download empty too, so Process skips it instead of calling an
    // empty function.
    if (result) download = [result = std::move(result)](const eng::WebRequest& done) { result(done.Text()); };
    return SendDownloadRequest(std::move(request), std::move(download), std::move(failure));
}

std::optional<NetworkClientException> WebClient::SendDownloadRequest(std::shared_ptr<eng::WebRequest> request,
                                                                     DownloadAction result, FailureAction failure) {
    if (busy_) return NetworkClientException{"NetworkClient => Client is busy with another request."};
    if (!request) return NetworkClientException{"NetworkClient => No request to send."};
    StartCoroutine(Process(std::move(request), std::move(result), std::move(failure)));
    return std::nullopt;
}

// The parameters are taken by value so that the coroutine frame keeps the request and callbacks
// alive across the wait.
eng::Routine WebClient::Process(std::shared_ptr<eng::WebRequest> request, DownloadAction result,
                                FailureAction failure) {
    busy_ = true;
    co_yield request->Send();
    // Cleared before any callback runs, so a callback may start the next request on this client.
    busy_ = false;
    if (request->IsNetworkError()) {
        NetworkClientException error{"NetworkClient => An error ocurred on request: " + request->Error()};
        if (failure)
            failure(error);
        else
            eng::log::Error("{}", error.message);
        co_return;
    }
    if (result) result(*request);
}

} // namespace Game::NalvexAnalytics::Libraries
