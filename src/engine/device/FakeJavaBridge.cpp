/*
 * Plays the Java side from tables filled by the test. Calls through the bridge interface are
 * recorded before anything can refuse them, so calls_ also shows those that failed. Instance calls
 * further need a live handle, which NewObject registers and Release removes; answers are then
 * looked up by class and method.
 */
#include "engine/device/FakeJavaBridge.h"

#include <algorithm>

namespace eng::device {

FakeJavaBridge::FakeJavaBridge() {
    // The first object made, so it has handle 1. It is created directly and leaves no entry in
    // calls_.
    activity_ = NewObject(kActivityClass);
}

void FakeJavaBridge::ScriptStatic(const std::string& className, const std::string& field, JavaValue value) {
    fields_[{className, field}] = std::move(value);
}

void FakeJavaBridge::Script(const std::string& className, const std::string& method, JavaValue value) {
    // A fixed value is wrapped as a function that ignores its arguments, so both forms share one
    // table.
    Script(className, method, [value = std::move(value)](const JavaArgs&) { return value; });
}

void FakeJavaBridge::Script(const std::string& className, const std::string& method, Answer answer) {
    // Scripting the same class and method again replaces the earlier answer.
    answers_[{className, method}] = std::move(answer);
}

std::vector<FakeJavaBridge::RecordedCall> FakeJavaBridge::CallsTo(const std::string& member) const {
    std::vector<RecordedCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const RecordedCall& c) { return c.member == member; });
    return out;
}

// Needs only a registered handler: the call is not recorded, and the available_ switch is not
// consulted.
JavaValue FakeJavaBridge::InvokeProxy(const JavaObject& proxy, const std::string& method, const JavaArgs& args) {
    auto it = proxies_.find(proxy.handle);
    if (it == proxies_.end() || !it->second) return {};
    return it->second(method, args);
}

JavaValue FakeJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    calls_.push_back({CallKind::GetStatic, className, field, {}, 0});
    if (!available_) return {};
    auto it = fields_.find({className, field});
    return it == fields_.end() ? JavaValue{} : it->second;
}

JavaObject FakeJavaBridge::Construct(const std::string& className, const JavaArgs& args) {
    calls_.push_back({CallKind::Construct, className, {}, args, 0});
    // A failed class is refused on each attempt, and no handle is used up.
    if (!available_ || std::find(failedClasses_.begin(), failedClasses_.end(), className) != failedClasses_.end()) {
        return {};
    }
    return NewObject(className);
}

JavaValue FakeJavaBridge::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    calls_.push_back({CallKind::Call, target.className, method, args, target.handle});
    // Calls on no object or on a released one reach nothing, as they would through the real bridge.
    if (!available_ || !live_.contains(target.handle)) return {};
    // Looked up by the class name carried in the target, not by the one stored in live_.
    return Answered({target.className, method}, args);
}

JavaValue FakeJavaBridge::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
    calls_.push_back({CallKind::CallStatic, className, method, args, 0});
    if (!available_) return {};
    return Answered({className, method}, args);
}

JavaObject FakeJavaBridge::CreateProxy(const std::string& interfaceName, JavaProxyHandler handler) {
    calls_.push_back({CallKind::CreateProxy, interfaceName, {}, {}, 0});
    if (!available_) return {};
    JavaObject proxy = NewObject(interfaceName);
    // Filed under the handle, so InvokeProxy finds it until Release erases it.
    proxies_[proxy.handle] = std::move(handler);
    return proxy;
}

void FakeJavaBridge::Release(const JavaObject& object) {
    calls_.push_back({CallKind::Release, object.className, {}, {}, object.handle});
    // Erasing an unknown handle does nothing, so releasing twice only adds a second record.
    live_.erase(object.handle);
    proxies_.erase(object.handle);
}

JavaValue FakeJavaBridge::Answered(const Key& key, const JavaArgs& args) {
    auto it = answers_.find(key);
    return it == answers_.end() ? JavaValue{} : it->second(args);
}

JavaObject FakeJavaBridge::NewObject(const std::string& className) {
    // Handles count up and are not reused, so a released object cannot be mistaken for a newer
    // one.
    JavaObject object{nextHandle_++, className};
    live_[object.handle] = className;
    return object;
}

} // namespace eng::device
