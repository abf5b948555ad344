#pragma once

namespace devserver {

class DevRouteTable;

// The quest routes the lobby sends on entry and at every activation: "QuestHandler.QueryAllQuest" (the demo
// quests: the first new-account quest, taken, and a daily quest, open) and "QuestHandler.GetNewQuestRewardGetData"
// (neither final new-account reward taken); and "BattlePassHandler.QuerryBattlePassData" (no points yet).
class QuestHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
