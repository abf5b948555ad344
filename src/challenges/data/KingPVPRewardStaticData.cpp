/*
 * Loads the rank reward table into one shared store grouped by mode, then answers lookups by rank,
 * level or fight value. Loading runs in a fixed order: fill, sort, derive the lower ends of the
 * bands, mark last rows. The getters rely on that order, since they take the first row whose band
 * holds the key. A row found this way leads on to its reward through DropID.
 */
#include "challenges/data/KingPVPRewardStaticData.h"

#include <algorithm>

#include "content/LocalizationText.h"
#include "content/StaticList.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(KingPVPRewardStaticData, ENG_FIELD(Type), ENG_FIELD(Rank), ENG_FIELD(MinRank), ENG_FIELD(FightValue),
                  ENG_FIELD(MinFightValue), ENG_FIELD_NOT_MAPPED(IsLast), ENG_FIELD(DropID), ENG_FIELD(RankDisplay))

namespace {

// The mode list a row's Type names: one of the seven, any other name the week's.
std::string RewardModeOf(const KingPVPRewardStaticData& row) {
    using K = KingPVPRewardStaticData;
    // Week is left out of the loop because the fallback below covers it together with unknown and
    // empty names.
    for (const std::string_view mode : {K::Single, K::AIPVP, K::PVP1V1, K::Abyss, K::Single1V1, K::SingleWorldBoss})
        if (row.Type == mode) return std::string(mode);
    return std::string(K::Week);
}

// Every row, grouped by mode.
StaticList<KingPVPRewardStaticData>& ModeRewards() {
    // Built on first use and shared by every function here that reads or fills the table.
    static StaticList<KingPVPRewardStaticData> list(std::string(KingPVPRewardStaticData::TableName), RewardModeOf);
    return list;
}

// Derives the lower ends of the bands of a sorted mode list.
void DeriveRewardBands(const KingPVPRewardStaticData::List& list) {
    // Needs the list sorted, as each row looks back at the rows before it. The first row has none
    // and keeps its own lower ends.
    for (std::size_t i = 1; i < list.size(); ++i) {
        auto& row = *list[i];
        // Walks back from the nearest row; testing j before the decrement ends the loop at index 0
        // without wrapping the unsigned counter.
        for (std::size_t j = i; j-- > 0;) {
            const auto& earlier = *list[j];
            if (earlier.Rank != row.Rank) {
                // Ranks 1, 3 and 10 get the bands 1 to 1, 2 to 3 and 4 to 10. The break keeps the
                // nearest lower rank from being overwritten by a smaller one.
                row.MinRank = earlier.Rank + 1;
                break;
            }
            // For one Rank with FightValue 100 and 200, the second row starts at 100. Both ends
            // are inclusive, so 100 fits both rows and the first match gives the earlier one.
            row.MinFightValue = std::max(row.MinFightValue, earlier.FightValue);
        }
    }
}

bool RewardOrder(const KingPVPRewardStaticData& a, const KingPVPRewardStaticData& b) {
    // The fight value decides only between rows of equal Rank.
    return a.Rank != b.Rank ? a.Rank < b.Rank : a.FightValue < b.FightValue;
}

template <class Match> std::shared_ptr<KingPVPRewardStaticData> FirstRewardOf(std::string_view mode, Match match) {
    return ModeRewards().FindFirst(mode, match);
}

} // namespace

void KingPVPRewardStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& list = ModeRewards();
    // The single list stands for the whole table here: a row in it counts as loaded.
    if (!IsFouce && list.Contains(Single)) return;
    list.Fill(inDataText, true);
    // Must come before the loop below, as both the band derivation and the choice of the last row
    // depend on the order.
    list.StableSort(RewardOrder);
    for (const auto& [mode, rows] : list.Groups()) {
        DeriveRewardBands(rows);
        if (mode == Week || mode == AIPVP || mode == PVP1V1) rows.back()->IsLast = true;
    }
}

void KingPVPRewardStaticData::Clear() {
    ModeRewards().Clear();
}

void KingPVPRewardStaticData::SortRank(List& inList) {
    // Gives a caller's own list the same order and bands as the loaded ones, without setting
    // IsLast. Entries must not be null, as each is dereferenced.
    std::stable_sort(inList.begin(), inList.end(), [](const auto& a, const auto& b) { return RewardOrder(*a, *b); });
    DeriveRewardBands(inList);
}

const KingPVPRewardStaticData::List& KingPVPRewardStaticData::SingleStaticDataList() {
    // Hands out a reference to shared rows, so a forced reload or Clear can change what a caller
    // still holds.
    return ModeRewards().RowsOf(Single);
}
const KingPVPRewardStaticData::List& KingPVPRewardStaticData::WeekStaticDataList() {
    return ModeRewards().RowsOf(Week);
}
const KingPVPRewardStaticData::List& KingPVPRewardStaticData::AIPVPStaticDataList() {
    return ModeRewards().RowsOf(AIPVP);
}
const KingPVPRewardStaticData::List& KingPVPRewardStaticData::PVP1V1StaticDataList() {
    return ModeRewards().RowsOf(PVP1V1);
}
const KingPVPRewardStaticData::List& KingPVPRewardStaticData::AbyssStaticDataList() {
    return ModeRewards().RowsOf(Abyss);
}
const KingPVPRewardStaticData::List& KingPVPRewardStaticData::Single1V1StaticDataList() {
    return ModeRewards().RowsOf(Single1V1);
}
const KingPVPRewardStaticData::List& KingPVPRewardStaticData::SingleWorldBossStaticDataList() {
    return ModeRewards().RowsOf(SingleWorldBoss);
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetSingleStaticData(int inRank, int inFightValue) {
    // Both bands must hold, so a fitting rank with a fight value above its highest row finds
    // nothing.
    return FirstRewardOf(Single,
                         [&](const auto& row) { return row.IsInRank(inRank) && row.IsInFightValue(inFightValue); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetSingle1V1StaticData(int inFightValue) {
    // Rank plays no part in this match, only the fight-value band.
    return FirstRewardOf(Single1V1, [&](const auto& row) { return row.IsInFightValue(inFightValue); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetSingleWorldBossStaticData(int inFightValue) {
    return FirstRewardOf(SingleWorldBoss, [&](const auto& row) { return row.IsInFightValue(inFightValue); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetWeekStaticData(int inRank) {
    return FirstRewardOf(Week, [&](const auto& row) { return row.IsInRank(inRank); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetAIPVPStaticData(int inRank) {
    return FirstRewardOf(AIPVP, [&](const auto& row) { return row.IsInRank(inRank); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetPVP1V1StaticData(int inLevel) {
    // The level is tested against the rank band, so Rank holds levels in this mode.
    return FirstRewardOf(PVP1V1, [&](const auto& row) { return row.IsInRank(inLevel); });
}

std::shared_ptr<KingPVPRewardStaticData> KingPVPRewardStaticData::GetAbyssWeekReward(int inLevel) {
    // An exact match: a level between two rows finds none, unlike the band lookups.
    return FirstRewardOf(Abyss, [&](const auto& row) { return row.Rank == inLevel; });
}

std::string KingPVPRewardStaticData::RankDisplayText() const {
    return LocalizationText::Get(RankDisplay);
}

DropAmounts KingPVPRewardStaticData::GetRewardItems(std::string_view inVersionInfo) const {
    return DropMainStaticData::GetMergeData(DropMainStaticData::RandDropData(DropID, inVersionInfo, nullptr));
}

std::shared_ptr<ItemStaticData> KingPVPRewardStaticData::GetBoxItem(std::string_view inVersionString) const {
    // Makes its own roll, separate from one the caller got from GetRewardItems earlier.
    const auto items = GetRewardItems(inVersionString);
    return items.empty() ? nullptr : ItemStaticData::GetStaticData(items.front().first);
}

} // namespace Game
