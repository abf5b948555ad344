#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shops/CustomStoreData.h"

namespace Game {

class AccountManager;
class CustomStoreData;

// The gift-store manager: the gift-store data, the lobby shop tip and the triggered offers. The least form the
// account root builds.
class CustomStoreManager {
public:
    static constexpr const char* QueryShowDataRoute = "NewStoreHandler.QueryShowData";

    explicit CustomStoreManager(AccountManager& inAccountManager);
    ~CustomStoreManager();
    CustomStoreManager(const CustomStoreManager&) = delete;
    CustomStoreManager& operator=(const CustomStoreManager&) = delete;

    // With force, or while no data is held, asks "NewStoreHandler.QueryShowData" with the account id and keeps
    // the reply as NetCustomStore; the callback gets the data, or null on a failure (the kept data stays).
    // Without force and with data held, the held data at once.
    void QueryShowData(bool IsForce, std::function<void(std::shared_ptr<CustomStoreData>)> inCallback);
    // Re-evaluates the triggered offers; does nothing before the gift-store data has arrived (always so far).
    void RefreshTriggerList(const std::string& storeId, const std::string& failedStage,
                            const std::string& minigameStep);

    AccountManager& Account;
    // The last gift-store reply; null before the first.
    std::shared_ptr<CustomStoreData> NetCustomStore;
    std::string LobbyShopTip;
    std::map<std::string, bool> TriggerMap;
    // How often RefreshTriggerList ran (the gift store reads it once it lands; tests read it now).
    int RefreshCount = 0;
};

} // namespace Game
