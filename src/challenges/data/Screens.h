#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class AIPVPControl;
class AIPVPHUD;
class AutoMatchControl;
class ExpeditionBattleControl;
class GuildBossData;
class SceneResultData;
class SceneStaticData;
namespace GNET {
class PVELobbyControlContext;
}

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

// The stored-team fight replay's heads-up panel as the replay drives it: redrawn at each round start and after each
// hit; the replay's time scales.
class AIPVPHUDView {
public:
    // Replay time scales: normal and with the speed switch on.
    static constexpr float NormalSpeed = 1.3f;
    static constexpr float AddSpeed = 2;

    virtual ~AIPVPHUDView() = default;
    virtual void RefreshData() = 0;
};

// The replay's heads-up panel on the main canvas, handed to the replay (AIPVPControl::HoldHUD) once it opens;
// onAnswered runs first, once it opened or could not (at once without a main canvas).
struct AIPVPHUDArgs {
    AIPVPControl* replay = nullptr;
    std::function<void()> onAnswered;
};
inline constexpr ScreenKey<AIPVPHUDArgs> AIPVPHUDScreen{"challenges.AIPVPHUD"};
// The stored-team fight's result panel, when the replay is over.
inline constexpr ScreenKey<NoScreenArgs> AIPVPResultPanelScreen{"challenges.AIPVPResultPanel"};

// The co-operative room box as its room's lobby context and an automatic matching run drive it.
class CoopRoomBox {
public:
    // Seconds of the wait countdown.
    static constexpr int WaitingTime = 120;
    // The buttons a matching run presses while they show.
    enum class Button { Ready, StartGame, AI };

    virtual ~CoopRoomBox() = default;
    // The box's object is active.
    virtual bool BoxShown() const = 0;
    // The button's object is active.
    virtual bool Shows(Button button) const = 0;
    // The members the box lists.
    virtual int MemberCount() const = 0;
    // WaitingTime less the whole seconds of the wait, not below 0.
    virtual int GetWaitCountDown() const = 0;
    virtual void RefreshData() = 0;
    virtual void HideBox() = 0;
    virtual void OnReady() = 0;
    virtual void OnStartGame() = 0;
    // Answers the room's start question with yes.
    virtual void OnConfirm() = 0;
    virtual void StopAutoMatch() = 0;
    virtual void OnCallAI() = 0;
    // The matching run working through the box, or none.
    virtual void BindAutoMatch(AutoMatchControl* run) = 0;
};

// The co-operative room box on the top canvas for the context's room, restarting its wait; the box hands itself to
// the context (PVELobbyControlContext::HoldRoomBox) once it opens.
struct PVENetMessageBoxArgs {
    std::shared_ptr<GNET::PVELobbyControlContext> context;
};
inline constexpr ScreenKey<PVENetMessageBoxArgs> PVENetMessageBoxScreen{"challenges.PVENetMessageBox"};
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
