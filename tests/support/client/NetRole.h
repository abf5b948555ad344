#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "rooms/GNetCharacter.h"
#include "rooms/NetworkControl.h"
#include "rooms/data/NetCharacterInfo.h"

namespace gc_test {

// Makes a fighter's room link play a role, as the room's binding would: the ownership on its object's
// NetworkControl (added when missing, with the object id) and the kind of fighter in its description.
inline void SetNetRole(Game::GNetCharacter& link, Game::ENetCharacterType role, const std::string& objectId = {}) {
    auto* net = link.gameObject().GetOrAddComponent<Game::NetworkControl>();
    if (!objectId.empty()) net->NetObjectID = objectId;
    net->IsServer = role == Game::ENetCharacterType::LocalPlayer || role == Game::ENetCharacterType::ServerMonster;
    link.Info->IsMonster =
        role == Game::ENetCharacterType::ServerMonster || role == Game::ENetCharacterType::RemoteMonster;
}

} // namespace gc_test
