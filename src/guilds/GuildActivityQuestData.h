#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "quests/QuestData.h"

namespace Game {

// One guild activity quest: its row of the guild activity quest table, the end of its waiting time and its quest
// progress record (a quest-table record).
class GuildActivityQuestData {
public:
    int StaticID = 0;
    eng::DateTime CDTime = eng::DateTime::MinValue;
    std::shared_ptr<Game::QuestData> QuestData;
};
ENG_RECORD(GuildActivityQuestData, ENG_FIELD(StaticID), ENG_FIELD(CDTime), ENG_FIELD(QuestData))

} // namespace Game
