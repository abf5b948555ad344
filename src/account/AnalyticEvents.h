#pragma once

#include <string>

namespace Game::NalvexAnalytics {

// The tracking endpoint and goals. The host and the game's slug are edition settings (EditionKeySetting).
class AnalyticEvents {
public:
    static constexpr const char* GoalPath = "/tracking/goal";
    static constexpr const char* Install = "install";
    static constexpr const char* Launch = "launch";
    static constexpr const char* Login = "login";

    // The tracking endpoint's reply.
    struct Response {
        std::string status;
    };

    // The portal's production host + GoalPath.
    static std::string GoalUrl();
    static std::string GameSlug();
};

} // namespace Game::NalvexAnalytics
