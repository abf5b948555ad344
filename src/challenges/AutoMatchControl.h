#pragma once

namespace Game {

// The co-operative rooms' auto-match. So far what the victory screen hands over: in a multi-player stage with
// continuous fight on, the countdown; matching a new room lands with the co-operative rooms.
class AutoMatchControl {
public:
    // This member's place among a co-operative room's members in id order (-1: not among them); a later
    // automatic re-match is staggered by it.
    static inline int LastNetPlayerIndex = -1;

    // Only in a multi-player stage whose current load has continuous fight on: shows the continuous-fight countdown
    // and, when it answers continue, asks for a new auto-match of the stage. Otherwise nothing.
    static void ProcessNetContinueAutoMatch();
};

} // namespace Game
