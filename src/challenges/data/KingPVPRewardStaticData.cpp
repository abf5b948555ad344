#include "challenges/data/KingPVPRewardStaticData.h"

#include <algorithm>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/RunState.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(KingPVPRewardStaticData, ENG_FIELD(Type), ENG_FIELD(Rank), ENG_FIELD(MinRank), ENG_FIELD(FightValue),
                  ENG_FIELD(MinFightValue), ENG_FIELD_NOT_MAPPED(IsLast), ENG_FIELD(DropID), ENG_FIELD(RankDisplay))

namespace {

using List = KingPVPRewardStaticData::List;

struct Lists {
    List single, week, aipvp, pvp1v1, abyss, single1v1, singleWorldBoss;
};

Lists& All() {
    static Lists lists;
    return lists;
}

// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kKingPVPRewardEndsWithTheRun = RunState::AtNewRun(nullptr, &KingPVPRewardStaticData::Clear);

List& ListOf(const std::string& type) {
    auto& lists = All();
    if (type == KingPVPRewardStaticData::Single) return lists.single;
    if (type == KingPVPRewardStaticData::AIPVP) return lists.aipvp;
    if (type == KingPVPRewardStaticData::PVP1V1) return lists.pvp1v1;
    if (type == KingPVPRewardStaticData::Abyss) return lists.abyss;
    if (type == KingPVPRewardStaticData::Single1V1) return lists.single1v1;
    if (type == KingPVPRewardStaticData::SingleWorldBoss) return lists.singleWorldBoss;
    return lists.week;
}

template <class Match> std::shared_ptr<KingPVPRewardStaticData> FirstOf(const List& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& row) { return match(*row); });
    return found == list.end() ? nullptr : *found;
}

void MarkLast(List& list) {
    if (!list.empty()) list.back()->IsLast = true;
}

} // namespace

void KingPVPRewardStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& lists = All();
    if (!IsFouce && !lists.single.empty()) return;
    Clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<KingPVPRewardStaticData>())
        if (row) ListOf(row->Type).push_back(std::move(row));
    for (List* list : {&lists.single, &lists.week, &lists.aipvp, &lists.pvp1v1, &lists.abyss, &lists.single1v1,
                       &lists.singleWorldBoss})
        SortRank(*list);
    MarkLast(lists.week);
    MarkLast(lists.aipvp);
    MarkLast(lists.pvp1v1);
}

void KingPVPRewardStaticData::Clear() {
    All() = Lists{};
}

void KingPVPRewardStaticData::SortRank(List& inList) {
    std::stable_sort(inList.begin(), inList.end(), [](const auto& a, const auto& b) {
        return a->Rank != b->Rank ? a->Rank < b->Rank : a->FightValue < b->FightValue;
    });
    for (std::size_t i = 1; i < inList.size(); ++i) {
        auto& row = *inList[i];
        for (std::size_t j = i; j-- > 0;) {
            const auto& earlier = *inList[j];
            if (earlier.Rank != row.Rank) {
                row.MinRank = earlier.Rank + 1;
                break;
            }
            row.MinFightValue = std::max(row.MinFightValue, earlier.FightValue);
        }
    }
}

const List& KingPVPRewardStaticData::SingleStaticDataList() {
    return All().single;
}
const List& KingPVPRewardStaticData::WeekStaticDataList() {
    return All().week;
}
const List& KingPVPRewardStaticData::AIPVPStaticDataList() {
    return All().aipvp;
}
const List& KingPVPRewardStaticData::PVP1V1StaticDataList() {
    return All().pvp1v1;
}
const List& KingPVPRewardStaticData::AbyssStaticDataList() {
    return All().abyss;
}
const List& KingPVPRewardStaticData::Single1V1StaticDataList() {
    return All().single1v1;
}
const List& KingPVPRewardStaticData::SingleWorldBossStaticDataList() {
    return All().singleWorldBoss;
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetSingleStaticData(int inRank, int inFightValue) {
    return FirstOf(All().single,
                   [&](const auto& row) { return row.IsInRank(inRank) && row.IsInFightValue(inFightValue); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetSingle1V1StaticData(int inFightValue) {
    return FirstOf(All().single1v1, [&](const auto& row) { return row.IsInFightValue(inFightValue); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetSingleWorldBossStaticData(int inFightValue) {
    return FirstOf(All().singleWorldBoss, [&](const auto& row) { return row.IsInFightValue(inFightValue); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetWeekStaticData(int inRank) {
    return FirstOf(All().week, [&](const auto& row) { return row.IsInRank(inRank); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetAIPVPStaticData(int inRank) {
    return FirstOf(All().aipvp, [&](const auto& row) { return row.IsInRank(inRank); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetPVP1V1StaticData(int inLevel) {
    return FirstOf(All().pvp1v1, [&](const auto& row) { return row.IsInRank(inLevel); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetAbyssWeekReward(int inLevel) {
    return FirstOf(All().abyss, [&](const auto& row) { return row.Rank == inLevel; });
}

std::string KingPVPRewardStaticData::RankDisplayText() const {
    return LocalizationText::Get(RankDisplay);
}

DropAmounts KingPVPRewardStaticData::GetRewardItems(std::string_view inVersionInfo) const {
    return DropMainStaticData::GetMergeData(DropMainStaticData::RandDropData(DropID, inVersionInfo, nullptr));
}

std::shared_ptr<ItemStaticData> KingPVPRewardStaticData::GetBoxItem(std::string_view inVersionString) const {
    const auto items = GetRewardItems(inVersionString);
    return items.empty() ? nullptr : ItemStaticData::GetStaticData(items.front().first);
}

} // namespace Game
