/*
 * Answers the Java calls of a platform without Java: each method here logs what was asked at debug
 * level and returns a default-constructed value or object. No state is kept, so calls may come in
 * any order.
 */
#include "engine/device/DesktopJavaBridge.h"

#include "engine/base/Log.h"

namespace eng::device {

JavaValue DesktopJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    log::Debug("No Java here: {}.{} reads as nothing", className, field);
    return {};
}

JavaObject DesktopJavaBridge::Construct(const std::string& className, const JavaArgs& /*args*/) {
    log::Debug("No Java here: new {} gives no object", className);
    return {};
}

// Only the class name of the target is read, for the log, so an empty object may be passed.
JavaValue DesktopJavaBridge::Call(const JavaObject& target, const std::string& method, const JavaArgs& /*args*/) {
    log::Debug("No Java here: {}.{} answers nothing", target.className, method);
    return {};
}

JavaValue DesktopJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                        const JavaArgs& /*args*/) {
    log::Debug("No Java here: {}.{} answers nothing", className, method);
    return {};
}

// The handler is dropped at once and will not be called.
JavaObject DesktopJavaBridge::CreateProxy(const std::string& interfaceName, JavaProxyHandler /*handler*/) {
    log::Debug("No Java here: no proxy for {}", interfaceName);
    return {};
}

} // namespace eng::device
