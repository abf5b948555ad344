/*
 * Answers the three gem requests on an account's stored inventory: setting a gem into a piece of
 * equipment, taking one out, and merging five into one of the next kind. A handler decodes stored
 * entries into local copies, runs its checks, and changes money or items only after the last
 * refusal, so a refused request leaves the account as it was. An edited piece reaches the account
 * through DevEquipment::Write and then DevInventory::Write.
 */
#include "devserver/GemHandler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "character/data/FloatMath.h"
#include "devserver/DevEquipment.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/GemManager.h"
#include "runes/data/GemMergeEventStaticData.h"
#include "runes/data/GemStaticData.h"

namespace devserver {

using Game::GemManager;
using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxLines = 100;

DevReply GemData(const std::string& why) {
    return DevReply::Error(GemManager::Error_GemData, why);
}
DevReply NotEnoughMoney() {
    return DevReply::Error("Error MoneyNotEnough", "not enough money");
}

// Two lookups: the item row tells whether the id is a gem, and its Value is the key into the gem
// table. Null stands for an unknown item, an item of another sort or a missing gem row, so callers
// test it before use.
std::shared_ptr<Game::GemStaticData> GemRowOf(const std::string& itemId) {
    const auto row = Game::ItemStaticData::GetStaticData(itemId);
    return row && row->IsGem() ? Game::GemStaticData::Table().Find(row->Value) : nullptr;
}

// The equipment piece of "EquipUID" as an item with its record; false when the account holds no such piece or its
// Equipment row is missing (looked up without logging, so that the calls below only find rows).
bool ReadPiece(DevInventory& inventory, const std::string& uid, int& index, ordered_json& entry,
               Game::ItemData& piece) {
    index = inventory.FindByUid(uid);
    if (index < 0) return false;
    entry = inventory.Read(index);
    if (!entry.contains("EquipData")) return false;
    piece._id = uid;
    piece._StaticID = DevInventory::ItemIdOf(entry);
    // The piece holds a decoded copy; editing it changes nothing in the account until it is
    // written back into the entry and stored at the index.
    piece.EquipData = std::make_shared<Game::EquipData>(DevEquipment::Read(entry));
    return Game::EquipStaticData::Table().Find(piece.EquipData->EquipID) != nullptr;
}

// "GemHandler.Mosaic": the hole is chosen by the client's own rule; one gem leaves the stack.
DevReply Mosaic(const DevReader& request, DevAccount& account, DevStore& /*store*/) {
    DevInventory inventory(account);
    int index = -1;
    ordered_json entry;
    Game::ItemData piece;
    if (!ReadPiece(inventory, request.Text("EquipUID"), index, entry, piece)) return GemData("no such piece");
    const int gemIndex = inventory.FindByUid(request.Text("GemUID"));
    if (gemIndex < 0) return DevReply::Error(GemManager::Error_GemNotEnough, "no such gem");
    Game::ItemData gem;
    gem._StaticID = DevInventory::ItemIdOf(inventory.Read(gemIndex));
    // The review works on the local piece, and what it leaves in EquipData is stored below. On a
    // refusal the copy is dropped and the gem stack stays whole.
    if (const std::string refusal = GemManager::MosaicReview(piece, gem); !refusal.empty())
        return DevReply::Error(refusal, "the gem fits no free hole");
    entry["EquipData"] = DevEquipment::Write(*piece.EquipData);
    inventory.Write(index, entry);
    inventory.Take(gemIndex, 1);
    // The piece is found again by its uid, since using up a stack may shift the positions found
    // earlier.
    return DevReply::Object(inventory.Read(inventory.FindByUid(piece._id)));
}

// "GemHandler.Remove": the first hole holding the gem is emptied.
DevReply Remove(const DevReader& request, DevAccount& account, DevStore& store) {
    DevInventory inventory(account);
    int index = -1;
    ordered_json entry;
    Game::ItemData piece;
    if (!ReadPiece(inventory, request.Text("EquipUID"), index, entry, piece)) return GemData("no such piece");
    const std::string gemId = request.Text("GemItemID");
    auto& gems = piece.EquipData->GemItemIDList;
    const auto hole = std::find(gems.begin(), gems.end(), gemId);
    const auto gemRow = GemRowOf(gemId);
    // An empty id would match an empty hole, so it is refused here. A gem without a row is refused
    // too, even when the removal is free.
    if (gemId.empty() || hole == gems.end() || !gemRow) return GemData("the piece holds no such gem");
    const bool paid = request.Bool("UseGold");
    if (paid && account.money < gemRow->RemoveCost) return NotEnoughMoney();
    // The slot is blanked, not erased, so the other gems keep their holes: "a", "b", "b" without
    // "b" becomes "a", "", "b".
    hole->clear();
    entry["EquipData"] = DevEquipment::Write(*piece.EquipData);
    inventory.Write(index, entry);
    // Stays an empty array for a free removal, so the reply has the same members either way.
    ordered_json returned = ordered_json::array();
    if (paid) {
        account.money -= gemRow->RemoveCost;
        returned.push_back(inventory.Give(store, gemId, 1));
    }
    return DevReply::Object({{"NewEquip", inventory.Read(inventory.FindByUid(piece._id))}, {"ReturnGem", returned}});
}

// A forging event drawn by weight over the table's rows; none when the table is empty or has no weight.
std::shared_ptr<Game::GemMergeEventStaticData> DrawEvent(DevStore& store) {
    const auto& rows = Game::GemMergeEventStaticData::Table().Rows();
    float sum = 0;
    for (const auto& row : rows)
        sum += row->Weights;
    if (sum <= 0) return nullptr;
    // Scales the draw to the sum of weights, then walks the rows until their weights use it up.
    // With weights 1 and 3 and a draw of 0.5, r starts at 2, falls to 1 after the first row and to
    // -2 after the second, which is chosen.
    float r = store.TakeDraws()->Value() * sum;
    for (const auto& row : rows) {
        r -= row->Weights;
        // Strictly below zero, so a row of weight 0 is not picked even when r is exactly 0.
        if (r < 0) return row;
    }
    // Reached when float rounding leaves r at zero or just above after the last row.
    return rows.back();
}

// "GemHandler.Upgrade": GemUpgradeNeedCount gems of one kind that has a next kind.
DevReply Upgrade(const DevReader& request, DevAccount& account, DevStore& store) {
    DevInventory inventory(account);
    const auto stacks = request.CheckedObject("GemUIDs", {.least = 1, .most = kMaxLines});
    if (!stacks) return DevReply::Error(GemManager::Error_GemNotEnough, "GemUIDs must map gem stacks to counts");
    // Stacks are only noted here and taken once all checks have passed, so a bad later stack
    // cannot cost the player an earlier one.
    std::map<std::string, int> taken;
    std::string gemId;
    int total = 0;
    for (const auto& [uid, countJson] : stacks->Json().items()) {
        const int count = DevReader::IntOf(countJson, 0);
        const int index = inventory.FindByUid(uid);
        if (count < 1 || index < 0) return DevReply::Error(GemManager::Error_GemNotEnough, "a gem is not held");
        const ordered_json stack = inventory.Read(index);
        const std::string id = DevInventory::ItemIdOf(stack);
        if (DevInventory::CountOf(stack) < count) return DevReply::Error(GemManager::Error_GemNotEnough, "too few");
        // The first stack fixes the kind, and the later ones must match it.
        if (!GemRowOf(id) || (!gemId.empty() && id != gemId))
            return DevReply::Error(GemManager::Error_GemGenre, "the gems are not of one kind");
        gemId = id;
        total += count;
        taken[uid] = count;
    }
    // The total must be exact: stacks of 2 and 3 pass, while 6 gems are refused.
    if (total != GemManager::GemUpgradeNeedCount)
        return DevReply::Error(GemManager::Error_GemNotEnough, "an upgrade takes five gems");
    // Not null: a total of five means at least one stack went through the GemRowOf check above.
    const auto gemRow = GemRowOf(gemId);
    if (gemRow->UpgradeItemID.empty() || !Game::ItemStaticData::GetStaticData(gemRow->UpgradeItemID))
        return DevReply::Error(GemManager::Error_GemMaxLevel, "the gem has no next kind");
    if (account.money < gemRow->MoneyCost) return NotEnoughMoney();

    account.money -= gemRow->MoneyCost;
    // Each uid is looked up afresh, as an earlier take may have moved the entries.
    for (const auto& [uid, count] : taken)
        inventory.Take(inventory.FindByUid(uid), count);
    ordered_json reply{{"NewGemItem", inventory.Give(store, gemRow->UpgradeItemID, 1)}};
    int returnMoney = 0;
    ordered_json returnGems = ordered_json::array();
    const auto event = DrawEvent(store);
    if (event && !event->IsEmptyEvent()) {
        if (event->ReturnGemCount > 0) returnGems.push_back(inventory.Give(store, gemId, event->ReturnGemCount));
        // Discount is the share paid back, rounded down: a cost of 333 at 0.25 gives 83.25, so 83
        // returns. The full cost was charged first, so the account must be able to pay it whatever
        // event is drawn.
        returnMoney = Game::FloatMath::FloorToInt(static_cast<float>(gemRow->MoneyCost) * event->Discount);
        account.money += returnMoney;
        // The event's experience goes to the presenting pet's affection, when the account holds that pet.
        for (std::size_t i = 0; event->Exp > 0 && i < account.items.size(); ++i) {
            ordered_json pet = inventory.Read(static_cast<int>(i));
            const auto data = pet.find("PetData");
            // Skips entries that are not the event's pet. Only the first match gains the
            // experience; without one, the reply has no NewPetItem.
            if (data == pet.end() || !data->is_object() || DevReader(*data).Text("PetID") != event->PetID) continue;
            (*data)["Feeling"] = DevReader(*data).Int("Feeling", 0) + event->Exp;
            inventory.Write(static_cast<int>(i), pet);
            reply["NewPetItem"] = pet;
            break;
        }
    }
    // An empty event still reports its id; the text is empty only when no event was drawn.
    reply["EventID"] = event ? event->EventID : "";
    // Read after both cost and refund: 1000 less 333 plus 83 gives 750.
    reply["NowMoney"] = account.money;
    reply["ReturnMoney"] = returnMoney;
    reply["ReturnGems"] = returnGems;
    return DevReply::Object(reply);
}

} // namespace

// The handlers read, check and then write the same account in separate steps, so each route holds
// the account lock throughout.
void GemHandler::Register(DevRouteTable& table) {
    table.Add(GemManager::MosaicRoute, WithAccount(&Mosaic), DevLock::Account);
    table.Add(GemManager::RemoveRoute, WithAccount(&Remove), DevLock::Account);
    table.Add(GemManager::UpgradeRoute, WithAccount(&Upgrade), DevLock::Account);
}

} // namespace devserver
