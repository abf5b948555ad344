#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The new-account quest reward record: held in the account record as the login reply gives it, and the reply of
// "QuestHandler.GetNewQuestRewardGetData" (whether the two final rewards were taken).
class NewQuestReward {
public:
    std::string _id;
    bool NewAccountRewardGet = false;
    bool NewAccountAdvanceRewardGet = false;
};

ENG_RECORD(NewQuestReward, ENG_FIELD(_id), ENG_FIELD(NewAccountRewardGet), ENG_FIELD(NewAccountAdvanceRewardGet))

} // namespace Game
