/*
 * Maps type names to factories in one process-wide table guarded by a mutex, from which Create
 * makes a new instance per call. Registering a name again replaces its factory.
 */
#include "engine/anim/StateBehaviour.h"

#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, StateBehaviour::Factory, std::less<>> factories;
};
Registry& TheRegistry() {
    // Built on first use, so Register also works from static initializers in other source files.
    static Registry r;
    return r;
}
} // namespace

void StateBehaviour::Register(std::string typeName, Factory factory) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.factories[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<StateBehaviour> StateBehaviour::Create(std::string_view typeName) {
    Factory factory;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(typeName);
        // Copied so that the factory runs after the lock is released; one that itself calls
        // Register or Create would otherwise lock the same mutex twice.
        if (it != r.factories.end()) factory = it->second;
    }
    if (!factory) {
        log::Error("state behaviour type \"{}\" is not registered", typeName);
        return nullptr;
    }
    return factory();
}

bool StateBehaviour::IsRegistered(std::string_view typeName) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.find(typeName) != r.factories.end();
}

} // namespace eng
