#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class NetComponent;

// The root of a networked room object: its id (the owner's net id, "_" and the owner's counter), the owner's net
// id, who sends its state, and its networked components in index order. Destroying an object this client owns
// tells the room ("DestoryID") while the link has a connection.
class NetworkControl : public eng::Component {
public:
    static constexpr const char* DestoryIDKey = "DestoryID";

    std::string NetObjectID;
    std::string NetID;
    // Destroyed when its owner leaves or the battle ends; a monster bound from a peer's announcement clears it
    // (the local monster stays).
    bool IsDestroyByServer = true;
    // This client owns the object: only the owner sends its state and its destroy message.
    bool IsServer = false;
    std::vector<eng::Ref<NetComponent>> NetComponents;

    // Takes the object's networked components in the object's component order and numbers them from 0.
    void Init();
    // The component at that index, or none (out of range, or destroyed).
    NetComponent* ComponentAt(long long inIndex) const;

    std::string_view TypeName() const override { return "NetworkControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(NetworkControl)

} // namespace Game
