/*
 * Tells whether the held race is open and its current scene belongs to a given activity, going
 * through the scene's table row.
 */
#include "guilds/data/GuildBossContainer.h"

#include "activities/data/ActivityStaticData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

bool GuildBossContainer::IsActivitySceneOpen(const ActivityStaticData& activity) const {
    if (!Data || !Data->Info || !Data->Info->IsOpen) return false;
    const auto scene = Data->Info->SceneStaticData();
    return scene && scene->Activity == activity.ID;
}

} // namespace Game
