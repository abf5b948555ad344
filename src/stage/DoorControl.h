#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class WaveControl;

// A door of a level design that blocks the way until its waves are over. So far its state and the waves it
// waits for, which the level design links to them; opening and closing land with the stage objects.
class DoorControl : public eng::Component {
public:
    bool IsOpen = false;
    bool IsCheckWaveStarted = true;
    std::vector<eng::Ref<Game::WaveControl>> TriggerWaveList;

    // Opens a closed door and closes an open one, unless its conditions are checked and some wave of
    // TriggerWaveList has not finished.
    void Change(bool IsIgnoreCondition);

    std::string_view TypeName() const override { return "DoorControl"; }
    bool WantsUpdate() const override { return false; }
};
// Described in StageObjects.cpp, where the wave component is complete.
ENG_RECORD_DECLARE(DoorControl)
ENG_REGISTER_COMPONENT(DoorControl)

} // namespace Game
