/*
 * Keeps a table from screen name to type-erased open function; a lookup must pass both the name
 * and the record type checks before the function runs.
 */
#include "core/ui/ScreenRouter.h"

#include <memory>

#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Game {

void ScreenRouter::Install(ClientServices& services) {
    // Replacing a router already present would lose the screens registered on it.
    if (!services.Has<ScreenRouter>()) services.Set<ScreenRouter>(std::make_shared<ScreenRouter>());
}

void ScreenRouter::Add(std::string_view name, Entry entry) {
    auto it = entries_.find(name);
    if (it == entries_.end())
        entries_.emplace(std::string(name), std::move(entry));
    else
        it->second = std::move(entry);
}

bool ScreenRouter::OpenErased(std::string_view name, const std::type_info& type, const void* args) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // The insert succeeds only for a name not yet in the set, so repeated opens log once.
        if (reportedMissing_.emplace(name).second)
            eng::log::Error("screen router: no folder registered the screen \"{}\"; it does not open", name);
        return false;
    }
    // Guards the static_cast in Register's wrapper, which reads args as the registered type
    // without checking.
    if (*it->second.type != type) {
        eng::log::Error("screen router: the screen \"{}\" takes {} but was opened with {}; it does not open", name,
                        eng::DemangledName(*it->second.type), eng::DemangledName(type));
        return false;
    }
    // A copy: the screen's function may register or open screens while it runs.
    const auto open = it->second.open;
    // From here `it` may dangle, since a registration inside can rehash the map.
    open(args);
    return true;
}

bool ScreenRouter::Registered(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

} // namespace Game
