#pragma once

#include <map>
#include <memory>
#include <string>

#include "shops/CustomStoreData.h"

namespace Game {

class AccountManager;

// The gift-store manager: the lobby shop tip and the triggered offers. The least form the account root builds.
class CustomStoreManager {
public:
    explicit CustomStoreManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    CustomStoreManager(const CustomStoreManager&) = delete;
    CustomStoreManager& operator=(const CustomStoreManager&) = delete;

    // Re-evaluates the triggered offers; does nothing before the gift-store data has arrived (always so far).
    void RefreshTriggerList(const std::string& storeId, const std::string& failedStage,
                            const std::string& minigameStep);

    AccountManager& Account;
    std::string LobbyShopTip;
    // The last gift-store reply; null before the first.
    std::shared_ptr<CustomStoreData> NetCustomStore;
    std::map<std::string, bool> TriggerMap;
    // How often RefreshTriggerList ran (the gift store reads it once it lands; tests read it now).
    int RefreshCount = 0;
};

} // namespace Game
