/*
 * Resolves a listed room's scene row on request, null without a SceneID.
 */
#include "rooms/data/RoomDBInfo.h"

#include "progression/data/SceneStaticData.h"

namespace Game {

std::shared_ptr<SceneStaticData> RoomDBInfo::SceneStaticData() const {
    return SceneID ? Game::SceneStaticData::GetStaticData(*SceneID) : nullptr;
}

} // namespace Game
