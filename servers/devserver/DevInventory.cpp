#include "devserver/DevInventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "devserver/DevEquipment.h"
#include "devserver/DevStore.h"
#include "items/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

std::string DevInventory::TextOf(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

int DevInventory::IntOf(const ordered_json& data, const char* key, int fallback) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    std::int64_t value = 0;
    if (it->is_number_integer()) {
        value = it->get<std::int64_t>();
    } else if (it->is_boolean()) {
        value = it->get<bool>() ? 1 : 0;
    } else if (it->is_string()) {
        try {
            std::size_t used = 0;
            const std::string text = it->get<std::string>();
            value = std::stoll(text, &used);
            if (used != text.size()) return fallback;
        } catch (...) {
            return fallback;
        }
    } else {
        return fallback;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int DevInventory::FindByUid(const std::string& uid) const {
    if (uid.empty()) return -1;
    for (std::size_t i = 0; i < account_.items.size(); ++i)
        if (TextOf(Read(static_cast<int>(i)), "_id") == uid) return static_cast<int>(i);
    return -1;
}

int DevInventory::FindById(const std::string& itemId) const {
    for (std::size_t i = 0; i < account_.items.size(); ++i)
        if (TextOf(Read(static_cast<int>(i)), "_StaticID") == itemId) return static_cast<int>(i);
    return -1;
}

ordered_json DevInventory::Read(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= account_.items.size()) return ordered_json::object();
    auto entry = ordered_json::parse(account_.items[static_cast<std::size_t>(index)], nullptr, false);
    return entry.is_object() ? entry : ordered_json::object();
}

void DevInventory::Write(int index, const ordered_json& entry) {
    if (index < 0 || static_cast<std::size_t>(index) >= account_.items.size()) return;
    if (IntOf(entry, "Count", 1) < 1) {
        account_.items.erase(account_.items.begin() + index);
    } else {
        account_.items[static_cast<std::size_t>(index)] = entry.dump();
    }
}

bool DevInventory::Take(int index, int count) {
    ordered_json entry = Read(index);
    const int held = IntOf(entry, "Count", 1);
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
        entry["Count"] = static_cast<int>(
            std::min<std::int64_t>(static_cast<std::int64_t>(IntOf(entry, "Count", 1)) + count, 1'000'000'000));
        Write(index, entry);
        return {{"_id", TextOf(entry, "_id")}, {"_StaticID", itemId}, {"Count", count}};
    }
    ordered_json entry = {{"_id", "g" + store.NewSession()}, {"_StaticID", itemId}, {"Count", count}};
    DevEquipment::Complete(entry, store);
    account_.items.push_back(entry.dump());
    return entry;
}

int DevInventory::BagItemCount() const {
    int count = 0;
    for (std::size_t i = 0; i < account_.items.size(); ++i) {
        const ordered_json entry = Read(static_cast<int>(i));
        const auto row = Game::ItemStaticData::GetStaticData(TextOf(entry, "_StaticID"));
        if (row && row->IsCountBag && TextOf(entry, "EquipRoleID").empty()) ++count;
    }
    return count;
}

} // namespace devserver
