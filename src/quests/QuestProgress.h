#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The quest progress record, held in the account record as the login reply gives it.
class QuestProgress {
public:
    std::string _id;
};

ENG_RECORD(QuestProgress, ENG_FIELD(_id))

} // namespace Game
