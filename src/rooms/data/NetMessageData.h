#pragma once

namespace Game {

// A player's latest quick battle message: its index and the game time until which its bubble shows.
class NetMessageData {
public:
    // Seconds a received or sent message shows.
    static constexpr float ShowSeconds = 2.0f;

    int MessageIndex = 0;
    float ShowTime = 0;

    bool IsShow(double inNow) const { return ShowTime >= inNow; }
};

} // namespace Game
