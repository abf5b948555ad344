#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class CharacterControl;
class CharacterStaticData;
class SkillStaticData;
class StatusStaticData;

// The statuses on one fighter. So far what the fighter component and the battle stage ask of it: its fighter,
// the character it has been changed into, the reset of Init, whether statuses let the fighter move or use skills,
// adding a status (stored in the fighter's battle data, so its attributes follow) and clearing the bad ones; the
// ticking, stacking rules, auras and animation limits land with the statuses.
class CharacterStatusControl : public eng::Component {
public:
    eng::Ref<Game::CharacterControl> CharacterControl;
    // The character row the fighter has been changed into by a status, or none.
    std::shared_ptr<CharacterStaticData> ChangeCharacterStaticData;

    void Init();
    bool CanMove() const { return true; }
    bool CanUseSkill() const { return true; }
    // Adds a status of the row with `source` as its source, not told to a room. Nothing without a row or data.
    void AddStatusNoNetSync(const std::shared_ptr<StatusStaticData>& row, Game::CharacterControl* source,
                            const SkillStaticData* skill);
    // A skill has started: statuses that end on skill use end (they land with the status rules).
    void OnSkill() {}
    // Takes one stack off the status in that stack slot; nothing when the slot is empty.
    void RemoveStatus(const std::string& stackType);
    // Removes every status whose row is a debuff.
    void RemoveAllBadStatus();
    // Removes every status, every stack of it.
    void RemoveAllStatus();

    std::string_view TypeName() const override { return "CharacterStatusControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CharacterStatusControl)

} // namespace Game
