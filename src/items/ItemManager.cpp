/*
 * Keeps the account's item list and its two lookup indexes in step while server replies add,
 * merge, replace and consume entries. A reward runs through MergeLines, which folds and copies the
 * reply's lines, and then ApplyLine, which routes each one to a currency, a role or the inventory;
 * a pet or role line makes Relogin follow. Replacing goes through ReplaceEntry and consuming
 * through CostItem, and both take old entries out with RemoveFromIndexes. The indexes share their
 * objects with the list, so code that swaps the whole list has to call InitItemsMap afterwards.
 */
#include "items/ItemManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "account/model/AccountModelLinks.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildData.h"
#include "items/ItemStateRequests.h"
#include "items/data/CreateItemResult.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/RecoverItemData.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/StarInfo.h"

namespace Game {

namespace {

// Counts from a server are 32-bit; sums and differences saturate instead of overflowing.
int AddClamped(int a, long long b) {
    // The sum is formed in 64 bits before clamping: 2147483647 + 1 becomes 2147483648 and is cut
    // back to 2147483647.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// Shared by MergeLines and Relogin, so the kinds marked new before a re-login are the ones marked
// again after it.
bool IsMarkedNewType(const ItemStaticData& row) {
    return row.IsRune() || row.IsEquipType();
}

// Compares the pointers, so it removes this very object and leaves other entries of the same item
// id alone.
void EraseEntry(ItemManager::ItemList& list, const ItemManager::ItemPtr& entry) {
    std::erase(list, entry);
}

} // namespace

// ---- queries ----

ItemManager::ItemPtr ItemManager::GetItemByUID(const std::string& uid) const {
    auto it = ItemMap_byUID.find(uid);
    return it == ItemMap_byUID.end() ? nullptr : it->second;
}

// Unknown ids are skipped, so positions in the result need not match positions in the request; an
// id listed twice yields its entry twice.
ItemManager::ItemList ItemManager::GetItemByUID(const std::vector<std::string>& uids) const {
    ItemList found;
    for (const auto& uid : uids)
        if (auto item = GetItemByUID(uid)) found.push_back(std::move(item));
    return found;
}

ItemManager::ItemPtr ItemManager::GetItemByID(const std::string& itemId) const {
    const ItemList* list = GetItemListByID(itemId);
    // front() needs no further check because GetItemListByID already turns an empty list into
    // null.
    return list ? list->front() : nullptr;
}

ItemManager::ItemList ItemManager::GetItemByID(const std::string& itemId, const std::string& ignoredUid) const {
    ItemList found;
    auto it = ItemMap_byID.find(itemId);
    if (it == ItemMap_byID.end()) return found;
    for (const auto& item : it->second)
        if (item && item->UID() != ignoredUid) found.push_back(item);
    return found;
}

// The pointer leads into the index itself: it shows later additions and removals, and a rebuild by
// InitItemsMap leaves it dangling.
const ItemManager::ItemList* ItemManager::GetItemListByID(const std::string& itemId) const {
    auto it = ItemMap_byID.find(itemId);
    // RemoveFromIndexes can leave an id with an empty list, so a key in the map does not prove
    // that an item is owned.
    if (it == ItemMap_byID.end() || it->second.empty()) return nullptr;
    return &it->second;
}

int ItemManager::GetItemCount(const std::string& itemId) const {
    auto item = GetItemByID(itemId);
    // Entries are not summed: two entries of one id with counts 3 and 4 give 3 when the first
    // holds 3.
    return item ? item->Count : 0;
}

ItemManager::ItemPtr ItemManager::GetPetByID(const std::string& petId) const {
    for (const auto& row : ItemStaticData::StaticDataList())
        if (row && row->IsPetType() && row->Value == petId) return GetItemByID(row->ID);
    return nullptr;
}

ItemManager::ItemList ItemManager::GetAllPet() const {
    ItemList pets;
    for (const auto& row : ItemStaticData::StaticDataList())
        if (row && row->IsPetType())
            if (auto item = GetItemByID(row->ID)) pets.push_back(std::move(item));
    return pets;
}

ItemManager::ItemList ItemManager::GetBackPackItemsByTags(const std::string& tagQuery) const {
    ItemList found;
    if (!Account.AccountData) return found;
    const auto query = DropMainStaticData::GetTagsByString(tagQuery);
    for (const auto& item : Account.AccountData->Items) {
        if (!item || item->IsLock || !item->EquipRoleID.empty()) continue;
        const auto row = item->ItemStaticData();
        if (row && row->CheckTags(query)) found.push_back(item);
    }
    return found;
}

std::shared_ptr<RecoverItemData> ItemManager::GetRecoverItemMap_byID(const std::string& itemId) const {
    auto it = RecoverItemMap_byID.find(itemId);
    return it == RecoverItemMap_byID.end() ? nullptr : it->second;
}

// ---- indexes ----

void ItemManager::InitItemsMap() {
    if (Account.AccountData) {
        InitItemsMap(Account.AccountData->Items);
    } else {
        // Emptying the indexes keeps lookups from returning items of an account that is no longer
        // held.
        ItemMap_byID.clear();
        ItemMap_byUID.clear();
    }
}

void ItemManager::InitItemsMap(const ItemList& items) {
    ItemMap_byID.clear();
    ItemMap_byUID.clear();
    for (const auto& item : items) {
        if (!item) continue;
        ItemMap_byID[item->StaticID()].push_back(item);
        ItemMap_byUID.emplace(item->UID(), item); // the first entry of a unique id wins
    }
}

void ItemManager::RemoveFromIndexes(const ItemPtr& entry) {
    if (!entry) return;
    // The slot is erased only while it still points to this object; if another object has taken
    // over the unique id, that one must stay reachable.
    if (auto it = ItemMap_byUID.find(entry->UID()); it != ItemMap_byUID.end() && it->second == entry)
        ItemMap_byUID.erase(it);
    if (auto it = ItemMap_byID.find(entry->StaticID()); it != ItemMap_byID.end()) EraseEntry(it->second, entry);
}

void ItemManager::UpdateBagItemCount() {
    if (!Account.AccountData || !Account.AccountData->Info) return;
    int bag = 0;
    for (const auto& item : Account.AccountData->Items) {
        if (!item || !item->EquipRoleID.empty()) continue;
        const auto row = item->ItemStaticData();
        if (row && row->IsCountBag) ++bag;
    }
    Account.AccountData->Info->BagItemCount = bag;
}

// ---- the reward merge ----

void ItemManager::ProcessCreateItemResult(const CreateItemResult& result) {
    ProcessCreateItemResult(result.Items, std::string());
}

// Two lines of one stackable item with counts 3 and 4 come out as a single line of 7 that carries
// the first line's other data; with a STACK_LIMIT of 1 they stay two lines.
ItemManager::ItemList ItemManager::MergeLines(const ItemList& lines) const {
    ItemList merged;
    for (const auto& line : lines) {
        if (!line) continue;
        line->IsNew = false;
        const auto row = line->ItemStaticData();
        if (!row) {
            // Nothing can be done with a line the item table does not describe: skip it, keep the rest.
            eng::log::Error("ItemManager: reward line '{}' names item '{}', which is not in the item table; skipped",
                            line->UID(), line->StaticID());
            continue;
        }
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const ItemPtr& each) { return each->StaticID() == line->StaticID(); });
        // Only a limit of exactly 1 keeps lines apart. ApplyLine uses the same test to choose
        // between AddEntry and MergeIntoFirstEntry, so the two must change together.
        if (same != merged.end() && row->STACK_LIMIT != 1) {
            (*same)->Count = AddClamped((*same)->Count, line->Count);
            continue;
        }
        if (IsMarkedNewType(*row)) line->IsNew = true;
        // Later lines are added to the copy's Count, so the counts in the caller's own lines stay
        // as the server sent them.
        auto copy = JsonSerializer::DeepClone(line);
        if (!copy) {
            eng::log::Error("ItemManager: reward line '{}' of item '{}' could not be copied; skipped", line->UID(),
                            line->StaticID());
            continue;
        }
        merged.push_back(std::move(copy));
    }
    return merged;
}

void ItemManager::ProcessCreateItemResult(const ItemList& lines, const std::string& storeId) {
    // Info is required as well as the account, because Relogin builds its login from it without
    // another check.
    if (!Account.AccountData || !Account.AccountData->Info) {
        eng::log::Warning("ItemManager: a reward arrived while no account is held; ignored");
        return;
    }
    const ItemList merged = MergeLines(lines);
    bool reloginDue = false;
    // ApplyLine stands to the left of || so that it runs for every line; the other way round, the
    // lines after the first pet or role would be skipped.
    for (const auto& line : merged)
        reloginDue = ApplyLine(line) || reloginDue;

    if (reloginDue) {
        std::set<std::string> rewardUids;
        // The ids come from the reply's lines and not from the merged list, so ids of lines that
        // were folded away are included.
        for (const auto& line : lines)
            if (line) rewardUids.insert(line->UID());
        Relogin(std::move(rewardUids));
    }
    // The bag is counted before ItemsChanged, so whatever reacts to that call reads the new
    // number.
    UpdateBagItemCount();
    AccountModelLinks::Current().ItemsChanged(Account, storeId);
}

bool ItemManager::ApplyLine(const ItemPtr& line) {
    AccountData& account = *Account.AccountData;
    const std::string& id = line->StaticID();
    const int count = line->Count;
    if (id == ItemStaticData::MoneyItemID) {
        Account.AddMoney(count);
    } else if (id == ItemStaticData::GoldItemID) {
        Account.AddGold(count);
    } else if (id == ItemStaticData::EnergyItemID) {
        Account.AddEnergy(count);
    } else if (id == ItemStaticData::BattlePassScoreItemID) {
        Account.AddBattlePass(count);
    } else if (id == ItemStaticData::BPItemID) {
        Account.AddBP(count);
    } else if (id == ItemStaticData::ExpItemID) {
        Account.AddExp(count, Account.VersionControlManager->VersionInfo());
    } else if (id == ItemStaticData::GuildPointItemID && account.Guild) {
        account.Guild->Point = AddClamped(account.Guild->Point, count);
    } else if (auto star = id == ItemStaticData::StarDKPItemID ? AccountModelLinks::Current().Star(Account) : nullptr) {
        // star is not null here: the condition yields null for another id or a missing record, and
        // the chain then goes on to the else branch.
        star->DKP = AddClamped(star->DKP, count);
    } else {
        // Guild points without a guild and star points without a star record fall through to the row rules.
        const auto row = line->ItemStaticData();
        // MergeLines has dropped lines without a table row, which is why row is used unchecked.
        // The kind tests come before the stack test, so pets, roles and skins are handled by kind
        // whatever their STACK_LIMIT.
        if (row->IsPetType()) {
            // Stored first, so that PetAdded works on an inventory that already holds the pet.
            AddEntry(line, "pet");
            AccountModelLinks::Current().PetAdded(Account);
            return true;
        }
        if (row->IsRoleType()) return true; // the re-login brings the role; nothing is stored
        if (row->IsFashion()) {
            GiveSkin(*line);
        } else if (row->STACK_LIMIT == 1) {
            AddEntry(line, "unstackable");
        } else {
            MergeIntoFirstEntry(line);
        }
    }
    return false;
}

void ItemManager::AddEntry(const ItemPtr& line, const char* kind) {
    auto& items = Account.AccountData->Items;
    auto owned = std::find_if(items.begin(), items.end(),
                              [&](const ItemPtr& each) { return each && each->UID() == line->UID(); });
    if (owned != items.end()) {
        // Appending would leave two entries of one unique id; the server's line replaces the owned entry instead.
        eng::log::Warning("ItemManager: {} reward line '{}' of item '{}' is already owned; the owned entry is replaced",
                          kind, line->UID(), line->StaticID());
        // Only ItemReplaced is sent here; ItemsChanged follows once for the whole reward at the
        // end of ProcessCreateItemResult.
        if (ReplaceEntry(line)) AccountModelLinks::Current().ItemReplaced(Account, line);
        return;
    }
    items.push_back(line);
    // The search above found no owned entry with this unique id, so overwriting the slot hides
    // none.
    ItemMap_byUID[line->UID()] = line;
    ItemMap_byID[line->StaticID()].push_back(line);
}

void ItemManager::MergeIntoFirstEntry(const ItemPtr& line) {
    auto& items = Account.AccountData->Items;
    auto first = std::find_if(items.begin(), items.end(),
                              [&](const ItemPtr& each) { return each && each->StaticID() == line->StaticID(); });
    if (first == items.end()) {
        items.push_back(line);
        // No owned entry has this item id, so a list still stored under it is a leftover and can
        // be replaced whole.
        ItemMap_byID[line->StaticID()] = ItemList{line};
        ItemMap_byUID[line->UID()] = line;
        return;
    }
    const ItemPtr entry = *first;
    // The owned object survives and the line is dropped: 5 owned and 3 rewarded leave the same
    // entry with 8, and holders of its pointer see the new count.
    entry->Count = AddClamped(entry->Count, line->Count);
    if (auto it = ItemMap_byID.find(line->StaticID()); it != ItemMap_byID.end() && !it->second.empty()) {
        // The merged entry leads its id's list (moved to the front, nothing else lost).
        EraseEntry(it->second, entry);
        it->second.insert(it->second.begin(), entry);
    }
    // A unique id the index does not know is not added, since the line object itself is not
    // stored.
    if (auto it = ItemMap_byUID.find(line->UID()); it != ItemMap_byUID.end()) it->second = entry;
}

void ItemManager::GiveSkin(const ItemData& line) {
    // For a fashion row, Value is the key into the fashion table, and the skin found there names
    // the role that receives it. An unknown skin or a role the account lacks ends the step without
    // a message.
    const auto skin = FashionStaticData::GetStaticData(line.ItemStaticData()->Value);
    if (!skin) return;
    const auto role = Account.AccountData->GetRoleDataByID(skin->Role);
    if (!role) return;
    role->SkinIDs.insert(skin->ID);
}

void ItemManager::Relogin(std::set<std::string> rewardUids) {
    // Raised before Login, so IsRelogining is already true if the callback runs during the call.
    // It is a counter because rewards can overlap: two logins take it to 2, and it reads true
    // until both have completed.
    ++reloginsPending_;
    Account.Login(
        LoginInfo(*Account.AccountData->Info),
        [this, uids = std::move(rewardUids)](std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList>) {
            // Lowered before the early return and on errors too, so a failed login or a vanished
            // account cannot leave IsRelogining stuck at true.
            --reloginsPending_;
            if (error) eng::log::Warning("ItemManager: the re-login after a reward failed: {}", error->ToString());
            if (!Account.AccountData) return;
            // The login cleared IsNew; the reward's equipment and runes are new again.
            for (const auto& item : Account.AccountData->Items) {
                // Entries are matched by unique id and not by pointer, so this also works when the
                // login has put new objects into the list.
                if (!item || !uids.count(item->UID())) continue;
                const auto row = item->ItemStaticData();
                if (row && IsMarkedNewType(*row)) item->IsNew = true;
            }
        });
}

// ---- replacing and removing ----

void ItemManager::UpdateClientItem(const ItemPtr& item) {
    if (!ReplaceEntry(item)) return;
    AccountModelLinks::Current().ItemReplaced(Account, item);
    AccountModelLinks::Current().ItemsChanged(Account, "");
}

bool ItemManager::ReplaceEntry(const ItemPtr& item) {
    if (!item || !Account.AccountData) return false;
    auto& items = Account.AccountData->Items;
    ItemPtr replaced;
    if (auto owned = std::find_if(items.begin(), items.end(),
                                  [&](const ItemPtr& each) { return each && each->UID() == item->UID(); });
        owned != items.end()) {
        // The pointer is copied before the erase because the index cleanup below still needs the
        // object's ids and its identity.
        replaced = *owned;
        items.erase(owned);
    }
    // The replaced entry leaves the indexes too, also when it had another item id (a class-up changes the id) or
    // when the new item is not kept, so that no index holds an entry the account no longer owns.
    if (replaced && replaced != item) RemoveFromIndexes(replaced);
    if (!item->ItemStaticData()) {
        eng::log::Warning("ItemManager: item '{}' came back as item '{}', which is not in the item table; removed",
                          item->UID(), item->StaticID());
        // When the caller passed in the owned object itself, the step above left it indexed, so it
        // is taken out here.
        if (replaced == item) RemoveFromIndexes(replaced);
        return false;
    }
    // The item goes to the end, so inventory order changes: replacing B in A, B, C gives A, C, B.
    items.push_back(item);
    auto& list = ItemMap_byID[item->StaticID()];
    // If the item is the owned object itself, it is still in this list; removing it by unique id
    // keeps the push below from listing it twice.
    std::erase_if(list, [&](const ItemPtr& each) { return each && each->UID() == item->UID(); });
    list.push_back(item);
    ItemMap_byUID[item->UID()] = item;
    return true;
}

void ItemManager::UpdateClientItem(const ItemList& items) {
    for (const auto& item : items)
        UpdateClientItem(item);
}

void ItemManager::CostItem(const std::string& uid, int count) {
    if (!Account.AccountData) return;
    auto& items = Account.AccountData->Items;
    auto owned =
        std::find_if(items.begin(), items.end(), [&](const ItemPtr& each) { return each && each->UID() == uid; });
    if (owned == items.end()) return;
    // This copy keeps the object alive once the list drops it, so RemoveFromIndexes can still read
    // its ids and compare it.
    const ItemPtr entry = *owned;
    // The count is widened before the sign change, because the negative of the smallest int does
    // not fit in an int.
    entry->Count = AddClamped(entry->Count, -static_cast<long long>(count));
    // A count of 5 less 3 stays as 2, while 5 less 5 or 5 less 7 removes the entry; a cost above
    // the owned count is not reported.
    if (entry->Count < 1) {
        items.erase(owned);
        RemoveFromIndexes(entry);
    }
    UpdateBagItemCount();
    AccountModelLinks::Current().ItemsChanged(Account, "");
}

void ItemManager::CostItems(const std::map<std::string, int>& costs) {
    for (const auto& [uid, count] : costs)
        CostItem(uid, count);
}

// ---- regenerating items ----

void ItemManager::AddRecoverItemMap_byID(const std::string& itemId, int count) {
    // The sum is limited only by the int range, so Count may end above BPMax.
    if (auto record = GetRecoverItemMap_byID(itemId)) record->Count = AddClamped(record->Count, count);
}

void ItemManager::ResetRecoverItemMap_byID(const std::string& itemId) {
    auto record = GetRecoverItemMap_byID(itemId);
    if (!record) return;
    const int max = PublicVariableStaticData::BPMax();
    // A count above the maximum is kept: with a maximum of 10, a count of 4 becomes 10 and 15
    // stays 15.
    if (record->Count < max) record->Count = max;
}

void ItemManager::QueryRecoverItem(
    const std::string& itemId,
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<RecoverItemData>)> callback) {
    ItemQueryRequest request;
    request._StaticID = itemId;
    // Both reply handlers below need the callback, and moving it into one would leave the other
    // without it, so they share one copy.
    auto shared = std::make_shared<std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<RecoverItemData>)>>(
        std::move(callback));
    Account.SendRequest<RecoverItemData>(
        "ItemHandler.QueryRecoverItem", request, {},
        [this, itemId, shared](std::shared_ptr<WWWError> error, std::shared_ptr<RecoverItemData> record) {
            // Stored before the callback runs, so the callback can already read the record through
            // GetRecoverItemMap_byID; a reply without a record leaves the earlier one in place.
            if (record) RecoverItemMap_byID[itemId] = record;
            if (*shared) (*shared)(std::move(error), std::move(record));
        },
        // A reply that does not map stores nothing and is not an error for the caller.
        [shared] {
            if (*shared) (*shared)(nullptr, nullptr);
        });
}

} // namespace Game
