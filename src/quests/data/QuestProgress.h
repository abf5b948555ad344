#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// Which quests are finished for good: a Base64 bit string (BaseBitData) whose bit n is set once quest n is claimed.
// The server owns it; the account record holds the copy of the last login or quest reply.
class QuestProgress {
public:
    std::string _id;
    std::string Progress;
};

ENG_RECORD(QuestProgress, ENG_FIELD(_id), ENG_FIELD(Progress))

} // namespace Game
