#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The card of the player of that name (with dbId: that account), asked for first; with roles it shows those roles.
struct PlayerCardArgs {
    std::string name;
    std::optional<std::vector<std::string>> roles;
    std::optional<std::string> dbId;
};
inline constexpr ScreenKey<PlayerCardArgs> PlayerCardScreen{"social.PlayerCard"};

// The leaderboards and the friends screen, pushed on the lobby history.
inline constexpr ScreenKey<NoScreenArgs> RankingScreen{"social.Ranking"};
inline constexpr ScreenKey<NoScreenArgs> FriendScreen{"social.Friend"};

// The announcement board's not-today record: today's day number, stored when it is refused.
inline constexpr const char* AnnounceNotTodayKey = "AnnonuceDays";

} // namespace Game
