/*
 * Routes questions and reports from the content code to replaceable callbacks, with a fallback
 * where none is installed. Every static function goes through Current, so exchanging the hooks
 * object also exchanges the timers and the host object stored in it.
 */
#include "content/ContentHooks.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

// Without a running engine the clock stands at 0, so timers still work and measure 0.
double RealNow() {
    auto* engine = eng::Engine::TryCurrent();
    return engine ? eng::Time::realtimeSinceStartup() : 0.0;
}

// Not owned: whoever installs a hooks object keeps it alive until another one, or null, is
// installed.
ContentHooks* g_inUse = nullptr;

} // namespace

ContentHooks& ContentHooks::Current() {
    if (g_inUse) return *g_inUse;
    static ContentHooks processWide;
    return processWide;
}

// Returns the former pointer so that a caller can put it back later. Null is a valid argument and
// leads back to the process-wide object.
ContentHooks* ContentHooks::MakeCurrent(ContentHooks* hooks) {
    ContentHooks* before = g_inUse;
    g_inUse = hooks;
    return before;
}

bool ContentHooks::AssetBundleMode() {
    return Current().IsAssetBundleMode ? Current().IsAssetBundleMode() : false;
}

bool ContentHooks::PreLoad() {
    return Current().UsePreLoad ? Current().UsePreLoad() : false;
}

std::string ContentHooks::WebRoot() {
    return Current().WebDataRoot ? Current().WebDataRoot() : std::string();
}

// Starting a running key again restarts it. With StartTimer installed nothing is stored in
// timers_, so EndTimer has to be installed along with it; otherwise FinishTimer finds no key and
// returns 0.
void ContentHooks::BeginTimer(const std::string& key) {
    if (Current().StartTimer) {
        Current().StartTimer(key);
        return;
    }
    Current().timers_[key] = RealNow();
}

double ContentHooks::FinishTimer(const std::string& key) {
    if (Current().EndTimer) {
        return Current().EndTimer(key);
    }
    auto it = Current().timers_.find(key);
    if (it == Current().timers_.end()) {
        return 0;
    }
    const double seconds = RealNow() - it->second;
    // Each start is good for one finish: started at 10.0 and finished at 12.5 gives 2.5, and a
    // second finish gives 0.
    Current().timers_.erase(it);
    eng::log::Info("{} 花費時間 : {}", key, seconds);
    return seconds;
}

bool ContentHooks::LoadingLogOn() {
    return Current().IsShowLoadingLog ? Current().IsShowLoadingLog() : false;
}

bool ContentHooks::LoadingLogKindOn(LogKind kind) {
    // Defaults to true, unlike the main switch: without a filter, no kind is held back.
    return Current().IsShowLoadingLogKind ? Current().IsShowLoadingLogKind(kind) : true;
}

void ContentHooks::PublishLoadingLog(const std::vector<std::string>& loading,
                                     const std::vector<std::string>& finished) {
    if (Current().ShowLoadingLog) {
        Current().ShowLoadingLog(loading, finished);
        return;
    }
    // The log is switched on but nothing shows it: a wiring fault, told once.
    static bool told = false;
    // The flag is shared by the whole process, so exchanging the hooks object does not bring the
    // message back.
    if (!told) {
        told = true;
        eng::log::Error("content: the loading log is on but no overlay is installed (ContentHooks::ShowLoadingLog)");
    }
}

eng::GameObject* ContentHooks::Host() {
    if (Current().HostObject) {
        return Current().HostObject();
    }
    auto* engine = eng::Engine::TryCurrent();
    if (engine == nullptr) {
        return nullptr;
    }
    // A reference, so that Reset below stores the new object in the hooks and later calls find it
    // instead of creating another.
    eng::Ref<eng::GameObject>& host = Current().host_;
    if (!host) {
        auto* object = eng::GameObject::Create("ContentServices");
        engine->MakePersistent(object);
        host.Reset(object);
    }
    return host.Get();
}

void ContentHooks::ReportFatal(const std::string& messageKey) {
    // Logged before the callback runs, so the condition is on record whatever the handler does.
    eng::log::Error("content: fatal condition \"{}\"", messageKey);
    if (Current().OnFatal) {
        Current().OnFatal(messageKey);
    }
}

} // namespace Game
