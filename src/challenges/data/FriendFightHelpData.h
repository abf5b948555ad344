#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// Today's record of the players whose roles were already borrowed as stage helpers: the reply of
// "FriendFightHelpHandler.QueryData", and part of the end-of-stage reply (the server records each use).
class FriendFightHelpData {
public:
    // Day is the game clock's day of the year now.
    FriendFightHelpData();

    std::string _id;
    // The game clock's day of the year that the record belongs to.
    int Day = 0;
    // The account ids of the players whose roles were borrowed on that day.
    std::vector<std::string> UsedAIDs;

    // Today's day of the year and no use.
    void Reset();
};

ENG_RECORD(FriendFightHelpData, ENG_FIELD(_id), ENG_FIELD(Day), ENG_FIELD(UsedAIDs))

} // namespace Game
