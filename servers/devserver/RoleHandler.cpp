#include "devserver/RoleHandler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/LevelEventStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/RoleData.h"
#include "content/DataTable.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "items/ItemManager.h"
#include "items/data/ItemEnums.h"
#include "items/data/ItemStaticData.h"
#include "roles/RoleManager.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/RoleDateStaticData.h"

namespace devserver {

using Game::RoleManager;
using nlohmann::ordered_json;

namespace {

constexpr int kTeamSlots = 6;
constexpr int kMaxMaterials = 32;
// A liked gift gives this many times its affection.
constexpr int kLikedGiftFactor = 2;

DevReply NoRole() {
    return DevReply::Error(RoleManager::ErrorRole, "the account has no such role");
}

DevReply ItemsShort() {
    return DevReply::Error(Game::ItemManager::ErrorItemNotEnough, "the items are not held");
}

// The owned role named by the request's member, or none.
std::optional<Game::RoleData> OwnedRole(const DevReader& request, const DevAccount& account, const char* key) {
    const std::string roleId = request.Text(key);
    if (!DevRole::IsOwned(account, roleId)) return std::nullopt;
    return DevRole::Read(account, roleId);
}

// "RoleHandler.QueryRole": "StaticID". Answers the role.
DevReply QueryRole(const DevReader& request, DevAccount& account, DevStore&) {
    const auto role = OwnedRole(request, account, RoleManager::RoleIDKey);
    if (!role) return NoRole();
    return DevReply::Object(DevRole::Json(account, role->StaticID));
}

// "RoleHandler.QueryAllRole": answers "Roles", every owned role.
DevReply QueryAllRole(const DevReader&, DevAccount& account, DevStore&) {
    ordered_json roles = ordered_json::array();
    for (const auto& roleId : account.roles)
        roles.push_back(DevRole::Json(account, roleId));
    return DevReply::Object({{"Roles", roles}});
}

// "RoleHandler.ChangeSkin": "StaticID", "SkinID" (empty: the default skin; else a skin of the role that it bought).
DevReply ChangeSkin(const DevReader& request, DevAccount& account, DevStore&) {
    auto role = OwnedRole(request, account, RoleManager::RoleIDKey);
    if (!role) return NoRole();
    const std::string skinId = request.Text(RoleManager::SkinIDKey);
    if (!skinId.empty()) {
        const auto skin = Game::FashionStaticData::GetStaticData(skinId);
        if (!skin || skin->Role != role->StaticID || !role->SkinIDs.contains(skinId))
            return DevReply::Error(RoleManager::ErrorNoSkin, "the role has no such skin");
    }
    role->SkinID = skinId;
    DevRole::Write(account, *role);
    return DevReply::Object(DevRole::Json(account, role->StaticID));
}

// The stacks of "MaterialMap" (unique id to count): each held with its count and of the item type; the inventory
// index to the count taken, and the item rows by index. False when one is not.
bool ReadMaterials(const DevReader& request, DevInventory& inventory, Game::ItemType type, std::map<int, int>& taken,
                   std::map<int, std::shared_ptr<Game::ItemStaticData>>& rows) {
    const auto materials = request.CheckedObject("MaterialMap", {.least = 1, .most = kMaxMaterials});
    if (!materials) return false;
    for (const auto& [uid, countJson] : materials->Json().items()) {
        const int count = DevReader::IntOf(countJson, 0);
        const int stack = inventory.FindByUid(uid);
        if (count < 1 || stack < 0 || DevInventory::CountOf(inventory.Read(stack)) < taken[stack] + count) return false;
        const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(inventory.Read(stack)));
        if (!row || row->TYPE != static_cast<int>(type) || row->Exp_Lv1 <= 0) return false;
        taken[stack] += count;
        rows[stack] = row;
    }
    return true;
}

void TakeMaterials(DevInventory& inventory, const std::map<int, int>& taken) {
    // Later indexes first, so that a stack leaving the list does not move the others.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        inventory.Take(it->first, it->second);
}

// "RoleHandler.AddExp": "RoleID", "MaterialMap" of experience items (type 3). Levels climb the level table up to
// the account level's cap; answers the role.
DevReply AddRoleExp(const DevReader& request, DevAccount& account, DevStore&) {
    auto role = OwnedRole(request, account, "RoleID");
    if (!role) return NoRole();
    DevInventory inventory(account);
    std::map<int, int> taken;
    std::map<int, std::shared_ptr<Game::ItemStaticData>> rows;
    if (!ReadMaterials(request, inventory, Game::ItemType::RoleExpItem, taken, rows)) return ItemsShort();
    const auto level = Game::LevelEventStaticData::GetStaticData(account.level);
    if (role->IsMaxLevel(level.get())) return DevReply::Error(RoleManager::ErrorRole, "the role is at its level cap");
    int exp = 0;
    for (const auto& [stack, count] : taken)
        exp += rows[stack]->Exp_Lv1 * count;
    role->AddExp(exp, level.get());
    TakeMaterials(inventory, taken);
    DevRole::Write(account, *role);
    return DevReply::Object(DevRole::Json(account, role->StaticID));
}

// "RoleHandler.AddDateExp": "RoleID", "MaterialMap" of gifts (type 26); a gift the role likes counts double.
// Affection climbs the role's curve; answers the role.
DevReply AddDateExp(const DevReader& request, DevAccount& account, DevStore&) {
    auto role = OwnedRole(request, account, "RoleID");
    if (!role) return NoRole();
    const auto date = Game::RoleDateStaticData::GetStaticData(role->StaticID);
    if (!date) return DevReply::Error(RoleManager::ErrorRole, "the role has no affection");
    DevInventory inventory(account);
    std::map<int, int> taken;
    std::map<int, std::shared_ptr<Game::ItemStaticData>> rows;
    if (!ReadMaterials(request, inventory, Game::ItemType::DateItem, taken, rows)) return ItemsShort();
    const auto liked = date->LikeItenList();
    int gain = 0;
    for (const auto& [stack, count] : taken) {
        const bool isLiked = std::find(liked.begin(), liked.end(), rows[stack]->ID) != liked.end();
        gain += rows[stack]->Exp_Lv1 * count * (isLiked ? kLikedGiftFactor : 1);
    }
    role->AddDateExp(gain, Game::DateExpStaticData::GetStaticDataList(date->DateGroup));
    TakeMaterials(inventory, taken);
    DevRole::Write(account, *role);
    return DevReply::Object(DevRole::Json(account, role->StaticID));
}

// "RoleHandler.AddClass": "StaticID", "ItemUID" and "UniversalUID" (the role's own and the universal fragment
// stacks, "null" for none), "Count" and "UniversalCost". The current class row prices the step: together the
// fragments reach its FragmentCount, each from a stack of its id, and the money its CostMoney. Answers "AllRole"
// (the role one class up) and "NowMoney".
DevReply AddClass(const DevReader& request, DevAccount& account, DevStore&) {
    auto role = OwnedRole(request, account, RoleManager::RoleIDKey);
    if (!role) return NoRole();
    const auto row = Game::CharacterClassRefrenceStaticData::GetStaticData(role->StaticID, role->Class);
    if (!row || row->IsMaxClass()) return DevReply::Error(RoleManager::ErrorMaxClass, "the role is at its top class");
    const auto ids = Game::DataTable::SplitList(row->FragmentID);
    const int count = request.Int(Game::ItemManager::ItemCountKey, -1);
    const int universal = request.Int(RoleManager::UniversalCostKey, -1);
    if (count < 0 || universal < 0 || count + universal < row->FragmentCount) return ItemsShort();
    DevInventory inventory(account);
    // The stack of the unique id holding `need` of the item id; -1 when it is not (or nothing is needed).
    const auto stackOf = [&](const char* key, const std::string& itemId, int need, int& index) {
        index = -1;
        if (need == 0) return true;
        index = inventory.FindByUid(request.Text(key));
        return index >= 0 && !itemId.empty() && DevInventory::ItemIdOf(inventory.Read(index)) == itemId &&
               DevInventory::CountOf(inventory.Read(index)) >= need;
    };
    int own = -1;
    int other = -1;
    if (!stackOf(Game::ItemManager::ItemUIDKey, ids.empty() ? "" : ids[0], count, own) ||
        !stackOf(RoleManager::UniversalUIDKey, ids.size() > 1 ? ids[1] : "", universal, other))
        return ItemsShort();
    if (account.money < row->CostMoney) return DevReply::Error(Game::ItemManager::ErrorNoMoney, "not enough money");
    // The later index first, so that a stack leaving the list does not move the other.
    std::map<int, int> taken;
    if (own >= 0) taken[own] += count;
    if (other >= 0) taken[other] += universal;
    TakeMaterials(inventory, taken);
    account.money -= row->CostMoney;
    ++role->Class;
    DevRole::Write(account, *role);
    return DevReply::Object(
        {{"AllRole", ordered_json::array({DevRole::Json(account, role->StaticID)})}, {"NowMoney", account.money}});
}

// "RoleHandler.SetTeached": "StaticID". Answers the role.
DevReply SetTeached(const DevReader& request, DevAccount& account, DevStore&) {
    auto role = OwnedRole(request, account, RoleManager::RoleIDKey);
    if (!role) return NoRole();
    role->Teached = true;
    DevRole::Write(account, *role);
    return DevReply::Object(DevRole::Json(account, role->StaticID));
}

ordered_json Presets(const DevAccount& account) {
    ordered_json presets = ordered_json::object();
    for (const auto& [key, slots] : account.teams)
        presets[key] = slots;
    return {{"TeamMap", presets}};
}

// "RoleHandler.QueryTeamSet": answers the account's presets ("TeamMap").
DevReply QueryTeamSet(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(Presets(account));
}

// "RoleHandler.SaveTeam": "NowSelect" (preset number 0 to 99), "TeamMember" (at most six role ids, each a text of
// at most 32 bytes; missing slots are empty). Answers the account's presets ("TeamMap").
DevReply SaveTeam(const DevReader& request, DevAccount& account, DevStore&) {
    const auto number = request.CheckedInt("NowSelect", {0, 99});
    if (!number) return number.Refusal();
    const auto members = request.CheckedList("TeamMember", {0, kTeamSlots});
    if (!members) return members.Refusal();
    std::vector<std::string> team;
    for (const auto& member : members->Json()) {
        if (!member.is_string() || member.get_ref<const std::string&>().size() > 32)
            return DevReply::Error("RequestError", "TeamMember must hold role ids of at most 32 bytes");
        team.push_back(member.get<std::string>());
    }
    team.resize(kTeamSlots);
    account.teams[std::to_string(*number)] = team;
    return DevReply::Object(Presets(account));
}

} // namespace

void RoleHandler::Register(DevRouteTable& table) {
    table.Add("RoleHandler.QueryRole", WithAccount(&QueryRole), DevLock::Account);
    table.Add("RoleHandler.QueryAllRole", WithAccount(&QueryAllRole), DevLock::Account);
    table.Add("RoleHandler.ChangeSkin", WithAccount(&ChangeSkin), DevLock::Account);
    table.Add("RoleHandler.AddExp", WithAccount(&AddRoleExp), DevLock::Account);
    table.Add("RoleHandler.AddDateExp", WithAccount(&AddDateExp), DevLock::Account);
    table.Add("RoleHandler.AddClass", WithAccount(&AddClass), DevLock::Account);
    table.Add("RoleHandler.SetTeached", WithAccount(&SetTeached), DevLock::Account);
    table.Add("RoleHandler.QueryTeamSet", WithAccount(&QueryTeamSet), DevLock::Account);
    table.Add("RoleHandler.SaveTeam", WithAccount(&SaveTeam), DevLock::Account);
}

} // namespace devserver
