/*
 * Answers what kind of room this is by following its scene id to the scene row and on to the
 * activity row. Nothing is cached, so each question repeats the lookup.
 */
#include "rooms/data/RoomInfo.h"

#include "activities/data/ActivityStaticData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

namespace {
// A missing scene or activity ends the chain as false, so both boss checks can be asked of any
// room.
bool ActivityTypeIs(const RoomInfo& room, const char* type) {
    const auto scene = room.SceneStaticData();
    const auto activity = scene ? scene->ActivityStaticData() : nullptr;
    return activity && activity->Type == type;
}
} // namespace

std::shared_ptr<SceneStaticData> RoomInfo::SceneStaticData() const {
    return Game::SceneStaticData::GetStaticData(SceneID);
}

bool RoomInfo::IsGuildBoss() const {
    return ActivityTypeIs(*this, ActivityStaticData::GuildBossType);
}

bool RoomInfo::IsWorldBoss() const {
    return ActivityTypeIs(*this, ActivityStaticData::WorldBossType);
}

// Depends on the scene's own type and not on its activity; an unknown scene counts as false.
bool RoomInfo::IsAutoStartRoom() const {
    const auto scene = SceneStaticData();
    if (!scene) return false;
    using Type = Game::SceneStaticData::eType;
    const auto type = scene->Type();
    return type == Type::KingFight || type == Type::PVP1V1 || type == Type::Abyss;
}

} // namespace Game
