/*
 * Collects the identity records out of a friend list and lists the field for reflection.
 */
#include "social/data/FriendDataList.h"

namespace Game {

// The result can be shorter than Friends, so positions in the two lists need not match. The
// records are shared, not copied.
std::vector<std::shared_ptr<FriendInfo>> FriendDataList::GetInfoList() const {
    std::vector<std::shared_ptr<FriendInfo>> list;
    list.reserve(Friends.size());
    for (const auto& friendData : Friends)
        if (friendData && friendData->FriendInfo) list.push_back(friendData->FriendInfo);
    return list;
}

ENG_RECORD_DEFINE(FriendDataList, ENG_FIELD(Friends))

} // namespace Game
