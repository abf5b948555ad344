#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildActivityQuestRewardStaticData;
class GuildBossData;
class KingPVPRewardStaticData;
class RewardUIItem;
class WorldBossData;

// One row of the rank reward pop-up: a band's label, its rewards and whether the player is in it now.
class KingRewardItemInfo {
public:
    std::map<std::string, int> Reward;
    std::string RankInfo;
    bool IsSelect = false;
};

// The rank reward pop-up of every ranked mode: one row per rank band (label, reward items, a mark on the player's
// band). The rows come from the rank reward table by mode, from the boss reward table (OnGuildBossReward) or from
// the guild activity quest reward brackets. The panel stays registered once loaded; each showing rebuilds the rows.
class KingRewardInfoPanel final : public Panel<KingRewardInfoPanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingRewardInfoPanel";
    static constexpr const char* RankTextID = "UI_WorldBossRankingReward";
    static constexpr const char* WeekRankTextID = "UI_Activity_WeekRankReward";

    enum class ERewardType {
        King = 0,
        BossGuild = 1,
        WorldBoss = 2,
        AIPVP = 3,
        PVP1V1 = 4,
        GulidQuestRank_Guild = 5,
        GulidQuestRank_World = 6,
        Abyss = 7,
    };
    // The title key of each type but AIPVP, which falls back to RankTextID.
    static const std::map<ERewardType, std::string>& TypeTitleMap();

#define GC_KING_REWARD_INFO_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::GameObject>, RewardItem)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, ScrollRect)                                                                    \
    F(eng::Ref<eng::ui::Text>, Title)                                                                                  \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_KING_REWARD_INFO_PANEL_FIELDS)

    ERewardType RewardType = ERewardType::King;
    // The player's rank in the guild activity quest's ranking shown (none: no bracket marked).
    std::function<int()> GuildQuestRank;
    std::vector<KingRewardItemInfo> _KingRewardItemInfoList;

    // Gets the panel, sets the type, fills the rows, shows it in front and calls back with it; nothing (and no
    // call) when the panel cannot be loaded.
    static void ShowPanel(ERewardType inRewardType, std::function<void(KingRewardInfoPanel*)> inCallback);
    // ShowPanel with the guild activity quest's brackets of the guild's ranking (or, with inWorld, the world's), the
    // bracket holding inRank() marked; inRank is asked at each fill.
    static void ShowGuildQuestPanel(bool inWorld, std::function<int()> inRank);
    static bool IsPanelShow();
    static void ClosePanel();

    // Replaces the rows with the boss scene's reward bands: the on-time or late drops, the player's band marked
    // (a world boss ranks the player; a guild boss marks none). Nothing for no record.
    void OnGuildBossReward(const std::shared_ptr<GuildBossData>& inBossData, bool inIsOnTime);
    void OnGuildBossReward(const std::shared_ptr<WorldBossData>& inBossData, bool inIsOnTime);
    // The shown drops of the boss scene's last reward band; empty for no record or a scene without bands.
    static std::map<std::string, int> GetRankItemDrops_ByGuildBoss(const std::shared_ptr<GuildBossData>& inBossData,
                                                                   bool inIsOnTime);
    static std::map<std::string, int> GetRankItemDrops_ByGuildBoss(const std::shared_ptr<WorldBossData>& inBossData,
                                                                   bool inIsOnTime);
    // Lists the single-fight rows, none marked.
    void OnSingleReward();

    std::string GetTitleID() const;
    // Rebuilds the rows of RewardType, refills the list from the first row and sets the title.
    void Refill();
    void DisplayItem(eng::GameObject& cell, int inIndex);
    // Adds a row of the rank reward table unless the account's fight value filters it out; at the front when
    // isSetAsFirstSibling is set.
    void CreateRewardItemInfo(const KingPVPRewardStaticData& theStaticData, bool isSelect, bool isSetAsFirstSibling);
    // An active copy of the row template beside it (first among its siblings when asked).
    RewardUIItem* CreateRewardItem(bool isSetAsFirstSibling);
    // Destroys every sibling of the row template but the template.
    void ClearRewardItems();

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void OnWeekReward();
    void OnAIPVPReward();
    void OnPVP1V1Reward();
    void OnAbyss();
    void OnGulidQuestRank_Guild();
    void OnGulidQuestRank_World();
    // Appends the guild activity brackets in table order, the one holding the rank marked.
    void AddBrackets(const std::vector<std::shared_ptr<GuildActivityQuestRewardStaticData>>& inRows, int inRank);
    void ShowBossRows(const std::string& inScene, int inRank, bool inIsOnTime);
    static void Show(ERewardType inRewardType, std::function<int()> inGuildQuestRank,
                     std::function<void(KingRewardInfoPanel*)> inCallback);
    void RefillList();
};
ENG_RECORD_DECLARE(KingRewardInfoPanel)
ENG_REGISTER_COMPONENT(KingRewardInfoPanel)

} // namespace Game
