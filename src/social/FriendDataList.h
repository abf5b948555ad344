#pragma once

#include <memory>
#include <vector>

#include "social/FriendData.h"

namespace Game {

// The friends collected by the social-network friend walk.
class FriendDataList {
public:
    std::vector<std::shared_ptr<FriendData>> Friends;

    // The friends' info records, in order (friends without one are skipped).
    std::vector<std::shared_ptr<FriendInfo>> GetInfoList() const;
};

} // namespace Game
