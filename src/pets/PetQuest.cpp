/*
 * Keeps an account's pet quest list: prices early completion, drops old offers and cooldowns, and
 * draws new quests. CreateQuest gathers rows from the owned pets and the activities, filters them,
 * then fills the free slots by weighted draws. WeightAddition carries extra weight per quest level
 * between calls until a level from the reset list is drawn. CreateQuest clears expired cooldowns
 * itself but not old offers, so ResetExpiredQuest or ClearQuest must run before it when those
 * should make room.
 */
#include "pets/PetQuest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "items/data/ItemData.h"
#include "pets/PetQuestManager.h"
#include "pets/data/PetData.h"
#include "pets/data/PetQuestStaticData.h"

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
    // Both steps round up: 10.5 minutes left count as 11, and at a rate of 0.5 the 5.5 becomes 6.
    const double minutesLeft = std::ceil((FinishTime - now).TotalMinutes());
    const double price = std::ceil(PublicVariableStaticData::PetQuestFastComplateGoldRate() * minutesLeft);
    // Written as a negated test so that a NaN price also gives 0, as does a dispatch that has
    // already finished.
    if (!(price > 0)) return 0;
    // Converting a double beyond the int range is undefined, so larger prices are held at the int
    // maximum.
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
    // A quest without a dispatch is not complete, and one that finishes exactly now is.
    return PetDispatchData && PetDispatchData->FinishTime <= now;
}

void PetQuest::RefreshQuestCD(eng::DateTime now) {
    std::erase_if(QuestCDTime, [now](const auto& entry) { return entry.second < now; });
}

void PetQuest::ResetExpiredQuest(eng::DateTime now) {
    const auto today = TimeHelper::GetDays(now);
    std::erase_if(QuestList, [today](const std::shared_ptr<PetQuestData>& quest) {
        // Compares day values rather than elapsed time. Dispatched quests stay whatever their day.
        return quest && !quest->PetDispatchData && TimeHelper::GetDays(quest->GetQuestTime) != today;
    });
}

void PetQuest::ClearQuest() {
    std::erase_if(QuestList,
                  [](const std::shared_ptr<PetQuestData>& quest) { return quest && !quest->PetDispatchData; });
}

void PetQuest::WeightAdditionAdd() {
    // The index operator starts a missing level at zero, so this also works after CreateQuest has
    // cleared the map.
    WeightAddition[PetQuestManager::WeightAdditionLevel_3] += PublicVariableStaticData::PetQuestWeightAddition_3();
    WeightAddition[PetQuestManager::WeightAdditionLevel_4] += PublicVariableStaticData::PetQuestWeightAddition_4();
    WeightAddition[PetQuestManager::WeightAdditionLevel_5] += PublicVariableStaticData::PetQuestWeightAddition_5();
}

void PetQuest::CreateQuest(const std::vector<std::shared_ptr<ItemData>>& petItems, const AccountInfo& account,
                           std::string_view versionInfo, eng::DateTime now) {
    using Row = std::shared_ptr<PetQuestStaticData>;
    // Must come before the filter below, which rejects a row for merely having a cooldown entry
    // and does not look at its time.
    RefreshQuestCD(now);
    std::vector<Row> candidates;
    for (const auto& item : petItems) {
        if (!item || !item->PetData) continue;
        const auto ability = PetQuestAbilityStaticData::GetStaticData(item->PetData->PetID);
        if (!ability || ability->QuestGroup.empty()) continue;
        const auto rows = PetQuestStaticData::GetPetQuestStaticDataList(ability->QuestGroup);
        candidates.insert(candidates.end(), rows.begin(), rows.end());
    }
    const auto activity = PetQuestStaticData::GetAllActivityQuest();
    candidates.insert(candidates.end(), activity.begin(), activity.end());

    const auto offered = [this](const std::string& id) {
        return std::any_of(QuestList.begin(), QuestList.end(), [&id](const auto& q) { return q && q->QuestID == id; });
    };
    std::erase_if(candidates, [&](const Row& row) {
        const DashList switches;
        const auto ids = switches.Parts(row->VersionControl);
        // Both level limits are inclusive. A quest already in the list is rejected whether or not
        // it has been dispatched.
        return QuestCDTime.count(row->ID) > 0 || account.Level < row->Limit_Low || account.Level > row->Limit_High ||
               !VersionControlManager::IsVersionActive(versionInfo, std::span<const std::string>(ids)) ||
               offered(row->ID);
    });

    std::vector<Row> chosen;
    std::vector<Row> filling;
    for (const auto& row : candidates) {
        if (row->Type == static_cast<int>(ePetQuestType::Activity))
            chosen.push_back(row);
        else if (row->Type == static_cast<int>(ePetQuestType::Filling))
            filling.push_back(row);
    }
    const auto level = account.NowLevel();
    const auto dispatched =
        std::count_if(QuestList.begin(), QuestList.end(), [](const auto& q) { return q && q->PetDispatchData; });
    // Dispatched quests take no slot, so they are added back. With 2 from the level, a default of
    // 3 and a list of 4 with 1 dispatched, 2 + 3 + 1 - 4 leaves 2.
    const long long freeSlots = (level ? level->PetMissionCount : 0) +
                                PublicVariableStaticData::DefaultPetQuestCountMax() + dispatched -
                                static_cast<long long>(QuestList.size());
    // Activity rows also need a free slot to get past this point, but they do not use up draws: 2
    // free slots, 3 activity rows and enough filling rows add 5 quests.
    if (freeSlots < 1) return;

    const DashList resetLevels;
    const auto resetList = resetLevels.Parts(PublicVariableStaticData::PetQuestResetWeightLevels());
    const auto weightOf = [this](const PetQuestStaticData& row) {
        const auto it = WeightAddition.find(std::to_string(row.Level));
        return row.Weight + (it == WeightAddition.end() ? 0.0f : static_cast<float>(it->second));
    };
    const auto draws = std::min<long long>(static_cast<long long>(filling.size()), freeSlots);
    for (long long draw = 0; draw < draws && !filling.empty(); ++draw) {
        // Summed again for each draw, because the pool shrinks and the added weights may have been
        // cleared by the draw before.
        float total = 0;
        for (const auto& row : filling)
            total += weightOf(*row);
        float d = MathHelper::RandomFloat(0, total);
        // Index 0 is the last row the walk reaches, so it is the result if rounding leaves d
        // slightly above zero.
        std::size_t pick = 0;
        for (std::size_t i = filling.size(); i-- > 0;) {
            // With weights 1, 3 and 2 and d at 4.5, the walk from the end leaves 2.5, then -0.5,
            // and picks the middle row.
            d -= weightOf(*filling[i]);
            if (d <= 0) {
                pick = i;
                break;
            }
        }
        const auto drawn = filling[pick];
        if (std::find(resetList.begin(), resetList.end(), std::to_string(drawn->Level)) != resetList.end())
            WeightAddition.clear();
        chosen.push_back(drawn);
        // Removed from the pool, so the same entry cannot be drawn twice.
        filling.erase(filling.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    for (const auto& row : chosen) {
        auto quest = std::make_shared<PetQuestData>();
        quest->QuestID = row->ID;
        // Replaces the constructor's clock reading with the caller's time, which ResetExpiredQuest
        // later compares by day.
        quest->GetQuestTime = now;
        QuestList.push_back(std::move(quest));
    }
}

} // namespace Game
