#include "equipment/EquipmentManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "core/ui/ConnectionUI.h"
#include "equipment/EquipClassStaticData.h"
#include "equipment/EquipData.h"
#include "equipment/EquipStaticData.h"
#include "equipment/N_EquipPetData.h"
#include "items/ItemData.h"
#include "items/ItemManager.h"
#include "items/ItemStaticData.h"

namespace Game {

namespace {

constexpr int EquipmentType = 2;
constexpr int PetType = 4;
// The parts an item equipped without a part may take, in the order they are tried.
constexpr std::array<int, 9> PartOrder = {20, 1, 2, 3, 4, 5, 6, 7, 8};

int TypeOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->TYPE : -1;
}

// The part as a whole number; none for a part that is not one (it occupies no part).
std::optional<int> PartNumber(const std::string& part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

// The first part of PartOrder no worn item occupies; empty when all are taken.
std::string FreePart(const EquipmentManager::ItemList& worn) {
    for (int candidate : PartOrder) {
        const bool taken = std::any_of(worn.begin(), worn.end(), [candidate](const auto& item) {
            return PartNumber(item->EquipPart) == candidate;
        });
        if (!taken) return std::to_string(candidate);
    }
    return {};
}

} // namespace

bool EquipmentManager::IsEquiping(const ItemData& item) {
    return !item.EquipRoleID.empty();
}

std::optional<EquipmentManager::ItemList> EquipmentManager::GetEquipingItems(int itemType, const std::string& roleId,
                                                                             const ItemList& items) {
    if (roleId.empty()) return std::nullopt;
    ItemList worn;
    for (const auto& item : items)
        if (item && item->EquipRoleID == roleId && TypeOf(*item) == itemType) worn.push_back(item);
    return worn;
}

EquipmentManager::ItemPtr EquipmentManager::GetEquipingPet(const std::string& roleId, const ItemList& items) {
    const auto pets = GetEquipingItems(PetType, roleId, items);
    return pets && !pets->empty() ? pets->front() : nullptr;
}

AccountData* EquipmentManager::AccountData() const {
    return Account.AccountData.get();
}

void EquipmentManager::ChangeEquip(const std::string& roleId, const ItemPtr& item, std::function<void(bool)> callback,
                                   const std::string& part) {
    if (!item || item->UID().empty()) {
        if (callback) callback(false);
        return;
    }
    ItemList worn;
    if (Game::AccountData* account = AccountData())
        if (auto list = GetEquipingItems(TypeOf(*item), roleId, account->Items)) worn = std::move(*list);

    if (!roleId.empty()) {
        const std::string& wanted = part.empty() ? std::string(MainPart) : part;
        const auto held = std::find_if(worn.begin(), worn.end(),
                                       [&wanted](const ItemPtr& other) { return other->EquipPart == wanted; });
        if (held != worn.end()) {
            if ((*held)->UID() == item->UID()) {
                if (callback) callback(true);
                return;
            }
            ItemPtr replaced = *held;
            const std::string beforeRole = replaced->EquipRoleID;
            const std::string beforePart = replaced->EquipPart;
            replaced->EquipRoleID.clear();
            replaced->EquipPart.clear();
            worn.erase(held);
            Send(replaced, std::string(), std::string(), beforeRole, beforePart, {});
        }
    }

    const std::string beforeRole = item->EquipRoleID;
    const std::string beforePart = item->EquipPart;
    const std::string sentPart = !roleId.empty() && part.empty() ? FreePart(worn) : part;
    item->EquipRoleID = roleId;
    item->EquipPart = roleId.empty() ? std::string() : sentPart;
    Send(item, roleId, sentPart, beforeRole, beforePart, std::move(callback));
}

void EquipmentManager::Send(const ItemPtr& item, const std::string& roleId, const std::string& part,
                            const std::string& beforeRole, const std::string& beforePart,
                            std::function<void(bool)> callback) {
    // What the item shows locally now (a take-off sends its previous part but shows none).
    const std::string shownRole = item->EquipRoleID;
    const std::string shownPart = item->EquipPart;
    Account.ItemManager->SetItemEquipRole(
        item->UID(), roleId, part,
        [item, shownRole, shownPart, beforeRole, beforePart, callback = std::move(callback)](bool succeeded) {
            // The server never moved the item: show it where it was, unless a later change has moved it since.
            if (!succeeded && item->EquipRoleID == shownRole && item->EquipPart == shownPart) {
                item->EquipRoleID = beforeRole;
                item->EquipPart = beforePart;
            }
            if (callback) callback(succeeded);
        });
}

void EquipmentManager::UnEquip(const std::string& uid) {
    ItemPtr item = Account.ItemManager->GetItemByUID(uid);
    if (!item) return;
    ConnectionUI::Show("");
    ChangeEquip(std::string(), item, [](bool) { ConnectionUI::Hide(""); });
}

void EquipmentManager::EquipPet(const N_EquipPetData& assignment, std::function<void()> /*callback*/) {
    for (const auto& [roleId, petUid] : assignment.EquipMap) {
        if (petUid.empty()) {
            Game::AccountData* account = AccountData();
            const ItemPtr pet = account ? GetEquipingPet(roleId, account->Items) : nullptr;
            // On the server only: the local fields follow the item reply.
            if (pet) Account.ItemManager->SetItemEquipRole(pet->UID(), std::string(), std::string());
            continue;
        }
        if (ItemPtr pet = Account.ItemManager->GetItemByUID(petUid)) ChangeEquip(roleId, pet, [](bool) {});
    }
}

bool EquipmentManager::IsAnyItemCanEquipOrUpgrade(const std::string& /*inSlotKind*/, bool /*includeUpgrade*/) const {
    return false;
}

bool EquipmentManager::EquipCanUpgrade(const ItemPtr& item) const {
    if (!item || !item->EquipData) return false;
    const auto step = item->EquipData->EquipClassStaticData();
    const Game::AccountData* account = AccountData();
    if (!step || !account || !account->Info) return false;
    if (step->IsMaxClass(account->VersionControlInfo)) return false;
    if (account->Info->Money < step->CostMoney) return false;
    for (const auto& [materialId, count] : step->EquipClassMaterialMap()) {
        const auto row = ItemStaticData::GetStaticData(materialId);
        if (!row) return false;
        if (row->StackLimit() == 1) {
            const auto free = std::count_if(account->Items.begin(), account->Items.end(), [&](const ItemPtr& owned) {
                return owned && owned->StaticID() == materialId && owned->EquipRoleID.empty() &&
                       owned->UID() != item->UID();
            });
            if (free < count) return false;
        } else {
            const ItemPtr stack = Account.ItemManager->GetItemByID(materialId);
            if (!stack || stack->Count < count) return false;
        }
    }
    return true;
}

std::map<std::string, int> EquipmentManager::GetEquipSetCount(const std::string& roleId, const ItemList& items) const {
    std::map<std::string, int> counts;
    const Game::AccountData* account = AccountData();
    if (!account || !account->GetRoleDataByID(roleId)) return counts;
    for (const auto& piece : GetEquipingItems(EquipmentType, roleId, items).value_or(ItemList())) {
        if (!piece->EquipData) continue;
        // A piece without an Equipment row belongs to no set.
        const auto row = piece->EquipData->EquipStaticData();
        ++counts[row ? row->SetID : std::string()];
    }
    return counts;
}

} // namespace Game
