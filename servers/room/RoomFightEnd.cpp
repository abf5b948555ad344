#include "RoomFightEnd.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace room {
namespace {

using nlohmann::json;

const json* ComponentOf(const json& node, const char* type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const json& component : *components)
        if (component.is_object() && component.value("type", std::string()) == type) {
            const auto fields = component.find("fields");
            static const json empty = json::object();
            return fields != component.end() && fields->is_object() ? &*fields : &empty;
        }
    return nullptr;
}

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

// The monsters born under a final wave (at any depth).
void CollectMonsters(const json& node, RoomFightEnd& end) {
    Children(node, [&](const json& child) {
        if (const json* born = ComponentOf(child, "MonsterBornControl")) {
            const std::string name = child.value("name", std::string());
            if (!name.empty()) {
                end.finalMonsters.insert(name);
                if (FieldFlag(*born, "IsBoss")) end.bosses.insert(name);
            }
        }
        CollectMonsters(child, end);
    });
}

void CollectWaves(const json& node, RoomFightEnd& end) {
    Children(node, [&](const json& child) {
        const json* wave = ComponentOf(child, "WaveControl");
        if (wave && FieldFlag(*wave, "IsFinalWave") && !FieldFlag(*wave, "IsFailWave"))
            CollectMonsters(child, end);
        else
            CollectWaves(child, end);
    });
}

} // namespace

std::optional<RoomFightEnd> RoomFightEnd::Parse(const std::string& text, const std::string& design) {
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        eng::log::Error("room: the level design {} cannot be read", eng::log::Outside(design, 80));
        return std::nullopt;
    }
    RoomFightEnd end;
    CollectWaves(root, end);
    if (end.finalMonsters.empty()) {
        eng::log::Warning("room: the level design {} names no final wave with monsters", eng::log::Outside(design, 80));
        return std::nullopt;
    }
    return end;
}

std::optional<RoomFightEnd> RoomFightEnd::Read(const std::string& resourcesFolder, const std::string& design) {
    // A design name is a plain file name of the design folder, never a path.
    if (design.empty() || design.find_first_of("/\\") != std::string::npos || design.find("..") != std::string::npos)
        return std::nullopt;
    std::ifstream file(resourcesFolder + "/LevelDesign/" + design + ".json", std::ios::binary);
    if (!file) {
        eng::log::Warning("room: no level design {}", eng::log::Outside(design, 80));
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), design);
}

} // namespace room
