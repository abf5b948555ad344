/*
 * Turns the loosely typed answers of GetStatic, Call and CallStatic into plain C++ values and
 * builds a few Android look-ups on them. The typed methods pass the raw variant to As, along with
 * a "class.member" text that serves only as a label in the warning. The look-ups form a chain from
 * activity to application context to content resolver to secure setting, and each step stops when
 * the one before gave no object. SendToScene goes the other way, carrying a message from Java into
 * the scene through the main-thread queue.
 */
#include "engine/device/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/device/Services.h"

namespace eng::device {
namespace {

// The value when it has the asked kind, else the kind's neutral value. Nothing at all is the normal answer of an
// unavailable bridge and is not logged; a value of another kind is a caller's mistake and is.
template <class T> T As(const JavaValue& value, const std::string& where) {
    // The kind must match exactly, with no conversion: a bool true read through CallInt gives 0
    // and a warning, not 1.
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    if (!std::holds_alternative<std::monostate>(value)) {
        log::Warning("Java call {} answered another kind of value than asked for", where);
    }
    // The result alone can't tell a real 0, false or empty text from a missing answer.
    return T{};
}

} // namespace

int JavaBridge::GetStaticInt(const std::string& className, const std::string& field) {
    return As<int>(GetStatic(className, field), className + "." + field);
}

std::string JavaBridge::GetStaticString(const std::string& className, const std::string& field) {
    return As<std::string>(GetStatic(className, field), className + "." + field);
}

bool JavaBridge::CallBool(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    return As<bool>(Call(target, method, args), target.className + "." + method);
}

int JavaBridge::CallInt(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    return As<int>(Call(target, method, args), target.className + "." + method);
}

std::string JavaBridge::CallString(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    return As<std::string>(Call(target, method, args), target.className + "." + method);
}

JavaStrings JavaBridge::CallStrings(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    return As<JavaStrings>(Call(target, method, args), target.className + "." + method);
}

JavaObject JavaBridge::CallObject(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    return As<JavaObject>(Call(target, method, args), target.className + "." + method);
}

bool JavaBridge::CallStaticBool(const std::string& className, const std::string& method, const JavaArgs& args) {
    return As<bool>(CallStatic(className, method, args), className + "." + method);
}

int JavaBridge::CallStaticInt(const std::string& className, const std::string& method, const JavaArgs& args) {
    return As<int>(CallStatic(className, method, args), className + "." + method);
}

std::string JavaBridge::CallStaticString(const std::string& className, const std::string& method,
                                         const JavaArgs& args) {
    return As<std::string>(CallStatic(className, method, args), className + "." + method);
}

JavaStrings JavaBridge::CallStaticStrings(const std::string& className, const std::string& method,
                                          const JavaArgs& args) {
    return As<JavaStrings>(CallStatic(className, method, args), className + "." + method);
}

// SDK_INT belongs to the class VERSION nested in Build, and Java's binary class names join the two
// with a dollar sign.
int JavaBridge::ApiLevel() {
    return GetStaticInt("android.os.Build$VERSION", "SDK_INT");
}

JavaObject JavaBridge::ApplicationContext() {
    const JavaObject activity = CurrentActivity();
    return activity ? CallObject(activity, "getApplicationContext") : JavaObject{};
}

JavaObject JavaBridge::ContentResolver() {
    const JavaObject context = ApplicationContext();
    return context ? CallObject(context, "getContentResolver") : JavaObject{};
}

std::string JavaBridge::SecureSetting(const std::string& name) {
    const JavaObject resolver = ContentResolver();
    if (!resolver) return {};
    // getString is static in Java, so the resolver travels as its first argument rather than as
    // the target.
    return CallStaticString("android.provider.Settings$Secure", "getString", {resolver, name});
}

void JavaBridge::SendToScene(const std::string& objectName, const std::string& message, const std::string& text) {
    // The three texts are captured by copy because the task runs after this call has returned,
    // when the caller's strings may be gone. Engine and object are looked up inside the task, so
    // one that disappears in the meantime is met as null.
    Services::Get().mainThread().Post([objectName, message, text] {
        Engine* engine = Engine::TryCurrent();
        GameObject* target = engine ? engine->FindObject(objectName) : nullptr;
        if (target == nullptr) {
            log::Warning("Java message {} for {} dropped: no such active object", message, objectName);
            return;
        }
        if (!target->SendMessage(message, MessageArg(text))) {
            log::Warning("Java message {} was not handled by {}", message, objectName);
        }
    });
}

} // namespace eng::device
