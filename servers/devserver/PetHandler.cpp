/*
 * Runs the pet requests on an account's inventory: feeding, head touches and their refill,
 * summoning, class upgrades and awakening. Class upgrades and awakening share one course: ReadPet
 * copies the pet out of its entry, Pay checks and takes the costs, the copy is changed and
 * DevPet::WritePet puts it back. An inventory index holds only until a stack leaves the list, so
 * entries are looked up again by unique id after materials are taken. In the handlers that work on
 * the inventory, every refusal comes before the first change.
 */
#include "devserver/PetHandler.h"

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/data/LevelEventStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetManager.h"
#include "pets/PetRequests.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"

namespace devserver {

using Game::PetManager;
using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxPetMaterials = 100;

DevReply NoPet() {
    return DevReply::Error(PetManager::Error_PetDataError, "the account holds no such pet");
}
// AddPetExp also answers this for a malformed material map, a count below 1 and an item that gives
// no affection, so the client sees one error for all of these.
DevReply PetItemsShort() {
    return DevReply::Error(PetManager::Error_ItemNotEnough, "not enough materials");
}

// The pet entry of the request's "PetUID": its index and record; false when the account holds no such pet.
bool ReadPet(DevInventory& inventory, const DevReader& request, int& index, Game::PetData& pet) {
    // The index is written even when the read fails, so callers may use it only after true. The
    // pet is handed out as a copy: changes to it reach the account only through DevPet::WritePet.
    index = inventory.FindByUid(request.Text(PetManager::PetUIDKey));
    if (index < 0) return false;
    const auto item = DevPet::ItemOf(inventory.Read(index));
    if (!item || !item->PetData) return false;
    pet = *item->PetData;
    return true;
}

// Takes the materials (item id to count, from the first stack of each id) and the money; on success `spent` holds
// what left each stack (unique id to count). Nothing is taken when anything is short.
std::optional<DevReply> Pay(DevAccount& account, DevInventory& inventory, const std::map<std::string, int>& materials,
                            int money, std::map<std::string, int>& spent) {
    // The first pass only checks, and the money is tested before the second pass takes anything;
    // merging the two loops could leave a refused request with some materials already gone.
    for (const auto& [itemId, count] : materials) {
        const int index = inventory.FindById(itemId);
        if (index < 0 || DevInventory::CountOf(inventory.Read(index)) < count) return PetItemsShort();
    }
    if (account.money < money) return DevReply::Error(PetManager::Error_MoneyNotEnough, "not enough money");
    for (const auto& [itemId, count] : materials) {
        // Looked up again rather than remembered from the first pass, since taking an earlier
        // material may have emptied its stack and shifted the indexes.
        const int index = inventory.FindById(itemId);
        const ordered_json stack = inventory.Read(index);
        // The unique id is read from the stack before Take, because a stack that is used up is no
        // longer there to ask.
        spent[DevReader(stack).Text("_id")] += count;
        inventory.Take(index, count);
    }
    account.money -= money;
    return std::nullopt;
}

// "PetHandler.AddPetExp": every material stack must be held with its count and give affection.
DevReply AddPetExp(const DevReader& request, DevAccount& account, DevStore& /*store*/) {
    DevInventory inventory(account);
    int index = -1;
    Game::PetData pet;
    if (!ReadPet(inventory, request, index, pet)) return NoPet();
    const auto materials = request.CheckedObject("ExpMaterialMap", {.least = 1, .most = kMaxPetMaterials});
    if (!materials) return PetItemsShort();
    float feeling = 0;
    // Keyed by inventory index and ordered, which lets the loop at the end walk from the highest
    // index down. With stacks 2 and 5, emptying 2 first would move the other to 4.
    std::map<int, int> taken;
    for (const auto& [uid, countJson] : materials->Json().items()) {
        // A count that cannot be read as a number falls back to 0 and is refused by the test for
        // less than 1.
        const int count = DevReader::IntOf(countJson, 0);
        const int stack = inventory.FindByUid(uid);
        if (count < 1 || stack < 0 || DevInventory::CountOf(inventory.Read(stack)) < count) return PetItemsShort();
        const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(inventory.Read(stack)));
        if (!row || row->Exp_Lv1 <= 0) return PetItemsShort();
        // Affection adds up over all stacks: three items with Exp_Lv1 20 and two with 50 give 60 +
        // 100 = 160.
        feeling += static_cast<float>(row->Exp_Lv1) * static_cast<float>(count);
        taken[stack] += count;
    }
    const auto level = Game::LevelEventStaticData::GetStaticData(account.level);
    // The cap depends on the account's level as well as on the pet, and is tested before feeding
    // so that a pet at its cap uses up no materials.
    if (pet.IsMaxLevel(level.get())) return DevReply::Error(PetManager::Error_PetLvMax, "the pet is at its cap");
    pet.AddFeeling(feeling, level.get());
    // Written while the index from ReadPet still holds; the takes below may shift it, which is why
    // the reply finds the pet again by its unique id.
    DevPet::WritePet(inventory, index, pet);
    const std::string petUid = request.Text(PetManager::PetUIDKey);
    // Later indexes first, so that a stack leaving the list does not move the others.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        inventory.Take(it->first, it->second);
    return DevReply::Object(inventory.Read(inventory.FindByUid(petUid)));
}

// "PetHandler.TouchHead": one touch, rewarded with money.
DevReply TouchHead(const DevReader&, DevAccount& account, DevStore& store) {
    if (account.touchHead < 1) return DevReply::Error(PetManager::Error_No_TouchHead, "no touch left");
    // Lowered before the reply is filled, so TouchHead in the answer is the number of touches left
    // after this one.
    --account.touchHead;
    Game::NetTouchHeadData data;
    data.TouchHead = account.touchHead;
    data.Rewards.push_back(DevPet::ItemOf(DevPet::Currency(account, store, Game::ItemStaticData::MoneyItemID, 100)));
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(data));
}

// "PetHandler.ResetTouchHead": a paid refill of the touches.
DevReply ResetTouchHead(const DevReader&, DevAccount& account, DevStore&) {
    // The limit is tested before PayGold, so no premium currency is spent on a refill that would
    // be refused.
    if (account.petResetCount >= Game::PublicVariableStaticData::PetResetTimes())
        return DevReply::Error(PetManager::Error_Reset_Limit, "no refill left today");
    if (!DevPet::PayGold(account, static_cast<int>(Game::PublicVariableStaticData::PetResetPrice())))
        return DevReply::Error(PetManager::Error_Reset_Gold, "not enough premium currency");
    ++account.petResetCount;
    // Sets the touches to the configured number instead of adding to them: with 2 left and a
    // setting of 5 the account has 5, not 7.
    account.touchHead = Game::PublicVariableStaticData::PetTouchHeadCheck();
    return DevReply::Object({{PetManager::ResetCountKey, account.petResetCount}});
}

// "PetHandler.SummonPet": the fragments of the request's stack become the pet.
DevReply SummonPet(const DevReader& request, DevAccount& account, DevStore& store) {
    DevInventory inventory(account);
    const std::string petId = request.Text(PetManager::PetIDKey);
    const auto row = Game::PetStaticData::GetPetStaticData(petId);
    if (!row) return DevReply::Error(PetManager::Error_StaticDataNotFound, "no such pet");
    // Ownership is judged by the item the pet is held as, not by its pet id, and is tested before
    // any fragments are taken.
    if (inventory.FindById(row->SummonItem) >= 0)
        return DevReply::Error(PetManager::Error_AlreadyHave, "the pet is owned already");
    // The one stack named by the request must cover the whole cost: for a FragmentCount of 30 a
    // stack of 45 keeps 15, while two stacks of 20 are not combined.
    const int stack = inventory.FindByUid(request.Text("ItemUID"));
    if (stack < 0 || DevInventory::ItemIdOf(inventory.Read(stack)) != row->FragmentID ||
        DevInventory::CountOf(inventory.Read(stack)) < row->FragmentCount)
        return PetItemsShort();
    inventory.Take(stack, row->FragmentCount);
    ordered_json entry = {{"_id", "g" + store.NewSession()},
                          {"_StaticID", row->SummonItem},
                          {"Count", 1},
                          {"PetData", Game::JsonSerializer::SerializeToJson(Game::PetData(petId))}};
    account.items.push_back(entry.dump());
    return DevReply::Object({{"Items", ordered_json::array({entry})}});
}

// Call this after the pet is written back, since NewPetItem is read from the inventory again. The
// money is the balance after payment, and CostItems is keyed by the unique id of each stack, not
// by item id.
DevReply Upgraded(DevAccount& account, DevInventory& inventory, const std::string& petUid,
                  const std::map<std::string, int>& spent) {
    return DevReply::Object({{"NowMoney", account.money},
                             {"NewPetItem", inventory.Read(inventory.FindByUid(petUid))},
                             {"CostItems", spent}});
}

// "PetHandler.AddClass": the present class row's costs take the pet to the next class.
DevReply AddPetClass(const DevReader& request, DevAccount& account, DevStore&) {
    DevInventory inventory(account);
    int index = -1;
    Game::PetData pet;
    if (!ReadPet(inventory, request, index, pet)) return NoPet();
    // The row of the present class holds the price, but a row for the next class must exist too;
    // the last class is therefore the one without a successor, whatever its own costs say.
    const auto step = Game::PetClassRefrenceStaticData::GetPetStaticData(pet.PetID, pet.Class);
    if (!step || !Game::PetClassRefrenceStaticData::GetPetStaticData(pet.PetID, pet.Class + 1))
        return DevReply::Error(PetManager::Error_PetClassMax, "the pet is at its last class");
    // Costs are summed by item id, so if the fragment and the material are the same item, 10 and 5
    // become one demand for 15 and Pay checks the stack against the full amount.
    std::map<std::string, int> materials;
    if (!step->FragmentID.empty() && step->FragmentCount > 0) materials[step->FragmentID] += step->FragmentCount;
    if (!step->material_1.empty() && step->cost_1 > 0) materials[step->material_1] += step->cost_1;
    std::map<std::string, int> spent;
    if (auto refusal = Pay(account, inventory, materials, step->CostMoney, spent)) return *refusal;
    // Pay may have removed emptied stacks ahead of the pet, so the index from ReadPet can no
    // longer be used for the write.
    index = inventory.FindByUid(request.Text(PetManager::PetUIDKey));
    ++pet.Class;
    DevPet::WritePet(inventory, index, pet);
    return Upgraded(account, inventory, request.Text(PetManager::PetUIDKey), spent);
}

// "PetHandler.Awakening": the Pet row's awakening materials and money, once.
DevReply Awakening(const DevReader& request, DevAccount& account, DevStore&) {
    DevInventory inventory(account);
    int index = -1;
    Game::PetData pet;
    if (!ReadPet(inventory, request, index, pet)) return NoPet();
    // Tested before Pay, so repeating the request does not charge a second time.
    if (pet.Awakened) return DevReply::Error(PetManager::Error_PetAwakened, "the pet is awakened already");
    const auto row = Game::PetStaticData::GetPetStaticData(pet.PetID);
    if (!row) return DevReply::Error(PetManager::Error_StaticDataNotFound, "no such pet");
    std::map<std::string, int> spent;
    // On a refusal the pet needs no undoing, because only the local copy is ever changed and it
    // has not been written yet.
    if (auto refusal = Pay(account, inventory, row->AwakeningMaterialMap, row->CostMoney, spent)) return *refusal;
    index = inventory.FindByUid(request.Text(PetManager::PetUIDKey));
    pet.Awakened = true;
    DevPet::WritePet(inventory, index, pet);
    return Upgraded(account, inventory, request.Text(PetManager::PetUIDKey), spent);
}

} // namespace

void PetHandler::Register(DevRouteTable& table) {
    table.Add(PetManager::AddPetExpRoute, WithAccount(&AddPetExp), DevLock::Account);
    table.Add(PetManager::TouchHeadRoute, WithAccount(&TouchHead), DevLock::Account);
    table.Add(PetManager::ResetTouchHeadRoute, WithAccount(&ResetTouchHead), DevLock::Account);
    table.Add(PetManager::SummonPetRoute, WithAccount(&SummonPet), DevLock::Account);
    table.Add(PetManager::AddClassRoute, WithAccount(&AddPetClass), DevLock::Account);
    table.Add(PetManager::AwakeningRoute, WithAccount(&Awakening), DevLock::Account);
}

} // namespace devserver
