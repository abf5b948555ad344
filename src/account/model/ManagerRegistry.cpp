/*
 * Keeps one manager factory per type key in a process-wide map created on first use.
 */
#include "account/model/ManagerRegistry.h"

#include <map>

namespace Game {

namespace {

std::map<const void*, ManagerRegistry::Factory>& Factories() {
    static std::map<const void*, ManagerRegistry::Factory> factories;
    return factories;
}

} // namespace

// Map nodes do not move, so the pointer survives later registrations; registering its key again
// swaps the factory behind it.
const ManagerRegistry::Factory* ManagerRegistry::Find(const void* key) {
    const auto& factories = Factories();
    const auto it = factories.find(key);
    return it == factories.end() ? nullptr : &it->second;
}

void ManagerRegistry::Add(const void* key, Factory factory) {
    Factories()[key] = std::move(factory);
}

} // namespace Game
