#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class WaveControl;

// A transfer point of a level design: a hidden volume, shown (Active) once its waves are over. When the main
// player steps in, the point hides itself, the screen fades out, the player is moved and turned to TargetPosition
// with the camera snapped behind, the screen fades in and the next waves start. Main thread only.
class TransferPointControl : public eng::Component {
public:
    // Where the main player is put, and its rotation; without it the point never transfers.
    eng::Ref<eng::GameObject> TargetPosition;
    // Localized text key of the floating message after the move; empty for none.
    std::string FinishShowMsg;
    std::vector<eng::Ref<Game::WaveControl>> StartWaveList;
    // Asset path of the effect put under the point when it is shown; empty for none.
    std::string EffectPrefab;
    bool IsCheckWaveStarted = true;
    // The waves that must be over: set in the asset and completed at run time by the waves that list this point.
    std::vector<eng::Ref<Game::WaveControl>> TriggerWaveList;

    // The speed of both fades of the screen blocker.
    static constexpr float FadeSpeed = 10;

    // Offered by a wave that ended: when CheckCondition holds, shows the point (with its effect), points the guide
    // arrow and, when the level design locks on targets, lets the camera choose a new one.
    void Active();
    bool CheckCondition() const;

    std::string_view TypeName() const override { return "TransferPointControl"; }
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter(eng::Collider& other) override;

private:
    // The screen is covered: the move and the camera, then the fade back.
    void OnCovered();
    // The screen is clear again: the message, the waves, the helpers and the arrow.
    void OnUncovered();
};
// Described in StageObjects.cpp, where the wave component is complete.
ENG_RECORD_DECLARE(TransferPointControl)
ENG_REGISTER_COMPONENT(TransferPointControl)

} // namespace Game
