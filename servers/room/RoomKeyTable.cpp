/*
 * Parses "Name,key" lines into a map and answers lookups from it. Load passes the whole file to
 * Read, and ShortOf serves from what the last Read left.
 */
#include "room/RoomKeyTable.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace room {

void RoomKeyTable::Load(const std::string& resourcesFolder) {
    const std::string path = resourcesFolder + "/StaticData/JsonKey.txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        eng::log::Warning("room: no short-key table at {}; records are read by field name only", path);
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Read(text.str());
}

void RoomKeyTable::Read(std::string_view text) {
    // Each Read replaces the former table, so views handed out by ShortOf before it must not be
    // kept.
    shortOf_.clear();
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        const auto comma = line.find(',');
        // Both sides of the first comma must be non-empty: "Level,lv" is kept, while "Level," and
        // ",lv" are skipped. A repeated name keeps its last key.
        if (comma == std::string_view::npos || comma == 0 || comma + 1 == line.size()) continue;
        shortOf_[std::string(line.substr(0, comma))] = std::string(line.substr(comma + 1));
    }
}

std::string_view RoomKeyTable::ShortOf(std::string_view field) const {
    const auto it = shortOf_.find(field);
    return it == shortOf_.end() ? std::string_view{} : std::string_view(it->second);
}

} // namespace room
