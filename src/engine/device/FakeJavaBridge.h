#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/JavaBridge.h"

namespace eng::device {

// A scriptable Java for tests: answers per class and method (static calls by the class named, instance calls by
// the target's class), static fields per class and field, records every call, and lets the test play Java's
// side of a proxy. What is not scripted answers nothing (neutral values).
class FakeJavaBridge final : public JavaBridge {
public:
    enum class CallKind { GetStatic, Construct, Call, CallStatic, CreateProxy, Release };
    struct RecordedCall {
        CallKind kind;
        std::string className; // the target's class for instance calls, the interface for proxies
        std::string member;    // method or field; empty for Construct, CreateProxy and Release
        JavaArgs args;
        std::int64_t target = 0; // the instance's handle for Call and Release
    };
    using Answer = std::function<JavaValue(const JavaArgs& args)>;

    static constexpr const char* kActivityClass = "android.app.Activity";

    FakeJavaBridge();

    void SetAvailable(bool available) { available_ = available; }
    void ScriptStatic(const std::string& className, const std::string& field, JavaValue value);
    void Script(const std::string& className, const std::string& method, JavaValue value);
    void Script(const std::string& className, const std::string& method, Answer answer);
    // Construct of this class gives no object (as a missing class does).
    void FailConstruct(const std::string& className) { failedClasses_.emplace_back(className); }

    const std::vector<RecordedCall>& calls() const { return calls_; }
    // The recorded calls of one method (or field), in order.
    std::vector<RecordedCall> CallsTo(const std::string& member) const;
    // Java calling a method on a proxy. Nothing for a released or unknown proxy.
    JavaValue InvokeProxy(const JavaObject& proxy, const std::string& method, const JavaArgs& args = {});

    bool IsAvailable() const override { return available_; }
    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaObject Construct(const std::string& className, const JavaArgs& args) override;
    JavaValue Call(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) override;
    JavaObject CreateProxy(const std::string& interfaceName, JavaProxyHandler handler) override;
    void Release(const JavaObject& object) override;
    JavaObject CurrentActivity() override { return activity_; }

private:
    using Key = std::pair<std::string, std::string>;
    JavaValue Answered(const Key& key, const JavaArgs& args);
    JavaObject NewObject(const std::string& className);

    bool available_ = true;
    std::int64_t nextHandle_ = 1;
    JavaObject activity_;
    std::map<Key, JavaValue> fields_;
    std::map<Key, Answer> answers_;
    std::map<std::int64_t, std::string> live_;
    std::map<std::int64_t, JavaProxyHandler> proxies_;
    std::vector<std::string> failedClasses_;
    std::vector<RecordedCall> calls_;
};

} // namespace eng::device
