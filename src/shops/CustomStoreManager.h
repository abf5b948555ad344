#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shops/data/CustomStoreProduct.h"

namespace Game {

class AccountManager;
class CustomGiftInfo;
class CustomStoreData;
class CustomStoreRecord;
class ItemData;
class NetCustomStore;

// The gift-store manager: the catalogue from the game server (NetCustomStore), its five requests, the lobby's shop
// tip and the products filed for an advert by trigger. Every failed reply reaches the caller as null or false and
// changes nothing.
class CustomStoreManager {
public:
    static constexpr const char* QueryShowDataRoute = "NewStoreHandler.QueryShowData";
    static constexpr const char* QueryStoreRecordRoute = "NewStoreHandler.QueryStoreRecord";
    static constexpr const char* QueryCustomGiftIconRoute = "NewStoreHandler.QueryCustomGiftIcon";
    static constexpr const char* BuyCustomStoreItemRoute = "NewStoreHandler.BuyCustomStoreItem";
    static constexpr const char* ShowProductADRoute = "NewStoreHandler.ShowProductAD";
    // Error ids of the gift store; every failed purchase is handled alike.
    static constexpr const char* NoProductError = "NoProductError";
    static constexpr const char* NoGiftError = "NoGiftError";
    static constexpr const char* TimeLimitError = "TimeLimitError";
    static constexpr const char* BuyLimitError = "BuyLimitError";
    static constexpr const char* LevelLimitError = "LevelLimitError";
    static constexpr const char* TriggerError = "TriggerError ";
    // The login reply's key of the lobby's shop tip.
    static constexpr const char* LobbyShopTipKey = "LobbyShopTip";

    using Trigger = CustomStoreProduct::ECustomStore_ADTrigger;
    // Store ids in the order they were filed, each once.
    using ProductSet = std::vector<std::string>;
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    explicit CustomStoreManager(AccountManager& inAccountManager);
    ~CustomStoreManager();
    CustomStoreManager(const CustomStoreManager&) = delete;
    CustomStoreManager& operator=(const CustomStoreManager&) = delete;

    // With force, or while no catalogue is held, asks for it and keeps the reply wholesale; the callback gets the
    // catalogue, or null on a failure (the held one stays). Without force and with one held, that one at once.
    void QueryShowData(bool IsForce, std::function<void(std::shared_ptr<NetCustomStore>)> inCallback);
    // Asks for a product's record; it replaces the held record of the product (or is appended).
    void QueryStoreRecord(const std::string& inStoreID,
                          std::function<void(std::shared_ptr<CustomStoreRecord>)> inCallback);
    // Fetches a gift's icon (only when a callback is given) and keeps it on the catalogue's gift of that id.
    void QueryGiftIcon(const std::string& id, std::function<void(std::shared_ptr<CustomGiftInfo>)> inCallback);
    // Buys a product: its items applied, money and premium currency set from the reply, its record merged, the
    // adverts evaluated with its id. Nothing at all (no callback) for an id the catalogue lacks.
    void BuyItem(const std::string& inStoreID, std::function<void(bool, const ItemList*)> inCallback);
    // Reports that a product's advert was shown; the reply's record is merged. The callback (may be empty) runs
    // after any reply.
    void ShowProductAD(const std::string& inStoreID, std::function<void()> inCallback);
    // Files the products whose advert conditions hold (after the chance roll) under their trigger; None is never
    // filed. Nothing while no catalogue is held.
    void RefreshTriggerList(const std::string& inStoreID, const std::string& inFailStage,
                            const std::string& LuckyCatStep);
    // Adds a store id to a trigger's set (the set made when missing; an id already there stays once).
    void AddTriggered(Trigger inTrigger, const std::string& inStoreID);

    // The daily message box's picture; empty while no catalogue is held.
    std::string GetImageTexture() const;
    // The product of the id, or null (also while no catalogue is held).
    std::shared_ptr<CustomStoreProduct> GetProduct(const std::string& inID) const;
    // The held catalogue's products and records, or null.
    std::shared_ptr<CustomStoreData> GetCustomStoreData() const;

    AccountManager& Account;
    // The last catalogue reply; null before the first.
    std::shared_ptr<NetCustomStore> _NetCustomStore;
    std::string LobbyShopTip;
    // Products filed for an advert and not yet shown, by trigger; the lobby removes a trigger when it shows it.
    std::map<Trigger, ProductSet> TriggerProductMap;
    // How often RefreshTriggerList ran.
    int RefreshCount = 0;
};

} // namespace Game
