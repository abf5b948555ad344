#pragma once

namespace devserver {

class DevRouteTable;

// The quest routes the lobby sends on entry and at every activation: "QuestHandler.QueryAllQuest" (the demo
// quests: the first new-account quest, taken, a daily quest, open, and the new-account carnival's day-1 quest,
// complete, and day-2 quest, open) and "QuestHandler.GetNewQuestRewardGetData" (neither final new-account reward
// taken); and "BattlePassHandler.QuerryBattlePassData" (150 points, the normal 100 tier claimed).
class QuestHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
