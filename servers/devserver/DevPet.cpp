/*
 * Reads pets out of an account's stored item texts, writes changed pet records back, and moves
 * money, premium currency and energy on the account's balances. ItemOf turns a parsed entry into a
 * client item for Pets, while WritePet goes through DevInventory by index. GiveDrop splits a
 * drop's items between Currency and the inventory, so one call can change both the balances and
 * the stored entries.
 */
#include "devserver/DevPet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "account/data/AccountInfo.h"
#include "devserver/DevInventory.h"
#include "devserver/DevStore.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "pets/data/PetData.h"

namespace devserver {

using nlohmann::ordered_json;

std::shared_ptr<Game::ItemData> DevPet::ItemOf(const ordered_json& entry) {
    return entry.is_object() ? Game::JsonSerializer::Deserialize<Game::ItemData>(entry) : nullptr;
}

std::vector<std::shared_ptr<Game::ItemData>> DevPet::Pets(const DevAccount& account) {
    std::vector<std::shared_ptr<Game::ItemData>> pets;
    for (const auto& text : account.items) {
        // Parsing without exceptions turns a broken text into a discarded value, which is no
        // object and is skipped. Testing for "PetData" first spares other items the full
        // conversion.
        const auto entry = ordered_json::parse(text, nullptr, false);
        if (!entry.is_object() || !entry.contains("PetData")) continue;
        if (auto item = ItemOf(entry); item && item->PetData) pets.push_back(std::move(item));
    }
    return pets;
}

void DevPet::WritePet(DevInventory& inventory, int index, const Game::PetData& pet) {
    // Only the "PetData" member is replaced, so the entry's other members survive the write.
    ordered_json entry = inventory.Read(index);
    entry["PetData"] = Game::JsonSerializer::SerializeToJson(pet);
    inventory.Write(index, entry);
}

// Expects one of the three currency ids: another id changes no balance but still gets a line.
ordered_json DevPet::Currency(DevAccount& account, DevStore& store, const std::string& itemId, int count) {
    if (itemId == Game::ItemStaticData::MoneyItemID)
        account.money += count;
    else if (itemId == Game::ItemStaticData::GoldItemID)
        account.freeGold += count;
    else if (itemId == Game::ItemStaticData::EnergyItemID)
        account.energy += count;
    return {{"_id", "c" + store.NewSession()}, {"_StaticID", itemId}, {"Count", count}};
}

void DevPet::GiveDrop(DevAccount& account, DevStore& store, const std::string& drop, ordered_json& lines) {
    DevInventory inventory(account);
    for (const auto& [itemId, count] :
         Game::DropManagerStaticData::GetShowItemDrops(drop, account.versionControlInfo)) {
        // These ids must match the branches of Currency, or an item would get a reward line
        // without reaching the account.
        const bool currency = itemId == Game::ItemStaticData::MoneyItemID ||
                              itemId == Game::ItemStaticData::GoldItemID ||
                              itemId == Game::ItemStaticData::EnergyItemID;
        lines.push_back(currency ? Currency(account, store, itemId, count) : inventory.Give(store, itemId, count));
    }
}

Game::AccountInfo DevPet::InfoOf(const DevAccount& account) {
    Game::AccountInfo info;
    info.Level = account.level;
    return info;
}

bool DevPet::PayGold(DevAccount& account, int amount) {
    // The sum is taken in 64 bits because two int balances can overflow an int. With 30 free and
    // 100 real, a price of 50 takes 30 free and 20 real, leaving 0 and 80.
    if (amount < 0 || static_cast<long long>(account.freeGold) + account.realGold < amount) return false;
    const int fromFree = std::min(account.freeGold, amount);
    account.freeGold -= fromFree;
    account.realGold -= amount - fromFree;
    return true;
}

} // namespace devserver
