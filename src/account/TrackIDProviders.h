#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game::NalvexAnalytics {

// The content providers that publish tracking ids: authority and read permission, in this order.
class TrackIDProviders {
public:
    using Providers = std::vector<std::pair<std::string, std::string>>;

    static const Providers& Map() {
        static const Providers providers{
            {"com.nalvex.app.analyticsProvider", "com.nalvex.app.DBREAD_PERMISSION"},
            {"com.pravel.app.analyticsProvider", "com.pravel.app.DBREAD_PERMISSION"},
        };
        return providers;
    }
    // The authorities, in order.
    static std::vector<std::string> KnwonProviders() {
        std::vector<std::string> authorities;
        for (const auto& [authority, permission] : Map())
            authorities.push_back(authority);
        return authorities;
    }
};

} // namespace Game::NalvexAnalytics
