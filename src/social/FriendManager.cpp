#include "social/FriendManager.h"

namespace Game {

FriendManager::FriendManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    current_ = this;
}

FriendManager::~FriendManager() {
    // An older model dropped after a newer one was built must not clear the newer instance.
    if (current_ == this) current_ = nullptr;
}

} // namespace Game
