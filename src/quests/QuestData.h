#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "quests/QuestStaticData.h"

namespace Game {

// One quest of the account as "QuestHandler.QueryAllQuest" gives it: its row id, whether it is complete and
// whether its reward was taken.
class QuestData {
public:
    std::string StaticID;
    bool IsComplated = false;
    bool Rewarded = false;

    // The quest's row, looked up on every call; null for an id the table lacks.
    std::shared_ptr<Game::QuestStaticData> QuestStaticData() const {
        return Game::QuestStaticData::GetStaticData(StaticID);
    }
};
ENG_RECORD(QuestData, ENG_FIELD(StaticID), ENG_FIELD(IsComplated), ENG_FIELD(Rewarded))

// The reply of "QuestHandler.QueryAllQuest".
class QuestDataList {
public:
    std::vector<std::shared_ptr<QuestData>> theList;
};
ENG_RECORD(QuestDataList, ENG_FIELD(theList))

} // namespace Game
