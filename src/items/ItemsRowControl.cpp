/*
 * Collects a row's item icons once, sorts them by name and returns the same list on later calls.
 */
#include "items/ItemsRowControl.h"

#include <algorithm>

#include "core/CultureText.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"

namespace Game {

const std::vector<eng::Ref<ItemIconControl>>& ItemsRowControl::ItemIconControls() {
    if (!found_) {
        // A flag marks the search as done, since an empty list could not: a row without icons
        // would be searched on every call.
        found_ = true;
        std::vector<ItemIconControl*> icons = gameObject().GetComponentsInChildren<ItemIconControl>(true);
        std::stable_sort(icons.begin(), icons.end(), [](const ItemIconControl* a, const ItemIconControl* b) {
            return CultureText::Less(a->gameObject().name(), b->gameObject().name());
        });
        for (ItemIconControl* icon : icons)
            _ItemIconControls.emplace_back(icon);
    }
    return _ItemIconControls;
}

} // namespace Game
