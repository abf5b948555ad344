/*
 * Sends the pet dispatch requests and copies what the replies say into the client's account. A
 * successful reply ends in SetPetQuest, which replaces petQuest_ as a whole and sorts it; item,
 * gold and progress changes follow where the reply brings them. The callers' callbacks belong to
 * the completion handlers, which read petQuest_ and so count on the success handler having run
 * first. The reminder check reads that same state, while the success rate works only from the
 * quest, fates and pets passed in.
 */
#include "pets/PetQuestManager.h"

#include <algorithm>
#include <charconv>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/http/WWWError.h"
#include "pets/PetQuest.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetQuestStaticData.h"
#include "quests/data/QuestLinks.h"

namespace Game {

// The bodies as they travel.
class PetQuestAccountBody {
public:
    std::string AID;
};
ENG_RECORD(PetQuestAccountBody, ENG_FIELD(AID))

class PetQuestIDBody {
public:
    std::string QuestID;
};
ENG_RECORD(PetQuestIDBody, ENG_FIELD(QuestID))

class PetQuestCancelBody {
public:
    std::string AID;
    std::string QuestID;
};
ENG_RECORD(PetQuestCancelBody, ENG_FIELD(AID), ENG_FIELD(QuestID))

class PetQuestEmptyBody {};
ENG_RECORD(PetQuestEmptyBody)

class PetDispatchBody : public DispatchRequest {
public:
    // Added to the inherited QuestID and DispatchPetUID, so DispatchQuest fills one object for the
    // whole request.
    std::string AID;
};
ENG_RECORD_DERIVED(PetDispatchBody, DispatchRequest, ENG_FIELD(AID))

namespace {

// A condition's number as a pet id: the shortest decimal text that reads back as the number (1001 is "1001").
std::string NumberAsId(float value) {
    char text[32];
    // std::to_chars writes no terminating zero, so the string is built from the range up to end.
    // The shortest text of a float fits easily in 32 characters, which is why the error code isn't
    // looked at.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Picks the fate rate that belongs to an element condition. Other types give 0, so the caller can
// add the result without checking the type first.
float FateRateOf(const PetFateSkillStaticData& fate, int conditionType) {
    switch (static_cast<ePetQuestConditionType>(conditionType)) {
    case ePetQuestConditionType::NeedLight:
        return fate.DispatchRate_Light;
    case ePetQuestConditionType::NeedDark:
        return fate.DispatchRate_Dark;
    case ePetQuestConditionType::NeedWind:
        return fate.DispatchRate_Wind;
    case ePetQuestConditionType::NeedFire:
        return fate.DispatchRate_Fire;
    case ePetQuestConditionType::NeedIce:
        return fate.DispatchRate_Ice;
    case ePetQuestConditionType::NeedThunder:
        return fate.DispatchRate_Thunder;
    case ePetQuestConditionType::NeedPhysical:
        return fate.DispatchRate_Physical;
    default:
        return 0;
    }
}

} // namespace

// A borrowed pointer, fetched anew on each call. Inside the class this method hides the type of
// the same name, hence the spelling Game::AccountData in the other methods.
AccountData* PetQuestManager::AccountData() const {
    return Account.AccountData.get();
}

// Falls back to an empty string when the account, its Info or the _id is absent; the requests are
// sent with that empty AID all the same.
std::string PetQuestManager::AccountID() const {
    const Game::AccountData* account = AccountData();
    return account && account->Info ? account->Info->_id.value_or("") : "";
}

// Null is accepted: sorting then does nothing, and the next QueryQuest asks the server again.
void PetQuestManager::SetPetQuest(std::shared_ptr<Game::PetQuest> state) {
    petQuest_ = std::move(state);
    SortQuest();
}

void PetQuestManager::QueryQuest(QuestCallback callback) {
    // A stored state is answered synchronously, before QueryQuest returns. Until the first success
    // nothing is stored, so two early calls send two requests.
    if (petQuest_) {
        if (callback) callback(petQuest_);
        return;
    }
    Account.SendRequest<Game::PetQuest>(
        QueryQuestRoute, PetQuestAccountBody{AccountID()},
        [this](Game::PetQuest& reply) { SetPetQuest(std::make_shared<Game::PetQuest>(std::move(reply))); },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<Game::PetQuest> reply) {
            // The reply serves only as the sign of success. Its contents were moved into
            // petQuest_, so the caller is handed the stored, sorted state.
            if (callback) callback(reply ? petQuest_ : nullptr);
        });
}

void PetQuestManager::DispatchQuest(const std::string& questId, const std::vector<std::string>& petUids,
                                    std::function<void()> callback) {
    PetDispatchBody body;
    body.QuestID = questId;
    body.DispatchPetUID = petUids;
    body.AID = AccountID();
    Account.SendRequest<DispatchResult>(
        DispatchQuestRoute, body, [this](DispatchResult& reply) { ApplyDispatchResult(reply); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<DispatchResult>) {
            // Runs after success and failure alike and carries no result; a caller that needs the
            // outcome has to look at the stored state.
            if (callback) callback();
        });
}

// Moves the quest state out of the result, so the caller must not read result.PetQuest afterwards.
// The state is stored even without an account; only the item update needs one.
void PetQuestManager::ApplyDispatchResult(DispatchResult& result) {
    SetPetQuest(std::make_shared<Game::PetQuest>(std::move(result.PetQuest)));
    if (AccountData()) Account.ItemManager->UpdateClientItem(result.PetItems);
}

void PetQuestManager::CancelDispatchQuest(const std::string& questId,
                                          std::function<void(std::shared_ptr<PetQuestData>)> callback) {
    Account.SendRequest<Game::PetQuest>(
        CancelDispatchQuestRoute, PetQuestCancelBody{AccountID(), questId},
        [this](Game::PetQuest& reply) { SetPetQuest(std::make_shared<Game::PetQuest>(std::move(reply))); },
        [this, questId, callback = std::move(callback)](std::shared_ptr<WWWError>,
                                                        std::shared_ptr<Game::PetQuest> reply) {
            // The reply has replaced the whole list, so the quest is looked up again by its id; a
            // PetQuestData pointer taken earlier belongs to the old state. The id is captured by
            // value because the caller's string may be gone when the reply arrives.
            std::shared_ptr<PetQuestData> quest;
            if (reply && petQuest_)
                for (const auto& each : petQuest_->QuestList)
                    if (each && each->QuestID == questId) {
                        quest = each;
                        break;
                    }
            if (callback) callback(std::move(quest));
        });
}

void PetQuestManager::ComplateQuest(const std::string& questId, ComplateCallback callback) {
    SendComplate(ComplateQuestRoute, questId, std::move(callback));
}

void PetQuestManager::ComplateQuest_Fast(const std::string& questId, ComplateCallback callback) {
    SendComplate(ComplateQuestFastRoute, questId, std::move(callback));
}

// Shared by the normal and the fast finish, which differ only in the route; any price arrives in
// the reply's CostGold.
void PetQuestManager::SendComplate(const char* route, const std::string& questId, ComplateCallback callback) {
    Account.SendRequest<ComplatePetQuestResult>(
        route, PetQuestIDBody{questId}, [this](ComplatePetQuestResult& reply) { ProcessComplatePetQuestResult(reply); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<ComplatePetQuestResult> reply) {
            if (callback) callback(std::move(reply));
        });
}

void PetQuestManager::ProcessComplatePetQuestResult(ComplatePetQuestResult& result) {
    // Copied, not moved, because SendComplate passes the result on to the caller's callback, which
    // may still read PetQuest.
    SetPetQuest(std::make_shared<Game::PetQuest>(result.PetQuest));
    if (!AccountData()) return;
    Account.ItemManager->ProcessCreateItemResult(result.RewardItems);
    Account.ItemManager->UpdateClientItem(result.PetItems);
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::PetQuestCount, 1, 0);
    PayGold(result.CostGold);
}

void PetQuestManager::ResetQuest(QuestCallback callback) {
    Account.SendRequest<Game::PetQuest>(
        ResetQuestRoute, PetQuestEmptyBody{},
        [this](Game::PetQuest& reply) { ApplyResetQuest(std::make_shared<Game::PetQuest>(std::move(reply))); },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<Game::PetQuest> reply) {
            if (callback) callback(reply ? petQuest_ : nullptr);
        });
}

void PetQuestManager::ApplyResetQuest(std::shared_ptr<Game::PetQuest> state) {
    SetPetQuest(std::move(state));
    // The price comes from the client's own constants, unlike a fast finish, where the reply names
    // the cost.
    PayGold(PublicVariableStaticData::PetQuestResetGold());
}

// Changes only the local balance and sends nothing: 500 gold and an amount of 30 leave 470. An
// amount of 0, as in a result without a cost, skips SetGold altogether.
void PetQuestManager::PayGold(int amount) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info || amount == 0) return;
    account->Info->SetGold(account->Info->Gold() - amount);
}

// Reorders the list in place, so everyone sharing this state sees the new order. Null entries land
// in the idle part.
void PetQuestManager::SortQuest() {
    if (!petQuest_) return;
    auto& list = petQuest_->QuestList;
    // Strict orders and stable sorts: quests with equal keys keep the order the server sent them in.
    const auto idle = std::stable_partition(list.begin(), list.end(),
                                            [](const auto& quest) { return quest && quest->PetDispatchData; });
    // Everything before idle is non-null and has PetDispatchData, so the comparison may
    // dereference both without checks. This holds only because the partition ran first.
    std::stable_sort(list.begin(), idle, [](const auto& a, const auto& b) {
        return a->PetDispatchData->FinishTime > b->PetDispatchData->FinishTime;
    });
    // A null quest or one without a row counts as 0 for both keys. With (SortValue, Level) pairs
    // (2,1), (1,5), (2,3) the order becomes (2,3), (2,1), (1,5).
    std::stable_sort(idle, list.end(), [](const auto& a, const auto& b) {
        const auto rowA = a ? a->PetQuestStaticData() : nullptr;
        const auto rowB = b ? b->PetQuestStaticData() : nullptr;
        const int sortA = rowA ? rowA->SortValue : 0, sortB = rowB ? rowB->SortValue : 0;
        if (sortA != sortB) return sortA > sortB;
        return (rowA ? rowA->Level : 0) > (rowB ? rowB->Level : 0);
    });
}

bool PetQuestManager::DispatchRemindCheck() const {
    if (!petQuest_ || petQuest_->QuestList.empty()) return false;
    bool idleQuest = false;
    std::size_t petsOut = 0;
    for (const auto& quest : petQuest_->QuestList) {
        if (!quest) continue;
        // One finished quest settles the answer, whatever the pets are doing, so the counts below
        // matter only when no reward waits.
        if (quest->IsComplate()) return true;
        if (quest->PetDispatchData)
            petsOut += quest->PetDispatchData->DispatchPetID.size();
        else
            idleQuest = true;
    }
    if (!idleQuest) return false;
    const Game::AccountData* account = AccountData();
    std::size_t owned = 0;
    if (account)
        for (const auto& item : account->Items)
            if (item && item->PetData) ++owned;
    // Compares plain counts, not ids. With an idle quest and 5 owned pets, dispatches of 2 and 3
    // pets give no reminder; dispatches of 2 and 2 do.
    return owned != petsOut;
}

bool PetQuestManager::MeetsByAbility(const std::string& conditionId, const std::vector<ItemPtr>& pets) {
    const int abilityClass = PublicVariableStaticData::OpenLevel_PetQuestAbility();
    for (const auto& item : pets) {
        const PetData* pet = item ? item->PetData.get() : nullptr;
        // Pets below the opening class are passed over even if their row lists the ability.
        if (!pet || pet->Class < abilityClass) continue;
        const auto ability = pet->PetQuestAbilityStaticData();
        if (!ability) continue;
        // Kept in a local so that begin and end come from the same list.
        const auto abilities = ability->AbilityList();
        if (std::find(abilities.begin(), abilities.end(), conditionId) != abilities.end()) return true;
    }
    return false;
}

bool PetQuestManager::MeetsByType(const PetQuestConditionStaticData& condition, const std::vector<ItemPtr>& pets) {
    std::vector<const PetData*> chosen;
    for (const auto& item : pets)
        if (item && item->PetData) chosen.push_back(item->PetData.get());
    // PetUnique and PetFeeLevel_Single store a pet id in the numeric Value, while PetFeeLevel uses
    // it as a level total.
    const std::string petId = NumberAsId(condition.Value);
    switch (static_cast<ePetQuestConditionType>(condition.Type)) {
    case ePetQuestConditionType::PetFeeLevel: {
        // Levels 3, 4 and 5 add up to 12, which meets a Value of 12 but not 13. With no pets the
        // sum is 0.
        float levels = 0;
        for (const PetData* pet : chosen)
            levels += static_cast<float>(pet->FeelLevel);
        return levels >= condition.Value;
    }
    case ePetQuestConditionType::PetUnique:
        return std::any_of(chosen.begin(), chosen.end(), [&](const PetData* pet) { return pet->PetID == petId; });
    case ePetQuestConditionType::PetFeeLevel_Single:
        return std::any_of(chosen.begin(), chosen.end(), [&](const PetData* pet) {
            // One and the same pet must satisfy both parts. For Value 1001 and Value2 5, pet 1001
            // at level 4 fails even beside another pet at level 9.
            return pet->PetID == petId && condition.Value2 <= static_cast<float>(pet->FeelLevel);
        });
    default:
        return false;
    }
}

float PetQuestManager::QuestSuccessRateByPet(const PetQuestStaticData& quest, const PetFateData* fates,
                                             const std::vector<ItemPtr>& pets) {
    // Each pet's ability row and fate are looked up once here, since the fate is read again for
    // every element condition. The pet pointers borrow from the items in pets, and ability may be
    // null.
    struct Chosen {
        const PetData* pet;
        std::shared_ptr<PetQuestAbilityStaticData> ability;
        PetFateSkillStaticData fate;
    };
    std::vector<Chosen> chosen;
    for (const auto& item : pets) {
        if (!item || !item->PetData) continue;
        const PetData& pet = *item->PetData;
        chosen.push_back({&pet, pet.PetQuestAbilityStaticData(),
                          fates ? fates->GetFateAbility(pet.PetID) : PetFateSkillStaticData{}});
    }
    float rate = 0;
    for (const auto& each : chosen) {
        if (each.ability)
            if (const auto base = PetQuestRateRefrenceStaticData::GetStaticData(each.ability->ComplateRateRefrence,
                                                                                each.pet->FeelLevel))
                rate += base->ComplateRate;
        rate += each.fate.DispatchRate;
    }
    for (const auto& conditionId : quest.ConditionList()) {
        const auto condition = PetQuestConditionStaticData::GetStaticData(conditionId);
        if (!condition) continue;
        // Tested for every condition type and added on top of the type check below. A ComplateRate
        // of 0.1 met both ways adds 0.2, yet several pets sharing the ability still add it once.
        if (MeetsByAbility(conditionId, pets)) rate += condition->ComplateRate;
        switch (static_cast<ePetQuestConditionType>(condition->Type)) {
        case ePetQuestConditionType::PetFeeLevel:
        case ePetQuestConditionType::PetUnique:
        case ePetQuestConditionType::PetFeeLevel_Single:
            if (MeetsByType(*condition, pets)) rate += condition->ComplateRate;
            break;
        default:
            // Element conditions sum the matching fate rate of every chosen pet and don't use
            // ComplateRate here: rates of 0.03 and 0.02 add 0.05.
            for (const auto& each : chosen)
                rate += FateRateOf(each.fate, condition->Type);
            break;
        }
    }
    return rate;
}

} // namespace Game
