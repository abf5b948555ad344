#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"

namespace Game::ChallengeRequests {

using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

inline void LogFailure(const char* inRoute, const std::shared_ptr<WWWError>& inError) {
    if (inError) eng::log::Error("{}: {}", inRoute, inError->Message);
}

// The error a callback gets when a reply arrived without data it could read.
inline std::shared_ptr<WWWError> NoReply() {
    return std::make_shared<WWWError>(WWWError::WWW_ERROR, "no reply");
}

// Sends a request whose reply is ignored; the callback (may be empty) gets the error or null.
template <class Request>
void SendForError(AccountManager& inAccount, const char* inRoute, const Request& inRequest, ErrorCallback inCallback) {
    inAccount.SendRequest<EmptyReply>(
        inRoute, inRequest, {}, [inRoute, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<EmptyReply>) {
            LogFailure(inRoute, error);
            if (inCallback) inCallback(std::move(error));
        });
}

} // namespace Game::ChallengeRequests
