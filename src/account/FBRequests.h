#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of the share routes: the account.
class FBAccountRequest {
public:
    std::string AID;
};

ENG_RECORD(FBAccountRequest, ENG_FIELD(AID))

// The body of "FBInviteHandler.InviteCount": the number of friends invited.
class FBInviteCountRequest {
public:
    int InviteCount = 0;
};

ENG_RECORD(FBInviteCountRequest, ENG_FIELD(InviteCount))

// The body of "FBInviteHandler.InviteReward": the account of the invite record and the step claimed.
class FBInviteRewardRequest {
public:
    std::string AID;
    int InviteCount = 0;
};

ENG_RECORD(FBInviteRewardRequest, ENG_FIELD(AID), ENG_FIELD(InviteCount))

} // namespace Game
