#include "room/RoomTables.h"

#include "activities/data/ActivityStaticData.h"
#include "content/StaticDataControl.h"
#include "content/StaticDataHelper.h"
#include "core/client/CoreRegistration.h"
#include "progression/data/SceneStaticData.h"

namespace room {

int RoomTables::Load(const std::string& resourcesFolder) {
    Game::RegisterCoreTables();
    Game::RegisterSubsystemTables();
    // The scene and activity rows, which the client binds as its stage loader is installed.
    Game::StaticDataControl::RegisterParseEntry(Game::SceneStaticData::TableName,
                                                &Game::SceneStaticData::InitStaticData);
    Game::StaticDataControl::RegisterParseEntry(Game::ActivityStaticData::TableName,
                                                &Game::ActivityStaticData::InitStaticData);
    return Game::StaticDataHelper::LoadBoundTables(resourcesFolder);
}

} // namespace room
