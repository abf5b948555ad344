/*
 * Answers what each role wears and changes it, reading and writing EquipRoleID and EquipPart on
 * the shared ItemData objects. ChangeEquip edits those fields first, then Send issues the request
 * and undoes the edit on refusal; EquipPet's removals and the clean-up of doubled slots go to the
 * item or rune manager directly. IsAnyItemCanEquipOrUpgrade tests for an account, collects runes
 * and equipment, and hands over to one private check per kind. Those checks dereference the
 * account untested, so they must be reached through it. They stop at the first hit, so a true
 * result can leave items unvisited.
 */
#include "equipment/EquipmentManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillDataList.h"
#include "core/VersionControlManager.h"
#include "core/ui/ConnectionUI.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/N_EquipPetData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"
#include "roles/SkillManager.h"
#include "runes/RuneManager.h"

namespace Game {

namespace {

constexpr int EquipmentType = 2;
constexpr int RoleExpItemType = 3;
constexpr int PetType = 4;
constexpr int RuneType = 10;
constexpr int PetExpItemType = 21;
// The parts an item equipped without a part may take, in the order they are tried.
constexpr std::array<int, 9> PartOrder = {20, 1, 2, 3, 4, 5, 6, 7, 8};

// An item without a row gets -1, which equals none of the type constants above.
int TypeOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->TYPE : -1;
}

// The part as a whole number; none for a part that is not one (it occupies no part).
std::optional<int> PartNumber(const std::string& part) {
    // The whole text must be a number: "20" gives 20, while "2a" leaves the a unread and gives
    // none. from_chars reports an error for an empty text and for a value too large for int, and
    // accepts no leading space or plus sign.
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

// The first part of PartOrder no worn item occupies; empty when all are taken.
std::string FreePart(const EquipmentManager::ItemList& worn) {
    // With parts 20, 1 and 3 worn, candidates 20 and 1 are taken and "2" is returned. A part that
    // is not a number blocks no candidate. The list must hold no null pointers, which
    // GetEquipingItems ensures.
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
    // Without this test an empty role id would match the unworn items, whose EquipRoleID is empty
    // too, and return them as worn.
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

// Inside the class this method's name hides the class AccountData, so the type has to be written
// Game::AccountData there. The pointer is borrowed; the account model keeps ownership.
AccountData* EquipmentManager::AccountData() const {
    return Account.AccountData.get();
}

// Whatever holds the wanted part comes off first, then the item takes its place, each by an edit
// of the local fields followed by Send. Example: a role wears A on "20" and B on "1". Equipping C
// without a part clears A and sends its take-off; FreePart then sees only B and picks "20", and C
// is sent there.
void EquipmentManager::ChangeEquip(const std::string& roleId, const ItemPtr& item, std::function<void(bool)> callback,
                                   const std::string& part) {
    if (!item || item->UID().empty()) {
        if (callback) callback(false);
        return;
    }
    // Stays empty for a take-off, because GetEquipingItems gives none for an empty role id. Only
    // items of the same type are listed, so a pet on "20" does not displace a weapon on "20".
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
            // The pointer and the old place are copied before the fields are cleared and the entry
            // is erased: held is invalid after the erase, and Send needs the old place to undo a
            // refusal.
            ItemPtr replaced = *held;
            const std::string beforeRole = replaced->EquipRoleID;
            const std::string beforePart = replaced->EquipPart;
            replaced->EquipRoleID.clear();
            replaced->EquipPart.clear();
            // Dropped from the list so that FreePart counts its part as free.
            worn.erase(held);
            // No callback goes along: the caller hears only about the item it asked to equip.
            Send(replaced, std::string(), std::string(), beforeRole, beforePart, {});
        }
    }

    const std::string beforeRole = item->EquipRoleID;
    const std::string beforePart = item->EquipPart;
    const std::string sentPart = !roleId.empty() && part.empty() ? FreePart(worn) : part;
    // Written before Send, which records these fields as the shown state that a refusal is
    // compared with.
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
    // The callback holds its own pointer, so the item lives until the reply even if the account's
    // list drops it. Example: an item moved from role A to B is refused. If it still shows B and
    // the same part, it returns to A; if it has since been moved to C, it stays on C.
    Account.ItemManager->SetItemEquipRole(
        item->UID(), roleId, part,
        [item, shownRole, shownPart, beforeRole, beforePart, callback = std::move(callback)](bool succeeded) {
            // The server never moved the item: show it where it was, unless a later change has moved it since.
            if (!succeeded && item->EquipRoleID == shownRole && item->EquipPart == shownPart) {
                item->EquipRoleID = beforeRole;
                item->EquipPart = beforePart;
            }
            // Runs after the undo, so the callback reads the settled fields.
            if (callback) callback(succeeded);
        });
}

void EquipmentManager::UnEquip(const std::string& uid) {
    ItemPtr item = Account.ItemManager->GetItemByUID(uid);
    if (!item) return;
    // Shown before ChangeEquip because that calls back at once for an item without a unique id,
    // and Hide must come after Show. The callback ignores the result, so a failure removes the
    // overlay too.
    ConnectionUI::Show("");
    ChangeEquip(std::string(), item, [](bool) { ConnectionUI::Hide(""); });
}

void EquipmentManager::EquipPet(const N_EquipPetData& assignment, std::function<void()> /*callback*/) {
    // Order matters through the local fields. When a pet leaves role A for role B and A comes
    // first with an empty pet, a take-off is sent and then the wear on B. When B comes first,
    // ChangeEquip has already rewritten the pet's role, so GetEquipingPet no longer finds it on A
    // and no take-off follows.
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

bool EquipmentManager::IsAnyItemCanEquipOrUpgrade(const std::string& inKind, bool isCheckSummon) const {
    const Game::AccountData* account = AccountData();
    if (!account) return false;
    // Separate lists of pointers: the rune and equipment checks send requests while walking them,
    // and that walk does not depend on account->Items staying unchanged.
    ItemList runes;
    ItemList pieces;
    for (const auto& item : account->Items) {
        if (!item) continue;
        const int type = TypeOf(*item);
        if (type == RuneType && item->RuneData) runes.push_back(item);
        if (type == EquipmentType && item->EquipData) pieces.push_back(item);
    }
    if (inKind == "Skill") return CanUpgradeSkill();
    if (inKind == "Rune") return CanFillRuneSlot(runes);
    if (inKind == "Equip") return CanFillOrClassUpEquipment(pieces);
    if (inKind == "Role") return CanClassUpOrLevelRole();
    if (inKind == "Pet") return CanUpgradeOrSummonPet(isCheckSummon);
    return false;
}

namespace {

// The item row's EQUIP_PART written as a whole number; empty for an item without a row.
std::string RowPart(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? std::to_string(row->EQUIP_PART) : std::string();
}

bool OwnsItemOfType(const EquipmentManager::ItemList& items, int type) {
    return std::any_of(items.begin(), items.end(), [type](const auto& item) { return item && TypeOf(*item) == type; });
}

} // namespace

bool EquipmentManager::CanUpgradeSkill() const {
    const Game::AccountData* account = AccountData();
    if (!account->Skills || !Account.SkillManager) return false;
    for (const auto& [roleId, skills] : account->Skills->SkillMap) {
        const auto role = account->GetRoleDataByID(roleId);
        if (!role) continue;
        // An empty result from CheckSkillUpgradeCost counts as upgradable, and one such skill
        // settles the answer.
        for (const auto& skill : skills)
            if (skill && Account.SkillManager->CheckSkillUpgradeCost(*role, *skill).empty()) return true;
    }
    return false;
}

bool EquipmentManager::CanFillRuneSlot(const ItemList& runes) const {
    for (const auto& roleId : AccountData()->RoleIDs()) {
        // The slots this role's runes hold, keyed by the item row's EQUIP_PART and not by
        // EquipPart. Rebuilt per role, so a slot filled on one role can still be open on another.
        std::map<std::string, ItemPtr> slots;
        for (const auto& rune : runes) {
            if (rune->EquipRoleID != roleId) continue;
            // A second rune on a held slot comes off; the walk already counts it as gone.
            if (!slots.emplace(RowPart(*rune), rune).second && Account.RuneManager)
                Account.RuneManager->RemoveRune(rune->UID(), [](bool) {});
        }
        // With slots "1" and "2" held, an unworn rune of part 3 gives true, while one of part 2
        // does not.
        for (const auto& rune : runes)
            if (rune->EquipRoleID.empty() && !slots.contains(RowPart(*rune))) return true;
    }
    return false;
}

bool EquipmentManager::CanFillOrClassUpEquipment(const ItemList& pieces) const {
    ItemList worn;
    ItemList free;
    for (const auto& piece : pieces)
        (piece->EquipRoleID.empty() ? free : worn).push_back(piece);
    for (const auto& [roleId, role] : AccountData()->RoleMap) {
        std::map<std::string, ItemPtr> parts;
        for (const auto& piece : worn) {
            if (piece->EquipRoleID != roleId) continue;
            // emplace keeps the first piece on a part and reports false for a later one. Only the
            // kept piece is tested for a class-up, and a success returns before any later
            // duplicate is reached.
            if (parts.emplace(piece->EquipPart, piece).second) {
                if (EquipCanUpgrade(piece)) return true;
                continue;
            }
            // A second piece on a held part comes off on the server; its local fields follow the reply.
            Account.ItemManager->SetItemEquipRole(piece->UID(), std::string(), std::string(), [](bool) {});
        }
        for (const auto& piece : free)
            if (!parts.contains(RowPart(*piece))) return true;
    }
    return false;
}

bool EquipmentManager::CanClassUpOrLevelRole() const {
    const Game::AccountData* account = AccountData();
    // For levelling, owning such an item is enough; neither its count nor the money is compared.
    const bool hasExpItem = OwnsItemOfType(account->Items, RoleExpItemType);
    const int money = account->Info ? account->Info->Money : 0;
    const auto level = account->NowLevel();
    for (const auto& row : CharacterStaticData::GetAllPlayer()) {
        if (!row || !Account.VersionControlManager ||
            !Account.VersionControlManager->IsVersionActive(row->VersionControl))
            continue;
        const auto role = account->GetRoleDataByID(row->ID);
        if (!role) continue;
        const auto step = role->CharacterClassRefrenceStaticData();
        if (step && !step->IsMaxClass()) {
            std::vector<std::string> ids;
            // "a1-b2" gives "a1" and "b2"; a text without a dash gives itself. For the last piece
            // dash is npos, and substr cuts the oversized length at the end of the text.
            for (std::size_t start = 0;;) {
                const std::size_t dash = step->FragmentID.find('-', start);
                ids.push_back(step->FragmentID.substr(start, dash - start));
                if (dash == std::string::npos) break;
                start = dash + 1;
            }
            // One fragment kind, or the sum of the first two; a missing stack fails the step.
            std::optional<long long> owned = 0;
            // Stacks of 30 and 25 make owned 55, which covers a FragmentCount of 50. A third id is
            // not read; a missing stack empties owned, which ends the loop and fails the test
            // below.
            for (std::size_t i = 0; i < std::min<std::size_t>(ids.size(), 2) && owned; ++i) {
                const ItemPtr stack = Account.ItemManager->GetItemByID(ids[i]);
                owned = stack ? std::optional<long long>(*owned + stack->Count) : std::nullopt;
            }
            if (owned && *owned >= step->FragmentCount && money >= step->CostMoney) return true;
        }
        // Also reached when the role is at its top class or cannot pay for the next one, so
        // levelling is judged on its own.
        if (hasExpItem && !role->IsMaxLevel(level.get())) return true;
    }
    return false;
}

bool EquipmentManager::CanUpgradeOrSummonPet(bool isCheckSummon) const {
    const Game::AccountData* account = AccountData();
    const bool hasExpItem = OwnsItemOfType(account->Items, PetExpItemType);
    const int money = account->Info ? account->Info->Money : 0;
    const auto level = account->NowLevel();
    const auto ownsFragments = [this](const std::string& fragmentId, int count) {
        const ItemPtr stack = Account.ItemManager->GetItemByID(fragmentId);
        return stack && stack->Count >= count;
    };
    for (const auto& row : ItemStaticData::GetAllPetStaticData(std::string())) {
        if (!row || !Account.VersionControlManager ||
            !Account.VersionControlManager->IsVersionActive(row->VersionControl))
            continue;
        const ItemPtr pet = Account.ItemManager->GetItemByID(row->ID);
        // A pet the account lacks can only be summoned, which is decided by its fragments without
        // comparing the money.
        if (!pet) {
            if (!isCheckSummon) continue;
            const auto petRow = PetStaticData::GetPetStaticData(row->PetID());
            if (petRow && ownsFragments(petRow->FragmentID, petRow->FragmentCount)) return true;
            continue;
        }
        if (!pet->PetData) continue;
        const auto step = pet->PetData->PetClassRefrenceStaticData();
        if (step && !step->IsMaxClass(account->VersionControlInfo) &&
            ownsFragments(step->FragmentID, step->FragmentCount) && money >= step->CostMoney)
            return true;
        if (hasExpItem && !pet->PetData->IsMaxLevel(level.get())) return true;
    }
    return false;
}

bool EquipmentManager::EquipCanUpgrade(const ItemPtr& item) const {
    if (!item || !item->EquipData) return false;
    const auto step = item->EquipData->EquipClassStaticData();
    const Game::AccountData* account = AccountData();
    if (!step || !account || !account->Info) return false;
    if (step->IsMaxClass(account->VersionControlInfo)) return false;
    if (account->Info->Money < step->CostMoney) return false;
    // Every material must pass; a step that lists none passes on the money alone.
    for (const auto& [materialId, count] : step->EquipClassMaterialMap()) {
        const auto row = ItemStaticData::GetStaticData(materialId);
        if (!row) return false;
        // With a stack limit of 1 the copies are separate items and are counted one by one. For a
        // need of 2 and three owned copies, one being this piece and one worn, free is 1 and the
        // piece cannot be classed up.
        if (row->StackLimit() == 1) {
            // A lambda may not capture a structured binding (C++20 as clang 14 reads it): the id by name.
            const auto& material = materialId;
            const auto free = std::count_if(account->Items.begin(), account->Items.end(), [&](const ItemPtr& owned) {
                return owned && owned->StaticID() == material && owned->EquipRoleID.empty() &&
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
    // value_or returns the list by value, so the loop keeps it alive; a reference into the
    // temporary optional would dangle.
    for (const auto& piece : GetEquipingItems(EquipmentType, roleId, items).value_or(ItemList())) {
        if (!piece->EquipData) continue;
        // A piece without an Equipment row belongs to no set.
        const auto row = piece->EquipData->EquipStaticData();
        // Two pieces of set S and one without a row give a count of 2 under S and 1 under the
        // empty text.
        ++counts[row ? row->SetID : std::string()];
    }
    return counts;
}

} // namespace Game
