/*
 * Gives the content loaders each service they ask for: the installed one or, without it, a default
 * kept in the same slot. Current() goes through the current ClientServices to the set it owns, and
 * the accessors resolve their slots there. The host object and the default runtime's timers belong
 * to that set, so another set starts without them.
 */
#include "content/ContentServices.h"

#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

// Reads 0 without an engine, so a timer both started and ended then measures 0 seconds.
double RealNow() {
    auto* engine = eng::Engine::TryCurrent();
    return engine ? eng::Time::realtimeSinceStartup() : 0.0;
}

} // namespace

void ContentRuntime::Default::StartTimer(const std::string& key) {
    // Starting a running key again overwrites its start, so only the latest start counts.
    timers_[key] = RealNow();
}

double ContentRuntime::Default::EndTimer(const std::string& key) {
    auto it = timers_.find(key);
    if (it == timers_.end()) return 0;
    const double seconds = RealNow() - it->second;
    // The first end removes the entry: a second one for the same key returns 0 and logs nothing
    // until the timer is started again.
    timers_.erase(it);
    eng::log::Info("{} 花費時間 : {}", key, seconds);
    return seconds;
}

void LoadingLogView::Default::Show(const std::vector<std::string>&, const std::vector<std::string>&) {
    // Shared by every instance in the process, so a new set of services does not repeat the
    // message.
    static bool told = false;
    if (told) return;
    told = true;
    eng::log::Error("content: the loading log is on but no overlay is installed (LoadingLogView)");
}

ContentServices& ContentServices::Current() {
    return Of(ClientServices::Current());
}

ContentServices& ContentServices::Of(ClientServices& services) {
    const bool reportUnset = !services.IsProcessWide();
    return services.Own<ContentServices>([reportUnset] { return ContentServices(reportUnset); });
}

ContentMode& ContentServices::Mode() {
    return mode_.Get(reportUnset_);
}

ContentRuntime& ContentServices::Runtime() {
    return runtime_.Get(reportUnset_);
}

LoadingLogSwitches& ContentServices::LogSwitches() {
    return logSwitches_.Get(reportUnset_);
}

LoadingLogView& ContentServices::LogView() {
    return logView_.Get(reportUnset_);
}

void ContentServices::ReportUnset(std::string_view serviceName) {
    eng::log::Error("content services: \"{}\" is not installed; it answers with its default", serviceName);
}

bool ContentServices::Has(std::string_view serviceName) const {
    if (serviceName == ContentMode::ServiceName) return mode_.installed != nullptr;
    if (serviceName == ContentRuntime::ServiceName) return runtime_.installed != nullptr;
    if (serviceName == LoadingLogSwitches::ServiceName) return logSwitches_.installed != nullptr;
    if (serviceName == LoadingLogView::ServiceName) return logView_.installed != nullptr;
    // An unknown name counts as not installed.
    return false;
}

eng::GameObject* ContentServices::Host() {
    auto* engine = eng::Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    if (!host_) {
        auto* object = eng::GameObject::Create("ContentServices");
        engine->MakePersistent(object);
        host_.Reset(object);
    }
    return host_.Get();
}

void ContentServices::ReportFatal(const std::string& messageKey) {
    // Logged before the hand-over because the default runtime's OnFatal does nothing, which makes
    // this line its only trace.
    eng::log::Error("content: fatal condition \"{}\"", messageKey);
    Runtime().OnFatal(messageKey);
}

} // namespace Game
