#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A breakable object of a level design. So far its place in the level design's breakable map and its hits left
// (Blood, which the AI reads and its floating bar shows); breaking and drops land with the stage objects.
class BreakObjectControl : public eng::Component {
public:
    // Hits left; the object is broken below 1.
    int Blood = 1;

    std::string_view TypeName() const override { return "BreakObjectControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(BreakObjectControl, ENG_FIELD(Blood))
ENG_REGISTER_COMPONENT(BreakObjectControl)

} // namespace Game
