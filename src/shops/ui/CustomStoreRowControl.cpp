/*
 * Gathers the product cells once and returns that same list on every later call; an empty result
 * is kept too.
 */
#include "shops/ui/CustomStoreRowControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "shops/ui/CustomStoreProductObject.h"

namespace Game {

const std::vector<CustomStoreProductObject*>& CustomStoreRowControl::CustomStoreProductList() {
    if (!found_) {
        found_ = true;
        objects_ = gameObject().GetComponentsInChildren<CustomStoreProductObject>(true);
        // Names compare as text, so "10" comes before "2".
        std::stable_sort(objects_.begin(), objects_.end(),
                         [](const auto* a, const auto* b) { return a->gameObject().name() < b->gameObject().name(); });
    }
    return objects_;
}

ENG_RECORD_DEFINE(CustomStoreRowControl)

} // namespace Game
