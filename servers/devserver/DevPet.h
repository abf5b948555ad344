#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {
class AccountInfo;
class ItemData;
class PetData;
} // namespace Game

namespace devserver {

class DevInventory;
class DevStore;
struct DevAccount;

// The pets of a development account: stored entries read as client items (with their pet records), the records
// written back, money and premium-currency reward lines, and the account summary the offer rules read.
class DevPet {
public:
    // The entry as an item; null when it does not read as one.
    static std::shared_ptr<Game::ItemData> ItemOf(const nlohmann::ordered_json& entry);
    // Every stored entry that carries a pet record, in inventory order.
    static std::vector<std::shared_ptr<Game::ItemData>> Pets(const DevAccount& account);
    // Stores the pet record into the entry at the index.
    static void WritePet(DevInventory& inventory, int index, const Game::PetData& pet);
    // A currency reward line, after the account got it: "1" money, "50" premium currency, "11" energy.
    static nlohmann::ordered_json Currency(DevAccount& account, DevStore& store, const std::string& itemId, int count);
    // Gives the items a drop shows (currencies to the account, the rest to the inventory), appending the reward
    // lines.
    static void GiveDrop(DevAccount& account, DevStore& store, const std::string& drop, nlohmann::ordered_json& lines);
    // The summary the offer rules read (level).
    static Game::AccountInfo InfoOf(const DevAccount& account);
    // Takes premium currency, free first; false (nothing taken) when the account holds less.
    static bool PayGold(DevAccount& account, int amount);
};

} // namespace devserver
