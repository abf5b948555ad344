#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace room {

// A room's level design as the room server holds the room to it: the born spots (by the name the clients announce
// their monsters under, the name of the spot) with the monsters each brings, and when a co-operative fight is won.
// A boss of the final wave dead wins the fight; without one, every monster of the final wave announced and dead
// does; a design without a final wave is won once every monster of its waves against the players was announced
// and is dead.
struct RoomFightEnd {
    struct Spot {
        std::set<std::string> characters; // the spot's main character and its sub-characters (character ids)
        bool boss = false;
        bool ally = false; // born in the players' camp
        bool fail = false; // of a wave that fails the stage
    };
    std::map<std::string, Spot> spots;
    std::set<std::string> finalMonsters;
    std::set<std::string> bosses;

    // Reads "<resources>/LevelDesign/<design>.json"; none (logged) when the name is no plain file name, or the file is
    // missing or unreadable.
    static std::optional<RoomFightEnd> Read(const std::string& resourcesFolder, const std::string& design);
    // Parses a level design's text; none when it cannot be read.
    static std::optional<RoomFightEnd> Parse(const std::string& text, const std::string& design);
};

} // namespace room
