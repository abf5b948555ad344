#pragma once

#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CustomStoreProductObject;

// One row of the gift store's grid: its product cells, found on first use among the row's object and children
// (inactive ones included) and kept in the order of their object names.
class CustomStoreRowControl final : public Panel<CustomStoreRowControl> {
public:
    const std::vector<CustomStoreProductObject*>& CustomStoreProductList();

private:
    bool found_ = false;
    std::vector<CustomStoreProductObject*> objects_;
};
ENG_RECORD_DECLARE(CustomStoreRowControl)
ENG_REGISTER_COMPONENT(CustomStoreRowControl)

} // namespace Game
