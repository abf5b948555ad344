#include "challenges/FriendFightHelpManager.h"

namespace Game {

FriendFightHelpManager::FriendFightHelpManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    current_ = this;
}

FriendFightHelpManager::~FriendFightHelpManager() {
    // An older model dropped after a newer one was built must not clear the newer instance.
    if (current_ == this) current_ = nullptr;
}

} // namespace Game
