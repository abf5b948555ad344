#include "core/ClientServices.h"

#include <string>
#include <unordered_set>

#include "content/ContentServices.h"
#include "engine/base/Log.h"

namespace Game {

namespace {
ClientServices* g_current = nullptr;
} // namespace

ClientServices::ClientServices() = default;

namespace {
// The content layer cannot reach the client services, so a set that becomes current hands it its own content
// services.
void UseContentServicesOf(ClientServices* services) {
    ContentServices::MakeCurrent(services ? &services->Content() : nullptr);
}
} // namespace

ClientServices::~ClientServices() {
    if (g_current == this) {
        g_current = nullptr;
        UseContentServicesOf(nullptr);
    }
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
    g_current = &services;
    UseContentServicesOf(g_current);
}

ClientServices::Scope::~Scope() {
    g_current = previous_;
    UseContentServicesOf(g_current);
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
