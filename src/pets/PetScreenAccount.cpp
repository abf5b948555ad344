/*
 * Gives the pet screens short, null-tolerant reads of the current account. Each call starts again
 * from ItemAccountModel and keeps nothing, so a missing account yields null, zero or an empty
 * string. The pointers to data and managers are borrowed, so they should be fetched when needed
 * and not stored.
 */
#include "pets/PetScreenAccount.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetManager.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"

namespace Game::pet_screen {

AccountData* Data() {
    return ItemAccountModel::CurrentData();
}

AccountInfo* Info() {
    AccountData* data = Data();
    return data ? data->Info.get() : nullptr;
}

ItemManager* Items() {
    AccountManager* account = ItemAccountModel::Current();
    return account ? account->ItemManager.get() : nullptr;
}

PetManager* Pets() {
    AccountManager* account = ItemAccountModel::Current();
    return account ? account->PetManager.get() : nullptr;
}

PetFateManager* Fates() {
    AccountManager* account = ItemAccountModel::Current();
    return account ? account->PetFateManager.get() : nullptr;
}

std::string Switches() {
    AccountData* data = Data();
    return data ? data->VersionControlInfo : std::string();
}

std::shared_ptr<LevelEventStaticData> NowLevel() {
    AccountData* data = Data();
    return data ? data->NowLevel() : nullptr;
}

// Reads the Count of the one item GetItemByID returns; it doesn't add up several stacks.
int FirstCount(const std::string& itemId) {
    ItemManager* items = Items();
    const auto item = items && !itemId.empty() ? items->GetItemByID(itemId) : nullptr;
    return item ? item->Count : 0;
}

// Needs the item itself, so a count of 0 is still false when nothing is found, although FirstCount
// would return 0.
bool HoldsAtLeast(const std::string& itemId, int count) {
    ItemManager* items = Items();
    const auto item = items && !itemId.empty() ? items->GetItemByID(itemId) : nullptr;
    return item && item->Count >= count;
}

std::shared_ptr<ItemData> PetItem(const std::string& petId, bool petTypeOnly) {
    AccountData* data = Data();
    if (!data || petId.empty()) return nullptr;
    for (const auto& item : data->Items) {
        if (!item || !item->PetData || item->PetData->PetID != petId) continue;
        // An item without a static row can't prove its type, so it is skipped and the search goes
        // on to later items with the same pet id.
        if (petTypeOnly) {
            const auto row = item->ItemStaticData();
            if (!row || !row->IsPetType()) continue;
        }
        return item;
    }
    return nullptr;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks ends here, so the second search surely finds a character. " a
    // b\n" becomes "a b"; inner blanks stay.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string PetTitleName(const std::string& petId) {
    const auto show = PetShowStaticData::GetPetStaticData(petId);
    // A title "T" and a name "N" give "T-N"; without a show row the result is empty, with no stray
    // dash.
    return show ? show->Title() + "-" + show->PetName() : std::string();
}

} // namespace Game::pet_screen
