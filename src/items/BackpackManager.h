#pragma once

#include <functional>

namespace Game {

class AccountInfo;
class AccountManager;

// The bag: buying more slots and the price of the next expansion.
class BackpackManager {
public:
    static constexpr const char* Error_BagFull = "Error_BagFull";

    explicit BackpackManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    BackpackManager(const BackpackManager&) = delete;
    BackpackManager& operator=(const BackpackManager&) = delete;

    // "AccountHandler.AddBagSize": a mapped reply replaces the account summary. The callback runs in every case.
    void AddBagSize(std::function<void()> callback = {});
    // The expansion reply applied (AddBagSize's model change): the summary replaces the account's.
    void ApplyAddBagSize(const AccountInfo& info);
    // Premium-currency price of the next expansion after `addBagCount` slots bought: the "AddBagSizeGold" price
    // ("-"-separated) at index addBagCount / "AddBagSize" (index 0 for a step of 0); -1 when no price is left.
    static int AddBagCostGold(int addBagCount);

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
