#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The shop's buy checks (costs and buy conditions) on the client object, added once when the client object
// initializes. So far only the component itself; the checks land with the shop screens.
class StoreControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "StoreControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(StoreControl)

} // namespace Game
