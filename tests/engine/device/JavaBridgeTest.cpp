/*
 * Covers the bridge to Java on a machine without Java, the scripted fake that stands in for it in
 * tests, and messages sent from Java to the scene. The desktop bridge runs through a table of call
 * shapes and must answer each with an empty or zero value. The fake answers what was scripted for
 * a class and method, keeps a record of calls, and hands out objects and proxies that work until
 * released. The message tests step the engine, since delivery happens in a frame and not inside
 * the send.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "DeviceFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/DesktopJavaBridge.h"
#include "engine/device/FakeJavaBridge.h"

using namespace eng;
using namespace eng::device;

namespace {

// A filled-in object, so that a neutral answer cannot be put down to an empty target.
const JavaObject kSomeObject{42, "com.example.Plugin"};

// Every call shape of the bridge, reduced to "did it answer the neutral value".
struct Shape {
    const char* name;
    std::function<bool(JavaBridge&)> answersNeutral;
};

// A new call on the bridge needs a row here to be covered. The arguments vary on purpose, with
// strings, booleans, integers and string lists, so that different kinds of JavaArgs are passed
// too.
const Shape kShapes[] = {
    {"ApiLevel", [](JavaBridge& j) { return j.ApiLevel() == 0; }},
    {"GetStaticInt", [](JavaBridge& j) { return j.GetStaticInt("a.B", "F") == 0; }},
    {"GetStaticString", [](JavaBridge& j) { return j.GetStaticString("a.B", "F").empty(); }},
    {"Construct",
     [](JavaBridge& j) {
         return !j.Construct("a.B", {std::string("x"), true, 3});
     }},
    {"CallBool", [](JavaBridge& j) { return !j.CallBool(kSomeObject, "hasPermission", {std::string("p")}); }},
    {"CallInt", [](JavaBridge& j) { return j.CallInt(kSomeObject, "count") == 0; }},
    {"CallString", [](JavaBridge& j) { return j.CallString(kSomeObject, "name", {JavaStrings{"a"}}).empty(); }},
    {"CallStrings", [](JavaBridge& j) { return j.CallStrings(kSomeObject, "list").empty(); }},
    {"CallObject", [](JavaBridge& j) { return !j.CallObject(kSomeObject, "child"); }},
    {"CallStaticBool", [](JavaBridge& j) { return !j.CallStaticBool("a.B", "m", {false}); }},
    {"CallStaticInt", [](JavaBridge& j) { return j.CallStaticInt("a.B", "m") == 0; }},
    {"CallStaticString", [](JavaBridge& j) { return j.CallStaticString("a.B", "m").empty(); }},
    {"CallStaticStrings", [](JavaBridge& j) { return j.CallStaticStrings("a.B", "m").empty(); }},
    {"CreateProxy",
     [](JavaBridge& j) { return !j.CreateProxy("a.Listener", [](auto&, auto&) { return JavaValue{}; }); }},
    {"CurrentActivity", [](JavaBridge& j) { return !j.CurrentActivity(); }},
    {"ApplicationContext", [](JavaBridge& j) { return !j.ApplicationContext(); }},
    {"ContentResolver", [](JavaBridge& j) { return !j.ContentResolver(); }},
    {"SecureSetting", [](JavaBridge& j) { return j.SecureSetting("android_id").empty(); }},
};

class NeutralAnswerTest : public ::testing::TestWithParam<Shape> {};

TEST_P(NeutralAnswerTest, DesktopBridgeIsUnavailableAndAnswersNeutralValues) {
    DesktopJavaBridge bridge;
    log::Capture capture;
    EXPECT_FALSE(bridge.IsAvailable());
    EXPECT_TRUE(GetParam().answersNeutral(bridge));
    // Calling an unavailable bridge is normal on the desktop, so it must stay silent: no warning
    // and no error.
    EXPECT_EQ(capture.Count(log::Level::Warning) + capture.Count(log::Level::Error), 0u);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryCallShape, NeutralAnswerTest, ::testing::ValuesIn(kShapes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(FakeJavaBridgeTest, AnswersWhatIsScriptedPerClassAndMethodAndRecordsTheCalls) {
    FakeJavaBridge java;
    java.ScriptStatic("android.os.Build$VERSION", "SDK_INT", 30);
    // An answer can be a function of the arguments as well as a fixed value; this one grants
    // "camera" and nothing else. It expects a string first, as std::get throws on another kind.
    java.Script("com.example.Permissions", "hasPermission",
                [](const JavaArgs& args) { return JavaValue(std::get<std::string>(args.at(0)) == "camera"); });
    java.Script("com.example.Permissions", "granted", JavaStrings{"camera", "storage"});
    java.Script("com.example.Other", "hasPermission", true);

    const JavaObject plugin = java.Construct("com.example.Permissions", {java.CurrentActivity()});
    ASSERT_TRUE(plugin);
    // The level comes from the SDK_INT value scripted above.
    EXPECT_EQ(java.ApiLevel(), 30);
    EXPECT_TRUE(java.CallBool(plugin, "hasPermission", {std::string("camera")}));
    EXPECT_FALSE(java.CallBool(plugin, "hasPermission", {std::string("location")}));
    EXPECT_EQ(java.CallStrings(plugin, "granted"), (JavaStrings{"camera", "storage"}));
    // Scripted for another class only: this class answers nothing.
    EXPECT_FALSE(java.CallStaticBool("com.example.Permissions", "unscripted"));

    // The record keeps the order of the calls, so entry 1 is the "location" call, with the handle
    // of the object it was made on.
    const auto calls = java.CallsTo("hasPermission");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].className, "com.example.Permissions");
    EXPECT_EQ(calls[1].target, plugin.handle);
    EXPECT_EQ(calls[1].args, (JavaArgs{std::string("location")}));
}

TEST(FakeJavaBridgeTest, TypedCallsGiveTheNeutralValueForAnswersOfAnotherKind) {
    FakeJavaBridge java;
    // The scripted answer is a string, so the bool and int calls fall back to false and 0 with a
    // warning that names "a.B.m", while the string call returns it unchanged.
    java.Script("a.B", "m", std::string("yes"));
    log::Capture capture;
    EXPECT_FALSE(java.CallStaticBool("a.B", "m"));
    EXPECT_EQ(java.CallStaticInt("a.B", "m"), 0);
    EXPECT_EQ(java.CallStaticString("a.B", "m"), "yes");
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "a.B.m"));
}

TEST(FakeJavaBridgeTest, ReleasedObjectsAndProxiesAnswerNothing) {
    FakeJavaBridge java;
    java.Script("a.B", "name", std::string("b"));
    const JavaObject b = java.Construct("a.B", {});
    std::string heard;
    // The handler writes to heard through a reference, so heard has to outlive every call to the
    // proxy.
    const JavaObject proxy = java.CreateProxy("a.Listener", [&](const std::string& method, const JavaArgs& args) {
        heard = method + ":" + std::get<std::string>(args.at(0));
        return JavaValue(7);
    });

    EXPECT_EQ(java.CallString(b, "name"), "b");
    EXPECT_EQ(java.InvokeProxy(proxy, "onResult", {std::string("ok")}), JavaValue(7));
    EXPECT_EQ(heard, "onResult:ok");

    java.Release(b);
    java.Release(proxy);
    EXPECT_EQ(java.CallString(b, "name"), "");
    EXPECT_EQ(java.InvokeProxy(proxy, "onResult", {std::string("again")}), JavaValue{});
    // Still the first text: after the release the handler was not run, rather than run with its
    // answer thrown away.
    EXPECT_EQ(heard, "onResult:ok");
}

// Scripts each link of the chain: the activity gives the context, the context gives the resolver,
// and the resolver goes to Settings$Secure.getString along with the name.
TEST(FakeJavaBridgeTest, SecureSettingGoesThroughActivityContextAndResolver) {
    FakeJavaBridge java;
    const JavaObject liveContext = java.Construct("android.content.Context", {});
    const JavaObject liveResolver = java.Construct("android.content.ContentResolver", {});
    java.Script(FakeJavaBridge::kActivityClass, "getApplicationContext", liveContext);
    java.Script("android.content.Context", "getContentResolver", liveResolver);
    java.Script("android.provider.Settings$Secure", "getString", [&](const JavaArgs& args) {
        // Answers only for the very resolver handed out above and the right name, so a skipped
        // link or swapped arguments would give an empty string and fail the test.
        const bool right =
            std::get<JavaObject>(args.at(0)) == liveResolver && std::get<std::string>(args.at(1)) == "android_id";
        return JavaValue(std::string(right ? "abc123" : ""));
    });
    EXPECT_EQ(java.SecureSetting("android_id"), "abc123");
}

struct MessageSink : Component {
    std::vector<std::string> received;
    bool OnMessage(std::string_view name, const MessageArg& arg) override {
        // Other messages are declined before the argument is read, because std::get throws if it
        // does not hold a string.
        if (name != "OnSdkResult") return false;
        received.push_back(std::get<std::string>(arg));
        return true;
    }
};

class JavaMessageTest : public device_test::DeviceFixture {};

TEST_F(JavaMessageTest, MessageFromJavaThreadReachesTheNamedObjectOnTheNextFrame) {
    auto* sink = GameObject::Create("_SdkManager")->AddComponent<MessageSink>();
    Step();

    std::thread javaThread([] { JavaBridge::SendToScene("_SdkManager", "OnSdkResult", "{\"code\":0}"); });
    // Joining first means the send has finished, so the empty list below shows that the message is
    // waiting for a frame and not that the thread was late. It also keeps the sink from being
    // touched on the Java thread.
    javaThread.join();
    EXPECT_TRUE(sink->received.empty());

    Step();
    EXPECT_EQ(sink->received, std::vector<std::string>{"{\"code\":0}"});
}

TEST_F(JavaMessageTest, MessageForAMissingObjectIsLoggedAndDropped) {
    log::Capture capture;
    JavaBridge::SendToScene("Nobody", "OnSdkResult", "x");
    // The send itself does not fail for an unknown name; the warning is looked for once a frame
    // has had the chance to deliver the message.
    Step();
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Nobody"));
}

} // namespace
