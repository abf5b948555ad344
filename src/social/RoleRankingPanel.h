#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The leaderboard of one role. The least form the role menu opens: its name and the role it is given; the board
// lands with the leaderboards.
class RoleRankingPanel final : public Panel<RoleRankingPanel> {
public:
    static constexpr const char* Name = "UI/LeaderBoard/RoleLeaderBoardPanel";

    std::string _NowRole;

    void SetData(const std::string& inRoleID) { _NowRole = inRoleID; }
};
ENG_RECORD(RoleRankingPanel)
ENG_REGISTER_HEADER_COMPONENT(RoleRankingPanel)

} // namespace Game
