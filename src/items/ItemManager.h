#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class ItemData;
class RecoverItemData;
class WWWError;

// The account's inventory indexes (by item id and by unique id) and the regenerating-item records. The index
// entries are the very records of AccountData.Items. The least form the account root builds: the reward merge
// and the other item requests land with the items subsystem.
class ItemManager {
public:
    explicit ItemManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // Rebuilds both indexes from the item list.
    void InitItemsMap(const std::vector<std::shared_ptr<ItemData>>& items);
    // "ItemHandler.QueryRecoverItem" with "_StaticID"; a mapped reply is stored under the requested id. The
    // callback, when given, gets (error or null, record or null).
    void QueryRecoverItem(const std::string& itemId,
                          std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<RecoverItemData>)> callback = {});

    AccountManager& Account;
    std::map<std::string, std::vector<std::shared_ptr<ItemData>>> ItemMap_byID;
    std::map<std::string, std::shared_ptr<ItemData>> ItemMap_byUID;
    std::map<std::string, std::shared_ptr<RecoverItemData>> RecoverItemMap_byID;
};

} // namespace Game
