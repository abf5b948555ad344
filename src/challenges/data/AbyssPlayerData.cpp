/*
 * Maps a player's progress index onto the scenes of the current layer and works out the layer for
 * a later week. Both scene getters share one lookup, which clamps the index, so progress past the
 * end still yields a scene.
 */
#include "challenges/data/AbyssPlayerData.h"

#include <algorithm>
#include <string>
#include <vector>

#include "challenges/data/AbyssSet.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(AbyssPlayerData, ENG_FIELD(_id), ENG_FIELD(SetID), ENG_FIELD(Week), ENG_FIELD(Layer),
                  ENG_FIELD(GotReward), ENG_FIELD(LastTime), ENG_FIELD(PlayerHpMap), ENG_FIELD(BossDamage),
                  ENG_FIELD(LastPassTime), ENG_FIELD(LastSceneLv))

namespace {

// The layer's scenes: the abyss rows of class id = the layer.
std::shared_ptr<SceneStaticData> SceneAt(int inLayer, int inIndex) {
    const auto scenes =
        SceneStaticData::GetStaticDataByClassID(std::to_string(inLayer), SceneStaticData::eType::Abyss, "");
    if (scenes.empty()) return nullptr;
    return scenes[static_cast<std::size_t>(std::clamp(inIndex, 0, static_cast<int>(scenes.size()) - 1))];
}

} // namespace

std::shared_ptr<SceneStaticData> AbyssPlayerData::LastScene() const {
    return LastSceneLv < 0 ? nullptr : SceneAt(Layer, LastSceneLv);
}

std::shared_ptr<SceneStaticData> AbyssPlayerData::NextScene() const {
    // With nothing passed, LastSceneLv is -1 and this asks for index 0.
    return SceneAt(Layer, LastSceneLv + 1);
}

int AbyssPlayerData::GetNewLayer(int inRank, int inWeek) const {
    // In the recorded week itself the layer stands, whatever the rank.
    if (inWeek == Week) return Layer;
    int layer = std::max(0, Layer - 1);
    if (inRank < PromoteLayerRank && LastSceneLv >= PromoteLayerSceneLevel)
        layer = std::min(AbyssSet::MaxLayer, Layer + 1);
    else if (inRank <= ReduceLayerRank && LastSceneLv >= ReduceLayerSceneLevel)
        layer = Layer;
    // Across a year's end the week numbers start again.
    const int weeks = Week < inWeek ? inWeek - Week : inWeek;
    // The first week passed costs nothing: from layer 3 in week 10, a promotion gives 4 in week 11
    // but 3 in week 12.
    return std::max(0, layer + 1 - weeks);
}

} // namespace Game
