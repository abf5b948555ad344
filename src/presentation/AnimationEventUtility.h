#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class CharacterSkillControl;

// Sits beside a fighter's animator (its model), or a breakable object's, and receives the animation events that
// designers put on clips and in event assets: missiles and skills ("OnFireMissile", "OnFireMissileLink",
// "OnUseSkill", "OnUseDeadSkill", "DeadSkillTriggerEvent"), camera shakes ("OnShake"), hiding ("OnSetHidden",
// "OnHideMainPlayer", "OnSetVisible") and sounds ("OnSound"). Without a fighter it works in object mode; there a
// stage object's "OnSound" and "OnEffectLink" go up to the nearest parent object that handles them (a breakable
// above its break animator) before the receiver plays the sound itself.
class AnimationEventUtility : public eng::Component {
public:
    // Designers switch the receiver off; the events that check it are then ignored.
    bool IsEnable = true;

    void OnFireMissile(int index);
    void OnFireMissileLink(const std::string& missileName);
    void OnUseSkill(const std::string& skillId);
    void OnUseDeadSkill(const std::string& skillId);
    // "amplitude_period": the battle camera shakes by (0, amplitude, 0) at frequency 70.
    void OnShake(const std::string& text);
    // Hides the fighter for the seconds scaled by its attack speed; 0 is an old key and only logs.
    void OnSetHidden(float seconds);
    void OnHideMainPlayer(float seconds);
    void OnSetVisible();
    // One of the names joined by "," at random.
    void OnSound(const std::string& names);

    // Hides the fighter, waits the seconds of game time, shows it again.
    static eng::Routine ProcessVisible(eng::Ref<Game::CharacterControl> fighter, float seconds);

    // The fighter on this object, a parent or a child (fighter mode); looked up while none is found.
    Game::CharacterControl* Character();
    bool IsCharacter() { return Character() != nullptr; }
    // A battle stage with a main player, and this fighter is in its camp but is not the main player.
    bool IsSameCampPartner();

    std::string_view TypeName() const override { return "AnimationEventUtility"; }
    bool WantsUpdate() const override { return false; }
    void Start() override { Character(); }
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    CharacterSkillControl* Runner();
    // Sends the message to the parent objects, nearest first, until one handles it.
    bool SendUpwards(std::string_view name, const eng::MessageArg& arg) const;
    void UseSkill(const std::string& skillId, bool ignoreCheck);

    eng::Ref<Game::CharacterControl> character_;
    eng::RoutineHandle visibleRoutine_;
};
ENG_REGISTER_COMPONENT(AnimationEventUtility)

} // namespace Game
