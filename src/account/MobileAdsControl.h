#pragma once

#include "engine/core/Component.h"

namespace Game {

// The advertising-id reader: a component without fields on the persistent scene object "_MobileAds", made once
// by the login driver when the build setting UseEngineAD is on, and kept for the process.
class MobileAdsControl : public eng::Component {
public:
    // The name of its scene object; the platform plug-in sends the advertising id to the object of this name.
    static constexpr const char* ObjectName = "_MobileAds";

    bool WantsUpdate() const override { return false; }
};

} // namespace Game
