#include "content/ContentHooks.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

std::map<std::string, double>& Timers() {
    static std::map<std::string, double> timers;
    return timers;
}

double RealNow() {
    auto* engine = eng::Engine::TryCurrent();
    return engine ? eng::Time::realtimeSinceStartup() : 0.0;
}

} // namespace

bool ContentHooks::AssetBundleMode() {
    return IsAssetBundleMode ? IsAssetBundleMode() : false;
}

bool ContentHooks::PreLoad() {
    return UsePreLoad ? UsePreLoad() : false;
}

std::string ContentHooks::WebRoot() {
    return WebDataRoot ? WebDataRoot() : std::string();
}

void ContentHooks::BeginTimer(const std::string& key) {
    if (StartTimer) {
        StartTimer(key);
        return;
    }
    Timers()[key] = RealNow();
}

double ContentHooks::FinishTimer(const std::string& key) {
    if (EndTimer) {
        return EndTimer(key);
    }
    auto it = Timers().find(key);
    if (it == Timers().end()) {
        return 0;
    }
    const double seconds = RealNow() - it->second;
    Timers().erase(it);
    eng::log::Info("{} 花費時間 : {}", key, seconds);
    return seconds;
}

bool ContentHooks::LoadingLogOn() {
    return IsShowLoadingLog ? IsShowLoadingLog() : false;
}

bool ContentHooks::LoadingLogKindOn(LogKind kind) {
    return IsShowLoadingLogKind ? IsShowLoadingLogKind(kind) : true;
}

void ContentHooks::PublishLoadingLog(const std::vector<std::string>& loading,
                                     const std::vector<std::string>& finished) {
    if (ShowLoadingLog) {
        ShowLoadingLog(loading, finished);
        return;
    }
    // The log is switched on but nothing shows it: a wiring fault, told once.
    static bool told = false;
    if (!told) {
        told = true;
        eng::log::Error("content: the loading log is on but no overlay is installed (ContentHooks::ShowLoadingLog)");
    }
}

eng::GameObject* ContentHooks::Host() {
    if (HostObject) {
        return HostObject();
    }
    auto* engine = eng::Engine::TryCurrent();
    if (engine == nullptr) {
        return nullptr;
    }
    static eng::Ref<eng::GameObject> host;
    if (!host) {
        auto* object = eng::GameObject::Create("ContentServices");
        engine->MakePersistent(object);
        host.Reset(object);
    }
    return host.Get();
}

void ContentHooks::ReportFatal(const std::string& messageKey) {
    eng::log::Error("content: fatal condition \"{}\"", messageKey);
    if (OnFatal) {
        OnFatal(messageKey);
    }
}

void ContentHooks::Reset() {
    IsAssetBundleMode = nullptr;
    UsePreLoad = nullptr;
    WebDataRoot = nullptr;
    StartTimer = nullptr;
    EndTimer = nullptr;
    IsShowLoadingLog = nullptr;
    IsShowLoadingLogKind = nullptr;
    ShowLoadingLog = nullptr;
    HostObject = nullptr;
    OnFatal = nullptr;
    Timers().clear();
}

} // namespace Game
