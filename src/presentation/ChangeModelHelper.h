#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class CharacterStaticData;
class LevelEventStaticData;

// Swaps a fighter's model for the model of another character row during a battle (a status's change into another
// form, and the change back to the fighter's own row when the status ends), moving every link to the new model:
// battle data and camp, head bar, the display's bars and monster-king mode, camera focus and distance, room link,
// skills, registry name, the controlled-fighter slot and input, shadow, rider, flash, AI. Static operations only.
class ChangeModelHelper {
public:
    // Logged after the model path when the row's model template is missing.
    static constexpr const char* MissingModelSuffix = "  不存在";

    // The model change as a routine (the battle stage runs it). The old fighter keeps playing with its skill
    // stopped while the template loads; it is destroyed once the new one has taken over. Nothing for a fighter
    // or row that is gone; a missing template is logged and leaves the old model in place.
    static eng::Routine ChangeModel(eng::Ref<CharacterControl> inCharacterControl,
                                    std::shared_ptr<CharacterStaticData> inStaticData);

    // The camera's part: the focus moves from the old fighter to the new one; for the main player, its own row
    // clears the camera's key setting, another row holds a key setting pushed back by the model's height (or the
    // model's own camera setting) for 9999 s.
    static void ProcessCamera(CharacterControl* inCharacterControl, const CharacterStaticData& inStaticData,
                              CharacterControl* inOldCharacterControl);

    // The skill part: change and dash skills from the row; the fighter's own row rebuilds the skill lists from
    // the role, another row deals its monster skills alternately to the normal and the hot-key list.
    static void ProcessSkill(CharacterControl* inCharacterControl, const CharacterStaticData& inStaticData,
                             const LevelEventStaticData* inLevelData);
};

} // namespace Game
