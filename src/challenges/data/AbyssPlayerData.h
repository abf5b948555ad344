#pragma once

#include <map>
#include <memory>
#include <string>

#include "account/data/AccountSubInfo.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class SceneStaticData;

// One player's abyss record of a week: the set and layer the player is in, how far through the layer's scenes
// the player got, and the damage carried from one attempt to the next (the roles' damage rates keyed by character
// id, as the expedition keeps them, and the share of the current boss's HP already dealt).
class AbyssPlayerData : public AccountSubInfo {
public:
    // A rank below this may move up a layer, with PromoteLayerSceneLevel scenes passed.
    static constexpr int PromoteLayerRank = 7;
    // A rank above this moves down a layer; at or below it, ReduceLayerSceneLevel scenes passed keep the layer.
    static constexpr int ReduceLayerRank = 15;
    static constexpr int PromoteLayerSceneLevel = 20;
    static constexpr int ReduceLayerSceneLevel = 10;
    static constexpr const char* SetIDKey = "SetID";
    static constexpr const char* LastPassTimeKey = "LastPassTime";
    static constexpr const char* LastSceneLvKey = "LastSceneLv";
    static constexpr const char* GotRewardKey = "GotReward";

    std::string _id;
    std::string SetID;
    int Week = 0;
    int Layer = 0;
    bool GotReward = false;
    eng::DateTime LastTime;
    std::map<std::string, int> PlayerHpMap;
    // Percent of the current boss's HP already dealt.
    int BossDamage = 0;
    eng::DateTime LastPassTime;
    // Index in the layer's scene list of the last scene passed; -1 for none.
    int LastSceneLv = -1;

    // The last scene passed; none before the first or when the layer has no scenes. Past the end: the last.
    std::shared_ptr<SceneStaticData> LastScene() const;
    // The scene to fight next; the last one once the end is reached; none when the layer has no scenes.
    std::shared_ptr<SceneStaticData> NextScene() const;
    // The layer of week inWeek for rank inRank (1-based) in the set: up, kept or down by the rank and the progress,
    // one layer lower for every further week passed, never below 0.
    int GetNewLayer(int inRank, int inWeek) const;
};

ENG_RECORD_DECLARE_DERIVED(AbyssPlayerData, AccountSubInfo)

} // namespace Game
