#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace Game {

class ClientServices;
class StaticDataRegistry;

// What the content loaders need of the client object, the build settings and the overlays: narrow services, each
// with a default that works without the client, so that the loaders run (and are tested, and the build tools run)
// without the client object. Core's content wiring installs the client's mode, runtime and log switches, devtools
// the log overlay. Main thread only.

// How the client reads its assets.
class ContentMode {
public:
    static constexpr std::string_view ServiceName = "ContentMode";
    class Default;

    virtual ~ContentMode() = default;
    // The client runs from asset packages (else from built-in resources).
    virtual bool AssetBundleMode() const = 0;
    // The build setting that fetches the packaged set from a web root.
    virtual bool PreLoad() const = 0;
    // The web root of preload builds.
    virtual std::string WebRoot() const = 0;
};

// Built-in resources, no preload, no web root.
class ContentMode::Default final : public ContentMode {
public:
    bool AssetBundleMode() const override { return false; }
    bool PreLoad() const override { return false; }
    std::string WebRoot() const override { return {}; }
};

// Where the loaders' routines run, their named timers on real time and the conditions start-up cannot go on from.
class ContentRuntime {
public:
    static constexpr std::string_view ServiceName = "ContentRuntime";
    class Default;

    virtual ~ContentRuntime() = default;
    // The component patch unpacking runs its routines on; null for a component on the content host object.
    virtual eng::Component* RoutineHost() = 0;
    virtual void StartTimer(const std::string& key) = 0;
    // The seconds since the timer's start (0 for a timer never started).
    virtual double EndTimer(const std::string& key) = 0;
    // A condition start-up cannot go on from (for example no design tables at all); already logged by the caller.
    virtual void OnFatal(const std::string& messageKey) = 0;
};

// Routines on the content host object, timers measured and logged here, a fatal condition only logged.
class ContentRuntime::Default final : public ContentRuntime {
public:
    eng::Component* RoutineHost() override { return nullptr; }
    void StartTimer(const std::string& key) override;
    double EndTimer(const std::string& key) override;
    void OnFatal(const std::string&) override {}

private:
    std::map<std::string, double> timers_;
};

// The kinds of asset whose paths the loading log lists, each behind its own switch.
enum class LoadingLogKind { GameObject, AudioClip, Texture2D, Sprite, AnimationEvent };

// The loading log's master switch and per-kind switches.
class LoadingLogSwitches {
public:
    static constexpr std::string_view ServiceName = "LoadingLogSwitches";
    class Default;

    virtual ~LoadingLogSwitches() = default;
    virtual bool On() const = 0;
    virtual bool KindOn(LoadingLogKind kind) const = 0;
};

// The log off; every kind on.
class LoadingLogSwitches::Default final : public LoadingLogSwitches {
public:
    bool On() const override { return false; }
    bool KindOn(LoadingLogKind) const override { return true; }
};

// The overlay that shows the loading log's two lists.
class LoadingLogView {
public:
    static constexpr std::string_view ServiceName = "LoadingLogView";
    class Default;

    virtual ~LoadingLogView() = default;
    virtual void Show(const std::vector<std::string>& loading, const std::vector<std::string>& finished) = 0;
};

// No overlay: a log switched on with nothing to show it is a wiring fault, logged once.
class LoadingLogView::Default final : public LoadingLogView {
public:
    void Show(const std::vector<std::string>& loading, const std::vector<std::string>& finished) override;
};

// The content services in use. Each set of client services keeps one of these (ClientServices::Own), so a fresh
// set starts at the defaults; the process-wide set in use while none is made current (the build tools) keeps
// one at the defaults too.
class ContentServices {
public:
    // `reportUnset`: a service reached while not installed is a wiring fault, logged once by name before its
    // default answers (a client's set); without it the defaults answer silently (the build tools).
    explicit ContentServices(bool reportUnset = false) : reportUnset_(reportUnset) {}

    // Those of the current set of client services.
    static ContentServices& Current();
    // Those a set keeps, made on first use: a client's set logs a service its loaders reach unset, the
    // process-wide set answers silently.
    static ContentServices& Of(ClientServices& services);

    void SetMode(std::shared_ptr<ContentMode> mode) { mode_.installed = std::move(mode); }
    void SetRuntime(std::shared_ptr<ContentRuntime> runtime) { runtime_.installed = std::move(runtime); }
    void SetLogSwitches(std::shared_ptr<LoadingLogSwitches> switches) { logSwitches_.installed = std::move(switches); }
    void SetLogView(std::shared_ptr<LoadingLogView> view) { logView_.installed = std::move(view); }
    // The design tables the table loader reads in place of the client's process-wide registry (null: the
    // client's, which the tables' owners register into).
    void SetTables(std::shared_ptr<const StaticDataRegistry> tables) { tables_ = std::move(tables); }
    const StaticDataRegistry* Tables() const { return tables_.get(); }

    // The installed service, else its default.
    ContentMode& Mode();
    ContentRuntime& Runtime();
    LoadingLogSwitches& LogSwitches();
    LoadingLogView& LogView();
    // Whether the service of that name (its ServiceName) is installed, not only at its default.
    bool Has(std::string_view serviceName) const;

    // The scene object that carries the loader components: a persistent object "ContentServices", made on first
    // use; null without an engine.
    eng::GameObject* Host();
    // Logs a condition start-up cannot go on from, then hands it to the runtime.
    void ReportFatal(const std::string& messageKey);

private:
    // An installed service and the default that answers without one (made on first use, kept with the set).
    template <class S> struct Slot {
        std::shared_ptr<S> installed;
        std::shared_ptr<S> fallback;
        S& Get(bool reportUnset) {
            if (installed) return *installed;
            if (!fallback) {
                if (reportUnset) ReportUnset(S::ServiceName);
                fallback = std::make_shared<typename S::Default>();
            }
            return *fallback;
        }
    };
    static void ReportUnset(std::string_view serviceName);

    bool reportUnset_ = false;

    Slot<ContentMode> mode_;
    Slot<ContentRuntime> runtime_;
    Slot<LoadingLogSwitches> logSwitches_;
    Slot<LoadingLogView> logView_;
    std::shared_ptr<const StaticDataRegistry> tables_;
    eng::Ref<eng::GameObject> host_;
};

} // namespace Game
