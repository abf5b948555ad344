#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// The battle pet's follower, added to the pet object by its fighter. So far the master it belongs to; following,
// facing, the pet skill and the pet's attacks land with the battle pet.
class PetFollowControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> Master;

    // Sets the master object the pet follows and faces.
    void SetMaster(eng::GameObject* inMaster) { Master.Reset(inMaster); }

    std::string_view TypeName() const override { return "PetFollowControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(PetFollowControl)

} // namespace Game
