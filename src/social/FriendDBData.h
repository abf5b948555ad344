#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/FriendInfo.h"

namespace Game {

// The player's social-network id and name with the friends' info, as the friend screens receive it.
class FriendDBData {
public:
    std::optional<std::string> id;
    std::optional<std::string> FBName;
    std::vector<std::shared_ptr<FriendInfo>> Friends;
};

} // namespace Game
