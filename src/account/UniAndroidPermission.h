#pragma once

#include <functional>
#include <string>

#include "account/AndroidPermission.h"
#include "engine/core/Component.h"

namespace Game {

// The bridge to the platform's permission plug-in: a component on a non-persistent scene object of its own, named
// after the component, that the client object makes with itself. The queries are static calls of the plug-in
// class; where there is no Java they answer false and the requests do nothing. The plug-in answers a request with
// the message OnAllow, OnDeny or OnDenyAndNeverAskAgain to this object, which runs the matching callback (when
// set) and then clears all three.
class UniAndroidPermission : public eng::Component {
public:
    // The name of its scene object.
    static constexpr const char* ObjectName = "UniAndroidPermission";
    // The plug-in's class.
    static constexpr const char* PackageName = "com.gameclient.permission.UniAndroidPermission";

    // The answers the bridge object waits for: none at start; nothing in the client sets them yet.
    std::function<void()> onAllowCallback;
    std::function<void()> onDenyCallback;
    std::function<void()> onDenyAndNeverAskAgainCallback;

    // Makes the non-persistent scene object with this component and returns the component.
    static UniAndroidPermission* Create();

    // "hasPermission": granted.
    static bool IsPermitted(AndroidPermission permission);
    // "hasForeverPermission": the player denied it for good.
    static bool IsForeverPermitted(AndroidPermission permission);
    // "requestLocationPermission": the system dialog opens; the answer comes as a message.
    static void RequestPermission(AndroidPermission permission);
    // "openAppSettingsIntent": the application's page of the system settings opens.
    static void ReSet();

    void OnAllow();
    void OnDeny();
    void OnDenyAndNeverAskAgain();

    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;
    bool WantsUpdate() const override { return false; }

private:
    void Answer(const std::function<void()>& callback);
};

} // namespace Game
