#include "devserver/EquipHandler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/data/LevelEventStaticData.h"
#include "character/data/FloatMath.h"
#include "devserver/DevEquipment.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "equipment/EquipManager.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipSubAttrGroupStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using Game::EquipManager;
using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxSupportLines = 100;

DevReply NoItem() {
    return DevReply::Error("Error NoItem", "the account holds no such piece");
}
DevReply Materials(const std::string& why) {
    return DevReply::Error(EquipManager::ErrorMaterialNotEnough, why);
}

// The piece of "ItemUID": its entry and record, when it is an owned equipment piece whose Equipment row exists
// (looked up without logging, so that the calls below only find rows).
struct Piece {
    std::string uid;
    int index = -1;
    ordered_json entry;
    Game::EquipData equip;
    std::shared_ptr<Game::EquipStaticData> row;
};

bool FindPiece(DevInventory& inventory, const std::string& uid, Piece& piece) {
    piece.uid = uid;
    piece.index = inventory.FindByUid(uid);
    if (piece.index < 0) return false;
    piece.entry = inventory.Read(piece.index);
    if (!piece.entry.contains("EquipData")) return false;
    piece.equip = DevEquipment::Read(piece.entry);
    piece.row = Game::EquipStaticData::Table().Find(piece.equip.EquipID);
    return piece.row != nullptr;
}

// "SupportItemUIDs" as unique id to a count of at least 1; false for a malformed map.
bool ReadSupport(const DevReader& request, std::map<std::string, int>& support) {
    const auto it = request.Json().find("SupportItemUIDs");
    if (it == request.Json().end() || it->is_null()) return true;
    if (!it->is_object() || it->size() > kMaxSupportLines) return false;
    for (const auto& [uid, count] : it->items()) {
        const int units = DevReader::IntOf(count, 0);
        if (units < 1) return false;
        support[uid] = units;
    }
    return true;
}

// Every support entry is owned in the asked count, free, and not the piece itself.
bool SupportHeld(const DevInventory& inventory, const std::map<std::string, int>& support, const std::string& piece) {
    for (const auto& [uid, count] : support) {
        const int index = inventory.FindByUid(uid);
        if (uid == piece || index < 0) return false;
        const ordered_json entry = inventory.Read(index);
        if (DevInventory::IsWorn(entry)) return false;
        if (DevInventory::CountOf(entry) < count) return false;
    }
    return true;
}

void TakeSupport(DevInventory& inventory, const std::map<std::string, int>& support) {
    for (const auto& [uid, count] : support)
        inventory.Take(inventory.FindByUid(uid), count);
}

// What both routes read first: the account, its inventory, the piece ("ItemUID": an owned equipment piece with an
// Equipment row) and the support map.
struct Upgrade {
    DevAccount& account;
    DevInventory& inventory;
    Piece& piece;
    std::map<std::string, int>& support;
};
using UpgradeRoute = DevReply (*)(Upgrade&, DevStore&);

// The account's route: reads the piece and the support map and runs the route on them; the refusal when the piece
// or the map is unusable.
DevRouteHandler WithUpgrade(UpgradeRoute route) {
    return WithAccount([route](const DevReader& request, DevAccount& account, DevStore& store) {
        DevInventory inventory(account);
        Piece piece;
        std::map<std::string, int> support;
        if (!FindPiece(inventory, request.Text(EquipManager::ItemUIDKey), piece)) return NoItem();
        if (!ReadSupport(request, support))
            return DevReply::Error("RequestError", "SupportItemUIDs must map ids to counts");
        Upgrade upgrade{account, inventory, piece, support};
        return route(upgrade, store);
    });
}

DevReply Upgraded(DevInventory& inventory, const std::string& uid, const DevAccount& account) {
    return DevReply::Object({{"NewItemData", inventory.Read(inventory.FindByUid(uid))}, {"NowMoney", account.money}});
}

// "EquipHandler.AddExp": the support items' experience (each unit's SupportExp) raises the piece by the level
// rules under the account level's cap, for the level row's money per point.
DevReply AddExp(Upgrade& upgrade, DevStore& /*store*/) {
    auto& [account, inventory, piece, support] = upgrade;
    const std::string& uid = piece.uid;
    // A support item the account does not hold at all: the client counts items it no longer has.
    for (const auto& line : support)
        if (inventory.FindByUid(line.first) < 0)
            return DevReply::Error(Game::ItemManager::ErrorItemNotEnough, "a support item is not held at all");
    if (!SupportHeld(inventory, support, uid)) return Materials("a support item is not held in that count");

    const auto accountLevel = Game::LevelEventStaticData::GetStaticData(account.level);
    const auto level = Game::EquipLevelGroupStaticData::GetStaticData(piece.row->LevelGroup, piece.equip.Level);
    if (!level || level->IsMaxLevel(accountLevel.get()))
        return DevReply::Error(EquipManager::ErrorLevelMax, "the piece is at its level cap");

    std::int64_t exp = 0;
    for (const auto& [materialUid, count] : support) {
        const ordered_json entry = inventory.Read(inventory.FindByUid(materialUid));
        Game::ItemData material;
        material._StaticID = DevInventory::ItemIdOf(entry);
        if (entry.contains("EquipData")) {
            material.EquipData = std::make_shared<Game::EquipData>(DevEquipment::Read(entry));
            if (!Game::EquipStaticData::Table().Find(material.EquipData->EquipID))
                return Materials("a support piece has no Equipment row");
        }
        exp += static_cast<std::int64_t>(material.SupportExp()) * count;
    }
    if (exp <= 0) return DevReply::Error(EquipManager::ErrorExpNotEnough, "the support items give no experience");
    const int fed = static_cast<int>(std::min<std::int64_t>(exp, 1'000'000'000));
    const std::int64_t cost = Game::FloatMath::FloorToInt(level->CostMoney * static_cast<float>(fed));
    if (account.money < cost) return DevReply::Error(EquipManager::ErrorMoneyNotEnough, "not enough money");

    account.money -= static_cast<int>(cost);
    piece.equip.ProcessAddExp(fed, accountLevel.get());
    piece.entry["EquipData"] = DevEquipment::Write(piece.equip);
    inventory.Write(piece.index, piece.entry);
    TakeSupport(inventory, support);
    return Upgraded(inventory, uid, account);
}

// "EquipHandler.ClassUp": the piece's class row names the next step (reachable under the account's switches), its
// price and materials: equipment materials are the support pieces of that item id, other materials come from the
// first stored stack of their id. The piece becomes the next step's item with new sub-attributes, keeping its
// level, experience and gems (plus a free entry per extra hole).
DevReply ClassUp(Upgrade& upgrade, DevStore& store) {
    auto& [account, inventory, piece, support] = upgrade;
    const std::string& uid = piece.uid;

    const auto step = Game::EquipClassStaticData::Table().Find(piece.equip.ItemID);
    if (!step || step->IsMaxClass(account.versionControlInfo))
        return DevReply::Error(EquipManager::ErrorClassMax, "the piece is at its last class step");
    const auto nextItem = Game::ItemStaticData::GetStaticData(step->NextItemID);
    const auto nextRow = nextItem ? Game::EquipStaticData::Table().Find(nextItem->Value) : nullptr;
    if (!nextRow) return DevReply::Error(EquipManager::ErrorClassMax, "the next class step has no Equipment row");
    if (account.money < step->CostMoney) return DevReply::Error(EquipManager::ErrorMoneyNotEnough, "not enough money");
    if (!SupportHeld(inventory, support, uid)) return Materials("a support item is not held in that count");

    std::map<std::string, int> stacks; // first stored entry of a non-equipment material to its count
    for (const auto& [materialId, count] : step->EquipClassMaterialMap()) {
        const auto row = Game::ItemStaticData::GetStaticData(materialId);
        if (!row) continue;
        if (row->IsEquipType()) {
            int pieces = 0;
            for (const auto& [supportUid, units] : support)
                if (DevInventory::ItemIdOf(inventory.Read(inventory.FindByUid(supportUid))) == materialId)
                    pieces += units;
            if (pieces < count) return Materials("too few pieces of " + materialId);
            continue;
        }
        const int index = inventory.FindById(materialId);
        if (index < 0) return Materials("too few of " + materialId);
        const ordered_json stack = inventory.Read(index);
        if (DevInventory::CountOf(stack) < count) return Materials("too few of " + materialId);
        stacks[DevReader(stack).Text("_id")] = count;
    }

    account.money -= step->CostMoney;
    const std::size_t holesBefore = piece.row->HoleList().size();
    piece.equip.ItemID = step->NextItemID;
    piece.equip.EquipID = nextItem->Value;
    piece.equip.SubAttrMap = Game::EquipSubAttrGroupStaticData::CreateEquipSubAttrValueDataByGroup(
        nextRow->SubAttrGroup, nextRow->SubAttrCount, {}, *store.TakeDraws());
    for (std::size_t hole = holesBefore; hole < nextRow->HoleList().size(); ++hole)
        piece.equip.GemItemIDList.emplace_back();
    piece.entry["_StaticID"] = step->NextItemID;
    piece.entry["EquipData"] = DevEquipment::Write(piece.equip);
    inventory.Write(piece.index, piece.entry);
    TakeSupport(inventory, support);
    for (const auto& [stackUid, count] : stacks)
        inventory.Take(inventory.FindByUid(stackUid), count);
    return Upgraded(inventory, uid, account);
}

} // namespace

void EquipHandler::Register(DevRouteTable& table) {
    table.Add(EquipManager::AddExpRoute, WithUpgrade(&AddExp), DevLock::Account);
    table.Add(EquipManager::ClassUpRoute, WithUpgrade(&ClassUp), DevLock::Account);
}

} // namespace devserver
