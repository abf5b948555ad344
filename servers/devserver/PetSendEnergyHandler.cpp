#include "devserver/PetSendEnergyHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetSendEnergy.h"
#include "pets/PetSendEnergyManager.h"

namespace devserver {

using Game::PetSendEnergyManager;
using nlohmann::ordered_json;

namespace {

constexpr int kGiftEnergy = 20;

Game::LanguageStringList Line(const char* english, const char* chinese) {
    Game::LanguageStringList line;
    line.ValueList = {{"ENG", english}, {"CHT", chinese}};
    return line;
}

std::shared_ptr<Game::PetSendEnergySetting> Window(int id, int start, int end, Game::LanguageStringList waiting,
                                                   Game::LanguageStringList thanks) {
    auto window = std::make_shared<Game::PetSendEnergySetting>();
    window->ID = id;
    window->StartHour = start;
    window->EndHour = end;
    window->DropID = "DM_ENERGY_" + std::to_string(id);
    window->PetDialog_1_Lang = std::move(waiting);
    window->PetDialog_2_Lang = std::move(thanks);
    return window;
}

// The demo windows: the morning and the rest of the day.
const Game::PetSendEnergyTable& Windows() {
    static const Game::PetSendEnergyTable table = [] {
        Game::PetSendEnergyTable windows;
        windows.RewardDatas = {
            Window(1, 0, 12, Line("I found some energy this morning. Want it?", "我今天早上找到了一些體力，要嗎？"),
                   Line("Have a good day!", "祝你有美好的一天！")),
            Window(2, 12, 23, Line("Time for a break! I kept some energy for you.", "休息一下吧！我幫你留了一些體力。"),
                   Line("Keep going, I'm with you!", "加油，我陪著你！"))};
        return windows;
    }();
    return table;
}

// The account's record, started afresh on a new day of the game clock.
void Today(DevAccount& account) {
    const auto today = Game::TimeHelper::GetDays(Game::TimeHelper::NowTime());
    if (account.energyDay == today) return;
    account.energyDay = today;
    account.energyClaimed.clear();
}

ordered_json RecordOf(const DevAccount& account) {
    return {{"Day", account.energyDay}, {"RewardIds", account.energyClaimed}};
}

DevReply QueryEnergyTable(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(Windows()));
}

DevReply QueryEnergyRecord(const DevReader&, DevAccount& account, DevStore&) {
    Today(account);
    return DevReply::Object(RecordOf(account));
}

DevReply ReceiveEnergy(const DevReader& request, DevAccount& account, DevStore& store) {
    Game::PetEnergyRequest asked;
    if (!Game::JsonSerializer::Deserialize(request.Json(), asked))
        return DevReply::Error(PetSendEnergyManager::ErrorTableData, "LocalTime must be a date and time");
    const auto window = Windows().SettingDataAt(asked.LocalTime.Hour());
    if (!window) return DevReply::Error(PetSendEnergyManager::ErrorTableData, "no gift at this hour");
    Today(account);
    auto& claimed = account.energyClaimed;
    if (std::find(claimed.begin(), claimed.end(), window->ID) != claimed.end())
        return DevReply::Error(PetSendEnergyManager::ErrorReceiced, "the gift of this window was claimed");
    claimed.push_back(window->ID);
    const ordered_json line = DevPet::Currency(account, store, Game::ItemStaticData::EnergyItemID, kGiftEnergy);
    return DevReply::Object({{"Items", ordered_json::array({line})}});
}

} // namespace

void PetSendEnergyHandler::Register(DevRouteTable& table) {
    table.Add(PetSendEnergyManager::QueryTableRoute, WithAccount(&QueryEnergyTable), DevLock::Account);
    table.Add(PetSendEnergyManager::QueryRecordRoute, WithAccount(&QueryEnergyRecord), DevLock::Account);
    table.Add(PetSendEnergyManager::ReceiveRoute, WithAccount(&ReceiveEnergy), DevLock::Account);
}

} // namespace devserver
