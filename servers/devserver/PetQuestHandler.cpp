#include "devserver/PetQuestHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "devtools/GmManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetFateManager.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetQuestStaticData.h"

namespace devserver {

using Game::PetQuestManager;
using nlohmann::ordered_json;

namespace {

constexpr int kNormalReward = 200;
constexpr int kPerfectReward = 500;

DevReply DataError(const std::string& why) {
    return DevReply::Error(PetQuestManager::DataError, why);
}
DevReply GoldShort() {
    return DevReply::Error("Error_GoldNotEnough", "not enough premium currency");
}

Game::PetQuest LoadPetQuest(const DevAccount& account) {
    if (account.petQuest.empty()) return {};
    const auto state = Game::JsonSerializer::DeserializeFromString<Game::PetQuest>(account.petQuest);
    return state ? *state : Game::PetQuest{};
}

ordered_json SavePetQuest(DevAccount& account, const Game::PetQuest& state) {
    ordered_json json = Game::JsonSerializer::SerializeToJson(state);
    account.petQuest = json.dump();
    return json;
}

std::shared_ptr<Game::PetQuestData> Find(Game::PetQuest& state, const std::string& questId) {
    for (const auto& quest : state.QuestList)
        if (quest && quest->QuestID == questId) return quest;
    return nullptr;
}

void FillOffer(DevAccount& account, Game::PetQuest& state) {
    state.CreateQuest(DevPet::Pets(account), DevPet::InfoOf(account), account.versionControlInfo,
                      Game::TimeHelper::NowTime());
}

// "PetQuestHandler.QueryQuest".
DevReply QueryQuest(const DevReader&, DevAccount& account, DevStore&) {
    Game::PetQuest state = LoadPetQuest(account);
    state.ResetExpiredQuest(Game::TimeHelper::NowTime());
    FillOffer(account, state);
    return DevReply::Object(SavePetQuest(account, state));
}

// "PetQuestHandler.DispatchQuest".
DevReply DispatchQuest(const DevReader& request, DevAccount& account, DevStore&) {
    Game::PetQuest state = LoadPetQuest(account);
    const auto quest = Find(state, request.Text(PetQuestManager::QuestIDKey));
    const auto row = quest ? quest->PetQuestStaticData() : nullptr;
    if (!row) return DataError("no such quest on offer");
    if (quest->PetDispatchData)
        return DevReply::Error(PetQuestManager::DispatchError_QuestProcessing, "the quest is under way");
    const auto uids = request.CheckedList("DispatchPetUID", {.least = 1, .most = PetQuestManager::DispatchPetCountMax});
    if (!uids || static_cast<int>(uids->Json().size()) < row->NeedPetCount)
        return DevReply::Error(PetQuestManager::DispatchError_PetNotEnough, "too few or too many pets");
    const auto owned = DevPet::Pets(account);
    std::vector<std::shared_ptr<Game::ItemData>> chosen;
    std::vector<std::string> chosenUids;
    for (const auto& uidJson : uids->Json()) {
        const std::string uid = uidJson.is_string() ? uidJson.get<std::string>() : std::string();
        const auto pet = std::find_if(owned.begin(), owned.end(), [&](const auto& item) { return item->UID() == uid; });
        if (pet == owned.end() || std::find(chosenUids.begin(), chosenUids.end(), uid) != chosenUids.end())
            return DevReply::Error(PetQuestManager::DispatchError_PetNotEnough, "a pet is not owned");
        for (const auto& other : state.QuestList)
            if (other && other->PetDispatchData) {
                const auto& out = other->PetDispatchData->DispatchPetID;
                if (std::find(out.begin(), out.end(), uid) != out.end())
                    return DevReply::Error(PetQuestManager::DispatchError_PetDispatching, "a pet is out already");
            }
        chosen.push_back(*pet);
        chosenUids.push_back(uid);
    }
    const auto fates = Game::PetFateManager::RefreshPetFate(owned);
    auto dispatch = std::make_shared<Game::PetDispatchData>();
    dispatch->FinishTime = Game::TimeHelper::NowTime() + eng::TimeSpan::FromMinutes(row->CostMins);
    dispatch->DispatchPetID = chosenUids;
    dispatch->SuccessRate = PetQuestManager::QuestSuccessRateByPet(*row, fates.get(), chosen);
    quest->PetDispatchData = dispatch;
    ordered_json pets = ordered_json::array();
    DevInventory inventory(account);
    for (const auto& uid : chosenUids)
        pets.push_back(inventory.Read(inventory.FindByUid(uid)));
    return DevReply::Object({{"PetQuest", SavePetQuest(account, state)}, {"PetItems", pets}});
}

// "PetQuestHandler.CancelDispatchQuest".
DevReply CancelDispatchQuest(const DevReader& request, DevAccount& account, DevStore&) {
    Game::PetQuest state = LoadPetQuest(account);
    const auto quest = Find(state, request.Text(PetQuestManager::QuestIDKey));
    if (!quest || !quest->PetDispatchData) return DataError("no such quest under way");
    quest->PetDispatchData.reset();
    return DevReply::Object(SavePetQuest(account, state));
}

DevReply Complate(const DevReader& request, DevAccount& account, DevStore& store, bool fast) {
    Game::PetQuest state = LoadPetQuest(account);
    const std::string questId = request.Text(PetQuestManager::QuestIDKey);
    const auto quest = Find(state, questId);
    const auto row = quest ? quest->PetQuestStaticData() : nullptr;
    if (!row || !quest->PetDispatchData) return DataError("no such quest under way");
    const auto now = Game::TimeHelper::NowTime();
    int cost = 0;
    if (fast) {
        cost = quest->PetDispatchData->FastComplateCostGold(now);
        if (!DevPet::PayGold(account, cost)) return GoldShort();
    } else if (!quest->IsComplate(now)) {
        return DevReply::Error(PetQuestManager::Complate_TimeError, "the pets are still out");
    }
    const bool perfect = store.TakeDraws()->Value() < quest->PetDispatchData->SuccessRate;
    const auto level = Game::LevelEventStaticData::GetStaticData(account.level);
    DevInventory inventory(account);
    ordered_json pets = ordered_json::array();
    for (const auto& uid : quest->PetDispatchData->DispatchPetID) {
        const int index = inventory.FindByUid(uid);
        const auto item = index < 0 ? nullptr : DevPet::ItemOf(inventory.Read(index));
        if (!item || !item->PetData) continue;
        item->PetData->AddFeeling(static_cast<float>(perfect ? row->PetFeel_Big : row->PetFeel_Normal), level.get());
        DevPet::WritePet(inventory, index, *item->PetData);
        pets.push_back(inventory.Read(index));
    }
    std::erase_if(state.QuestList, [&](const auto& each) { return each == quest; });
    const ordered_json reward =
        DevPet::Currency(account, store, Game::ItemStaticData::MoneyItemID, perfect ? kPerfectReward : kNormalReward);
    return DevReply::Object({{"PetQuest", SavePetQuest(account, state)},
                             {"PetItems", pets},
                             {"RewardItems", {{"Items", ordered_json::array({reward})}}},
                             {"IsPerfect", perfect},
                             {"CostGold", cost}});
}

DevReply ComplateQuest(const DevReader& request, DevAccount& account, DevStore& store) {
    return Complate(request, account, store, false);
}
DevReply ComplateQuestFast(const DevReader& request, DevAccount& account, DevStore& store) {
    return Complate(request, account, store, true);
}

// "PetQuestHandler.ResetQuest".
DevReply ResetQuest(const DevReader&, DevAccount& account, DevStore&) {
    if (!DevPet::PayGold(account, Game::PublicVariableStaticData::PetQuestResetGold())) return GoldShort();
    Game::PetQuest state = LoadPetQuest(account);
    state.ClearQuest();
    FillOffer(account, state);
    return DevReply::Object(SavePetQuest(account, state));
}

// "GMHandler.GMSetPetQuestComplate" (GM accounts): every dispatch under way finishes now; answers the state.
DevReply GMSetPetQuestComplate(const DevReader&, DevAccount& account, DevStore&) {
    Game::PetQuest state = LoadPetQuest(account);
    const auto now = Game::TimeHelper::NowTime();
    for (const auto& quest : state.QuestList)
        if (quest && quest->PetDispatchData && quest->PetDispatchData->FinishTime > now)
            quest->PetDispatchData->FinishTime = now;
    return DevReply::Object(SavePetQuest(account, state));
}

} // namespace

void PetQuestHandler::Register(DevRouteTable& table) {
    table.Add(PetQuestManager::QueryQuestRoute, WithAccount(&QueryQuest), DevLock::Account);
    table.Add(PetQuestManager::DispatchQuestRoute, WithAccount(&DispatchQuest), DevLock::Account);
    table.Add(PetQuestManager::CancelDispatchQuestRoute, WithAccount(&CancelDispatchQuest), DevLock::Account);
    table.Add(PetQuestManager::ComplateQuestRoute, WithAccount(&ComplateQuest), DevLock::Account);
    table.Add(PetQuestManager::ComplateQuestFastRoute, WithAccount(&ComplateQuestFast), DevLock::Account);
    table.Add(PetQuestManager::ResetQuestRoute, WithAccount(&ResetQuest), DevLock::Account);
    table.Add(Game::GmManager::SetPetQuestComplateRoute, WithAccount(GmOnly(&GMSetPetQuestComplate)), DevLock::Account);
}

} // namespace devserver
