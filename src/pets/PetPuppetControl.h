#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Game {

class PetBehaviorStaticData;

// The 2D animated pet of the lobby's home panel. So far its speech bubble and the touch-head reset; its figure,
// motions and touches land with the pet screens.
class PetPuppetControl final : public eng::Component {
public:
    // The bubble object and its text.
    eng::Ref<eng::GameObject> DialogObject;
    eng::Ref<eng::ui::Text> DialogText;

    // Shows the bubble with the text for the given seconds of game time, then hides it. A later bubble replaces
    // an earlier one (the earlier one's end then leaves the later one alone).
    eng::Routine ShowPetDialog(std::string inDialog, float inSec);
    // Starts ShowPetDialog on this pet.
    void StartPetDialog(const std::string& inDialog, float inSec);
    // The paid reset of the touch-head count; logged until the pet's touches land.
    void OnResetPetTouchHead();
    // Plays a behaviour row for the given seconds when the row is given and the pet is active in the scene:
    // stops the pet's running routines, then shows the row's line in the bubble. Its body and face motions land
    // with the pet screens. The lobby hands it its hourly chime.
    void OnPlayPetChronopher(std::shared_ptr<PetBehaviorStaticData> inRow, float inWaitSec);

    std::string_view TypeName() const override { return "PetPuppetControl"; }
    bool WantsUpdate() const override { return false; }

private:
    int dialogCount_ = 0;
};
ENG_RECORD(PetPuppetControl, ENG_FIELD(DialogObject), ENG_FIELD(DialogText))
ENG_REGISTER_COMPONENT(PetPuppetControl)

} // namespace Game
