#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The leaderboards. The least form the lobby opens by name; the boards land with the social subsystem.
class RankingPanel final : public Panel<RankingPanel> {
public:
    static constexpr const char* Name = "UI/LeaderBoard/LeaderBoardPanel";
};
ENG_RECORD(RankingPanel)
ENG_REGISTER_COMPONENT(RankingPanel)

} // namespace Game
