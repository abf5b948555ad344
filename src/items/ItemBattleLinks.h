#pragma once

#include "stage/BattleItems.h"

namespace Game {

class ClientServices;

// The items' answer to the battle: the account's item manager (none: nothing held, nothing counted). Installed by
// InstallItems.
class ItemBattleLinks final : public BattleItems {
public:
    static void Install(ClientServices& services);

    std::shared_ptr<ItemData> PetOf(AccountManager& account, const std::string& petId) override;
    void SpendOneLocally(AccountManager& account, const std::string& itemId) override;
    void UpdateItems(AccountManager& account, const std::vector<std::shared_ptr<ItemData>>& items) override;
};

} // namespace Game
