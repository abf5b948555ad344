/*
 * Registers the match room manager with the manager registry, then ties the reward table's name to
 * the function that parses it.
 */
#include "rooms/RoomsInstall.h"

#include <memory>

#include "account/model/ManagerRegistry.h"
#include "content/StaticDataControl.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/data/NetPVERewardStaticData.h"

namespace Game {

void RegisterRoomsManagers() {
    ManagerRegistry::RegisterEach<MatchRoomManager>();
}

void InstallRooms(ClientServices&) {
    RegisterRoomsManagers();
    StaticDataControl::RegisterParseEntry(NetPVERewardStaticData::TableName, &NetPVERewardStaticData::InitStaticData);
}

} // namespace Game
