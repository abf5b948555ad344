#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevStore;
struct DevAccount;

// The stored inventory entries of one development account (JSON object texts in DevAccount::items): lookups by
// unique id and item id, and the changes the item and exchange routes make.
class DevInventory {
public:
    explicit DevInventory(DevAccount& account) : account_(account) {}

    // The entry's index, or -1.
    int FindByUid(const std::string& uid) const;
    int FindById(const std::string& itemId) const;
    nlohmann::ordered_json Read(int index) const;
    // Stores the entry back; an entry whose "Count" is below 1 leaves the inventory.
    void Write(int index, const nlohmann::ordered_json& entry);
    // Takes up to `count` off the entry; false (nothing taken) when the entry holds fewer.
    bool Take(int index, int count);
    // Gives an item: stacked onto the entry of the id when its row stacks (or has no row), else a new entry (an
    // equipment piece with a new record). Returns the reward line (the entry's unique id, the item id and the
    // count given; a new entry whole).
    nlohmann::ordered_json Give(DevStore& store, const std::string& itemId, int count);
    // Entries not worn by a role whose item row counts in the bag, as the client counts them.
    int BagItemCount() const;

    // Reads of a stored entry: its count (1 when it has none), item id, lock, and whether a role wears it.
    static int CountOf(const nlohmann::ordered_json& entry);
    static std::string ItemIdOf(const nlohmann::ordered_json& entry);
    static bool IsLocked(const nlohmann::ordered_json& entry);
    static bool IsWorn(const nlohmann::ordered_json& entry);

private:
    DevAccount& account_;
};

} // namespace devserver
