#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace eng::ui {
class InputField;
}

namespace Game {

class GameNetworkManager;

// The older room layer's room screen: a random room name, the room-size options and the waiting count. Its
// create and join buttons do nothing and nothing starts its waiting routine.
class NetRoomUIControl final : public Panel<NetRoomUIControl> {
public:
    static constexpr const char* Name = "UI/Battle/Net/NetRoomUIControl";
    static constexpr const char* CloudNetworkingIdKey = "CloudNetworkingId";

#define GC_NET_ROOM_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, NetRoomInfoItemPrefab, WaitingPanel)                                                  \
    F(eng::Ref<eng::ui::InputField>, CreateName)                                                                       \
    F(std::vector<eng::Ref<eng::ui::Toggle>>, Options)                                                                 \
    F(eng::Ref<eng::ui::Text>, WaitingInfo)                                                                            \
    F(eng::Ref<eng::ui::Button>, RandomNameButton, CreateButton, ExitWaitingButton, ExitButton)                        \
    F(std::int64_t, CloudProjectId)
    ENG_DECLARE_FIELDS(GC_NET_ROOM_UI_CONTROL_FIELDS)

    eng::Ref<Game::GameNetworkManager> GameNetworkManager;
    std::vector<eng::Ref<eng::GameObject>> NetRoomInfoItemList;

    // Opens the screen on the main canvas for the manager.
    static void ShowPanel(Game::GameNetworkManager* inManager);

    void OnRandomRoomName();
    // The 1-based place of the first option switched on; 2 when none is.
    int GetCreateRoomCount() const;
    // The networked characters that are players, not monsters.
    int GetNowPlayersCount() const;
    eng::Routine Waiting();
    void OnExitWaiting();
    void StopNetwork();
    void OnExit();
    void OnCreate() {}
    void OnJoin() {}

    void Start() override;

protected:
    void OnAwake() override;

private:
    int MatchSize() const;
};
ENG_RECORD_DECLARE(NetRoomUIControl)
ENG_REGISTER_COMPONENT(NetRoomUIControl)

} // namespace Game
