#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game {

// The attribution SDK's component: the SDK runs from it and hears of the application pausing and resuming.
class AttributionSDK final : public eng::Component {
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "AttributionSDK"; }
};

// The attribution SDK wrapper. Event tokens are edition settings and are never logged.
class AttributionManager {
public:
    // Creates the SDK's component on a new persistent scene object (default name).
    static void start();
    // Tracks one attribution event; an empty token does nothing.
    static void sendEvent(const std::string& inEventID);
};

} // namespace Game
