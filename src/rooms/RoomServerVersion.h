#pragma once

#include <cstddef>
#include <string_view>

namespace Game {

// The room-server version of this build: the nine letters every create and join message carries under "VKY",
// which the room server compares with its own.
class RoomServerVersion {
public:
    static constexpr std::string_view Key = "VKY";
    static constexpr std::size_t Length = 9;
    static std::string_view Value();
};

} // namespace Game
