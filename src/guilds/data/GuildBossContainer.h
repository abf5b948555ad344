#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildBossData.h"

namespace Game {

class ActivityStaticData;
class SceneStaticData;

// The guild boss race the account model holds (AccountData.GuildBossContainer); Data is none until the server
// sends a race.
class GuildBossContainer {
public:
    std::shared_ptr<GuildBossData> Data;

    bool ContainScene(const std::string& sceneId) const { return Data && Data->Info && Data->Info->Scene == sceneId; }
    std::shared_ptr<GuildBossData> GetBossData(const std::string& sceneId) const {
        return ContainScene(sceneId) ? Data : nullptr;
    }
    bool IsSceneStarted(const std::string& sceneId) const { return ContainScene(sceneId) && Data->Info->IsOpen; }
    // The race's current boss belongs to the activity and is open.
    bool IsActivitySceneOpen(const ActivityStaticData& activity) const;
    // A record of the race's current scene replaces the own side and clears its damage rows; another scene's
    // changes nothing.
    void OnGuildBossInfoUpdate(const std::shared_ptr<GuildBossInfo>& info) {
        if (!info || !Data || !Data->Info || info->Scene != Data->Info->Scene) return;
        Data->Info = info;
        Data->Damages.clear();
    }
};

ENG_RECORD(GuildBossContainer, ENG_FIELD(Data))

} // namespace Game
