/*
 * Resolves a room's optional scene id to its static scene data; an unset id gives null.
 */
#include "rooms/RoomDBInfo.h"

#include "progression/SceneStaticData.h"

namespace Game {

std::shared_ptr<SceneStaticData> RoomDBInfo::SceneStaticData() const {
    return SceneID ? Game::SceneStaticData::GetStaticData(*SceneID) : nullptr;
}

} // namespace Game
