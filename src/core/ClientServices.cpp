#include "core/ClientServices.h"

#include <atomic>
#include <string>
#include <unordered_set>

#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
ClientServices* g_current = nullptr;
} // namespace

ClientServices::ClientServices() = default;

namespace {
// Makes `services` the current set. The run's process-wide state belongs to the set in use (RunState), so a change
// of set starts that state again.
void MakeCurrentSet(ClientServices* services) {
    if (services == g_current) return;
    g_current = services;
    RunState::NewRun();
}
} // namespace

ClientServices::~ClientServices() {
    if (g_current == this) MakeCurrentSet(nullptr);
}

namespace {
// The set in use while none is made current.
ClientServices& EmptySet() {
    static ClientServices empty;
    return empty;
}
} // namespace

ClientServices& ClientServices::Current() {
    if (g_current) return *g_current;
    return EmptySet();
}

ClientServices::Scope::Scope(ClientServices& services) : previous_(g_current) {
    MakeCurrentSet(&services);
}

ClientServices::Scope::~Scope() {
    MakeCurrentSet(previous_);
}

bool ClientServices::IsProcessWide() const {
    return this == &EmptySet();
}

void ClientServices::ReportUnsetSeam(std::string_view seamName) {
    static std::unordered_set<std::string> reported;
    if (!reported.insert(std::string(seamName)).second) return;
    eng::log::Error("client wiring: \"{}\" is not installed; its default answers", seamName);
}

std::uint64_t ClientServices::NextVersion() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

void ClientServices::ReportMissing(std::string_view name) {
    eng::log::Error("client services: \"{}\" is not installed; it answers with its default", name);
}

} // namespace Game
