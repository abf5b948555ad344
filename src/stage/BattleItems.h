#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class AccountManager;
class ItemData;

// What the battle reads and writes of an account's items: the pet item a stage's team brings, the local count of the
// entry ticket a room fight spends and the items a room reply hands back. The battle declares it; items installs the
// item manager's answer (ItemBattleLinks). A client service (ClientServices). Main thread only.
class BattleItems {
public:
    static constexpr std::string_view ServiceName = "BattleItems";
    class Default;

    virtual ~BattleItems() = default;

    // The account's pet item of that pet id; none when it holds none.
    virtual std::shared_ptr<ItemData> PetOf(AccountManager& account, const std::string& petId) = 0;
    // One less of the account's item of that id, in the local count only (the game server spends its own).
    virtual void SpendOneLocally(AccountManager& account, const std::string& itemId) = 0;
    // Items a reply handed back, replacing the account's items they change.
    virtual void UpdateItems(AccountManager& account, const std::vector<std::shared_ptr<ItemData>>& items) = 0;
};

// No items: no pet is held and nothing is counted.
class BattleItems::Default final : public BattleItems {
public:
    std::shared_ptr<ItemData> PetOf(AccountManager&, const std::string&) override { return nullptr; }
    void SpendOneLocally(AccountManager&, const std::string&) override {}
    void UpdateItems(AccountManager&, const std::vector<std::shared_ptr<ItemData>>&) override {}
};

} // namespace Game
