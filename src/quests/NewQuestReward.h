#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The new-account quest reward record, held in the account record as the login reply gives it.
class NewQuestReward {
public:
    std::string _id;
};

ENG_RECORD(NewQuestReward, ENG_FIELD(_id))

} // namespace Game
