#include "devserver/QuestHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "quests/QuestManager.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

ordered_json Quest(const char* id, bool complete, bool rewarded) {
    return {{"StaticID", id}, {"IsComplated", complete}, {"Rewarded", rewarded}};
}

DevReply QueryAllQuest(const DevReader&, DevAccount&, DevStore&) {
    return DevReply::Object(
        {{"theList", ordered_json::array({Quest("NQ_1", true, true), Quest("DQ_1", false, false),
                                          Quest("CQ_1", true, false), Quest("CQ_2", false, false)})}});
}

DevReply GetNewQuestRewardGetData(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(
        {{"_id", account.id}, {"NewAccountRewardGet", false}, {"NewAccountAdvanceRewardGet", false}});
}

DevReply QuerryBattlePassData(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object({{"_id", account.id},
                             {"Value", 150},
                             {"AID", account.id},
                             {"MemberRewardRecord", ordered_json::array()},
                             {"NormalRewardRecord", ordered_json::array({100})}});
}

} // namespace

void QuestHandler::Register(DevRouteTable& table) {
    table.Add(Game::QuestManager::QueryAllQuestRoute, WithAccount(&QueryAllQuest), DevLock::Account);
    table.Add(Game::QuestManager::GetNewQuestRewardGetDataRoute, WithAccount(&GetNewQuestRewardGetData),
              DevLock::Account);
    table.Add("BattlePassHandler.QuerryBattlePassData", WithAccount(&QuerryBattlePassData), DevLock::Account);
}

} // namespace devserver
