#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class RankDataList;

// The leaderboard of one role, opened from the role menu: the role's name and its best players as RankItemUI rows,
// each showing the role's picture (no frame). The query asks with the force flag at most once every
// ThrottleSeconds of scaled engine time per role; the manager sends it either way.
class RoleRankingPanel final : public Panel<RoleRankingPanel> {
public:
    static constexpr const char* Name = "UI/LeaderBoard/RoleLeaderBoardPanel";
    static constexpr float ThrottleSeconds = 50;

#define GC_ROLE_RANKING_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, RoleName)                                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, LoopVerticalScrollRect)                                                        \
    F(eng::Ref<eng::GameObject>, CellTemplate)
    ENG_DECLARE_FIELDS(GC_ROLE_RANKING_PANEL_FIELDS)

    std::shared_ptr<RankDataList> NowRankDatas;
    // Per role, the scaled engine time before which it is not force-queried.
    std::map<std::string, float> _QueryActiveTime;
    std::string _NowRole;

    void SetData(const std::string& inRoleID);
    void DisplayItem(eng::GameObject& cell, int index);
    void OnRanking(const std::string& inRoleID, bool force, std::shared_ptr<RankDataList> list);

private:
    bool _CellsBound = false;
};
ENG_RECORD_DECLARE(RoleRankingPanel)
ENG_REGISTER_COMPONENT(RoleRankingPanel)

} // namespace Game
