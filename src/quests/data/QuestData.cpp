/*
 * Decides completion by matching a quest's value against its table row, which is found again by
 * StaticID on each call.
 */
#include "quests/data/QuestData.h"

#include "core/TimeHelper.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(QuestData, ENG_FIELD(_id), ENG_FIELD(CreateTime), ENG_FIELD(Rewarded), ENG_FIELD(StaticID),
                  ENG_FIELD(Value))

namespace {
constexpr int kStageProgressKind = 31;
constexpr int kEquipSetKind = 64;
constexpr int kEquipSetMet = 5;
// Ranks: 0 stands for "not ranked", never for the best rank.
bool IsRankKind(int kind) {
    return kind == 56 || kind == 62 || kind == 93;
}
} // namespace

QuestData::QuestData() : CreateTime(TimeHelper::NowTime()) {}

std::shared_ptr<Game::QuestStaticData> QuestData::QuestStaticData() const {
    return Game::QuestStaticData::GetQuestStaticData(StaticID);
}

bool QuestData::IsComplated() const {
    const auto row = QuestStaticData();
    if (!row) return false;
    // These two kinds are settled before the row's Condition and target are read, so neither
    // column affects them.
    if (row->Type == kStageProgressKind) return Value == 1;
    if (row->Type == kEquipSetKind) return Value > kEquipSetMet;
    // With "<=" and target 10, an unranked 0 would pass as 0 <= 10, so these kinds are refused at
    // 0 first.
    if (IsRankKind(row->Type) && Value == 0) return false;
    const int target = row->Target();
    if (row->Condition == "==") return Value == target;
    if (row->Condition == ">=") return Value >= target;
    if (row->Condition == "<=") return Value <= target;
    return false;
}

} // namespace Game
