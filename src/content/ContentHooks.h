#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace Game {

// What the content loaders need from the client object and the build settings, behind settable functions, so
// that they run (and are tested) without the client object. The start-up code connects them to GameControl,
// MiscSetting and the message-box panel. Every hook has a working default. Each set of client services keeps hooks
// of its own and makes them the ones in use while it is current, so a fresh set starts with none set. Main thread
// only.
class ContentHooks {
public:
    // The hooks in use; without any made current, a process-wide set.
    static ContentHooks& Current();
    // Makes `hooks` the ones in use (null: the process-wide set) and returns those in use before.
    static ContentHooks* MakeCurrent(ContentHooks* hooks);

    // The kinds of asset whose paths the loading log lists, each behind its own switch of the client object.
    enum class LogKind { GameObject, AudioClip, Texture2D, Sprite, AnimationEvent };

    // Whether the client runs from asset packages (default false: built-in resources).
    std::function<bool()> IsAssetBundleMode;
    // The build setting that fetches the packaged set from a web root (default false).
    std::function<bool()> UsePreLoad;
    // The web root of preload builds (the account model's WebGLDataPath).
    std::function<std::string()> WebDataRoot;
    // Named timers on real time (default: measured and logged here).
    std::function<void(const std::string&)> StartTimer;
    std::function<double(const std::string&)> EndTimer;
    // The loading log: its master switch, the per-kind switches and the overlay that shows the two lists
    // (defaults: off, on, nothing shown).
    std::function<bool()> IsShowLoadingLog;
    std::function<bool(LogKind)> IsShowLoadingLogKind;
    std::function<void(const std::vector<std::string>& loading, const std::vector<std::string>& finished)>
        ShowLoadingLog;
    // The scene object that carries the loader components (default: a persistent object "ContentServices").
    std::function<eng::GameObject*()> HostObject;
    // The component patch unpacking runs its routines on; none (or null) for a component on HostObject.
    std::function<eng::Component*()> RoutineHost;
    // A condition start-up cannot go on from (for example no design tables at all). The start-up code shows an OK
    // box that quits; the default only logs the error.
    std::function<void(const std::string& messageKey)> OnFatal;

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

private:
    // The default timers and host object.
    std::map<std::string, double> timers_;
    eng::Ref<eng::GameObject> host_;
};

} // namespace Game
