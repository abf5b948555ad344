/*
 * Answers the rune requests: feeding materials to a rune, setting one on a role, taking it off,
 * and saving a whole set of changes at once. A rune is a bag entry in JSON whose RuneData holds
 * its growth and whose EquipRoleID names its wearer, so wearing changes the entry and not the role
 * record. Handlers check the request first and change the account only once nothing can be refused
 * any more. RuneUpgrade and SaveRuneEquip look entries up by UID through DevInventory, while the
 * one-item handlers get theirs as a DevItem and must call Save after editing it.
 */
#include "devserver/RuneHandler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "character/data/FloatMath.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRune.h"
#include "devserver/DevStore.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/RuneManager.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneDraw.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/RuneSubAttrGroupStaticData.h"

namespace devserver {

using Game::RuneManager;
using nlohmann::ordered_json;

namespace {

// Bounds the materials of an upgrade, the roles of a save and each UID list on its own, so one
// save sets at most 100 * 100 runes and frees 100 more.
constexpr std::size_t kMaxLines = 100;

DevReply DataError(const std::string& why) {
    return DevReply::Error(RuneManager::DataError, why);
}

// An item id without a static row counts as no rune.
bool IsRuneEntry(const ordered_json& entry) {
    const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(entry));
    return row && row->IsRune();
}

bool OwnsRole(const DevAccount& account, const std::string& roleId) {
    return std::find(account.roles.begin(), account.roles.end(), roleId) != account.roles.end();
}

// A rune UID list member: at most kMaxLines texts; false when malformed.
bool ReadUidList(const ordered_json& value, std::vector<std::string>& uids) {
    // Null reads as an empty list. On false, uids may already hold the texts before the bad one,
    // so the caller must drop it.
    if (value.is_null()) return true;
    if (!value.is_array() || value.size() > kMaxLines) return false;
    for (const auto& uid : value) {
        if (!uid.is_string()) return false;
        uids.push_back(uid.get<std::string>());
    }
    return true;
}

// Each slot a level-up opened takes one more sub-attribute, drawn by weight from the rows of the rune's group that it
// does not hold yet, while it holds fewer than MaxSubAttributeCount.
void OpenSubAttributes(Game::RuneData& rune, int opened, eng::Random& random) {
    const auto row = Game::RuneBasicStaticData::GetStaticData(rune.RuneID);
    if (!row) return;
    for (int slot = 0; slot < opened; ++slot) {
        // Checked again for every slot: with a cap of 4, a rune holding 3 that opens 2 slots gains
        // just one.
        if (rune.SubAttrMap.size() >= static_cast<std::size_t>(RuneManager::MaxSubAttributeCount)) return;
        // Rebuilt on each pass, so a sub-attribute drawn for one slot cannot be drawn again for
        // the next.
        std::vector<std::shared_ptr<Game::RuneSubAttrGroupStaticData>> candidates;
        for (const auto& sub : Game::RuneSubAttrGroupStaticData::GetStaticDataList(row->SubAttrGroup))
            if (!rune.SubAttrMap.count(sub->ID)) candidates.push_back(sub);
        const long drawn = Game::WeightedRuneDraw(candidates, random);
        // A negative result means no row was drawn; it must be caught before the cast below, which
        // would turn it into a huge index.
        if (drawn < 0) return;
        const auto& sub = candidates[static_cast<std::size_t>(drawn)];
        rune.SubAttrMap[sub->ID] = Game::RuneRandomValue(random, sub->ValueMin, sub->ValueMax);
    }
}

// "RuneHandler.RuneUpgrade": the materials' experience (each unit's SupportExp) raises the rune by its level
// group's rows, for the current level row's money per point; every slot opened draws a new sub-attribute.
DevReply RuneUpgrade(const DevReader& request, DevAccount& account, DevStore& store) {
    DevInventory inventory(account);
    const std::string uid = request.Text("RuneUID");
    const int index = inventory.FindByUid(uid);
    ordered_json entry = index < 0 ? ordered_json() : inventory.Read(index);
    if (index < 0 || !IsRuneEntry(entry) || !entry.contains("RuneData")) return DataError("no such rune");
    Game::RuneData rune = DevRune::Read(entry);
    // Read before the experience goes in: the price per point stays that of the starting level,
    // even when the feeding passes several levels.
    const auto level = rune.RuneNowLevelStaticData();
    if (!level) return DataError("the rune has no level row");
    if (level->IsMaxLevel()) return DevReply::Error(RuneManager::MaxLvError, "the rune is at its top level");

    const auto materials = request.CheckedObject("SupportRuneUIDs", {.most = kMaxLines});
    if (!materials) return DataError("SupportRuneUIDs must map ids to counts");
    // Materials are only noted here and taken at the end, so a refusal halfway through the list
    // costs the player nothing.
    std::map<std::string, int> support;
    std::int64_t exp = 0;
    for (const auto& [materialUid, countJson] : materials->Json().items()) {
        const int count = DevReader::IntOf(countJson, 0);
        const int materialIndex = inventory.FindByUid(materialUid);
        // The rune cannot feed itself: it would be taken from the bag after its upgrade was
        // written.
        if (count < 1 || materialUid == uid || materialIndex < 0) return DataError("a material is not held");
        const ordered_json material = inventory.Read(materialIndex);
        if (DevInventory::IsWorn(material) || DevInventory::CountOf(material) < count)
            return DataError("a material is worn or not held in that count");
        // A bare item carrying just what is set here, built to ask for the experience of one unit;
        // 3 units worth 200 each add 600.
        Game::ItemData item;
        item._StaticID = DevInventory::ItemIdOf(material);
        if (material.contains("RuneData")) item.RuneData = std::make_shared<Game::RuneData>(DevRune::Read(material));
        exp += static_cast<std::int64_t>(item.SupportExp()) * count;
        support[materialUid] = count;
    }
    if (exp <= 0) return DataError("the materials give no experience");
    // The sum is kept in 64 bits and capped before narrowing: 2,500,000,000 points become
    // 1,000,000,000, which fits an int.
    const int fed = static_cast<int>(std::min<std::int64_t>(exp, 1'000'000'000));
    // The product is rounded down: 25 points at 1.5 each cost 37.
    const std::int64_t cost = Game::FloatMath::FloorToInt(level->CostMoney * static_cast<float>(fed));
    if (account.money < cost) return DevReply::Error(RuneManager::MoneyError, "not enough money");

    // Every refusal lies above this point; from here on the account changes.
    account.money -= static_cast<int>(cost);
    // ProcessAddExp raises the rune and returns the slots opened, and it runs before the draws
    // because it is an argument of the call.
    OpenSubAttributes(rune, rune.ProcessAddExp(fed), *store.TakeDraws());
    entry["RuneData"] = DevRune::Write(rune);
    // Written before any material is taken, while index still points at the rune; afterwards
    // entries are found by UID again, as a Take may move them.
    inventory.Write(index, entry);
    for (const auto& [materialUid, count] : support)
        inventory.Take(inventory.FindByUid(materialUid), count);
    return DevReply::Object({{"RuneItemData", inventory.Read(inventory.FindByUid(uid))}, {"NowMoney", account.money}});
}

// "RuneHandler.MosaicRune": the rune worn by an owned role.
DevReply MosaicRune(const DevReader& request, DevAccount& account, DevItem& item, DevStore& /*store*/) {
    const std::string roleId = request.Text(RuneManager::RoleGenreKey);
    if (!IsRuneEntry(item.entry)) return DevReply::Error(RuneManager::RunePartEurror, "the item is not a rune");
    if (!OwnsRole(account, roleId)) return DataError("the account has no such role");
    // Overwrites any earlier wearer, so a rune moves from one role to another without being
    // removed first.
    item.entry["EquipRoleID"] = roleId;
    item.Save();
    return DevReply::Empty();
}

// "RuneHandler.RemoveRune": the rune free again; the removal costs nothing.
DevReply RemoveRune(const DevReader& /*request*/, DevAccount& account, DevItem& item, DevStore& /*store*/) {
    if (!IsRuneEntry(item.entry)) return DevReply::Error(RuneManager::RunePartEurror, "the item is not a rune");
    item.entry["EquipRoleID"] = "";
    item.Save();
    return DevReply::Object({{"NowMoney", account.money}});
}

// "RuneHandler.SaveRuneEquip": each listed rune set on its (owned) role, then the take-off list freed; UIDs that
// are not the account's runes are passed over.
DevReply SaveRuneEquip(const DevReader& request, DevAccount& account, DevStore& /*store*/) {
    DevInventory inventory(account);
    // Both lists are read in full before the first rune changes, so a malformed request leaves the
    // bag as it was. Roles are kept in id order: a UID listed under both "1001" and "1002" ends on
    // "1002".
    std::map<std::string, std::vector<std::string>> equip;
    std::vector<std::string> unequip;
    const ordered_json& data = request.Json();
    if (const auto it = data.find("EquipRuneList"); it != data.end() && !it->is_null()) {
        if (!it->is_object() || it->size() > kMaxLines) return DataError("EquipRuneList must map roles to lists");
        for (const auto& [roleId, uids] : it->items()) {
            if (!OwnsRole(account, roleId)) return DataError("the account has no such role");
            if (!ReadUidList(uids, equip[roleId])) return DataError("EquipRuneList must map roles to lists");
        }
    }
    // A missing or null list frees nothing.
    if (const auto it = data.find("UnEquipRuneList"); it != data.end() && !ReadUidList(*it, unequip))
        return DataError("UnEquipRuneList must be a list of ids");
    const auto wear = [&inventory](const std::string& uid, const std::string& roleId) {
        const int index = inventory.FindByUid(uid);
        if (index < 0) return;
        ordered_json entry = inventory.Read(index);
        if (!IsRuneEntry(entry)) return;
        entry["EquipRoleID"] = roleId;
        inventory.Write(index, entry);
    };
    for (const auto& [roleId, uids] : equip)
        for (const auto& uid : uids)
            wear(uid, roleId);
    // Runs last, so a UID in both lists ends up free.
    for (const auto& uid : unequip)
        wear(uid, "");
    return DevReply::Object({{RuneManager::BagItemCountKey, inventory.BagItemCount()}});
}

} // namespace

void RuneHandler::Register(DevRouteTable& table) {
    table.Add(RuneManager::RuneUpgradeRoute, WithAccount(&RuneUpgrade), DevLock::Account);
    // WithItem sits inside WithAccount because the item is looked up in the account's own bag.
    table.Add(RuneManager::MosaicRuneRoute, WithAccount(WithItem(RuneManager::ItemUIDKey, &MosaicRune)),
              DevLock::Account);
    table.Add(RuneManager::RemoveRuneRoute, WithAccount(WithItem(RuneManager::ItemUIDKey, &RemoveRune)),
              DevLock::Account);
    table.Add(RuneManager::SaveRuneEquipRoute, WithAccount(&SaveRuneEquip), DevLock::Account);
}

} // namespace devserver
