#include "challenges/BackgroundPVEButton.h"

#include "progression/SceneStaticData.h"
#include "rooms/LobbyControl.h"
#include "rooms/RoomInfo.h"
#include "rooms/RoomNetworkManager.h"

namespace Game {

bool BackgroundPVEButton::IsPVEWaiting() {
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    if (!link || !link->LobbyControl || !link->LobbyControl->RoomInfo) return false;
    const auto scene = link->LobbyControl->RoomInfo->SceneStaticData();
    return scene && scene->IsPVE();
}

} // namespace Game
