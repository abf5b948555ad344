#include "devserver/BattlePassHandler.h"

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevRouteTable.h"
#include "items/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "quests/BattlePassRewardTable.h"
#include "quests/QuestManager.h"

namespace devserver {

namespace {

DevReply QueryBattlePassRewardTable(const DevReader&, DevStore&) {
    Game::BattlePassRewardTable table;
    table.Month = Game::TimeHelper::NowTime().Month();
    table._id = "BP-DEMO";
    for (int tier = 1; tier <= 3; ++tier) {
        Game::AccumulateBattlePassReward reward;
        reward.TargetScore = tier * 100;
        reward.RewardItem = {Game::ItemStaticData::MoneyItemID, tier * 1000};
        table.NormalRewardItems.push_back(reward);
        reward.IsTag = tier == 3;
        table.MemberRewardItems.push_back(reward);
    }
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(table));
}

} // namespace

void BattlePassHandler::Register(DevRouteTable& table) {
    table.Add(Game::QuestManager::QueryBattlePassRewardTableRoute, &QueryBattlePassRewardTable, DevLock::Account);
}

} // namespace devserver
