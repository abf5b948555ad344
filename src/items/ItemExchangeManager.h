#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class ItemBreakResult;
class ItemData;
class ItemExchangeResult;

// Exchanging items by formula ("StaticData/ItemExchange") and breaking items into their break items. The server
// decides; the reply's local costs and rewards are mirrored here.
class ItemExchangeManager {
public:
    static constexpr const char* StaticIDKey = "StaticID";
    static constexpr const char* CountKey = "Count";
    static constexpr const char* ItemIDKey = "ItemID";
    static constexpr const char* UIDKey = "UID";
    static constexpr const char* BreakTimesKey = "BreakTimes";
    static constexpr const char* Error_Data = "Error_Data";
    static constexpr const char* Error_Level = "Error_Level";
    static constexpr const char* Error_ItemCount = "Error_ItemCount";

    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    // Gets the reward lines as the server sent them, or null on any error.
    using RewardCallback = std::function<void(std::shared_ptr<ItemList>)>;

    explicit ItemExchangeManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ItemExchangeManager(const ItemExchangeManager&) = delete;
    ItemExchangeManager& operator=(const ItemExchangeManager&) = delete;

    // "ItemExchangeHandler.ExchangeItem": exchanges `count` times by the formula.
    void ExchangeItem(const std::string& formulaId, int count, RewardCallback callback = {});
    // The exchange reply applied: the formula's source taken `count` times, then, with a mapped reply, the quest
    // progress, the made items merged and the money set. Nothing without an account.
    void ApplyExchangeItem(const std::string& formulaId, int count, const ItemExchangeResult* result);
    // "ItemExchangeHandler.BreakItem": breaks the entry once, or "RoleFragmentMultipleBreak" times when
    // `multiple` is set.
    void BreakItem(const std::string& uid, const std::string& itemId, RewardCallback callback = {},
                   bool multiple = false);
    // The break reply applied: the entry's BreakNeed taken `times` times, then, with a mapped reply, the items
    // merged (its money is not applied). Nothing without an account.
    void ApplyBreakItem(const std::string& uid, int times, const ItemExchangeResult* result);
    // "ItemExchangeHandler.BreakItemList": breaks a selection (unique id to count).
    void BreakAllItem(const std::map<std::string, int>& costItemInfo, RewardCallback callback = {});
    // The list-break reply applied: the broken counts leave the bag and the reward is merged. Nothing without an
    // account.
    void ApplyBreakAllItem(const ItemBreakResult& result);

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
