/*
 * Maps networked components to indices and back, so that a message can name its component by
 * number. The list is rebuilt from the game object on each call, so adding or removing a networked
 * component can shift later indices.
 */
#include "engine/multiplayer/NetworkIdentity.h"

#include "engine/core/GameObject.h"
#include "engine/multiplayer/NetworkBehaviour.h"

namespace eng::mp {

std::vector<NetworkBehaviour*> NetworkIdentity::Behaviours() const {
    return gameObject().GetComponents<NetworkBehaviour>();
}

NetworkBehaviour* NetworkIdentity::Behaviour(int inIndex) const {
    const auto all = Behaviours();
    // The negative test must precede the cast to an unsigned type.
    if (inIndex < 0 || static_cast<std::size_t>(inIndex) >= all.size()) return nullptr;
    return all[static_cast<std::size_t>(inIndex)];
}

int NetworkIdentity::IndexOf(const NetworkBehaviour& inBehaviour) const {
    const auto all = Behaviours();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == &inBehaviour) return static_cast<int>(i);
    // The component does not belong to this object; Behaviour turns -1 into nullptr.
    return -1;
}

} // namespace eng::mp
