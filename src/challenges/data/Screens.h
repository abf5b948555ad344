#pragma once

#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class SceneStaticData;

// The challenge screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallChallenges.

inline constexpr ScreenKey<NoScreenArgs> KingFightScreen{"challenges.KingFight"};
inline constexpr ScreenKey<NoScreenArgs> OneVsOneScreen{"challenges.OneVsOne"};
inline constexpr ScreenKey<NoScreenArgs> WorldBossScreen{"challenges.WorldBoss"};
inline constexpr ScreenKey<NoScreenArgs> ExpeditionScreen{"challenges.Expedition"};
inline constexpr ScreenKey<NoScreenArgs> AbyssScreen{"challenges.Abyss"};
// The co-operative room list.
inline constexpr ScreenKey<NoScreenArgs> CoRoomListScreen{"challenges.CoRoomList"};
// The room list of a co-operative stage card's scene.
struct NetRoomListArgs {
    std::shared_ptr<SceneStaticData> scene;
};
inline constexpr ScreenKey<NetRoomListArgs> NetRoomListScreen{"challenges.NetRoomList"};

} // namespace Game
