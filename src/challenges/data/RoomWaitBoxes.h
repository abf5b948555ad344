#pragma once

#include <string_view>

namespace Game {

// The challenges' waiting boxes as the lobby's back key closes them: the co-operative room box, the lobby wait panel
// and the matching box. A client service (ClientServices); RegisterChallengesScreens installs the boxes' answer.
// Main thread only.
class RoomWaitBoxes {
public:
    static constexpr std::string_view ServiceName = "RoomWaitBoxes";
    class Default;

    virtual ~RoomWaitBoxes() = default;

    // Leaves through the first that shows of the co-operative room box (on the top canvas), the lobby wait panel and
    // the matching box, as its own cancel does; false when none shows.
    virtual bool CancelShown() = 0;
};

// No challenges' screens: no box shows.
class RoomWaitBoxes::Default final : public RoomWaitBoxes {
public:
    bool CancelShown() override { return false; }
};

} // namespace Game
