#pragma once

namespace devserver {

class DevRouteTable;

// The dispatch routes over the account's stored dispatch state and pets, with the process's dispatch and pet
// tables, on the game clock: "PetQuestHandler.QueryQuest" (drops yesterday's idle quests and fills the free slots
// with the offer rules, drawn from the process's seeded generator), "DispatchQuest" ("QuestID", "DispatchPetUID":
// 1 to 4 idle owned pets, at least the quest's NeedPetCount; the rate is fixed from the pets by the client's own
// rule and the quest ends CostMins later), "CancelDispatchQuest" ("QuestID"), "ComplateQuest" and
// "ComplateQuest_Fast" ("QuestID"; the fast one before the end for the dispatch's FastComplateCostGold): the grade
// is perfect when a draw falls below the fixed rate, the reward is 200 money (500 when perfect) and the pets gain
// the quest's PetFeel_Normal or PetFeel_Big affection; "ResetQuest" (PetQuestResetGold: the idle quests are
// replaced by a new offer). Refusals use the manager's error ids; a short purse answers "Error_GoldNotEnough".
class PetQuestHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
