#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ScreenRouter.h"

namespace eng {
class GameObject;
}

namespace Game {

class AccountInfo;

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

// The account summary widget on a cell (name, level, last login, head picture and frame): the summary is shown
// and kept when the cell holds the widget, nothing otherwise.
struct AccountInfoArgs {
    eng::GameObject* cell = nullptr;
    std::shared_ptr<AccountInfo> info;
};
inline constexpr ScreenKey<AccountInfoArgs> AccountInfoScreen{"social.AccountInfo"};

// The head picture choice; onChange runs once the player changed the picture.
struct HeadPicArgs {
    std::function<void()> onChange;
};
inline constexpr ScreenKey<HeadPicArgs> HeadPicScreen{"social.HeadPic"};

// The mailbox, refreshed, shown and pushed on the lobby history, on its mail information.
inline constexpr ScreenKey<NoScreenArgs> MailScreen{"social.Mail"};

// The chat panel on the top canvas; onShown (may be empty) runs once it shows.
struct ChatArgs {
    std::function<void()> onShown;
};
inline constexpr ScreenKey<ChatArgs> ChatScreen{"social.Chat"};
// The live chat panel (nothing while none lives) turned to the guild channel or, without guild, the room channel:
// that tab lit and the channel's lines drawn down to the newest.
struct ChatChannelArgs {
    bool guild = false;
};
inline constexpr ScreenKey<ChatChannelArgs> ChatChannelScreen{"social.ChatChannel"};

// The announcement board's not-today record: today's day number, stored when it is refused.
inline constexpr const char* AnnounceNotTodayKey = "AnnonuceDays";

} // namespace Game
