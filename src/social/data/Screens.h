#pragma once

#include <functional>
#include <string>

#include "core/ui/ScreenRouter.h"

namespace Game {

// The social screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallSocial.

// The head picture choice in its equipment-set mode.
inline constexpr ScreenKey<NoScreenArgs> EquipSetHeadPicScreen{"social.EquipSetHeadPic"};

// The leaderboard of one role.
struct RoleRankingArgs {
    std::string roleId;
};
inline constexpr ScreenKey<RoleRankingArgs> RoleRankingScreen{"social.RoleRanking"};
// The head frame choice.
inline constexpr ScreenKey<NoScreenArgs> HeadFrameScreen{"social.HeadFrame"};

// The announcement board; onClose runs when it closes.
struct AnnounceArgs {
    std::function<void()> onClose;
};
inline constexpr ScreenKey<AnnounceArgs> AnnounceScreen{"social.Announce"};

} // namespace Game
