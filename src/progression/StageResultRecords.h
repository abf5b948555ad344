#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "progression/SceneData.h"

namespace Game {

class ItemData;

// The statistics log of one fight, carried inside the end-of-stage request. So far the scene, the play time, how
// the stage ended and the star string; the counters land with the stage statistics.
class StageFightLog {
public:
    std::string SceneID;
    int PlayTime = 0;
    // The name of a MissionComplateType value.
    std::string ComplateType = "None";
    std::string StarInfo = "000";
};
ENG_RECORD(StageFightLog, ENG_FIELD(SceneID), ENG_FIELD(PlayTime), ENG_FIELD(ComplateType), ENG_FIELD(StarInfo))

// The body of "StageHandler.EndGame" and "StageHandler.FailGameLog". So far the fields the
// failure log fills.
class EndGameRequest {
public:
    Game::SceneData SceneData;
    bool IsMopUp = false;
    int GetReward = 1;
    Game::StageFightLog StageFightLog;
};
ENG_RECORD(EndGameRequest, ENG_FIELD(SceneData), ENG_FIELD(IsMopUp), ENG_FIELD(GetReward), ENG_FIELD(StageFightLog))

// The body of "StageHandler.EndStory".
class EndStoryRequest {
public:
    std::string SceneID;
    bool IsSkip = false;
    std::string Platform = "Android";
};
ENG_RECORD(EndStoryRequest, ENG_FIELD(SceneID), ENG_FIELD(IsSkip), ENG_FIELD(Platform))

// The reply of the end-of-stage routes. So far the updated scene records and the first-pass items.
class SceneResultData {
public:
    std::vector<std::shared_ptr<Game::SceneData>> Scenes;
    std::vector<std::shared_ptr<ItemData>> FirstPassItemList;
};
ENG_RECORD_DECLARE(SceneResultData)

} // namespace Game
