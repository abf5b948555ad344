/*
 * Decides two badges from data held by the account model's managers. The battle-pass check hands
 * table, progress and membership record to a static rule and shows its answer if there is one. The
 * carnival check may first request missing data, then judges at once by what is already held, so a
 * reply that comes later counts at the next check.
 */
#include "lobby/RedPointEvents.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "account/model/AccountManager.h"
#include "activities/CarnivalManager.h"
#include "activities/data/CarnivalQuestStaticData.h"
#include "activities/data/CarnivalRecords.h"
#include "core/TimeHelper.h"
#include "engine/core/Ref.h"
#include "events/data/BattlePassBuyRecord.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

namespace {

// The target of the last tier, in list order, whose target the points reach; none when no tier is reached.
std::optional<int> HighestReached(const std::vector<AccumulateBattlePassReward>& tiers, int points) {
    // The loop doesn't stop at the first match, so list order matters. Targets 10, 20, 30 with 25
    // points give 20; an unsorted 20, 10 would give 10.
    std::optional<int> reached;
    for (const AccumulateBattlePassReward& tier : tiers)
        if (tier.TargetScore <= points) reached = tier.TargetScore;
    return reached;
}

bool Claimed(const std::vector<int>& record, int target) {
    return std::find(record.begin(), record.end(), target) != record.end();
}

} // namespace

std::optional<bool> RedPoint_BattlePass::IsToClaim(const BattlePassRewardTable* inTable, const BattlePassData* inData,
                                                   const BattlePassBuyRecord& inBuyRecord) {
    // An empty result means undecided, which differs from false: the caller then leaves the badge
    // alone.
    if (!inTable || !inData) return std::nullopt;
    const std::optional<int> normal = HighestReached(inTable->NormalRewardItems, inData->Value);
    // An unclaimed normal tier settles it, and membership is not looked at. With normal tier 20
    // claimed and member tier 20 unclaimed, the answer rests on IsMemberEnable.
    if (normal && !Claimed(inData->NormalRewardRecord, *normal)) return true;
    const std::optional<int> member = HighestReached(inTable->MemberRewardItems, inData->Value);
    return member && !Claimed(inData->MemberRewardRecord, *member) && inBuyRecord.IsMemberEnable();
}

void RedPoint_BattlePass::Check() {
    const Game::AccountManager* model = Model();
    if (!model || !model->QuestManager) return;
    const QuestManager& quests = *model->QuestManager;
    // A missing membership record is replaced by a default-constructed one.
    const std::optional<bool> shown =
        IsToClaim(quests.BattlePassTable.get(), quests.BattlePassData.get(),
                  quests.BattlePassBuyRecord ? *quests.BattlePassBuyRecord : BattlePassBuyRecord{});
    if (shown) Show(*shown);
}

void RedPoint_Carnival::Check() {
    Game::AccountManager* model = Model();
    if (!model || !model->CarnivalManager) return;
    CarnivalManager& carnival = *model->CarnivalManager;
    if (!carnival.CarnivalTable_NewAccount) {
        // Whatever the table answer, the record is asked for next; not once this badge is gone.
        eng::Ref<RedPoint_Carnival> self(this);
        carnival.QueryTable_NewAccount([self](std::shared_ptr<CarnivalTable>) {
            Game::AccountManager* now = Model();
            if (self && now && now->CarnivalManager) now->CarnivalManager->QueryRecord(true, {});
        });
    }
    // Hidden first, so a loop that finds no deciding quest leaves the badge off.
    Show(false);
    const std::shared_ptr<CarnivalTable> table = carnival.CarnivalTable_NewAccount;
    for (const auto& quest : carnival.QuestDataList_NewAccount) {
        if (!quest) continue;
        const auto questRow = quest->QuestStaticData();
        const std::string questId = std::to_string(quest->StaticID);
        // This lookup uses the version in the quest's own row, the later one the version in the
        // held table. A quest can pass here and still find no row there.
        if (!questRow || !CarnivalQuestStaticData::GetStaticData(questRow->VersionControl, questId)) continue;
        if (!quest->IsComplated() || quest->Rewarded) continue;
        const auto row = table ? CarnivalQuestStaticData::GetStaticData(table->QuestVersionID, questId) : nullptr;
        if (row) {
            // Whole days since the start day, counted from 0, while Day counts from 1. With 2 days
            // passed, a quest of Day 3 lights the badge (2 >= 2) and one of Day 4 does not (2 <
            // 3).
            const std::int64_t days =
                TimeHelper::GetDays(TimeHelper::NowTime()) - TimeHelper::GetDays(table->StartTime);
            Show(days >= row->Day - 1);
        }
        // The first complete, unrewarded quest ends the search even without a row, in which case
        // the badge stays hidden.
        return;
    }
}

ENG_RECORD_DEFINE(RedPoint_BattlePass)
ENG_RECORD_DEFINE(RedPoint_Carnival)

} // namespace Game
