#pragma once

#include <optional>
#include <set>
#include <string>

namespace room {

// When a co-operative fight is won, as the level design tells it: the monsters of its final wave, by the names the
// clients announce them under (the name of the spot each is born at), and which of them are bosses. A boss of the
// final wave dead wins the fight; without one, every monster of the final wave announced and dead does.
struct RoomFightEnd {
    std::set<std::string> finalMonsters;
    std::set<std::string> bosses;

    // Reads "<resources>/LevelDesign/<design>.json"; none (logged) when the file is missing or unreadable, or names
    // no final wave with a monster: the room then falls back on its quiet time.
    static std::optional<RoomFightEnd> Read(const std::string& resourcesFolder, const std::string& design);
    // Parses a level design's text; none when it names no final wave with a monster (or cannot be read).
    static std::optional<RoomFightEnd> Parse(const std::string& text, const std::string& design);
};

} // namespace room
