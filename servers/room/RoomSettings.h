#pragma once

#include <cstddef>
#include <string>

#include "rooms/RoomServerVersion.h"

namespace room {

// The room server's tunable limits and texts. The defaults are those of the shipped settings file
// ("RoomServerSetting.json" in the resources folder); Load reads that file over them. The room server's key at the
// game server is no setting of that file, which every client holds: it is handed to the server (its `--key`, or
// by the program that embeds it).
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
    // The key the game server's room routes want; empty: the game server answers none of its requests.
    std::string roomServerKey;
    // Bytes waiting to go out on one link above which that link is closed (it stopped reading).
    std::size_t sendQueueBytes = 1u << 20;
    // Messages a link may send while its member check runs; more close it.
    std::size_t pendingMessages = 256;
    // A link must create or join a room within this long of connecting (a ping alone is answered meanwhile).
    int enterSeconds = 5;
    // Links that have not entered a room yet: at most this many at once (more are closed as they connect), each
    // holding at most this many bytes of a frame (a client's create or join measures about 0.4 KB, its member
    // record carrying the account's summary: the bound is over a hundred times that).
    int pendingLinks = 1024;
    std::size_t pendingFrameBytes = 64 * 1024;
    // A co-operative fight starts at most this long after the first member loaded its level.
    int loadWaitSeconds = 10;
    // How long the end of a fight waits for the game server's reply for each member.
    int endReplySeconds = 15;
    // How long an ended room waits for its members' "GOver" before it is closed.
    int overWaitSeconds = 60;
    // The length of a king fight or a one-against-one fight whose scene row gives no time limit.
    int pvpLimitSeconds = 180;
    // Whether a loop hands a turn's writes to the kernel in one call (a send ring) rather than one send a link; a
    // kernel that refuses the ring leaves the sends, logged once.
    bool sendRing = true;

    // The settings file of the resources folder read over the defaults; a missing or unreadable file, or a
    // member of the wrong type, is logged and leaves the default.
    static RoomSettings Load(const std::string& resourcesFolder);
    static constexpr const char* FileName = "RoomServerSetting.json";
};

} // namespace room
