/*
 * Moves icons between the in-use and kept lists, so that a screen refilling its rows pays for a
 * template copy only when no live kept icon is left.
 */
#include "items/ItemIconPool.h"

#include "core/ui/UiAssetLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"

namespace Game {

void ItemIconPool::Recycle() {
    for (const auto& icon : ItemList) {
        if (!icon) continue;
        icon->gameObject().SetActive(false);
        CacheList.push_back(icon);
    }
    ItemList.clear();
}

ItemIconControl* ItemIconPool::Take(const std::string& prefabPath, eng::GameObject* parent, std::string_view owner) {
    ItemIconControl* icon = nullptr;
    while (!icon && !CacheList.empty()) {
        // A dead reference yields null and is dropped, so the loop ends with a live icon or an
        // empty cache.
        icon = CacheList.front().Get();
        CacheList.erase(CacheList.begin());
    }
    if (!icon) {
        // The template is loaded once and kept, so one pool serves one template whatever path
        // later calls pass.
        if (!source_ && !prefabPath.empty()) source_ = UiAssetLoader::LoadTemplate(prefabPath);
        eng::GameObject* copy = source_ ? UiAssetLoader::InstantiateObject(*source_, parent) : nullptr;
        icon = copy ? copy->GetComponent<ItemIconControl>() : nullptr;
        if (!icon) {
            eng::log::Error("{}: item icon template '{}' gave no icon", owner, prefabPath);
            return nullptr;
        }
    }
    ItemList.emplace_back(icon);
    return icon;
}

} // namespace Game
