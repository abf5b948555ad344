#include "devserver/ItemRewardHandler.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "devserver/DevEquipment.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxLines = 100;

std::string TextOf(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

int CountOf(const ordered_json& line) {
    auto it = line.find("Count");
    if (it == line.end() || !it->is_number_integer()) return 1;
    return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 1, 1'000'000));
}

// Merges the count into the stored entry of the same item id; false when the account has none.
bool MergeIntoStored(DevAccount& account, const std::string& itemId, int count, ordered_json& line) {
    for (auto& text : account.items) {
        auto stored = ordered_json::parse(text, nullptr, false);
        if (!stored.is_object() || TextOf(stored, "_StaticID") != itemId) continue;
        stored["Count"] = CountOf(stored) + count;
        line["_id"] = stored["_id"];
        text = stored.dump();
        return true;
    }
    return false;
}

// "ItemRewardHandler.GiveReward" (development only): "Items" is a list of reward lines ("_StaticID", "Count",
// optionally "PetData"...). Two members steer the store and are not echoed: "RoleID" marks a role card (the role
// joins the account, nothing is stored) and "Stack" 1 adds the count to the stored entry of the same item id.
// Every other line is stored as a new inventory entry (a piece without "EquipData" gets a new record). Answers the
// reward body {"Items": lines}, each line with its unique id.
DevReply GiveReward(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return DevReply::Error("NoAccount", "no such account");
    auto lines = data.find("Items");
    if (lines == data.end() || !lines->is_array() || lines->size() > kMaxLines)
        return DevReply::Error("RequestError", "Items must be a list of at most 100 reward lines");
    ordered_json reply = ordered_json::array();
    for (const auto& request : *lines) {
        if (!request.is_object() || TextOf(request, "_StaticID").empty())
            return DevReply::Error("RequestError", "a reward line needs an item id");
        ordered_json line = request;
        line.erase("RoleID");
        line.erase("Stack");
        line["Count"] = CountOf(request);
        if (TextOf(line, "_id").empty()) line["_id"] = "r" + store.NewSession();
        const std::string roleId = TextOf(request, "RoleID");
        if (roleId.empty()) DevEquipment::Complete(line, store); // a piece given without a record gets a new one
        if (!roleId.empty()) {
            if (std::find(account->roles.begin(), account->roles.end(), roleId) == account->roles.end())
                account->roles.push_back(roleId);
        } else if (!(TextOf(request, "Stack") == "1" &&
                     MergeIntoStored(*account, TextOf(line, "_StaticID"), CountOf(line), line))) {
            account->items.push_back(line.dump());
        }
        reply.push_back(std::move(line));
    }
    return DevReply::Object({{"Items", reply}});
}

} // namespace

void ItemRewardHandler::Register(DevRouteTable& table) {
    table.Add("ItemRewardHandler.GiveReward", &GiveReward);
}

} // namespace devserver
