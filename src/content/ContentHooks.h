#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace Game {

// What the content loaders need from the client object and the build settings, behind settable functions, so
// that they run (and are tested) without the client object. The start-up code connects them to GameControl,
// MiscSetting and the message-box panel. Every hook has a working default. Main thread only.
class ContentHooks {
public:
    // The kinds of asset whose paths the loading log lists, each behind its own switch of the client object.
    enum class LogKind { GameObject, AudioClip, Texture2D, Sprite, AnimationEvent };

    // Whether the client runs from asset packages (default false: built-in resources).
    static inline std::function<bool()> IsAssetBundleMode;
    // The build setting that fetches the packaged set from a web root (default false).
    static inline std::function<bool()> UsePreLoad;
    // The web root of preload builds (the account model's WebGLDataPath).
    static inline std::function<std::string()> WebDataRoot;
    // Named timers on real time (default: measured and logged here).
    static inline std::function<void(const std::string&)> StartTimer;
    static inline std::function<double(const std::string&)> EndTimer;
    // The loading log: its master switch, the per-kind switches and the overlay that shows the two lists
    // (defaults: off, on, nothing shown).
    static inline std::function<bool()> IsShowLoadingLog;
    static inline std::function<bool(LogKind)> IsShowLoadingLogKind;
    static inline std::function<void(const std::vector<std::string>& loading, const std::vector<std::string>& finished)>
        ShowLoadingLog;
    // The scene object that carries the loader components (default: a persistent object "ContentServices").
    static inline std::function<eng::GameObject*()> HostObject;
    // A condition start-up cannot go on from (for example no design tables at all). The start-up code shows an OK
    // box that quits; the default only logs the error.
    static inline std::function<void(const std::string& messageKey)> OnFatal;

    // The hooks with their defaults applied.
    static bool AssetBundleMode();
    static bool PreLoad();
    static std::string WebRoot();
    static void BeginTimer(const std::string& key);
    static double FinishTimer(const std::string& key);
    static bool LoadingLogOn();
    static bool LoadingLogKindOn(LogKind kind);
    static void PublishLoadingLog(const std::vector<std::string>& loading, const std::vector<std::string>& finished);
    static eng::GameObject* Host();
    static void ReportFatal(const std::string& messageKey);

    // Clears every hook (tests).
    static void Reset();
};

} // namespace Game
