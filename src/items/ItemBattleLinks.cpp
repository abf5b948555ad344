/*
 * Answers the battle's item calls from the account's item manager and registers itself as the
 * BattleItems service. Without a manager the pet lookup gives null and the other calls change
 * nothing.
 */
#include "items/ItemBattleLinks.h"

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"

namespace Game {

void ItemBattleLinks::Install(ClientServices& services) {
    services.Set<BattleItems>(std::make_shared<ItemBattleLinks>());
}

std::shared_ptr<ItemData> ItemBattleLinks::PetOf(AccountManager& account, const std::string& petId) {
    return account.ItemManager ? account.ItemManager->GetPetByID(petId) : nullptr;
}

void ItemBattleLinks::SpendOneLocally(AccountManager& account, const std::string& itemId) {
    if (!account.ItemManager) return;
    // Lowers the count on the held entry itself and sends no request; an id that is not held is
    // ignored.
    if (auto item = account.ItemManager->GetItemByID(itemId)) item->Count -= 1;
}

void ItemBattleLinks::UpdateItems(AccountManager& account, const std::vector<std::shared_ptr<ItemData>>& items) {
    if (!account.ItemManager) return;
    for (const auto& item : items)
        if (item) account.ItemManager->UpdateClientItem(item);
}

} // namespace Game
