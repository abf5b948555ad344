#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The leaderboards. The least form the lobby opens by name; the boards land with the social subsystem.
class RankingPanel final : public Panel<RankingPanel> {
public:
    static constexpr const char* Name = "UI/LeaderBoard/LeaderBoardPanel";
};
ENG_RECORD(RankingPanel)
ENG_REGISTER_HEADER_COMPONENT(RankingPanel)

} // namespace Game
