/*
 * Keeps an account's items as JSON texts and works on them by parse, change and write back.
 * Lookups return an index into that list, Read turns it into a copy, and Write stores the copy or
 * drops the entry. An index holds only until an entry is removed, because the entries behind it
 * then move down.
 */
#include "devserver/DevInventory.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "devserver/DevEquipment.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

int DevInventory::CountOf(const ordered_json& entry) {
    return DevReader(entry).Int("Count", 1);
}

std::string DevInventory::ItemIdOf(const ordered_json& entry) {
    return DevReader(entry).Text("_StaticID");
}

bool DevInventory::IsLocked(const ordered_json& entry) {
    return DevReader(entry).Bool("IsLock");
}

bool DevInventory::IsWorn(const ordered_json& entry) {
    return !DevReader(entry).Text("EquipRoleID").empty();
}

int DevInventory::FindByUid(const std::string& uid) const {
    // Without this check an empty uid could match an entry whose own "_id" is empty.
    if (uid.empty()) return -1;
    for (std::size_t i = 0; i < account_.items.size(); ++i)
        if (const ordered_json entry = Read(static_cast<int>(i)); DevReader(entry).Text("_id") == uid)
            return static_cast<int>(i);
    return -1;
}

int DevInventory::FindById(const std::string& itemId) const {
    for (std::size_t i = 0; i < account_.items.size(); ++i)
        if (ItemIdOf(Read(static_cast<int>(i))) == itemId) return static_cast<int>(i);
    return -1;
}

ordered_json DevInventory::Read(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= account_.items.size()) return ordered_json::object();
    // Parsing without exceptions gives a discarded value for a broken text, which is not an
    // object, so callers get an empty object instead of a throw.
    auto entry = ordered_json::parse(account_.items[static_cast<std::size_t>(index)], nullptr, false);
    return entry.is_object() ? entry : ordered_json::object();
}

void DevInventory::Write(int index, const ordered_json& entry) {
    if (index < 0 || static_cast<std::size_t>(index) >= account_.items.size()) return;
    if (CountOf(entry) < 1) {
        account_.items.erase(account_.items.begin() + index);
    } else {
        account_.items[static_cast<std::size_t>(index)] = entry.dump();
    }
}

// Taking 5 of 5 writes a count of 0, and Write then removes the entry; taking 6 of 5 changes
// nothing.
bool DevInventory::Take(int index, int count) {
    ordered_json entry = Read(index);
    const int held = CountOf(entry);
    if (count < 0 || held < count) return false;
    entry["Count"] = held - count;
    Write(index, entry);
    return true;
}

ordered_json DevInventory::Give(DevStore& store, const std::string& itemId, int count) {
    const auto row = Game::ItemStaticData::GetStaticData(itemId);
    const bool stacks = !row || row->STACK_LIMIT != 1;
    if (const int index = stacks ? FindById(itemId) : -1; index >= 0) {
        ordered_json entry = Read(index);
        // The sum is made in 64 bits so that it cannot overflow before the cap applies. Holding
        // 999,999,990 and getting 50 stores 1,000,000,000, while the reward line still says 50.
        entry["Count"] =
            static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(CountOf(entry)) + count, 1'000'000'000));
        Write(index, entry);
        return {{"_id", DevReader(entry).Text("_id")}, {"_StaticID", itemId}, {"Count", count}};
    }
    ordered_json entry = {{"_id", "g" + store.NewSession()}, {"_StaticID", itemId}, {"Count", count}};
    // Must run before the entry is stored, so that the saved text and the returned line both carry
    // what it fills in.
    DevEquipment::Complete(entry, store);
    account_.items.push_back(entry.dump());
    return entry;
}

// Counts entries, not units: a stack of 50 adds 1.
int DevInventory::BagItemCount() const {
    int count = 0;
    for (std::size_t i = 0; i < account_.items.size(); ++i) {
        const ordered_json entry = Read(static_cast<int>(i));
        const auto row = Game::ItemStaticData::GetStaticData(ItemIdOf(entry));
        if (row && row->IsCountBag && !IsWorn(entry)) ++count;
    }
    return count;
}

} // namespace devserver
