#include "core/ClientServices.h"

#include <string>
#include <unordered_set>

#include "engine/base/Log.h"

namespace Game {

namespace {
ClientServices* g_current = nullptr;
} // namespace

ClientServices::ClientServices() = default;

ClientServices::~ClientServices() {
    if (g_current == this) g_current = nullptr;
}

ClientServices& ClientServices::Current() {
    if (g_current) return *g_current;
    static ClientServices empty;
    return empty;
}

ClientServices::Scope::Scope(ClientServices& services) : previous_(g_current) {
    g_current = &services;
}

ClientServices::Scope::~Scope() {
    g_current = previous_;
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
