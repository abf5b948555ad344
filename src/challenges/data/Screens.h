#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ExpeditionBattleControl;
class GuildBossData;
class SceneResultData;
class SceneStaticData;

// The challenge screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallChallenges.

inline constexpr ScreenKey<NoScreenArgs> KingFightScreen{"challenges.KingFight"};
inline constexpr ScreenKey<NoScreenArgs> OneVsOneScreen{"challenges.OneVsOne"};
inline constexpr ScreenKey<NoScreenArgs> WorldBossScreen{"challenges.WorldBoss"};
inline constexpr ScreenKey<NoScreenArgs> ExpeditionScreen{"challenges.Expedition"};
inline constexpr ScreenKey<NoScreenArgs> AbyssScreen{"challenges.Abyss"};
// The room lobby of the networked scenes.
inline constexpr ScreenKey<NoScreenArgs> NetLobbyScreen{"challenges.NetLobby"};
// The stored-team fight page.
inline constexpr ScreenKey<NoScreenArgs> AIPVPScreen{"challenges.AIPVP"};
// The co-operative room list.
inline constexpr ScreenKey<NoScreenArgs> CoRoomListScreen{"challenges.CoRoomList"};
// The room list of a co-operative stage card's scene.
struct NetRoomListArgs {
    std::shared_ptr<SceneStaticData> scene;
};
inline constexpr ScreenKey<NetRoomListArgs> NetRoomListScreen{"challenges.NetRoomList"};

// The expedition fight's result: its rules, won or lost and the server's reply; `onDone` runs when the panel closes
// (or at once when it cannot open).
struct ExpeditionResultArgs {
    ExpeditionBattleControl* battle = nullptr;
    bool win = false;
    std::shared_ptr<SceneResultData> reply;
    std::function<void()> onDone;
};
inline constexpr ScreenKey<ExpeditionResultArgs> ExpeditionResultPanelScreen{"challenges.ExpeditionResultPanel"};

// The reward bands of a guild boss's scene with its on-time or late drops.
struct GuildBossRewardsArgs {
    std::shared_ptr<GuildBossData> boss;
    bool onTime = false;
};
inline constexpr ScreenKey<GuildBossRewardsArgs> GuildBossRewardsScreen{"challenges.GuildBossRewards"};

// The guild activity quest's reward brackets of the members' ranking in the guild or, with world, of the guilds'
// world ranking; the bracket holding rank() is marked (asked at each fill; -1 or no function: none).
struct GuildQuestRewardsArgs {
    bool world = false;
    std::function<int()> rank;
};
inline constexpr ScreenKey<GuildQuestRewardsArgs> GuildQuestRewardsScreen{"challenges.GuildQuestRewards"};

} // namespace Game
