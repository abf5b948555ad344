#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// A breakable object of a level design. So far only its place in the level design's breakable map; hit points,
// breaking and drops land with the stage objects.
class BreakObjectControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "BreakObjectControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(BreakObjectControl)

} // namespace Game
