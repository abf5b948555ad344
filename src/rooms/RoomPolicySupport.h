#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class GNetCharacter;
class KingScoreSyncData;
class LevelDesignControl;

// What the room battle policies share.
namespace RoomPolicySupport {

// The battle stage's level design, or none.
LevelDesignControl* Level();
// A number or a numeric text; none otherwise.
std::optional<double> NumberOf(const nlohmann::ordered_json& inValue);
// A "ScoreMap" value read as the score sync; none (logged) when it cannot be read.
std::shared_ptr<KingScoreSyncData> ScoreSyncOf(const nlohmann::ordered_json& inSync);
// A "STime" value put on the level's stage clock; a value that is no number is logged. True when the level has a
// stage clock.
bool ApplyStageTime(const nlohmann::ordered_json& inTime);
// A fighter of a room AI member (not a monster).
bool IsAIPlayer(const GNetCharacter& inCharacter);

} // namespace RoomPolicySupport
} // namespace Game
