/*
 * Supplies the room-server version, which a build define may replace; a literal of another length
 * fails to compile.
 */
#include "rooms/RoomServerVersion.h"

#ifndef GC_ROOM_SERVER_VERSION
#define GC_ROOM_SERVER_VERSION "RMSERVERA"
#endif

namespace Game {

std::string_view RoomServerVersion::Value() {
    static_assert(sizeof(GC_ROOM_SERVER_VERSION) - 1 == Length, "the room-server version has nine letters");
    return GC_ROOM_SERVER_VERSION;
}

} // namespace Game
