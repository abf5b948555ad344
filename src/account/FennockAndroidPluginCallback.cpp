/*
 * Makes the Java proxy that the edition SDK calls and turns each incoming method name and argument
 * list into a call on FennockControl. The constructor registers Dispatch as the proxy's handler,
 * and TextArg reads the arguments by position.
 */
#include "account/FennockAndroidPluginCallback.h"

#include "account/FennockControl.h"
#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace Game {
namespace {

// The text argument at an index; empty when missing or of another kind (logged).
std::string TextArg(const eng::device::JavaArgs& args, std::size_t index, const std::string& method) {
    // Both the index and the held type are tested, so a short or mistyped argument list gives an
    // empty text and the callback still goes through.
    if (index < args.size())
        if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    eng::log::Warning("edition SDK: {} without text argument {}", method, index);
    return {};
}

} // namespace

FennockAndroidPluginCallback::FennockAndroidPluginCallback(FennockControl& control) : control_(&control) {
    // The handler captures this, so the proxy must not outlive the object; the destructor releases
    // it.
    proxy_ = eng::device::Services::Get().java().CreateProxy(
        InterfaceName,
        [this](const std::string& method, const eng::device::JavaArgs& args) { return Dispatch(method, args); });
}

FennockAndroidPluginCallback::~FennockAndroidPluginCallback() {
    if (proxy_) eng::device::Services::Get().java().Release(proxy_);
}

eng::device::JavaValue FennockAndroidPluginCallback::Dispatch(const std::string& method,
                                                              const eng::device::JavaArgs& args) {
    FennockControl* control = control_.Get();
    if (!control) return {};
    if (method == "onLoginSuccess") {
        control->onLoginSuccess(TextArg(args, 0, method), TextArg(args, 1, method), TextArg(args, 2, method));
    } else if (method == "onLoginCancel") {
        control->onLoginCancel();
    } else if (method == "onFacebookResult") {
        control->onFacebookResult(TextArg(args, 0, method));
    } else if (method == "onLog") {
        control->onLog(TextArg(args, 0, method));
    } else {
        // A name outside the four above is only logged, and Java gets the same empty value as for
        // a handled one.
        eng::log::Warning("edition SDK: unknown callback {}", method);
    }
    return {};
}

} // namespace Game
