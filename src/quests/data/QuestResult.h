#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestProgress.h"

namespace Game {

// The reply of "QuestHandler.QueryAllQuest": the finished-quest bits and the quests the server tracks.
class QuestResult {
public:
    std::shared_ptr<Game::QuestProgress> QuestProgress = std::make_shared<Game::QuestProgress>();
    std::vector<std::shared_ptr<QuestData>> Quests;
};
ENG_RECORD(QuestResult, ENG_FIELD(QuestProgress), ENG_FIELD(Quests))

} // namespace Game
