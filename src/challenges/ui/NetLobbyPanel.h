#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class AccountManager;
class EndPointData;
class NetSceneInfoPanel;

// The older room lobby: a scene strip with match, create and join by room id, then a waiting view while this client
// is in a room. One sub-panel shows at a time (base, join or waiting) and follows the room link's members each frame.
// Create and match check the fight value, and all three the plays left, before they ask the game server.
class NetLobbyPanel final : public Panel<NetLobbyPanel> {
public:
    static constexpr const char* Name = "UI/GNet/NetLobbyPanel";

#define GC_NET_LOBBY_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::GameObject>, StartButton, ReadyButton, TeamSettingButton, FunctionPanel, JoinPanel, WaittingPanel, \
      BasePanel)                                                                                                       \
    F(eng::Ref<Game::NetSceneInfoPanel>, SceneInfoPanel)                                                               \
    F(eng::Ref<eng::ui::Text>, RoomIDField)                                                                            \
    F(eng::Ref<eng::ui::Button>, CreateButton, JoinButton, MatchButton, ShowJoinButton, ShowBaseButton)
    ENG_DECLARE_FIELDS(GC_NET_LOBBY_PANEL_FIELDS)

    // The room the last match joined; sent with the next match.
    std::string LastRoomID;

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(NetLobbyPanel*)> inCallback);

    void OnCreate();
    void OnJoin();
    void OnMatchRoom();
    void OnShowJoinPanel();
    void OnShowBasePanel();

    // This client is in a room: the link has a lobby controller with members.
    static bool IsInLobby();

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    void ShowBase();
    void ShowWaiting();
    void ShowJoin();
    // The fight-value check (create and match), then the plays-left check; `then` runs when the action may go on.
    void CheckThen(bool inCheckFightValue, std::function<void()> then);
    void CheckCount(std::function<void()> then);
    // The common start of create and match: the overlay shown and the old link gone; the account model, or null
    // without one or without a shown scene (the scene's id then in outSceneID).
    AccountManager* BeginAction(std::string& outSceneID);
    void Create();
    void Match();
    void StartMatch(std::shared_ptr<EndPointData> inEndPoint, std::string inSceneID);
    eng::Routine WaitAndMatch(std::shared_ptr<EndPointData> inEndPoint, std::string inSceneID);
    void StopActions();
};
ENG_RECORD_DECLARE(NetLobbyPanel)
ENG_REGISTER_COMPONENT(NetLobbyPanel)

} // namespace Game
