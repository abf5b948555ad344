#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Animator;
class Collider;
class Renderer;
} // namespace eng

namespace Game {

class WaveControl;

// A door of a level design that blocks the way until it is opened. Opening disables the collision volumes of its
// active descendants and hides their rendered parts, or, with an animator, sets its bool "IsOpen"; closing does
// the reverse. The wanted state (IsOpen) is applied once per frame, so every toggle flips it and an even number of
// toggles leaves the door as it was. Main thread only.
class DoorControl : public eng::Component {
public:
    // Wanted state; set in the asset for the start of the stage.
    bool IsOpen = false;
    eng::Ref<eng::Animator> DoorAnimator;
    bool IsCheckWaveStarted = true;
    // The waves that must be over: set in the asset and completed at run time by the waves that list this door.
    std::vector<eng::Ref<Game::WaveControl>> TriggerWaveList;

    // Run time: the state last applied, and the parts collected at set-up.
    bool LastIsOpen = true;
    std::vector<eng::Ref<eng::Collider>> DoorColliders;
    std::vector<eng::Ref<eng::Renderer>> DoorRenderers;

    // Flips IsOpen when told to ignore the condition or when CheckCondition holds. Waves' end actions never
    // ignore it; trigger areas do when their IgnoreLimit is set.
    void Change(bool IsIgnoreCondition);
    bool CheckCondition() const;
    // Set the wanted state; the next frame applies it.
    void Open() { IsOpen = true; }
    void Close() { IsOpen = false; }

    std::string_view TypeName() const override { return "DoorControl"; }
    void Start() override;
    void Update() override;

private:
    void Apply(bool open);
};
// Described in StageObjects.cpp, where the wave component is complete.
ENG_RECORD_DECLARE(DoorControl)
ENG_REGISTER_COMPONENT(DoorControl)

} // namespace Game
