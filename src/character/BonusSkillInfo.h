#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Game {

class CharacterData;
class SkillStaticData;
class StatusStaticData;

// One event that a fighter's bonus skills roll against: the conditions it raised, the stack types the fighter
// holds, the event's types and skill id; the roll fills ResultStatusList.
class BonusSkillInfo {
public:
    std::set<std::string> TriggerTypes;
    std::vector<std::string> StatusStackTypes;
    std::vector<std::string> Types;
    std::string GENRE;
    std::shared_ptr<CharacterData> Source;
    std::vector<std::shared_ptr<StatusStaticData>> ResultStatusList;

    explicit BonusSkillInfo(std::shared_ptr<CharacterData> source);

    // An event of a skill: its types (or the source's character element when the skill is overwritten by the
    // character) and its id.
    static BonusSkillInfo CreateBySkill(const std::shared_ptr<CharacterData>& source, const SkillStaticData& skill,
                                        std::set<std::string> conditions);
    // An event of a status: its types, no skill id.
    static BonusSkillInfo CreateByStatus(const std::shared_ptr<CharacterData>& source, const StatusStaticData& status,
                                         std::set<std::string> conditions);
};

} // namespace Game
