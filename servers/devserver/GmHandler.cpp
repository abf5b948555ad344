/*
 * Answers test requests that alter an account directly: granting pets, roles and drops, raising
 * affection, overwriting role and item records, and setting the tower floor, head touches and
 * creation time. Handlers edit the DevAccount they are given; pets are decoded from inventory
 * entries with DevPet::ItemOf, changed as copies and stored again with DevPet::WritePet. Register
 * puts each handler behind GmOnly and WithAccount, under the account lock.
 */
#include "devserver/GmHandler.h"

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "account/data/LevelEventStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "devserver/AccountHandler.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevStore.h"
#include "devtools/GmManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetManager.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr int kMaxTowerLayer = 10'000;
// Serves both as the largest "Feel" a request may add and as the amount FillFeel adds to reach the
// cap, so a change affects both. A float holds this value exactly.
constexpr int kMaxFeel = 1'000'000;
// A century either way: far enough for any test of account age, near enough that the date stays valid.
constexpr int kMaxCreateTimeHours = 24 * 366 * 100;

// The pet entry of the pet id: its index, or -1.
int PetIndex(DevAccount& account, const std::string& petId) {
    // Decodes the entries in order and stops at the first match. The index holds only while the
    // item list keeps its order.
    DevInventory inventory(account);
    for (int index = 0; index < static_cast<int>(account.items.size()); ++index) {
        const auto item = DevPet::ItemOf(inventory.Read(index));
        if (item && item->PetData && item->PetData->PetID == petId) return index;
    }
    return -1;
}

// Adds far more than needed in one step and leaves it to AddFeeling to stop at the cap, for which
// it gets the row of the account's level.
void FillFeel(Game::PetData& pet, const DevAccount& account) {
    const auto level = Game::LevelEventStaticData::GetStaticData(account.level);
    pet.AddFeeling(static_cast<float>(kMaxFeel), level.get());
}

// Every pet of the table the account lacks joins it; with `fullFeel` every pet's affection reaches its cap.
DevReply GrantPets(DevAccount& account, DevStore& store, bool fullFeel) {
    // Collects only the pets added by this call; pets already held are not listed, even when their
    // affection was raised.
    ordered_json lines = ordered_json::array();
    DevInventory inventory(account);
    if (fullFeel)
        for (int index = 0; index < static_cast<int>(account.items.size()); ++index)
            if (const auto item = DevPet::ItemOf(inventory.Read(index)); item && item->PetData) {
                Game::PetData pet = *item->PetData;
                FillFeel(pet, account);
                DevPet::WritePet(inventory, index, pet);
            }
    // Runs after the held pets were filled, so a new pet gets its affection once, before it is
    // stored.
    for (const auto& petId : Game::PetStaticData::GetIDList()) {
        const auto row = Game::PetStaticData::GetPetStaticData(petId);
        // Skipping held pets means that a second call adds none.
        if (!row || PetIndex(account, petId) >= 0) continue;
        Game::PetData pet;
        pet.PetID = petId;
        pet.Class = row->InitialClass;
        if (fullFeel) FillFeel(pet, account);
        // The entry's "_StaticID" is the pet's summon item, while the pet's own id sits in
        // "PetData", which is where PetIndex looks for it.
        ordered_json line{{"_id", "r" + store.NewSession()},
                          {"_StaticID", row->SummonItem},
                          {"Count", 1},
                          {"PetData", Game::JsonSerializer::SerializeToJson(pet)}};
        // The text is stored before the line is moved into the reply; the other way round, an
        // emptied value would be saved.
        account.items.push_back(line.dump());
        lines.push_back(std::move(line));
    }
    return DevReply::Object({{"Items", std::move(lines)}});
}

DevReply GmGetAllPet(const DevReader&, DevAccount& account, DevStore& store) {
    return GrantPets(account, store, false);
}

DevReply GmGetAllPetAndSetFullFeel(const DevReader&, DevAccount& account, DevStore& store) {
    return GrantPets(account, store, true);
}

DevReply GmSetTouchHead(const DevReader&, DevAccount& account, DevStore&) {
    // Set, not added, so repeated calls give the same count.
    account.touchHead = Game::PublicVariableStaticData::PetTouchHeadCheck();
    return DevReply::Object({{"TouchHead", account.touchHead}});
}

DevReply GMAddPetFeel(const DevReader& request, DevAccount& account, DevStore&) {
    const auto feel = request.CheckedInt(Game::GmManager::FeelKey, {.least = 0, .most = kMaxFeel});
    const int index = PetIndex(account, request.Text(Game::PetManager::PetIDKey));
    // A missing pet is reported ahead of a bad "Feel" when a request has both.
    if (index < 0) return DevReply::Error(Game::PetManager::Error_PetDataError, "the account holds no such pet");
    if (!feel) return feel.Refusal();
    DevInventory inventory(account);
    // Needs no check before use: PetIndex returns only entries that decode to an item with pet
    // data.
    auto item = DevPet::ItemOf(inventory.Read(index));
    Game::PetData pet = *item->PetData;
    pet.AddFeeling(static_cast<float>(*feel), Game::LevelEventStaticData::GetStaticData(account.level).get());
    DevPet::WritePet(inventory, index, pet);
    return DevReply::Object(inventory.Read(index));
}

DevReply GmOpenAllRole(const DevReader&, DevAccount& account, DevStore&) {
    // Grant is called for every player row, roles already owned included; this loop does not tell
    // them apart.
    for (const auto& row : Game::CharacterStaticData::GetAllPlayer())
        if (row) DevRole::Grant(account, row->ID);
    return DevReply::Empty();
}

DevReply GmSetRoleData(const DevReader& request, DevAccount& account, DevStore&) {
    // Starts from a fresh record, not the stored one, so the body has to be complete: a member it
    // leaves out does not keep its stored value.
    Game::RoleData role;
    if (!Game::JsonSerializer::Deserialize(request.Json(), role))
        return DevReply::Error("RequestError", "not a role record");
    // The role is picked by the body's own StaticID, and this check keeps the write below from
    // adding a role the account lacks.
    if (!DevRole::IsOwned(account, role.StaticID))
        return DevReply::Error("Error_NoRole", "the account holds no such role");
    DevRole::Write(account, role);
    return DevReply::Empty();
}

// Only members the entry already holds are taken, so a request cannot add the store's own members.
DevReply GmSetItemData(const DevReader& request, DevAccount& account, DevStore&) {
    DevInventory inventory(account);
    const int index = inventory.FindByUid(request.Text("_id"));
    if (index < 0) return NoItemReply();
    ordered_json entry = inventory.Read(index);
    // Values are replaced whole, not merged. With a stored "Count" of 1, a body holding "Count" 5
    // and an unknown "X" sets the count to 5 and drops "X".
    for (auto& [key, value] : entry.items())
        if (key != "_id" && request.Json().contains(key)) value = request.Json()[key];
    inventory.Write(index, entry);
    return DevReply::Empty();
}

DevReply GMTestDrop(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto drop = request.CheckedText(Game::GmManager::DropIDKey, {.least = 1, .most = 200});
    if (!drop) return drop.Refusal();
    ordered_json lines = ordered_json::array();
    // Gives the drop to the account and fills the lines that the reply shows.
    DevPet::GiveDrop(account, store, *drop, lines);
    return DevReply::Object({{"Items", std::move(lines)}});
}

DevReply GmPassUnlimitedTower(const DevReader& request, DevAccount& account, DevStore&) {
    const auto layer = request.CheckedInt("Layer", {.least = 0, .most = kMaxTowerLayer});
    if (!layer) return layer.Refusal();
    // The floor is overwritten, so a request can lower it as well as raise it, and 0 clears it.
    // The cast loses nothing after the range check.
    account.towerLayer = static_cast<int>(*layer);
    return DevReply::Object({{"Layer", account.towerLayer}});
}

DevReply GmGetAccount(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(AccountHandler::InfoOf(account));
}

// "AddHour" whole hours (either sign) added to the account's creation time; answers the account summary.
DevReply GMSetAccountCreateTime(const DevReader& request, DevAccount& account, DevStore&) {
    // The bound is 878,400 hours on either side. An "AddHour" of -48 moves the creation two days
    // back, which makes the account two days older.
    const auto hours = request.CheckedInt("AddHour", {.least = -kMaxCreateTimeHours, .most = kMaxCreateTimeHours});
    if (!hours) return hours.Refusal();
    account.createTime = account.createTime.AddHours(static_cast<double>(*hours));
    return DevReply::Object(AccountHandler::InfoOf(account));
}

DevReply GmTestMsg(const DevReader& request, DevAccount&, DevStore&) {
    // The text is only checked for its length; nothing is stored or passed on.
    if (const auto message = request.CheckedText(Game::GmManager::MsgKey, {.least = 1, .most = 200}); !message)
        return message.Refusal();
    return DevReply::Empty();
}

} // namespace

// GmOnly is applied route by route, so a new route has to be wrapped as well to be kept to GM
// accounts. The last two routes carry the AccountHandler and ChatHandler prefixes, though their
// handlers live here.
void GmHandler::Register(DevRouteTable& table) {
    table.Add("GMHandler.GmGetAllPet", WithAccount(GmOnly(&GmGetAllPet)), DevLock::Account);
    table.Add("GMHandler.GmGetAllPetAndSetFullFeel", WithAccount(GmOnly(&GmGetAllPetAndSetFullFeel)), DevLock::Account);
    table.Add("GMHandler.GmSetTouchHead", WithAccount(GmOnly(&GmSetTouchHead)), DevLock::Account);
    table.Add("GMHandler.GMAddPetFeel", WithAccount(GmOnly(&GMAddPetFeel)), DevLock::Account);
    table.Add("GMHandler.GmOpenAllRole", WithAccount(GmOnly(&GmOpenAllRole)), DevLock::Account);
    table.Add("GMHandler.GmSetRoleData", WithAccount(GmOnly(&GmSetRoleData)), DevLock::Account);
    table.Add("GMHandler.GmSetItemData", WithAccount(GmOnly(&GmSetItemData)), DevLock::Account);
    table.Add("GMHandler.GMTestDrop", WithAccount(GmOnly(&GMTestDrop)), DevLock::Account);
    table.Add("GMHandler.GmPassUnlimitedTower", WithAccount(GmOnly(&GmPassUnlimitedTower)), DevLock::Account);
    table.Add("GMHandler.GMSetAccountCreateTime", WithAccount(GmOnly(&GMSetAccountCreateTime)), DevLock::Account);
    table.Add("AccountHandler.GmGetAccount", WithAccount(GmOnly(&GmGetAccount)), DevLock::Account);
    table.Add("ChatHandler.GmTestMsg", WithAccount(GmOnly(&GmTestMsg)), DevLock::Account);
}

} // namespace devserver
