#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "quests/data/QuestData.h"

namespace Game {

class GuildActivityQuestStaticData;
class QuestStaticData;

// One guild activity quest: its row of the guild activity quest table, the end of its waiting time and its quest
// progress record (a quest-table record).
class GuildActivityQuestData {
public:
    int StaticID = 0;
    eng::DateTime CDTime = eng::DateTime::MinValue;
    std::shared_ptr<Game::QuestData> QuestData;

    GuildActivityQuestData() = default;
    // A new quest of the row: its id and a fresh progress record of the row's quest; only the waiting time when
    // the table has no such row.
    explicit GuildActivityQuestData(int staticId);

    // The row of StaticID, or null.
    std::shared_ptr<Game::GuildActivityQuestStaticData> StaticRow() const;
    // That row's quest-table row (a blank row when it is not a guild activity quest row), or null without a row.
    std::shared_ptr<Game::QuestStaticData> QuestRow() const;
};
ENG_RECORD(GuildActivityQuestData, ENG_FIELD(StaticID), ENG_FIELD(CDTime), ENG_FIELD(QuestData))

} // namespace Game
