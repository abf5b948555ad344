/*
 * Refills the pet list from the held account's inventory, taking the pet record of each item that
 * has one; the old list is dropped first, so without an account or item manager it ends empty.
 */
#include "pets/PetSelectListControl.h"

#include "account/AccountManager.h"
#include "core/GameControl.h"
#include "items/ItemData.h"
#include "items/ItemManager.h"

namespace Game {

void PetSelectListControl::Init() {
    Pets.clear();
    AccountManager* manager = GameControl::HeldAccountManager();
    ItemManager* items = manager ? manager->ItemManager.get() : nullptr;
    if (!items) return;
    for (const auto& item : items->GetAllPet())
        if (item && item->PetData) Pets.push_back(item->PetData);
}

} // namespace Game
