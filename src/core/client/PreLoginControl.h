#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace eng {
class Component;
}

namespace Game {

// The pre-login step of the splash scene: chooses the language, loads its texts from the built-in resources and,
// on Android 6 and later, makes sure the client holds the storage permission before start-up goes on. The
// permission is asked through the platform permission plug-in over the Java bridge; where there is no Java (the
// desktop) the API level reads 0 and the step passes. Main thread only.
class PreLoginControl {
public:
    static constexpr const char* PermissionKey = "Permission";
    static constexpr const char* StoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
    // The Java class of the permission plug-in.
    static constexpr const char* PluginClass = "com.gameclient.permission.UniAndroidPermission";
    static constexpr float PermissionWait = 1.5f;

    // The step: language, texts and permission (order by API level); then the callback.
    static eng::Routine ProcessPreLogin(eng::Component& host, std::function<void()> callback);
    // True when the API level is exactly 23 (logged).
    static bool IsAndroid6();
    // The Android API level (android.os.Build$VERSION.SDK_INT); 0 without Java.
    static int GetSDKLevel();
    // The permission dialogue.
    static eng::Routine CoInitParmission();

    // The plug-in's queries for a permission.
    static bool IsPermitted(const char* permission);
    static bool IsForeverPermitted(const char* permission);
    static void RequestPermission(const char* permission);
    // Opens the application's page in the system settings.
    static void ReSet();
};

} // namespace Game
