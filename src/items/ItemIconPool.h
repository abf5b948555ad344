#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

namespace Game {

class ItemIconControl;

// Item icons a screen reuses: Recycle hides the icons in use and keeps them for reuse; Take hands out a kept one
// or a copy of the icon template. No icon is ever destroyed.
class ItemIconPool {
public:
    std::vector<eng::Ref<ItemIconControl>> ItemList;
    std::vector<eng::Ref<ItemIconControl>> CacheList;

    void Recycle();
    // The first kept icon still alive, or a copy of the template at `prefabPath` under `parent`, added to ItemList;
    // null (logged under `owner`) when the template gives no icon.
    ItemIconControl* Take(const std::string& prefabPath, eng::GameObject* parent, std::string_view owner);

private:
    std::shared_ptr<const eng::Template> source_;
};

} // namespace Game
