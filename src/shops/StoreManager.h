#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;

// The shop manager: roles to show, the last banner query time, limited summon icons and names. The least form the
// account root builds; its own subsystem fills it in.
class StoreManager {
public:
    explicit StoreManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::string> ShowRoleList;
    eng::DateTime LastQueryBannerTime = eng::DateTime::MinValue;
    std::map<std::string, std::string> LimitedSummonIconMap;
    std::map<std::string, std::string> LimitedSummonNameMap;
};

} // namespace Game
