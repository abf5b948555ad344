#pragma once

#include <memory>

namespace Game {

class KingFightScoresData;
class SceneResultData;

// How a won room battle ends on the victory screen: the room's score table, whether this member takes the reward,
// and the game server's end-of-stage reply the room already received.
class ActivityEndGameSetting {
public:
    std::shared_ptr<Game::KingFightScoresData> KingFightScoresData;
    bool IsGetReward = true;
    std::shared_ptr<Game::SceneResultData> SceneResultData;
};

} // namespace Game
