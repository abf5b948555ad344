#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "social/data/FriendInfo.h"

namespace Game {

// A social-network friend as the server describes it: the friend's game account (Name is
// FriendManager::NoAccountName when the friend has none) and the social-network identity.
class FriendData {
public:
    // LastLogin is the game clock's present time.
    FriendData();

    std::string AID;
    std::string Name;
    std::string HeadPic;
    std::string HeadFrame;
    int FightValue = 1;
    eng::DateTime LastLogin;
    // The friend's social-network id and name; none until known.
    std::shared_ptr<Game::FriendInfo> FriendInfo;
};

ENG_RECORD_DECLARE(FriendData)

} // namespace Game
