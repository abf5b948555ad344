#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "social/data/FriendInfo.h"

namespace Game {

// The player's social-network record as the client sends it ("FriendHandler.QueryFriends"): the player's own
// social-network id and name, filled by the social-network login with the friends' identities.
class FriendDBData {
public:
    // LastGetGift is a day before the game clock's present time.
    FriendDBData();

    std::optional<std::string> _id;
    std::optional<std::string> FBName;
    int GetGift = 0;
    eng::DateTime LastGetGift;
    std::vector<int> InviteRewards;
    std::vector<std::shared_ptr<FriendInfo>> Friends;

    // The player's own social-network id; empty when none.
    std::string FBID() const { return _id.value_or(std::string()); }
};

ENG_RECORD_DECLARE(FriendDBData)

} // namespace Game
