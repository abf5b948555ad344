#include "pets/PetQuest.h"

#include <cmath>
#include <limits>

#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "items/ItemData.h"
#include "pets/PetQuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(PetDispatchData, ENG_FIELD(FinishTime), ENG_FIELD(DispatchPetID), ENG_FIELD(SuccessRate))
ENG_RECORD_DEFINE(PetQuestData, ENG_FIELD(QuestID), ENG_FIELD(GetQuestTime), ENG_FIELD(PetDispatchData))
ENG_RECORD_DEFINE(PetQuest, ENG_FIELD(QuestCDTime), ENG_FIELD(QuestList), ENG_FIELD(WeightAddition))
ENG_RECORD_DEFINE(DispatchRequest, ENG_FIELD(QuestID), ENG_FIELD(DispatchPetUID))
ENG_RECORD_DEFINE(DispatchResult, ENG_FIELD(PetQuest), ENG_FIELD(PetItems))
ENG_RECORD_DEFINE(ComplatePetQuestResult, ENG_FIELD(PetQuest), ENG_FIELD(PetItems), ENG_FIELD(RewardItems),
                  ENG_FIELD(IsPerfect), ENG_FIELD(CostGold))

PetDispatchData::PetDispatchData() : FinishTime(TimeHelper::NowTime()) {}

int PetDispatchData::FastComplateCostGold() const {
    return FastComplateCostGold(TimeHelper::NowTime());
}

int PetDispatchData::FastComplateCostGold(eng::DateTime now) const {
    const double minutesLeft = std::ceil((FinishTime - now).TotalMinutes());
    const double price = std::ceil(PublicVariableStaticData::PetQuestFastComplateGoldRate() * minutesLeft);
    if (!(price > 0)) return 0;
    return price < std::numeric_limits<int>::max() ? static_cast<int>(price) : std::numeric_limits<int>::max();
}

PetQuestData::PetQuestData() : GetQuestTime(TimeHelper::NowTime()) {}

std::shared_ptr<Game::PetQuestStaticData> PetQuestData::PetQuestStaticData() const {
    return Game::PetQuestStaticData::GetPetQuestStaticData(QuestID);
}

bool PetQuestData::IsComplate() const {
    return IsComplate(TimeHelper::NowTime());
}

bool PetQuestData::IsComplate(eng::DateTime now) const {
    return PetDispatchData && PetDispatchData->FinishTime <= now;
}

} // namespace Game
