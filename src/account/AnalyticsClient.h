#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/CPManagerPluginException.h"
#include "account/NetworkClientException.h"

namespace Game::NalvexAnalytics {

// Sends tracking goals to the portal and reads the tracking id from the providers. Keeps one web client (on the
// Toolbox object, resolved again once destroyed) and one tracking-id handler (made on first use). Main thread.
class AnalyticsClient {
public:
    using SuccessAction = std::function<void(const std::string& reply)>;
    using FailureAction = std::function<void(const Libraries::NetworkClientException& failure)>;

    // GET url/slug/goal/value with each of the three segments percent-encoded (an id from another application may
    // hold "/" or spaces). A refusal or a network error goes to the failure action and is logged; either action
    // may be absent.
    static void SendAnalytics(const std::string& url, const std::string& gameSlug, const std::string& goalAction,
                              const std::string& value, SuccessAction success, FailureAction failure);
    // The most recent tracking id of the providers (the registry's when none are given), or the empty text. A
    // failure of the reader is reported through `error`.
    static std::string MostRecentTrackID(std::optional<CPManager::Plugins::CPManagerPluginException>& error);
    static std::string MostRecentTrackID(const std::vector<std::string>& authorities,
                                         std::optional<CPManager::Plugins::CPManagerPluginException>& error);
    // The address SendAnalytics requests.
    static std::string GoalAddress(const std::string& url, const std::string& gameSlug, const std::string& goalAction,
                                   const std::string& value);
};

} // namespace Game::NalvexAnalytics
