#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "items/data/CreateItemResult.h"

namespace Game {

class AccountInfo;
class ItemData;
class PetQuestStaticData;

// One dispatch of pets on a quest, as the server keeps it.
class PetDispatchData {
public:
    PetDispatchData();

    eng::DateTime FinishTime;
    // Item UIDs of the dispatched pets, in the order they were sent.
    std::vector<std::string> DispatchPetID;
    float SuccessRate = 0;
    // Client-only: set right after the player's own dispatch succeeded, cleared when the list cell first shows
    // the end time. Not mapped.
    bool JustStart = false;

    // The premium price of finishing now: PetQuestFastComplateGoldRate times the whole minutes left (rounded
    // up), rounded up, never below 0.
    int FastComplateCostGold() const;
    int FastComplateCostGold(eng::DateTime now) const;
};
ENG_RECORD_DECLARE(PetDispatchData)

// One offered quest, dispatched or not.
class PetQuestData {
public:
    PetQuestData();

    std::string QuestID;
    eng::DateTime GetQuestTime;
    std::shared_ptr<Game::PetDispatchData> PetDispatchData;

    // The quest row, looked up on every read.
    std::shared_ptr<Game::PetQuestStaticData> PetQuestStaticData() const;
    // Pets are out and their finish time has come.
    bool IsComplate() const;
    bool IsComplate(eng::DateTime now) const;
};
ENG_RECORD_DECLARE(PetQuestData)

// The account's dispatch state: quests kept out of offers, the offer and the extra draw weights by quest level.
class PetQuest {
public:
    std::map<std::string, eng::DateTime> QuestCDTime;
    std::vector<std::shared_ptr<PetQuestData>> QuestList;
    std::map<std::string, int> WeightAddition;

    // The offer rules (the client takes its offer from the replies; the development server builds offers with
    // them). Times are compared with `now`.
    // Drops the cool-downs that have ended.
    void RefreshQuestCD(eng::DateTime now);
    // Drops the undispatched quests offered on another day.
    void ResetExpiredQuest(eng::DateTime now);
    // Drops every undispatched quest.
    void ClearQuest();
    // Adds the PetQuestWeightAddition constants to the weights of levels 3, 4 and 5.
    void WeightAdditionAdd();
    // Fills the free offer slots: every qualifying activity quest, then Filling quests of the owned pets' groups
    // drawn by weight. Nothing is added when no slot is free.
    void CreateQuest(const std::vector<std::shared_ptr<ItemData>>& petItems, const AccountInfo& account,
                     std::string_view versionInfo, eng::DateTime now);
};
ENG_RECORD_DECLARE(PetQuest)

class DispatchRequest {
public:
    std::string QuestID;
    std::vector<std::string> DispatchPetUID;
};
ENG_RECORD_DECLARE(DispatchRequest)

class DispatchResult {
public:
    Game::PetQuest PetQuest;
    std::vector<std::shared_ptr<ItemData>> PetItems;
};
ENG_RECORD_DECLARE(DispatchResult)

class ComplatePetQuestResult {
public:
    Game::PetQuest PetQuest;
    std::vector<std::shared_ptr<ItemData>> PetItems;
    CreateItemResult RewardItems;
    bool IsPerfect = false;
    int CostGold = 0;
};
ENG_RECORD_DECLARE(ComplatePetQuestResult)

} // namespace Game
