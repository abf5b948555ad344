/*
 * Builds portal goal addresses, sends them as GET requests and reads the latest tracking id
 * through a handler. The web client and that handler live in one state object owned by the current
 * client services, and both are obtained on first need. Failures of a send, whether immediate or
 * later, run through one shared function.
 */
#include "account/AnalyticsClient.h"

#include <memory>

#include "account/AnalyticEvents.h"
#include "account/EditionKeySetting.h"
#include "account/Toolbox.h"
#include "account/TrackIDHandler.h"
#include "account/TrackIDProviders.h"
#include "account/WebClient.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/web/WebRequest.h"

namespace Game::NalvexAnalytics {

std::string AnalyticEvents::GoalUrl() {
    return EditionKeySetting::Instance().PortalOfficialHost + GoalPath;
}
std::string AnalyticEvents::GameSlug() {
    return EditionKeySetting::Instance().PortalGameSlug;
}

namespace {

// The web client and track-id handler the analytics calls hold, kept with the client services in use, so a fresh
// set (a new run) resolves its own.
struct AnalyticsState {
    eng::Ref<Libraries::WebClient> client;
    std::unique_ptr<CPManager::Utils::TrackIDHandler> handler;
};

AnalyticsState& State() {
    // Fetched anew on each call and not cached in a static, which would keep pointing at the state
    // of an earlier set of services.
    return ClientServices::Current().Own<AnalyticsState>([] { return AnalyticsState{}; });
}

eng::Ref<Libraries::WebClient>& HeldClient() {
    return State().client;
}

std::unique_ptr<CPManager::Utils::TrackIDHandler>& HeldHandler() {
    return State().handler;
}

Libraries::WebClient* Client() {
    auto& held = HeldClient();
    // Resolves on first use and again after the held client is gone. The result can still be null,
    // so callers must check it.
    if (!held.Get()) held.Reset(Libraries::Toolbox::ResolveComponent<Libraries::WebClient>());
    return held.Get();
}

} // namespace

std::string AnalyticsClient::GoalAddress(const std::string& url, const std::string& gameSlug,
                                         const std::string& goalAction, const std::string& value) {
    // The slashes between segments are added after escaping, so a value "a/b" becomes "a%2Fb" and
    // stays one segment.
    return url + "/" + eng::WebRequest::EscapeURL(gameSlug) + "/" + eng::WebRequest::EscapeURL(goalAction) + "/" +
           eng::WebRequest::EscapeURL(value);
}

void AnalyticsClient::SendAnalytics(const std::string& url, const std::string& gameSlug, const std::string& goalAction,
                                    const std::string& value, SuccessAction success, FailureAction failure) {
    const std::string address = GoalAddress(url, gameSlug, goalAction, value);
    // Captures copies, since it may run after SendAnalytics has returned and its reference
    // parameters are gone.
    auto failed = [address, failure](const Libraries::NetworkClientException& error) {
        if (failure) failure(error);
        eng::log::Error("NalvexAnalytics = Failed to send analytics to: {} ({})", address, error.message);
    };
    Libraries::WebClient* client = Client();
    if (!client) {
        failed({"NetworkClient => No web client: the analytics host object is gone."});
        return;
    }
    auto refused = client->SendRequest(
        eng::WebRequest::Get(address),
        [address, success](const std::string& text) {
            if (success) success(text);
            eng::log::Info("NalvexAnalytics => Analytics succesfully sent to {}. Response: {}", address, text);
        },
        failed);
    // A refusal comes back as the return value, not through the callback. failed was copied into
    // the request and not moved, so it can still be called here.
    if (refused) failed(*refused);
}

std::string AnalyticsClient::MostRecentTrackID(std::optional<CPManager::Plugins::CPManagerPluginException>& error) {
    return MostRecentTrackID(TrackIDProviders::KnwonProviders(), error);
}

std::string AnalyticsClient::MostRecentTrackID(const std::vector<std::string>& authorities,
                                               std::optional<CPManager::Plugins::CPManagerPluginException>& error) {
    auto& handler = HeldHandler();
    // Made once and kept, so later calls reuse the same handler.
    if (!handler) handler = std::make_unique<CPManager::Utils::TrackIDHandler>();
    auto rows = handler->GetTrackRowsFromCP(authorities, error);
    // On a reader error the rows are not evaluated; the caller must look at error to tell this
    // from having no id.
    if (error) return {};
    return handler->GetMostRecentTrackIDFromCP(rows);
}

} // namespace Game::NalvexAnalytics
