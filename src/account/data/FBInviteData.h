#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The social-network invite record: friends invited this week and the invite-count steps already rewarded.
class FBInviteData {
public:
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* AIDKey = "AID";

    std::string _id;
    int Week = 0;
    std::string AID;
    int InviteCount = 0;
    std::vector<int> GetedList;
};

ENG_RECORD(FBInviteData, ENG_FIELD(_id), ENG_FIELD(Week), ENG_FIELD(AID), ENG_FIELD(InviteCount), ENG_FIELD(GetedList))

} // namespace Game
