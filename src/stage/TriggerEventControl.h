#pragma once

#include <string>
#include <vector>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
}

namespace Game {

class DoorControl;
class WaveControl;

// A trigger area of a level design: a trigger volume that fires once when a body of the right side walks into it.
// After an optional wait it shows a message and a story show, toggles doors, other areas and scene objects, starts
// waves and fires animator triggers, then switches itself off 0.5 s later (it can be armed again). Waves that end
// offer it activation (TriggerActive), which holds once every wave of TriggerWaveList is over. While it is active,
// its direction flag is where the guide arrow, the AI and auto-fight head next. Main thread only.
class TriggerEventControl : public eng::Component {
public:
    // Who fires it: PLAYER_CAMP bodies on the main player's layer, ENEMY_CAMP bodies on any other layer, NONE all.
    CampEnum TriggerCamp = CampEnum::PLAYER_CAMP;
    // When false the main player's own body does not fire it.
    bool IsMainPlayerCanUse = true;
    float WaitStartSeconds = 0;
    // Localized text key of the floating message shown when it fires; empty for none.
    std::string MessageID;
    // Story show played when it fires; empty for none.
    std::string BeginShowID;
    std::vector<eng::Ref<Game::DoorControl>> DoorList;
    // The doors are toggled without testing their conditions.
    bool IgnoreLimit = true;
    std::vector<eng::Ref<Game::TriggerEventControl>> TriggerList;
    std::vector<eng::Ref<Game::WaveControl>> StartWaveList;
    std::vector<eng::Ref<eng::GameObject>> ObjectList;
    std::vector<eng::Ref<eng::Animator>> AnimatorList;
    std::string AnimatorTriggerName = "start";
    eng::Ref<eng::GameObject> DirectionFlag;
    bool IsCheckWaveStarted = true;
    // The waves that must be over: set in the asset and completed at run time by the waves that list this area.
    std::vector<eng::Ref<Game::WaveControl>> TriggerWaveList;
    // Run time: the area is firing.
    bool TriggerStart = false;

    // Offered by a wave that ended: activates the area's object when CheckCondition holds.
    void TriggerActive();
    bool CheckCondition() const;

    std::string_view TypeName() const override { return "TriggerEventControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    // A firing cut short by a deactivation from outside leaves the area armed for its next activation.
    void OnDisable() override { TriggerStart = false; }
    void OnTriggerEnter(eng::Collider& other) override;

private:
    // The body may fire the area: the camp rule by layer and the main player's own body.
    bool Accepts(const eng::GameObject& body) const;
    eng::Routine ProcessTrigger();
    // The show step: plays the show of the id and ends when it has (at once without such a show).
    eng::Routine ProcessShow(std::string inShowID);
    // The flips, starts and triggers of a firing, empty entries skipped.
    void ApplyLists();
};
// Described in StageObjects.cpp, where the wave component is complete.
ENG_RECORD_DECLARE(TriggerEventControl)
ENG_REGISTER_COMPONENT(TriggerEventControl)

} // namespace Game
