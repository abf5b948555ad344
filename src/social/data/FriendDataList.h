#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "social/data/FriendData.h"

namespace Game {

// Social-network friends: those of the social-network friend walk, and the reply of the social friend routes.
class FriendDataList {
public:
    std::vector<std::shared_ptr<FriendData>> Friends;

    // The friends' info records, in order (friends without one are skipped).
    std::vector<std::shared_ptr<FriendInfo>> GetInfoList() const;
};

ENG_RECORD_DECLARE(FriendDataList)

} // namespace Game
