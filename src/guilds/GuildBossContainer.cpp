/*
 * Tells whether the held race is open and its scene belongs to the given activity; missing data
 * counts as closed.
 */
#include "guilds/GuildBossContainer.h"

#include "activities/ActivityStaticData.h"
#include "progression/SceneStaticData.h"

namespace Game {

bool GuildBossContainer::IsActivitySceneOpen(const ActivityStaticData& activity) const {
    if (!Data || !Data->Info || !Data->Info->IsOpen) return false;
    const auto scene = Data->Info->SceneStaticData();
    return scene && scene->Activity == activity.ID;
}

} // namespace Game
