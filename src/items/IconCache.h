#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "items/ItemIconControl.h"

namespace Game {

// The reward popups' icon reuse: icons in use are hidden and kept, and later shows take kept icons, oldest first,
// before copying new ones.
struct IconCache {
    using Icons = std::vector<eng::Ref<ItemIconControl>>;

    // Hides every icon in use and moves it to the cache; the in-use list ends empty.
    static void Park(Icons& inUse, Icons& cache) {
        for (const auto& icon : inUse) {
            if (!icon) continue;
            icon->gameObject().SetActive(false);
            cache.push_back(icon);
        }
        inUse.clear();
    }
    // The oldest kept icon that still exists, taken out of the cache; null when none is left.
    static ItemIconControl* Take(Icons& cache) {
        while (!cache.empty()) {
            eng::Ref<ItemIconControl> icon = cache.front();
            cache.erase(cache.begin());
            if (icon) return icon.Get();
        }
        return nullptr;
    }
};

} // namespace Game
