#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "quests/data/QuestUICount.h"

namespace Game {

// The usage record of "AccountHandler.DataAnalysis": play seconds since the last report and the quest-screen
// counters. One process-wide instance.
class DataAnalysis {
public:
    int AddPlayTime = 0;
    Game::QuestUICount QuestUICount;

    // The process-wide record; the client object makes it at start-up, and it is made on first use otherwise.
    static DataAnalysis& Instance();
};

ENG_RECORD_DECLARE(DataAnalysis)

} // namespace Game
