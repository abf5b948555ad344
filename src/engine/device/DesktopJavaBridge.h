#pragma once

#include "engine/device/JavaBridge.h"

namespace eng::device {

// No Java on the desktop: unavailable, and every call answers nothing, so the typed calls give their neutral
// values (API level 0). Calls are logged at debug level.
class DesktopJavaBridge final : public JavaBridge {
public:
    bool IsAvailable() const override { return false; }
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaObject Construct(const std::string& className, const JavaArgs& args) override;
    JavaValue Call(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) override;
    JavaObject CreateProxy(const std::string& interfaceName, JavaProxyHandler handler) override;
    void Release(const JavaObject& /*object*/) override {}
    JavaObject CurrentActivity() override { return {}; }
};

} // namespace eng::device
