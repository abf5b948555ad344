#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
}

namespace Game {

class CharacterControl;
class SkillTriggerStaticData;

// The battle pet, added to the pet's copy by its fighter: it floats around its master at a random offset, faces the
// enemy in focus (or its master), attacks that enemy every "PetAttackTime" seconds with the pet's normal-attack
// skill when it belongs to the main player, and casts the pet skill: the skill's and the pet fates' statuses on
// the master, and the pet's cut-in for the main player's pet. Times are scaled game time.
class PetFollowControl : public eng::Component {
public:
    // Follow is never entered.
    enum class MotionState { Idle = 0, Attacking = 1, Follow = 2 };

    MotionState _MotionState = MotionState::Idle;
    eng::Ref<eng::GameObject> MasterObject;
    // The master's fighter, taken from MasterObject when the pet starts.
    eng::Ref<Game::CharacterControl> CharacterControl;
    eng::Ref<eng::GameObject> _FollowTarget;
    // The enemy the pet attacks and faces; the master itself after SetMaster.
    eng::Ref<eng::GameObject> _FocusTarget;
    // Catch-up rate toward the follow point, per second.
    float FollowSpeed = 3;
    // Half-width of the random horizontal offset.
    float PosRandomRange = 1.5f;
    // Rest seconds between two offset changes.
    float PosRandomPeriod = 3;
    eng::Vector3 LocalRandPos{};
    float fAttackUpdateTime = 0;
    float fModeUpdateTime = 0;
    // The follow point: the follow target's position at the last facing update.
    eng::Vector3 _NextPos{};

    // Follows and faces the master (called right after the pet is made).
    void SetMaster(eng::GameObject* inMaster);
    // The battle camera's focus changed (the main player's pet): attacking a given fighter, idle without one.
    void OnFocusChange(Game::CharacterControl* inFocus);
    // Casts the pet skill for the master fighter: false without an equipped pet or level row, when the row has no
    // skill status or while the pet-skill cooldown runs; otherwise runs the skill (a room fighter asks the room,
    // which answers every client), starts the cooldown, fires the pet's "Skill" trigger, counts the use for the
    // player's camp and returns true.
    bool OnPetSkill();
    // The pet skill itself: the skill's status and then the pet fates' statuses on the master, with the master as
    // source; the cut-in when the master is the main player.
    void ProcessPetSkill();
    // One normal attack on the target when the master's pet may fight (equipped, class at least
    // "OpenLevel_PetFight", its skill and trigger 0 known): shown, counted, and handed to the master's room link.
    void PetNormalAttack(Game::CharacterControl* inTarget);
    // Shows one normal attack: turns to the target, fires "Attack", and the missile follows 0.4 s later.
    void ProcessPetNormalAttack(const std::shared_ptr<SkillTriggerStaticData>& inTrigger,
                                Game::CharacterControl* inTargetCharacter);

    std::string_view TypeName() const override { return "PetFollowControl"; }
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine FireMissile(std::shared_ptr<SkillTriggerStaticData> inTrigger,
                             eng::Ref<Game::CharacterControl> inTargetCharacter);
    eng::Routine RandomPos();
    // Draws LocalRandPos: x and z at least 0.5 from the master, mirrored to the far side from the camera.
    void DrawRandomOffset();
    void UpdateFacing();
    void UpdateAttack();
    Game::CharacterControl* Master() const;
    bool IsMainPlayersPet() const;
    void SetAnimatorBool(const char* inName, bool inValue) const;
    void SetAnimatorTrigger(const char* inName) const;

    eng::Ref<eng::Animator> animator_;
};
ENG_RECORD_DECLARE(PetFollowControl)
ENG_REGISTER_COMPONENT(PetFollowControl)

} // namespace Game
