#pragma once

namespace devserver {

class DevRouteTable;

// The quest routes, over a quest store per account that each server instance keeps (seeded alike for every
// account on its first quest request): the finished-quest bits, each tracked quest's value and reward flag, and the
// two new-account final rewards.
// - "QuestHandler.QueryAllQuest": the progress bits and the tracked quests (those of kinds the client does not
//   compute, outside the guild activity group, passing the account's switches, whose pre-task is finished; a
//   lasting quest once claimed is finished for good and no longer listed).
// - "QuestHandler.ComplateQuest" ("StaticID"): a complete, unclaimed quest (or one of a client-computed kind, which
//   the server cannot value) grants its row's drop and sets its bit.
// - "QuestHandler.ComplateAllQuest": claims every complete, unclaimed tracked quest ("Error No Quest" when none).
// - "QuestHandler.ReceviedNewQuestReward" ("QuestType" 5 or 6) and "QuestHandler.GetNewQuestRewardGetData": the
//   final rewards of the two new-account sets.
// - "QuestHandler.GMOpenNewQuest" (GM accounts): opens both new-account sets anew.
// - "BattlePassHandler.QuerryBattlePassData": 150 points, the normal 100 tier claimed.
class QuestHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
