#include "core/ClientServices.h"

#include <string>
#include <unordered_set>

#include "content/ContentServices.h"
#include "content/RunState.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
ClientServices* g_current = nullptr;
} // namespace

ClientServices::ClientServices() = default;

namespace {
// Makes `services` the current set. The content layer cannot reach the client services, so the set hands it its
// own content services; and since the run's process-wide state belongs to the set in use (RunState), a change of
// set starts that state again.
void MakeCurrentSet(ClientServices* services) {
    if (services == g_current) return;
    g_current = services;
    ContentServices::MakeCurrent(services ? &services->Content() : nullptr);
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

ContentServices& ClientServices::Content() {
    // While no set is current the content layer reads its process-wide services (as the build tools do); the
    // empty set in use then hands out those, so that what is installed on it is what the loaders read.
    if (this == &EmptySet()) return ContentServices::Current();
    // A client's set: a content service its loaders reach unset is logged by name.
    return Own<ContentServices>([] { return ContentServices(/*reportUnset=*/true); });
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
