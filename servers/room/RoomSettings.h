#pragma once

#include <cstddef>
#include <string>

#include "rooms/RoomServerVersion.h"

namespace room {

// The room server's tunable limits and texts. The defaults are those of the shipped settings file
// ("RoomServerSetting.json" in the resources folder); Load reads that file over them.
struct RoomSettings {
    // The nine-letter text create and join must carry under "VKY"; the build's RoomServerVersion.
    std::string version = std::string(Game::RoomServerVersion::Value());
    // A link that sends nothing for this long is closed.
    int idleSeconds = 18;
    // Messages a link may send in one second; more are dropped (throttled) and logged.
    int floodMessagesPerSecond = 200;
    // Seconds in a row over the limit, or a single second over five times the limit, close the link.
    int floodStrikes = 3;
    // How long the start waits for the members' answers to "AskStartR".
    int startAnswerSeconds = 5;
    // How long a create or join waits for the game server's member check before the link is closed.
    int memberCheckSeconds = 5;
    // The life of a room report at the game server: a report not renewed within it drops the room.
    int reportExpirySeconds = 60;
    // The key the game server's room routes want.
    std::string roomServerKey = "demo-room-key";
    // Bytes waiting to go out on one link above which that link is closed (it stopped reading).
    std::size_t sendQueueBytes = 1u << 20;
    // Messages a link may send while its member check runs; more close it.
    std::size_t pendingMessages = 256;
    // A co-operative fight starts at most this long after the first member loaded its level.
    int loadWaitSeconds = 10;
    // With every announced monster dead, a co-operative fight is won once none came for this long.
    int quietWinSeconds = 5;
    // How long the end of a fight waits for the game server's reply for each member.
    int endReplySeconds = 15;
    // How long an ended room waits for its members' "GOver" before it is closed.
    int overWaitSeconds = 60;
    // The length of a king fight or a one-against-one fight whose scene row gives no time limit.
    int pvpLimitSeconds = 180;

    // The settings file of the resources folder read over the defaults; a missing or unreadable file, or a
    // member of the wrong type, is logged and leaves the default.
    static RoomSettings Load(const std::string& resourcesFolder);
    static constexpr const char* FileName = "RoomServerSetting.json";
};

} // namespace room
