#include "rooms/RoomsInstall.h"

#include <memory>

#include "account/ManagerRegistry.h"
#include "rooms/MatchRoomManager.h"

namespace Game {

void RegisterRoomsManagers() {
    ManagerRegistry::RegisterEach<MatchRoomManager>();
}

void InstallRooms(ClientServices&) {
    RegisterRoomsManagers();
}

} // namespace Game
