#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shops/CustomStoreData.h"
#include "shops/CustomStoreProduct.h"

namespace Game {

class AccountManager;
class CustomStoreData;

// The gift-store manager: the gift-store data, the lobby shop tip and the products filed for an advert by trigger.
// The least form the account root builds and the lobby's adverts use.
class CustomStoreManager {
public:
    static constexpr const char* QueryShowDataRoute = "NewStoreHandler.QueryShowData";
    static constexpr const char* ShowProductADRoute = "NewStoreHandler.ShowProductAD";

    using Trigger = CustomStoreProduct::ECustomStore_ADTrigger;
    // Store ids in the order they were filed, each once.
    using ProductSet = std::vector<std::string>;

    explicit CustomStoreManager(AccountManager& inAccountManager);
    ~CustomStoreManager();
    CustomStoreManager(const CustomStoreManager&) = delete;
    CustomStoreManager& operator=(const CustomStoreManager&) = delete;

    // With force, or while no data is held, asks "NewStoreHandler.QueryShowData" with the account id and keeps
    // the reply as NetCustomStore; the callback gets the data, or null on a failure (the kept data stays).
    // Without force and with data held, the held data at once.
    void QueryShowData(bool IsForce, std::function<void(std::shared_ptr<CustomStoreData>)> inCallback);
    // Files the products that may be advertised now under their trigger (Login, Lobby or RightNow); nothing while no
    // data is held. The advert conditions and the chance roll land with the gift store: until then every
    // advertisable product with a trigger is filed.
    void RefreshTriggerList(const std::string& storeId, const std::string& failedStage,
                            const std::string& minigameStep);
    // Reports that a product's advert was shown ("NewStoreHandler.ShowProductAD" with its store id); the reply's
    // record is merged into the held data. The callback (may be empty) runs after any reply.
    void ShowProductAD(const std::string& inStoreID, std::function<void()> inCallback);
    // Adds a store id to a trigger's set (the set made when missing; an id already there stays once).
    void AddTriggered(Trigger inTrigger, const std::string& inStoreID);

    AccountManager& Account;
    // The last gift-store reply; null before the first.
    std::shared_ptr<CustomStoreData> NetCustomStore;
    std::string LobbyShopTip;
    // Products filed for an advert and not yet shown, by trigger; the lobby removes a trigger when it shows it.
    std::map<Trigger, ProductSet> TriggerProductMap;
    // How often RefreshTriggerList ran.
    int RefreshCount = 0;
};

} // namespace Game
