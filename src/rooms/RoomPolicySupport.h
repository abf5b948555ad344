#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class GNetCharacter;
class LevelDesignControl;

// What the room battle policies share.
namespace RoomPolicySupport {

// The battle stage's level design, or none.
LevelDesignControl* Level();
// A number or a numeric text; none otherwise.
std::optional<double> NumberOf(const nlohmann::ordered_json& inValue);
// A fighter of a room AI member (not a monster).
bool IsAIPlayer(const GNetCharacter& inCharacter);

} // namespace RoomPolicySupport
} // namespace Game
