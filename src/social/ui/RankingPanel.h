#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class RankDataList;

// The leaderboards: five tabs (fight value, total fight value, achievements, guild fight value, guild activeness)
// over one recycling list of RankItemUI rows. Each tab asks the server at most once every ThrottleSeconds of
// scaled engine time per panel and shows the manager's last list of its kind in between.
class RankingPanel final : public Panel<RankingPanel> {
public:
    static constexpr const char* Name = "UI/LeaderBoard/LeaderBoardPanel";
    static constexpr float ThrottleSeconds = 50;

    enum class RankType {
        BestFightValue = 0,
        TotalFightValue = 1,
        AchieveCount = 2,
        GuildFightValue = 3,
        GuildActive = 4
    };

#define GC_RANKING_PANEL_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::RecyclingList>, LoopVerticalScrollRect)                                                        \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Toggle>, FightValueToggle, TotalFightValueToggle, AchieveToggle, GuildFightValueToggle,        \
      GuildActiveToggle)
    ENG_DECLARE_FIELDS(GC_RANKING_PANEL_FIELDS)

    std::shared_ptr<RankDataList> NowRankDatas;
    RankType _RankType = RankType::BestFightValue;
    // The index into the rows' TypeSprites.
    int TypeIndex = 0;
    // Per tab, the scaled engine time before which it is not asked again.
    float FightValueTime = 0;
    float TotalFightValueTime = 0;
    float AchieveTime = 0;
    float GuildFightTime = 0;
    float GuildActiveTime = 0;

    // The tab handlers: each acts only when its toggle is on.
    void OnFightValue(bool on);
    void OnTotalFightValue(bool on);
    void OnAchieve(bool on);
    void OnGuildFightValue(bool on);
    void OnGuildActive(bool on);
    // Shows NowRankDatas.
    void ShowData();
    void DisplayItem(eng::GameObject& cell, int index);
    // Whether the kind's rows are guilds.
    static bool IsGuildKind(RankType type) {
        return type == RankType::GuildFightValue || type == RankType::GuildActive;
    }

    void Start() override;
    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void OpenTab(RankType type, int typeIndex, float& dueTime);
};
ENG_ENUM(RankingPanel::RankType, BestFightValue, TotalFightValue, AchieveCount, GuildFightValue, GuildActive)
ENG_RECORD_DECLARE(RankingPanel)
ENG_REGISTER_COMPONENT(RankingPanel)

} // namespace Game
