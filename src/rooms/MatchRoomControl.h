#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class EndPointData;
class SceneStaticData;
namespace GNET {
class LobbyControl;
class ILobbyControlContext;
} // namespace GNET

// The two flows that open a co-operative room from a screen: destroy the old room link, ask the broker for a room
// server, make the link object, connect, then create or join through the new lobby controller. Both show the
// connecting overlay while they run and open the room with a co-operative context (its room box, made by the
// challenges' links: ChallengeLinks::NewRoomContext). Without an
// account model (no client object and none given) nothing happens. Main thread.
class MatchRoomControl {
public:
    // Joins the room with that id; a refused join shows "UI_Adventure_FightValueNotEnough" or "UI_Room_NoRoom"
    // for the broker's two error ids.
    static void ProcessJoinRoom(const std::string& inRoomID);
    static void ProcessJoinRoom(AccountManager& inAccount, const std::string& inRoomID);
    // Creates a room for the scene; a refused request only hides the overlay.
    static void ProcessCreateRoom(std::shared_ptr<SceneStaticData> inScene, bool inAutoMatch);
    static void ProcessCreateRoom(AccountManager& inAccount, std::shared_ptr<SceneStaticData> inScene,
                                  bool inAutoMatch);
    // Makes the link object, connects it to the end point with a screen context (a new co-operative one unless
    // given) and, when connected, shows the overlay again and runs `send` on the new lobby controller; a failure
    // hides the overlay. `finished` (may be empty) runs once the attempt is over, with whether it connected.
    static void ConnectAndSend(AccountManager& account, const EndPointData& endPoint,
                               std::function<void(GNET::LobbyControl&)> send,
                               std::shared_ptr<GNET::ILobbyControlContext> context = nullptr,
                               std::function<void(bool)> finished = nullptr);
};

} // namespace Game
