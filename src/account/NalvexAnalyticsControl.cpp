/*
 * Reports three goals to an analytics service and keeps a stored flag for each, so that an
 * accepted goal is not sent again. A Sent method checks its flag and calls Send, which looks up
 * the tracking id and passes on the matching success handler; the handler gives the reply to
 * Accept, which sets the flag. Install is the one that chains: its accepted reply starts launch. A
 * send that fails at any step leaves the flag unset, and so the goal open for a later call.
 */
#include "account/NalvexAnalyticsControl.h"

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/AnalyticEvents.h"
#include "account/AnalyticsClient.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

using NalvexAnalytics::AnalyticEvents;
using NalvexAnalytics::AnalyticsClient;

namespace {

// A key that was never stored reads as 0, so a fresh installation counts as not sent.
bool Flag(const char* key) {
    return eng::StoredSettings::Instance().GetInt(key, 0) == 1;
}

void Send(const char* action, void (*onSuccess)(const std::string&)) {
    std::optional<CPManager::Plugins::CPManagerPluginException> error;
    // The lookup can come back without an id in two ways: with an error, or with no error and an
    // empty text. Both end before a request is made.
    const std::string trackId = AnalyticsClient::MostRecentTrackID(error);
    if (error) {
        eng::log::Error("NalvexAnalytics => Unable to send analytics. Cause: {}\n{}", error->message,
                        error->InnerStackTrace);
        return;
    }
    if (trackId.empty()) {
        eng::log::Warning("NalvexAnalyticsDemo => No track ID found. Analytics won't be sent.");
        return;
    }
    AnalyticsClient::SendAnalytics(AnalyticEvents::GoalUrl(), AnalyticEvents::GameSlug(), action, trackId, onSuccess,
                                   nullptr);
}

// Reads the reply; marks the goal sent unless its status reports an error.
bool Accept(const char* key, const char* action, const std::string& reply) {
    // The reply can be a JSON object wrapped as a quoted string. Parsed as it stands, that would
    // be a string and fail the object test below, so the wrapping is taken off first.
    const std::string text = NalvexAnalyticsControl::UnescapeReply(reply);
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is_object() then refuses.
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        eng::log::Error("NalvexAnalytics => the {} reply is not a status record\n", action);
        return false;
    }
    AnalyticEvents::Response response;
    // The type test is needed because get<std::string>() throws on a number or null.
    if (auto it = parsed.find("status"); it != parsed.end() && it->is_string())
        response.status = it->get<std::string>();
    // This is a substring match, so "server error" is refused as well as "error".
    if (response.status.find("error") != std::string::npos) {
        eng::log::Error("Error reponse from the Analytics Server: {}\n", response.status);
        return false;
    }
    eng::StoredSettings::Instance().SetInt(key, 1);
    eng::log::Info("NalvexAnalyticsDemo => Analytics {} event sent. Message: {}", action, reply);
    return true;
}

} // namespace

bool NalvexAnalyticsControl::IsInstallEventSent() {
    return Flag(InstallKey);
}
bool NalvexAnalyticsControl::IsLaunchEventSent() {
    return Flag(LaunchKey);
}
bool NalvexAnalyticsControl::IsLoginEventSent() {
    return Flag(LoginKey);
}

void NalvexAnalyticsControl::SentInstallEvent() {
    if (IsInstallEventSent()) {
        // A launch report that failed after the install one is sent again at the next start.
        if (!IsLaunchEventSent()) SentLaunchEventEvent();
        return;
    }
    Send(AnalyticEvents::Install, &OnInstallEventSuccess);
}

void NalvexAnalyticsControl::SentLaunchEventEvent() {
    if (IsLaunchEventSent()) return;
    Send(AnalyticEvents::Launch, &OnLaunchEventSuccess);
}

void NalvexAnalyticsControl::SentLoginEvent() {
    if (IsLoginEventSent()) return;
    Send(AnalyticEvents::Login, &OnLoginEventSuccess);
}

void NalvexAnalyticsControl::OnInstallEventSuccess(const std::string& reply) {
    // Launch starts after Accept has stored the install flag. If the process ends in between,
    // SentInstallEvent finds install sent and launch open, and sends launch alone.
    if (Accept(InstallKey, AnalyticEvents::Install, reply)) SentLaunchEventEvent();
}

void NalvexAnalyticsControl::OnLaunchEventSuccess(const std::string& reply) {
    Accept(LaunchKey, AnalyticEvents::Launch, reply);
}

void NalvexAnalyticsControl::OnLoginEventSuccess(const std::string& reply) {
    Accept(LoginKey, AnalyticEvents::Login, reply);
}

std::string NalvexAnalyticsControl::UnescapeReply(const std::string& reply) {
    std::string text;
    text.reserve(reply.size());
    for (std::size_t i = 0; i < reply.size(); ++i) {
        char c = reply[i];
        // A backslash at the very end has nothing to escape and is kept as it is. An escaped quote
        // or backslash stands for itself.
        if (c == '\\' && i + 1 < reply.size()) {
            c = reply[++i];
            if (c == 'n')
                c = '\n';
            else if (c == 't')
                c = '\t';
            else if (c == 'r')
                c = '\r';
        }
        text += c;
    }
    // Only the outer quotes go: "{}" with its quotes has first = 1 and last = 2, so two characters
    // are kept. Text made of quotes alone, or empty text, has no first position and gives an empty
    // result.
    const auto first = text.find_first_not_of('"');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of('"');
    return text.substr(first, last - first + 1);
}

} // namespace Game
