#include "core/ClientServices.h"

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

ClientServices::Scope::Scope(ClientServices& services) : previous_(g_current) { g_current = &services; }

ClientServices::Scope::~Scope() { g_current = previous_; }

void ClientServices::ReportMissing(std::string_view name) {
    eng::log::Error("client services: \"{}\" is not installed; it answers with its default", name);
}

} // namespace Game
