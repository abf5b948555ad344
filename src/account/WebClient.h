#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/NetworkClientException.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {
class WebRequest;
}

namespace Game::NalvexAnalytics::Libraries {

// Sends one web request at a time from a routine on its object and refuses a second one while busy (it does not
// queue). Only a network error is a failure; a reply with an HTTP error status is a reply.
class WebClient final : public eng::Component {
public:
    using ResultAction = std::function<void(const std::string& text)>;
    using DownloadAction = std::function<void(const eng::WebRequest& request)>;
    using FailureAction = std::function<void(const NetworkClientException& failure)>;

    // The refusal when busy, or none when the request was started. A network error goes to the failure action;
    // without one it is logged.
    std::optional<NetworkClientException> SendRequest(std::shared_ptr<eng::WebRequest> request, ResultAction result,
                                                      FailureAction failure);
    // The same, handing over the finished request itself.
    std::optional<NetworkClientException> SendDownloadRequest(std::shared_ptr<eng::WebRequest> request,
                                                              DownloadAction result, FailureAction failure);
    bool IsProcessingRequest() const { return busy_; }

    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "WebClient"; }

private:
    eng::Routine Process(std::shared_ptr<eng::WebRequest> request, DownloadAction result, FailureAction failure);
    bool busy_ = false;
};

} // namespace Game::NalvexAnalytics::Libraries
