#include "items/ItemManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "items/ItemData.h"
#include "items/RecoverItemData.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

void ItemManager::InitItemsMap(const std::vector<std::shared_ptr<ItemData>>& items) {
    ItemMap_byID.clear();
    ItemMap_byUID.clear();
    for (const auto& item : items) {
        if (!item) continue;
        ItemMap_byID[item->StaticID()].push_back(item);
        ItemMap_byUID[item->UID()] = item;
    }
}

void ItemManager::QueryRecoverItem(
    const std::string& itemId, std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<RecoverItemData>)> callback) {
    Account.Request(
        "ItemHandler.QueryRecoverItem", nlohmann::ordered_json{{"_StaticID", itemId}},
        [this, itemId, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                        std::shared_ptr<nlohmann::ordered_json> data) {
            std::shared_ptr<RecoverItemData> record;
            if (!error && data) record = JsonSerializer::Deserialize<RecoverItemData>(*data);
            if (record) RecoverItemMap_byID[itemId] = record;
            if (callback) callback(std::move(error), std::move(record));
        });
}

} // namespace Game
