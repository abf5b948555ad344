#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class CharacterControl;
class SkillStaticData;

// Fighter look-ups of the AI over the battle's fighter map (registration order decides ties).
class AIUtility {
public:
    AIUtility() = delete;

    // The battle's fighters in registration order (none without a battle stage).
    static std::vector<CharacterControl*> Fighters();
    // Current HP over maximum HP, as floats; a maximum of 0 counts as 0.0001.
    static float HPRate(const CharacterControl& inFighter);
    // The nearest living, active, shown and visible fighter of another camp, within a squared distance below
    // 10000000; none without one.
    static CharacterControl* GetClosestTarget(const CharacterControl& inFinder);
    // The first fighter whose object name equals inName (contains it, with FuzzyMatch), skipping fighters of a
    // wave that is not enabled and, with DeadIgnore, dead ones.
    static CharacterControl* GetCharacterByName(const std::string& inName, bool DeadIgnore, bool FuzzyMatch);
    // The skill row for an index of the fighter: its character row's normal-skill list first (IsNormalSkill), then
    // the fighter's hot-key list, then the row's skill list; else the row whose id is the index itself; none when
    // neither exists. A missing list counts as empty.
    static std::shared_ptr<SkillStaticData> GetSkill(const CharacterControl& inFighter, int inIndex,
                                                     bool IsNormalSkill);
};

} // namespace Game
