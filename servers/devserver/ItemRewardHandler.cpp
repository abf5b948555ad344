#include "devserver/ItemRewardHandler.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "character/data/RoleData.h"
#include "devserver/DevEquipment.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"
#include "roles/data/FashionStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxRewardLines = 100;

// A reward line's count, or a stored entry's: a JSON integer clamped to 1 to 1,000,000; 1 for anything else.
int CountOf(const ordered_json& line) {
    return static_cast<int>(std::clamp<std::int64_t>(DevReader(line).CheckedInt("Count").ValueOr(1), 1, 1'000'000));
}

// Merges the count into the stored entry of the same item id; false when the account has none.
bool MergeIntoStored(DevAccount& account, const std::string& itemId, int count, ordered_json& line) {
    for (auto& text : account.items) {
        auto stored = ordered_json::parse(text, nullptr, false);
        if (!stored.is_object() || DevReader(stored).Text("_StaticID") != itemId) continue;
        stored["Count"] = CountOf(stored) + count;
        line["_id"] = stored["_id"];
        text = stored.dump();
        return true;
    }
    return false;
}

// A skin item (type 13) whose value is a skin of an owned role: the skin joins the role's bought skins. False
// for any other item.
bool GiveSkin(DevAccount& account, const std::string& itemId) {
    const auto row = Game::ItemStaticData::GetStaticData(itemId);
    if (!row || !row->IsFashion()) return false;
    const auto skin = Game::FashionStaticData::GetStaticData(row->Value);
    if (!skin || !DevRole::IsOwned(account, skin->Role)) return false;
    auto role = DevRole::Read(account, skin->Role);
    role.SkinIDs.insert(skin->ID);
    DevRole::Write(account, role);
    return true;
}

// "ItemRewardHandler.GiveReward" (development only): "Items" is a list of reward lines ("_StaticID", "Count",
// optionally "PetData"...). Two members steer the store and are not echoed: "RoleID" marks a role card (the role
// joins the account, nothing is stored); a skin item of an owned role's skin joins that role's skins (nothing is
// stored) and "Stack" 1 adds the count to the stored entry of the same item id.
// Every other line is stored as a new inventory entry (a piece without "EquipData" gets a new record). Answers the
// reward body {"Items": lines}, each line with its unique id.
DevReply GiveReward(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto lines = request.CheckedList("Items", {.most = kMaxRewardLines});
    if (!lines) return DevReply::Error("RequestError", "Items must be a list of at most 100 reward lines");
    ordered_json reply = ordered_json::array();
    for (const auto& lineJson : lines->Json()) {
        const DevReader asked(lineJson);
        if (asked.Text("_StaticID").empty()) return DevReply::Error("RequestError", "a reward line needs an item id");
        ordered_json line = lineJson;
        line.erase("RoleID");
        line.erase("Stack");
        line["Count"] = CountOf(lineJson);
        if (DevReader(line).Text("_id").empty()) line["_id"] = "r" + store.NewSession();
        const std::string roleId = asked.Text("RoleID");
        if (roleId.empty()) DevEquipment::Complete(line, store); // a piece given without a record gets a new one
        if (!roleId.empty()) {
            if (std::find(account.roles.begin(), account.roles.end(), roleId) == account.roles.end())
                account.roles.push_back(roleId);
        } else if (GiveSkin(account, asked.Text("_StaticID"))) {
            // a skin joins its role's record; nothing is stored
        } else if (!(asked.Text("Stack") == "1" &&
                     MergeIntoStored(account, asked.Text("_StaticID"), CountOf(line), line))) {
            account.items.push_back(line.dump());
        }
        reply.push_back(std::move(line));
    }
    return DevReply::Object({{"Items", reply}});
}

} // namespace

void ItemRewardHandler::Register(DevRouteTable& table) {
    table.Add("ItemRewardHandler.GiveReward", WithAccount(&GiveReward), DevLock::Account);
}

} // namespace devserver
