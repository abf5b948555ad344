#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// The battle pet's follower, added to the pet object by its fighter. So far the master it belongs to and the pet
// skill; following, facing and the pet's attacks land with the battle pet.
class PetFollowControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> Master;

    // Sets the master object the pet follows and faces.
    void SetMaster(eng::GameObject* inMaster) { Master.Reset(inMaster); }
    // Casts the pet skill for the master fighter: false without an equipped pet, when its level row has no skill
    // status or while the pet-skill cooldown runs; otherwise runs the skill (a room fighter asks the room, which
    // answers every client), starts the cooldown, fires the pet's "Skill" trigger and returns true.
    bool OnPetSkill();
    // The pet skill itself: gives the master the skill's status.
    void ProcessPetSkill();

    std::string_view TypeName() const override { return "PetFollowControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(PetFollowControl)

} // namespace Game
