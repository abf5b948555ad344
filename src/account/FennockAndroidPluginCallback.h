#pragma once

#include "engine/core/Ref.h"
#include "engine/device/JavaBridge.h"

namespace Game {

class FennockControl;

// The Java proxy through which the edition SDK answers: implements "com.ovik.qv.tallowmere.SDKCallback" and
// forwards each call to its FennockControl (nothing once the controller is gone). Releases the proxy when dropped.
class FennockAndroidPluginCallback {
public:
    static constexpr const char* InterfaceName = "com.ovik.qv.tallowmere.SDKCallback";

    explicit FennockAndroidPluginCallback(FennockControl& control);
    ~FennockAndroidPluginCallback();
    FennockAndroidPluginCallback(const FennockAndroidPluginCallback&) = delete;
    FennockAndroidPluginCallback& operator=(const FennockAndroidPluginCallback&) = delete;

    // The proxy object to hand to Java (none where there is no Java).
    const eng::device::JavaObject& Proxy() const { return proxy_; }

private:
    eng::device::JavaValue Dispatch(const std::string& method, const eng::device::JavaArgs& args);

    eng::Ref<FennockControl> control_;
    eng::device::JavaObject proxy_;
};

} // namespace Game
