#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class WaveControl;

// A transfer point of a level design, shown (active) when its waves are over. So far the waves it waits for,
// which the level design links to them; moving the player lands with the stage objects.
class TransferPointControl : public eng::Component {
public:
    bool IsCheckWaveStarted = true;
    std::vector<eng::Ref<Game::WaveControl>> TriggerWaveList;
    bool IsActivated = false;

    // Offered by a wave that ended: activates the point when its waves are all finished.
    void Active();

    std::string_view TypeName() const override { return "TransferPointControl"; }
    bool WantsUpdate() const override { return false; }
};
// Described in StageObjects.cpp, where the wave component is complete.
ENG_RECORD_DECLARE(TransferPointControl)
ENG_REGISTER_COMPONENT(TransferPointControl)

} // namespace Game
