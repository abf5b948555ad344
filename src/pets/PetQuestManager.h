#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountData;
class AccountManager;
class ComplatePetQuestResult;
class DispatchResult;
class ItemData;
class PetFateData;
class PetQuest;
class PetQuestData;
class PetQuestConditionStaticData;
class PetQuestStaticData;

// The account's pet dispatch quests: the dispatch state the server last sent (null until the first query), the six
// "PetQuestHandler" requests and their mirrors (state, pet items, rewards, premium currency, quest progress), the
// quest list in display order, the pet buttons' reminder and the success rate a set of pets would have on a quest.
// The offer, the fixed rate and the reward grade come from the server. Main thread only.
class PetQuestManager {
public:
    static constexpr const char* QuestIDKey = "QuestID";
    // The error ids the server answers these routes with (nothing compares them).
    static constexpr const char* DataError = "Data Error";
    static constexpr const char* Complate_TimeError = "Not Time's UP Error";
    static constexpr const char* DispatchError_Max = "DispatchError_Max";
    static constexpr const char* DispatchError_QuestProcessing = "DispatchError_QuestProcessing";
    static constexpr const char* DispatchError_PetNotEnough = "DispatchError_PetNotEnough";
    static constexpr const char* DispatchError_PetDispatching = "DispatchError_PetDispatching";
    static constexpr const char* DispatchError_PetMagicNotEnough = "DispatchError_PetMagicNotEnough";
    // Quest levels whose Filling quests gain extra draw weight.
    static constexpr const char* WeightAdditionLevel_3 = "3";
    static constexpr const char* WeightAdditionLevel_4 = "4";
    static constexpr const char* WeightAdditionLevel_5 = "5";
    // The most pets one dispatch takes.
    static constexpr int DispatchPetCountMax = 4;

    static constexpr const char* QueryQuestRoute = "PetQuestHandler.QueryQuest";
    static constexpr const char* DispatchQuestRoute = "PetQuestHandler.DispatchQuest";
    static constexpr const char* CancelDispatchQuestRoute = "PetQuestHandler.CancelDispatchQuest";
    static constexpr const char* ComplateQuestRoute = "PetQuestHandler.ComplateQuest";
    static constexpr const char* ComplateQuestFastRoute = "PetQuestHandler.ComplateQuest_Fast";
    static constexpr const char* ResetQuestRoute = "PetQuestHandler.ResetQuest";

    using ItemPtr = std::shared_ptr<ItemData>;
    using QuestCallback = std::function<void(std::shared_ptr<Game::PetQuest>)>;
    using ComplateCallback = std::function<void(std::shared_ptr<ComplatePetQuestResult>)>;

    explicit PetQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetQuestManager(const PetQuestManager&) = delete;
    PetQuestManager& operator=(const PetQuestManager&) = delete;

    // The stored dispatch state (null until a query succeeded), and its setter, which sorts what it stores.
    const std::shared_ptr<Game::PetQuest>& PetQuest() const { return petQuest_; }
    void SetPetQuest(std::shared_ptr<Game::PetQuest> state);

    // With a stored state the callback gets it at once and nothing is sent; else the server's state, or null.
    void QueryQuest(QuestCallback callback);
    // Sends the pets (item unique ids) on the quest. The callback is called after a failure too.
    void DispatchQuest(const std::string& questId, const std::vector<std::string>& petUids,
                       std::function<void()> callback);
    // Calls the pets back; the callback gets the quest in the new state (null when gone), or null on a failure.
    void CancelDispatchQuest(const std::string& questId, std::function<void(std::shared_ptr<PetQuestData>)> callback);
    // Collects the reward of a finished quest, or finishes it now for premium currency; the result or null.
    void ComplateQuest(const std::string& questId, ComplateCallback callback);
    void ComplateQuest_Fast(const std::string& questId, ComplateCallback callback);
    // Asks for a new offer; the new state or null. PetQuestResetGold is paid only after a success.
    void ResetQuest(QuestCallback callback);

    // The mirrors, without the network (the reply handlers call them).
    void ApplyDispatchResult(DispatchResult& result);
    // State stored, rewards merged, pets replaced, one dispatch of quest progress (67), CostGold paid.
    void ProcessComplatePetQuestResult(ComplatePetQuestResult& result);
    // State stored, PetQuestResetGold paid.
    void ApplyResetQuest(std::shared_ptr<Game::PetQuest> state);

    // Orders the stored quest list: dispatched quests first, the one ending last first; then the others by their
    // rows' SortValue, then Level, higher first. Quests with equal keys keep their order. Nothing without a state.
    void SortQuest();
    // Whether the pet buttons show a reminder: a reward waits, or an idle quest is there while some owned pet
    // is not out.
    bool DispatchRemindCheck() const;
    // The success rate (1 is 100 %, not capped) the pets would have on the quest: each pet's base rate by level
    // and fate DispatchRate, then per condition once by ability (a pet of class OpenLevel_PetQuestAbility or
    // more that has it) and once by its type.
    static float QuestSuccessRateByPet(const PetQuestStaticData& quest, const PetFateData* fates,
                                       const std::vector<ItemPtr>& pets);
    // Whether one of the pets of class OpenLevel_PetQuestAbility or more has the condition among its abilities.
    static bool MeetsByAbility(const std::string& conditionId, const std::vector<ItemPtr>& pets);
    // Whether the pets meet a level-sum (11), unique-pet (10) or single-pet-level (12) condition by its values;
    // false for every other type.
    static bool MeetsByType(const PetQuestConditionStaticData& condition, const std::vector<ItemPtr>& pets);

    // The account model that owns this manager, and its account (null before login).
    AccountManager& Account;
    Game::AccountData* AccountData() const;

private:
    void SendComplate(const char* route, const std::string& questId, ComplateCallback callback);
    void PayGold(int amount);
    std::string AccountID() const;

    std::shared_ptr<Game::PetQuest> petQuest_;
};

} // namespace Game
