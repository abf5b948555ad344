/*
 * Both lookups scan the load-ordered list and stop at the first match, so Bind can swap an entry
 * but never add or reorder tables.
 */
#include "content/StaticDataRegistry.h"

namespace Game {

const StaticDataRegistry::ParseEntry* StaticDataRegistry::Find(std::string_view key) const {
    for (const auto& [name, entry] : entries_) {
        if (name == key) {
            return &entry;
        }
    }
    return nullptr;
}

bool StaticDataRegistry::Bind(std::string_view key, ParseEntry entry) {
    for (auto& [name, value] : entries_) {
        if (name == key) {
            value = std::move(entry);
            return true;
        }
    }
    return false;
}

} // namespace Game
