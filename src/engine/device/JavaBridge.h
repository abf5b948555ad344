#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eng::device {

// A Java object held by the bridge. Handle 0 is none (what an unavailable bridge gives).
struct JavaObject {
    std::int64_t handle = 0;
    std::string className;
    explicit operator bool() const { return handle != 0; }
    bool operator==(const JavaObject&) const = default;
};

using JavaStrings = std::vector<std::string>;
using JavaArg = std::variant<std::string, bool, int, JavaStrings, JavaObject>;
using JavaArgs = std::vector<JavaArg>;
// Nothing (void, or no answer), or a value of one of the argument kinds.
using JavaValue = std::variant<std::monostate, std::string, bool, int, JavaStrings, JavaObject>;
// Answers calls made from Java on a proxy object.
using JavaProxyHandler = std::function<JavaValue(const std::string& method, const JavaArgs& args)>;

// Calls into the phone's Java classes by name. Where there is no Java (the desktop) IsAvailable() is false and
// every call answers its neutral value: false, 0, an empty text, an empty array, no object. The typed calls
// also answer the neutral value when the call gives something of another kind (logged). Main thread only,
// except SendToScene.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual bool IsAvailable() const = 0;

    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    // A new instance of the class; no object when the class or constructor does not exist.
    virtual JavaObject Construct(const std::string& className, const JavaArgs& args) = 0;
    virtual JavaValue Call(const JavaObject& target, const std::string& method, const JavaArgs& args) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) = 0;
    // An object implementing the named Java interface; Java's calls on it reach the handler.
    virtual JavaObject CreateProxy(const std::string& interfaceName, JavaProxyHandler handler) = 0;
    // Lets go of an object; later calls on it answer neutral values.
    virtual void Release(const JavaObject& object) = 0;
    // The running activity, the root of most calls.
    virtual JavaObject CurrentActivity() = 0;

    // Typed reads and calls.
    int GetStaticInt(const std::string& className, const std::string& field);
    std::string GetStaticString(const std::string& className, const std::string& field);
    bool CallBool(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    int CallInt(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    std::string CallString(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    JavaStrings CallStrings(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    JavaObject CallObject(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    bool CallStaticBool(const std::string& className, const std::string& method, const JavaArgs& args = {});
    int CallStaticInt(const std::string& className, const std::string& method, const JavaArgs& args = {});
    std::string CallStaticString(const std::string& className, const std::string& method, const JavaArgs& args = {});
    JavaStrings CallStaticStrings(const std::string& className, const std::string& method, const JavaArgs& args = {});

    // The operating system's API level (android.os.Build$VERSION.SDK_INT); 0 without Java.
    int ApiLevel();
    JavaObject ApplicationContext();
    JavaObject ContentResolver();
    // android.provider.Settings$Secure.getString(resolver, name); empty without Java.
    std::string SecureSetting(const std::string& name);

    // Java sending a message with one text to a scene object by name: thread-safe. At the next frame, on the main
    // thread, the active object of that name gets the named message; a missing object is logged.
    static void SendToScene(const std::string& objectName, const std::string& message, const std::string& text);
};

} // namespace eng::device
