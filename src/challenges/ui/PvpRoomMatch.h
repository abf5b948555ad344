#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {
class Component;
}

namespace Game {

class EndPointData;
class SceneStaticData;
class WWWError;
namespace GNET {
class ILobbyControlContext;
class LobbyControl;
} // namespace GNET

// The matching road of the king and one-against-one pages, run as timed tasks of the page: any old room link
// destroyed, the game server asked for a room (an id to join, or none to create one), a new link to its room server
// with the page as lobby context, the wait box, the room created or joined, then a random 11 to 18 s in the lobby
// room and the room master's AI requests while the room is short. The master starts the room once the members
// reach the scene's player count. A failure or a lost link starts over at once with retry on (each retry is one
// request), and shows the "UI_Room_Disconnect" box without it.
class PvpRoomMatch {
public:
    using EndPointDone = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<EndPointData>)>;
    static constexpr double MinLobbyWaitSeconds = 11.0;
    static constexpr double MaxLobbyWaitSeconds = 18.0;

    struct Mode {
        // The room's scene.
        std::function<std::shared_ptr<SceneStaticData>()> Scene;
        // The game server's room for this mode.
        std::function<void(EndPointDone)> RequestRoom;
        // When set and false, matching ends at once without a message.
        std::function<bool()> MayMatch;
        // The master's AI requests, this many seconds apart (the first at once).
        int AIRequests = 1;
        float AIRequestGapSeconds = 15.0f;
        // An AI request goes out while the room holds fewer members than this.
        int AIBelowCount = 2;
        // The wait box's title key.
        std::string WaitTitleKey = "UI_Activity_PVP1V1WaitTitle";
        // Names the mode in the log.
        std::string LogName;
    };

    PvpRoomMatch(eng::Component& inPage, Mode inMode);
    ~PvpRoomMatch();
    PvpRoomMatch(const PvpRoomMatch&) = delete;
    PvpRoomMatch& operator=(const PvpRoomMatch&) = delete;

    // The room link's lobby control while matching (set by the link through the context).
    GNET::LobbyControl* LobbyControl() const;
    // Starts the matching task on the page.
    void ProcessMatch(bool inRetry);
    // Ends a failed or cancelled matching: the wait box and the busy overlay hidden, every task of the page
    // stopped; with retry matching starts over, without it the disconnect box.
    void ProcessDisconnectWhenMatch(bool inRetry);
    // The wait box's cancel: the failure handling without retry, then the link destroyed.
    void OnCancel();
    // The room's member list changed: the master starts a full room.
    void OnNetRefreshList();
    // The part after the room was created or joined, as its own task of the page: the lobby room, the random
    // wait, the AI requests.
    void StartFillRoom();
    // The room id the game server named last ("" for a new room).
    const std::string& RoomID() const { return roomID_; }

private:
    struct Shared;
    class Context;
    eng::Routine Match(bool inRetry);
    eng::Routine FillRoom();
    void StartRetry();
    eng::Routine RetryNextFrame();
    void Connect(const EndPointData& inEndPoint, bool inRetry);

    eng::Component& page_;
    Mode mode_;
    std::shared_ptr<Shared> shared_;
    std::string roomID_;
    // Set while the failure handling hides the wait box.
    bool failing_ = false;
};

} // namespace Game
