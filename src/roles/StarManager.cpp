#include "roles/StarManager.h"

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "roles/StarInfo.h"

namespace Game {

std::shared_ptr<Game::StarInfo> StarManager::StarInfo() const {
    return Account.AccountData ? Account.AccountData->StarInfo : nullptr;
}

} // namespace Game
