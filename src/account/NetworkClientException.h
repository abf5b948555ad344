#pragma once

#include <string>

namespace Game::NalvexAnalytics::Libraries {

// A failure of the one-request-at-a-time web client (busy, or a network error). Reported as a value to the
// failure action, never thrown.
struct NetworkClientException {
    std::string message;
};

} // namespace Game::NalvexAnalytics::Libraries
