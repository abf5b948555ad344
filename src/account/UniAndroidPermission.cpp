/*
 * Asks the Java permission plug-in about permissions through static calls and receives its answers
 * as named messages. A request returns at once; OnMessage later routes the answer to a handler,
 * and Answer runs the callback and resets them all. Callbacks should therefore be set before each
 * request.
 */
#include "account/UniAndroidPermission.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Services.h"

namespace Game {

namespace {

eng::device::JavaBridge& Java() {
    return eng::device::Services::Get().java();
}

// The permission's text; logged and none for a value outside the list.
std::optional<std::string> TextOf(AndroidPermission permission) {
    auto text = AndroidPermissionText(permission);
    if (!text) eng::log::Error("UniAndroidPermission: unknown permission {}", static_cast<int>(permission));
    return text;
}

} // namespace

UniAndroidPermission* UniAndroidPermission::Create() {
    eng::GameObject* object = eng::GameObject::Create(ObjectName);
    // Null when the scene object could not be made, so the caller has to test the result.
    return object ? object->AddComponent<UniAndroidPermission>() : nullptr;
}

bool UniAndroidPermission::IsPermitted(AndroidPermission permission) {
    auto text = TextOf(permission);
    // A value outside the list answers false without reaching Java.
    return text && Java().CallStaticBool(PackageName, "hasPermission", {*text});
}

bool UniAndroidPermission::IsForeverPermitted(AndroidPermission permission) {
    auto text = TextOf(permission);
    return text && Java().CallStaticBool(PackageName, "hasForeverPermission", {*text});
}

void UniAndroidPermission::RequestPermission(AndroidPermission permission) {
    // The same Java method serves whichever permission is passed; the text argument tells them
    // apart.
    if (auto text = TextOf(permission)) Java().CallStatic(PackageName, "requestLocationPermission", {*text});
}

void UniAndroidPermission::ReSet() {
    Java().CallStatic(PackageName, "openAppSettingsIntent", {});
}

void UniAndroidPermission::Answer(const std::function<void()>& callback) {
    // A copy runs, so that a callback may set new callbacks without destroying itself; all three are then cleared.
    if (std::function<void()> run = callback) run();
    // One answer ends the request, so the callbacks for the other two outcomes must not linger
    // into the next one.
    onAllowCallback = nullptr;
    onDenyCallback = nullptr;
    onDenyAndNeverAskAgainCallback = nullptr;
}

void UniAndroidPermission::OnAllow() {
    Answer(onAllowCallback);
}

void UniAndroidPermission::OnDeny() {
    Answer(onDenyCallback);
}

void UniAndroidPermission::OnDenyAndNeverAskAgain() {
    Answer(onDenyAndNeverAskAgainCallback);
}

// The names must match the plug-in's messages exactly; false reports a message not handled here.
bool UniAndroidPermission::OnMessage(std::string_view name, const eng::MessageArg&) {
    if (name == "OnAllow")
        OnAllow();
    else if (name == "OnDeny")
        OnDeny();
    else if (name == "OnDenyAndNeverAskAgain")
        OnDenyAndNeverAskAgain();
    else
        return false;
    return true;
}

} // namespace Game
