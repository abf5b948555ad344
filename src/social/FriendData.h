#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"
#include "social/FriendInfo.h"

namespace Game {

// A friend record, held in the account record as the login reply gives it.
class FriendData {
public:
    std::string _id;
    // The friend's social-network id and name; none until known.
    std::shared_ptr<Game::FriendInfo> FriendInfo;
};

ENG_RECORD(FriendData, ENG_FIELD(_id), ENG_FIELD(FriendInfo))

} // namespace Game
