#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class CustomStoreProduct;

// The store's gift tab: the gift-store products it is given. Its product cells land with the gift store's screens.
class CustomStoreGridListUIControl final : public Panel<CustomStoreGridListUIControl> {
public:
    // The products shown, in order.
    std::vector<std::shared_ptr<CustomStoreProduct>> Items;

    void Show() { gameObject().SetActive(true); }
    void SetItems(std::vector<std::shared_ptr<CustomStoreProduct>> inItems) { Items = std::move(inItems); }
};
ENG_RECORD(CustomStoreGridListUIControl)
ENG_REGISTER_HEADER_COMPONENT(CustomStoreGridListUIControl)

} // namespace Game
