#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// The guide arrow under the main character: it points at the next goal, an open transfer point or else the
// direction flag of an active trigger area, and hides when there is none.
class ArrowDirection : public eng::Component {
public:
    // What the arrow points at, or none.
    eng::Ref<eng::GameObject> TargetObject;

    // Chooses the target: the first active trigger area with a direction flag, replaced by the first active
    // transfer point; shows the arrow when there is one. Nothing without a battle stage or its camera.
    void FindNextArrowDirection();
    // The main player's arrow, when there is a battle stage, a main player and an arrow, looks for its next target.
    static void FindNextOfMainPlayer();

    std::string_view TypeName() const override { return "ArrowDirection"; }
    // Hides the arrow without a target; otherwise turns it to the target's horizontal direction.
    void Update() override;
};
ENG_REGISTER_COMPONENT(ArrowDirection)

} // namespace Game
