/*
 * Turns a level design, a JSON tree of nodes with components and children, into the born spots a
 * room fight can use and the names that matter for its end. Read checks the design's name and
 * loads its text, Parse checks the JSON, and Collect walks the tree, handing the flags of the
 * nearest wave down to the spots below it. Both entry points log the reason and give nullopt on
 * failure, and no state is kept between calls.
 */
#include "RoomFightEnd.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace room {
namespace {

using nlohmann::json;

// Null means the node has no such component; one that is there without a fields object yields an
// empty object instead, so callers can test for presence alone. The first match wins.
const json* ComponentOf(const json& node, const char* type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const json& component : *components)
        if (component.is_object() && component.value("type", std::string()) == type) {
            const auto fields = component.find("fields");
            // Static because its address is returned and must outlive the call.
            static const json empty = json::object();
            return fields != component.end() && fields->is_object() ? &*fields : &empty;
        }
    return nullptr;
}

// Only a JSON true counts: a 1 or the text "true" reads as false.
bool FieldFlag(const json& fields, const char* key) {
    const auto it = fields.find(key);
    return it != fields.end() && it->is_boolean() && it->get<bool>();
}

void Children(const json& node, const std::function<void(const json&)>& visit) {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const json& child : *children)
        if (child.is_object()) visit(child);
}

// An id may be written as text or as an integer, so 1001 and "1001" both give "1001"; other types
// read as missing.
std::string TextField(const json& fields, const char* key) {
    const auto it = fields.find(key);
    if (it == fields.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

// What a wave's spots share.
struct WaveOf {
    bool final = false;
    bool fail = false;
    bool ally = false;
};

// The born spots under the node (at any depth), each with the monsters it brings and the flags of the nearest
// wave above it; spots under no wave are never born.
void Collect(const json& node, const WaveOf* wave, RoomFightEnd& end) {
    Children(node, [&](const json& child) {
        if (const json* control = ComponentOf(child, "WaveControl")) {
            // An inner wave replaces the outer one's flags, it does not add to them.
            const WaveOf own{FieldFlag(*control, "IsFinalWave"), FieldFlag(*control, "IsFailWave"),
                             TextField(*control, "Camp") == "PLAYER_CAMP"};
            Collect(child, &own, end);
            return;
        }
        const json* born = ComponentOf(child, "MonsterBornControl");
        const std::string name = child.value("name", std::string());
        if (born && wave && !name.empty()) {
            // Spots of one name share an entry: their characters add up, while the flags are those
            // of the last one visited.
            RoomFightEnd::Spot& spot = end.spots[name];
            for (const char* key : {"CharacterStaticID", "SubCharacterStaticID_1", "SubCharacterStaticID_2"})
                if (const std::string id = TextField(*born, key); !id.empty() && id != "0") spot.characters.insert(id);
            spot.boss = FieldFlag(*born, "IsBoss");
            spot.ally = wave->ally;
            spot.fail = wave->fail;
            // A wave marked both final and fail counts as a fail wave only.
            if (wave->final && !wave->fail) {
                end.finalMonsters.insert(name);
                if (spot.boss) end.bosses.insert(name);
            }
        }
        Collect(child, wave, end);
    });
}

} // namespace

std::optional<RoomFightEnd> RoomFightEnd::Parse(const std::string& text, const std::string& design) {
    // With exceptions off, broken or empty text gives a discarded value, which is no object
    // either.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        eng::log::Error("room: the level design {} cannot be read", eng::log::Outside(design, 80));
        return std::nullopt;
    }
    RoomFightEnd end;
    Collect(root, nullptr, end);
    return end;
}

std::optional<RoomFightEnd> RoomFightEnd::Read(const std::string& resourcesFolder, const std::string& design) {
    // A design name is a plain file name of the design folder, never a path.
    if (design.empty() || design.size() > 128 || design.find_first_of("/\\") != std::string::npos ||
        design.find("..") != std::string::npos) {
        eng::log::Error("room: {} is no level design name", eng::log::Outside(design, 80));
        return std::nullopt;
    }
    std::ifstream file(resourcesFolder + "/LevelDesign/" + design + ".json", std::ios::binary);
    if (!file) {
        eng::log::Error("room: no level design {}", eng::log::Outside(design, 80));
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), design);
}

} // namespace room
