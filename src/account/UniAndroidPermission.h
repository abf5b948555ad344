#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Game {

// The bridge to the platform's permission plug-in: a component on a non-persistent scene object of its own, named
// after the component, that the client object makes with itself. The plug-in answers a permission request with a
// message to this object, which runs the matching callback (when set) and then clears all three.
class UniAndroidPermission : public eng::Component {
public:
    // The name of its scene object.
    static constexpr const char* ObjectName = "UniAndroidPermission";
    // The plug-in's class.
    static constexpr const char* PackageName = "com.gameclient.permission.UniAndroidPermission";

    // None at start; nothing in the client sets them yet.
    static inline std::function<void()> onAllowCallback;
    static inline std::function<void()> onDenyCallback;
    static inline std::function<void()> onDenyAndNeverAskAgainCallback;

    // Makes the non-persistent scene object with this component and returns the component.
    static UniAndroidPermission* Create();

    bool WantsUpdate() const override { return false; }
};

} // namespace Game
