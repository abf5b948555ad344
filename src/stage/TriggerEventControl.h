#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class WaveControl;

// A trigger area of a level design. So far its direction flag (where the guide arrow heads while the area is
// active) and the waves it waits for, which the level design links to them; firing lands with the stage objects.
class TriggerEventControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> DirectionFlag;
    bool IsCheckWaveStarted = true;
    std::vector<eng::Ref<Game::WaveControl>> TriggerWaveList;
    // The area was activated: every wave of TriggerWaveList has finished.
    bool IsActivated = false;

    // Offered by a wave that ended: activates the area when its waves are all finished.
    void TriggerActive();

    std::string_view TypeName() const override { return "TriggerEventControl"; }
    bool WantsUpdate() const override { return false; }
};
// Described in StageObjects.cpp, where the wave component is complete.
ENG_RECORD_DECLARE(TriggerEventControl)
ENG_REGISTER_COMPONENT(TriggerEventControl)

} // namespace Game
