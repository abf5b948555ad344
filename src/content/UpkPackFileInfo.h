#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// One entry of a UPK pack. A pack is N (int32), then N entries back to back (id, start, size, path length, each
// int32 little-endian, then the UTF-8 path without terminator), then the bodies. Paths use '/' and begin with '/'
// relative to the packed folder. m_data is filled only while packing.
struct UpkPackFileInfo {
    // Bytes of an entry before its path.
    static constexpr int HeaderSize = 16;

    std::int32_t m_id = 0;
    std::int32_t m_StartPos = 0;
    std::int32_t m_Size = 0;
    std::int32_t m_PathLength = 0;
    std::string m_Path;
    std::vector<std::uint8_t> m_data;
};

} // namespace Game
