#include "core/ClientServices.h"

#include <string>
#include <unordered_set>

#include "content/ContentHooks.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
ClientServices* g_current = nullptr;
} // namespace

ClientServices::ClientServices() = default;

namespace {
// The content layer cannot reach the client services, so a set that becomes current hands it its own hooks.
void UseContentHooksOf(ClientServices* services) {
    ContentHooks::MakeCurrent(services ? &services->Own<ContentHooks>([] { return ContentHooks(); }) : nullptr);
}
} // namespace

ClientServices::~ClientServices() {
    if (g_current == this) {
        g_current = nullptr;
        UseContentHooksOf(nullptr);
    }
}

ClientServices& ClientServices::Current() {
    if (g_current) return *g_current;
    static ClientServices empty;
    return empty;
}

ClientServices::Scope::Scope(ClientServices& services) : previous_(g_current) {
    g_current = &services;
    UseContentHooksOf(g_current);
}

ClientServices::Scope::~Scope() {
    g_current = previous_;
    UseContentHooksOf(g_current);
}

void ClientServices::ReportUnsetSeam(std::string_view seamName) {
    static std::unordered_set<std::string> reported;
    if (!reported.insert(std::string(seamName)).second) return;
    eng::log::Error("client wiring: \"{}\" is not installed; its default answers", seamName);
}

void ClientServices::ReportMissing(std::string_view name) {
    eng::log::Error("client services: \"{}\" is not installed; it answers with its default", name);
}

} // namespace Game
