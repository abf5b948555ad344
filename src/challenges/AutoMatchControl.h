#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Game {

class RoomDBInfoContainer;
class SceneStaticData;
namespace GNET {
class PVELobbyControlContext;
}

// One automatic matching run into a co-operative room of a scene, used to fight on after a co-operative battle,
// on an object of its own: it looks for an open room of the scene, joins the first one found or creates one with
// auto match on, waits for the room box, presses ready and, as the room's master, calls AI members and starts the
// room once it is full or the wait has run long enough. The members of the previous room search for different
// lengths (by their place in it), so that the first creates the room and the others find it. Main thread.
class AutoMatchControl : public eng::Component {
public:
    // Seconds (device clock) between two room searches.
    static constexpr double QueryGapSeconds = 1.3;
    // Checks, one second of game time apart, for the AI members to arrive before the master starts anyway.
    static constexpr int AIWaitChecks = 4;

    // This member's place among the previous co-operative room's members in id order (-1: not among them, read
    // as the first place); a later automatic re-match is staggered by it.
    static inline int LastNetPlayerIndex = 0;

    // The lobby context of the room this run joined or created.
    std::shared_ptr<GNET::PVELobbyControlContext> PVELobbyControlContext;

    // Only in a multi-player stage whose current load has continuous fight on: shows the continuous-fight countdown
    // and, when it answers continue, starts a matching run for the stage. Otherwise nothing.
    static void ProcessNetContinueAutoMatch();
    // The stage entry checks, then a new run on an object of its own.
    static void StartAutoMatch(std::shared_ptr<SceneStaticData> inScene);
    // Room searches a run makes: 2 × LastNetPlayerIndex + 1.
    static int SearchCount();

    eng::Routine ProcessMatchRoom(std::shared_ptr<SceneStaticData> inScene);
    eng::Routine QueryRooms(std::shared_ptr<SceneStaticData> inScene, std::shared_ptr<RoomDBInfoContainer> inRooms);
    eng::Routine ProcessJoinRoom(std::shared_ptr<SceneStaticData> inScene, std::string inRoomID);
    eng::Routine ProcessCreateRoom(std::shared_ptr<SceneStaticData> inScene);
    // The room box of this run's room is shown.
    bool IsWaitingRoom() const;

    std::string_view TypeName() const override { return "AutoMatchControl"; }
    bool WantsUpdate() const override { return false; }

private:
    // Asks for the room server (joining: where the room is; creating: the best one), connects with a context
    // without error boxes and sends the join or the create; the routine then waits for the room box.
    eng::Routine ConnectAndWait(std::shared_ptr<SceneStaticData> inScene, std::string inRoomID);
};
ENG_REGISTER_COMPONENT(AutoMatchControl)

} // namespace Game
