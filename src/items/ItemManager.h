#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class CreateItemResult;
class ExtraDropCountSettingList;
class ItemData;
class ItemEquipRequest;
class ItemSellResult;
class ItemStaticData;
class ItemUseResult;
class RecoverItemData;
class WWWError;

// The account's inventory. The owned items live in AccountData.Items; this keeps two indexes over that list (by
// item id, in inventory order, and by unique id) whose entries are the very same ItemData objects, so a change of
// an entry's fields shows through all three at once and only adding and removing entries needs index work. It
// also holds the server's records of regenerating items (battle points).
//
// Every reward of every server reply enters the client state through ProcessCreateItemResult: currencies and
// points go to the account, pets and roles make the client log in again, skins go to their roles and everything
// else is merged into the inventory. Items a reply sends back changed replace the owned ones (UpdateClientItem);
// items a reply consumed leave through CostItem/CostItems. Main thread only.
class ItemManager {
public:
    // Request keys and the error ids the server answers with (other subsystems compare their errors with them).
    static constexpr const char* ItemUIDKey = "ItemUID";
    static constexpr const char* ItemStaticIDKey = "_StaticID";
    static constexpr const char* ItemEquipRoleKey = "EquipRoleID";
    static constexpr const char* ItemEquipPartKey = "EquipPart";
    static constexpr const char* ItemEquipDataKey = "EquipData";
    static constexpr const char* ItemPetDataKey = "PetData";
    static constexpr const char* ItemRuneDataKey = "RuneData";
    static constexpr const char* ItemCountKey = "Count";
    static constexpr const char* LastAddTimeKey = "LastAddTime";
    static constexpr const char* ErrorNoItem = "Error NoItem";
    static constexpr const char* ErrorItemNotEnough = "Error Item count not enough";
    static constexpr const char* ErrorNoMoney = "Error Money not enough";
    static constexpr const char* ErrorCanNotUseGold = "Error if Updage Item by gold, money must Not enough";
    static constexpr const char* ErrorNoGold = "Error Gold not enough";
    static constexpr const char* ErrorNoSoul = "Error Soul not enough";
    static constexpr const char* ErrorItemLevel = "Error ItemLevel Max";
    static constexpr const char* ErrorItemLevelMaxl = "Error ItemLevel Not Max";
    static constexpr const char* ErrorItemLock = "Error Item Lock";
    static constexpr const char* ErrorItemClass = "Error ItemClass Max";
    static constexpr const char* ErrorItemCountLimit = "Error Item Count Limit";

    using ItemPtr = std::shared_ptr<ItemData>;
    using ItemList = std::vector<ItemPtr>;

    explicit ItemManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;

    // ---- queries (change nothing) ----
    ItemPtr GetItemByUID(const std::string& uid) const;
    // The entries of the listed unique ids that are owned, in list order.
    ItemList GetItemByUID(const std::vector<std::string>& uids) const;
    // The first entry of the id; null when the id has none.
    ItemPtr GetItemByID(const std::string& itemId) const;
    // A new list of every entry of the id except the one of the ignored unique id.
    ItemList GetItemByID(const std::string& itemId, const std::string& ignoredUid) const;
    // The id's index list itself; null when it is missing or empty.
    const ItemList* GetItemListByID(const std::string& itemId) const;
    // Count of the id's first entry; 0 without one.
    int GetItemCount(const std::string& itemId) const;
    // The first entry of the first pet row (item-table order) whose Value is the pet id; null when either is
    // missing.
    ItemPtr GetPetByID(const std::string& petId) const;
    // The first entry of every pet row the player owns, in item-table order.
    ItemList GetAllPet() const;
    // Every account item, in inventory order, that is not locked, not worn and whose row matches the tag query
    // (alternatives separated by "|", tags by "-").
    ItemList GetBackPackItemsByTags(const std::string& tagQuery) const;
    std::shared_ptr<RecoverItemData> GetRecoverItemMap_byID(const std::string& itemId) const;

    // ---- changes ----
    // Rebuilds both indexes from AccountData.Items (nothing without an account).
    void InitItemsMap();
    // Rebuilds both indexes from the given list: every entry joins its id's list; the first entry of a unique id
    // wins the unique-id index.
    void InitItemsMap(const ItemList& items);

    // The entry point for every reward reply: applies the body's lines with no store id.
    void ProcessCreateItemResult(const CreateItemResult& result);
    // The reward merge. Phase 1 folds the lines into a merged list (stackable lines of one id summed, equipment
    // and runes marked new, each kept line deep-copied); phase 2 applies each merged line: money, premium
    // currency, energy, battle-pass score, battle points and account experience through the account's rules;
    // guild points to the guild and star-chart points to the star record when those exist; pets stored (and the
    // pet energy bonus recomputed) and roles dropped, both making the client log in again; skins given to their
    // owned role; unstackable lines appended; stackable lines merged into the first owned entry of their id.
    // Afterwards: the re-login when due (its completion marks the reward's equipment and runes new again), the bag
    // count, and the gift store's trigger refresh with the store id (shop purchases pass the bought product's).
    // Lines without a table row are skipped (logged). Call it with successful replies only; it reports nothing.
    void ProcessCreateItemResult(const ItemList& lines, const std::string& storeId);

    // Puts an item the server sent back changed in place of the owned entry of its unique id. An item whose id is
    // not in the item table only removes the owned entry.
    void UpdateClientItem(const ItemPtr& item);
    void UpdateClientItem(const ItemList& items);
    // Takes a count off the owned entry of a unique id; below 1 the entry leaves the list and both indexes. Not
    // owned: nothing happens.
    void CostItem(const std::string& uid, int count);
    // CostItem for each pair, in map order.
    void CostItems(const std::map<std::string, int>& costs);

    // Adds to the record's Count when a record of the id exists.
    void AddRecoverItemMap_byID(const std::string& itemId, int count);
    // Raises the record's Count to the tuning constant "BPMax" when it is below it.
    void ResetRecoverItemMap_byID(const std::string& itemId);

    // AccountInfo.BagItemCount = the entries (not their counts) whose row counts toward the bag and that are not
    // worn.
    void UpdateBagItemCount();

    // True from the moment a reward's pet or role starts a re-login until that login has completed.
    bool IsRelogining() const { return reloginsPending_ > 0; }

    // "ItemHandler.QueryRecoverItem" with "_StaticID"; a mapped reply is stored under the requested id. The
    // callback, when given, gets (error or null, record or null).
    void
    QueryRecoverItem(const std::string& itemId,
                     std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<RecoverItemData>)> callback = {});

    // ---- item requests (ItemManagerRequests.cpp) ----
    // Every callback runs once, after the reply has been applied. A request error or a reply without data changes
    // nothing and passes the value the comment names.
    using ItemCallback = std::function<void(ItemPtr)>;
    using ItemLinesCallback = std::function<void(std::shared_ptr<ItemList>)>;
    using BoolCallback = std::function<void(bool)>;

    // "ItemHandler.QueryItemByID": a kept item with Count above 0 replaces the owned entry; otherwise the first
    // entry of the id is removed. Gets the mapped item (null on error).
    void QueryItemByID(const std::string& itemId, ItemCallback callback = {});
    // The query reply applied: `item` (null for a reply that is no item) replaces the owned entry when it is kept
    // with Count above 0; otherwise the first owned entry of `itemId` is removed.
    void ApplyQueryItemByID(const std::string& itemId, const ItemPtr& item);
    // "ItemHandler.SetItemLockState": the owned entry of the item's unique id gets IsLock. Gets that entry (null
    // on error or when it is no longer held); a null item calls back with null at once and sends nothing.
    void SetItemLockState(const ItemPtr& item, bool isLock, ItemCallback callback = {});
    // The lock acknowledged: the owned entry of `uid` gets IsLock. Gets that entry (null, logged, when it is no
    // longer held).
    ItemPtr ApplyItemLock(const std::string& uid, bool isLock);
    // "ItemHandler.SellItems": removes the reply's CostItemInfo and adds GetMoney straight to the money. Gets the
    // reply record (null on error).
    void SellItem(const std::map<std::string, int>& sellItemInfo,
                  std::function<void(std::shared_ptr<ItemSellResult>)> callback = {});
    // The sale reply applied (SellItem's model change): the sold counts leave the bag and GetMoney is added to the
    // money, summed in 64 bits and saturated to the 32-bit range. Nothing without an account.
    void ApplySellItems(const ItemSellResult& result);
    // "ItemHandler.ExchangeCardUse": removes one card, then merges the reward. Gets the reward lines (null on
    // error).
    void ExchangeCardUse(const ItemPtr& card, const std::string& chosenItemId, ItemLinesCallback callback = {});
    // The card-use reply applied: one card `cardUid` used, the reward merged. Nothing without an account.
    void ApplyExchangeCardUse(const std::string& cardUid, const CreateItemResult& result);
    // "ItemHandler.UseItems": the first entry of the used id takes the reply's count; energy items set the
    // energy, battle-point items the battle-point record. Gets the reply's item after use (null on error).
    void UseItem(const ItemPtr& item, int count, ItemCallback callback = {});
    // The use reply applied to the entries of `itemId`, the energy or battle points set as `row` (the used item's
    // row, may be null) says. Nothing without an account or without the reply's item.
    void ApplyUseItem(const std::string& itemId, const std::shared_ptr<ItemStaticData>& row,
                      const ItemUseResult& result);
    // "ItemHandler.SetItemEquipRole": the entry gets the role and slot; the bag count becomes the reply's.
    // Gets true (false on error).
    void SetItemEquipRole(const std::string& uid, const std::string& roleGenre, const std::string& equipPart,
                          BoolCallback callback = {});
    // The wear reply applied: the entry of the request's ItemUID gets its role and slot, and the bag count becomes
    // `bagItemCount` when that reads as a count (else it is kept, logged). Nothing without an account.
    void ApplyItemEquipRole(const ItemEquipRequest& request, const std::optional<std::string>& bagItemCount);
    // "ExtraDropCountHandler.QueryData": a mapped list replaces ExtraDropCountSetting. Gets the kept list (null on
    // error).
    void QueryExtraDropCountData(std::function<void(std::shared_ptr<ExtraDropCountSettingList>)> callback = {});
    // The extra-drop reply applied: the list replaces ExtraDropCountSetting.
    void ApplyExtraDropCountData(const ExtraDropCountSettingList& list);
    // "GMHandler.AddItem": logs in again to fetch the item. Gets true (false on error).
    void GMAddItem(const std::string& itemId, int count, BoolCallback callback = {});
    // "GMHandler.GMSetItemLv": the first entry of the id gets the level. Gets true (false on error).
    void GMSetItemLv(const std::string& itemId, int level, BoolCallback callback = {});
    // The level set acknowledged: the first owned entry of the id gets the level.
    void ApplyItemLevel(const std::string& itemId, int level);

    AccountManager& Account;
    // The last extra-drop event list received; null until the first successful query.
    std::shared_ptr<ExtraDropCountSettingList> ExtraDropCountSetting;
    std::map<std::string, ItemList> ItemMap_byID;
    std::map<std::string, ItemPtr> ItemMap_byUID;
    std::map<std::string, std::shared_ptr<RecoverItemData>> RecoverItemMap_byID;

private:
    // Phase 1 of the merge.
    ItemList MergeLines(const ItemList& lines) const;
    // Phase 2 for one merged line; true when it makes a re-login due.
    bool ApplyLine(const ItemPtr& line);
    // Appends a new entry to the list and both indexes; an owned entry of the same unique id is replaced instead.
    void AddEntry(const ItemPtr& line, const char* kind);
    // UpdateClientItem without its notifications; false when the item is not kept (no item, no account, or an id
    // the item table lacks).
    bool ReplaceEntry(const ItemPtr& item);
    void MergeIntoFirstEntry(const ItemPtr& line);
    void GiveSkin(const ItemData& line);
    // Drops one entry object from both indexes (other entries of its id stay).
    void RemoveFromIndexes(const ItemPtr& entry);
    void Relogin(std::set<std::string> rewardUids);

    int reloginsPending_ = 0;
};

} // namespace Game
