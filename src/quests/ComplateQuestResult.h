#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "items/data/CreateItemResult.h"
#include "quests/data/QuestProgress.h"

namespace Game {

// The reply of a quest claim: the finished-quest bits after it and the items it created.
class ComplateQuestResult {
public:
    std::shared_ptr<Game::QuestProgress> QuestProgress = std::make_shared<Game::QuestProgress>();
    std::shared_ptr<CreateItemResult> Rewards = std::make_shared<CreateItemResult>();
};
ENG_RECORD(ComplateQuestResult, ENG_FIELD(QuestProgress), ENG_FIELD(Rewards))

} // namespace Game
