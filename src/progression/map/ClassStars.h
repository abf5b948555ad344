#pragma once

#include <string>

#include "progression/data/SceneStaticData.h"

namespace Game {

class AccountData;
class SceneClassStarRewardStaticData;

// The star counts and step states of a chapter's star rewards, shared by the map's claim mark, the chapter
// panel's star strip and the reward panel. A kind is the scene type whose stars are counted and claimed.
namespace ClassStars {

// The kind a selected stage counts under: its own type for Elite, SideStoryElite and SideStoryNormal stages,
// Normal for every other stage (Story stages included).
SceneStaticData::eType RewardKind(const SceneStaticData& stage);
// 3 for every listed stage of the kind in the chapter that is not a Story stage.
int Available(const std::string& classId, SceneStaticData::eType kind, const std::string& versionInfo);
// The stars of the account's records whose stage belongs to the chapter and whose own type is the kind.
int Earned(const AccountData& account, const std::string& classId, SceneStaticData::eType kind);
// The stars step 1, 2 or 3 needs; step 1's for any other step.
int StepStars(const SceneClassStarRewardStaticData& row, int step);
bool Claimed(const AccountData& account, const std::string& classId, SceneStaticData::eType kind, int step);
// Not claimed and the earned stars reach the step.
bool Claimable(const AccountData& account, const SceneClassStarRewardStaticData& row, int step, int earned);
// The bar's fill: earned over available, an empty bar when the chapter has no stars of the kind.
float Fill(int earned, int available);

} // namespace ClassStars

} // namespace Game
