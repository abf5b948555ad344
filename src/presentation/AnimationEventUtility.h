#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

class CharacterSkillControl;

// Sits beside a fighter's animator (its model) and receives the animation events of the skill clips, passing
// them to the fighter's skill runner: "OnFireMissile" (trigger index) and "OnFireMissileLink" (missile template
// name: the running skill's trigger that names it) and "DeadSkillTriggerEvent" (skill number). A stage object's
// animation events "OnSound" and "OnEffectLink" go up to the nearest parent object that handles them (a breakable
// above its break animator). The other events land with battle presentation.
class AnimationEventUtility : public eng::Component {
public:
    void OnFireMissile(int index);
    void OnFireMissileLink(const std::string& missileName);

    std::string_view TypeName() const override { return "AnimationEventUtility"; }
    bool WantsUpdate() const override { return false; }
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    // The runner on this object or the nearest parent that has one.
    CharacterSkillControl* Runner() const;
    // Sends the message to the parent objects, nearest first, until one handles it.
    bool SendUpwards(std::string_view name, const eng::MessageArg& arg) const;
};
ENG_REGISTER_COMPONENT(AnimationEventUtility)

} // namespace Game
