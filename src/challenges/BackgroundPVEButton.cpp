/*
 * Answers from the current room link alone: the link, its lobby controller, the room and its scene
 * must each exist, and a gap anywhere reads as not waiting.
 */
#include "challenges/BackgroundPVEButton.h"

#include "progression/data/SceneStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/RoomInfo.h"

namespace Game {

bool BackgroundPVEButton::IsPVEWaiting() {
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    if (!link || !link->LobbyControl || !link->LobbyControl->RoomInfo) return false;
    const auto scene = link->LobbyControl->RoomInfo->SceneStaticData();
    return scene && scene->IsPVE();
}

} // namespace Game
