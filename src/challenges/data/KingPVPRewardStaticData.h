#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/DropRollResult.h"

namespace Game {

class ItemStaticData;

// A row of the rank reward table "StaticData/KingPVPReward": the reward of one rank (or level) band and one
// fight-value band of a mode. The rows are split by Type into seven mode lists; each list is sorted by Rank, then
// FightValue, and the lower ends of the bands are derived from the rows before (SortRank).
class KingPVPRewardStaticData {
public:
    using List = std::vector<std::shared_ptr<KingPVPRewardStaticData>>;

    static constexpr std::string_view TableName = "StaticData/KingPVPReward";
    // The mode names of Type. Any other name counts as Week.
    static constexpr std::string_view Single = "Single";
    static constexpr std::string_view Week = "Week";
    static constexpr std::string_view AIPVP = "AIPVP";
    static constexpr std::string_view PVP1V1 = "PVP1V1";
    static constexpr std::string_view Abyss = "Abyss";
    static constexpr std::string_view Single1V1 = "Single1V1";
    static constexpr std::string_view SingleWorldBoss = "SingleWorldBoss";

    std::string Type = std::string(Single);
    // The upper end of the rank band; the lower end is derived at load unless the table sets it.
    int Rank = 0;
    int MinRank = 1;
    // The upper end of the fight-value band; the lower end is the previous row of the same Rank's.
    int FightValue = 1;
    int MinFightValue = 0;
    // Set on the last row of the week, AIPVP and PVP1V1 lists.
    bool IsLast = false;
    std::string DropID;
    std::string RankDisplay;

    // Without force, does nothing while the single list holds a row; otherwise rebuilds all seven lists.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static void Clear();
    // Sorts by Rank, then FightValue, and derives MinRank and MinFightValue.
    static void SortRank(List& inList);

    static const List& SingleStaticDataList();
    static const List& WeekStaticDataList();
    static const List& AIPVPStaticDataList();
    static const List& PVP1V1StaticDataList();
    static const List& AbyssStaticDataList();
    static const List& Single1V1StaticDataList();
    static const List& SingleWorldBossStaticDataList();

    // First matches in sorted order; none when no band holds the key.
    static std::shared_ptr<KingPVPRewardStaticData> GetSingleStaticData(int inRank, int inFightValue);
    static std::shared_ptr<KingPVPRewardStaticData> GetSingle1V1StaticData(int inFightValue);
    static std::shared_ptr<KingPVPRewardStaticData> GetSingleWorldBossStaticData(int inFightValue);
    static std::shared_ptr<KingPVPRewardStaticData> GetWeekStaticData(int inRank);
    static std::shared_ptr<KingPVPRewardStaticData> GetAIPVPStaticData(int inRank);
    static std::shared_ptr<KingPVPRewardStaticData> GetPVP1V1StaticData(int inLevel);
    // The abyss row whose Rank is exactly the level.
    static std::shared_ptr<KingPVPRewardStaticData> GetAbyssWeekReward(int inLevel);

    bool IsInRank(int theRank) const { return MinRank <= theRank && theRank <= Rank; }
    bool IsInFightValue(int theFightValue) const {
        return MinFightValue <= theFightValue && theFightValue <= FightValue;
    }
    std::string RankDisplayText() const;
    std::string GetRankText() const { return RankDisplayText(); }
    // One roll of DropID for the account's switch text, merged per item.
    DropAmounts GetRewardItems(std::string_view inVersionInfo) const;
    // The item row of the first rolled item; none when the roll gives nothing.
    std::shared_ptr<ItemStaticData> GetBoxItem(std::string_view inVersionString) const;
};

ENG_RECORD_DECLARE(KingPVPRewardStaticData)

} // namespace Game
