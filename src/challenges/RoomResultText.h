#pragma once

#include <memory>
#include <string>

namespace Game {

class KingFightScoresData;
class SceneResultData;

// The drops of an end-of-stage reply as one line of the room result panels: each item's name and "+count",
// separated by two spaces; empty without a reply or drops.
std::string RoomRewardText(const std::shared_ptr<SceneResultData>& inResult);
// The members of a score table as ranking lines, highest score first: "rank. name score".
std::string RoomRankText(const KingFightScoresData& inScores);

} // namespace Game
