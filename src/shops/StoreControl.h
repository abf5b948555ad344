#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The shop's buy checks (costs and buy conditions) on the client object, added once when the client object
// initializes. So far the price check; the buy conditions land with the shop screens.
class StoreControl : public eng::Component {
public:
    // Checks the product's next price against the account (StoreManager::CheckBuyCost); when the player is short,
    // shows the error's message box and answers false.
    bool CheckBuyCost(const std::string& inStoreID);

    std::string_view TypeName() const override { return "StoreControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(StoreControl)

} // namespace Game
