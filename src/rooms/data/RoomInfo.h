#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class SceneStaticData;

// A room as the room server describes it in its create and join replies.
class RoomInfo {
public:
    std::string ID;
    std::string SceneID;
    std::string BossID;
    int FightValue = 0;
    bool AutoMatch = false;
    bool CanAI = false;

    std::shared_ptr<Game::SceneStaticData> SceneStaticData() const;
    // The scene's activity is a guild boss ("Gboss") or a world boss ("WBoss"); false without scene or activity.
    bool IsGuildBoss() const;
    bool IsWorldBoss() const;
    // A king fight, a one-against-one fight or an abyss scene.
    bool IsAutoStartRoom() const;
};

ENG_RECORD(RoomInfo, ENG_FIELD(ID), ENG_FIELD(SceneID), ENG_FIELD(BossID), ENG_FIELD(FightValue), ENG_FIELD(AutoMatch),
           ENG_FIELD(CanAI))

} // namespace Game
