#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/data/BonusSkillStaticData.h"

namespace Game {

class CharacterData;
class SkillStaticData;
class StatusStaticData;

// One event that a fighter's bonus skills roll against: the conditions it raised, the event's types and genre
// (the skill id; none for a status event); the stack types the fighter holds are read from Source's statuses when
// the roll runs. The roll fills ResultStatusList. The types and the genre are views of the skill or status row
// the event was made from, which outlives the roll. The source's data is not held either: an event lives for one
// roll, which runs while its fighter holds that data.
class BonusSkillInfo {
public:
    BonusSkillStaticData::ConditionSet TriggerTypes = 0;
    std::string_view GENRE;
    CharacterData* Source = nullptr;
    std::vector<std::shared_ptr<StatusStaticData>> ResultStatusList;

    explicit BonusSkillInfo(const std::shared_ptr<CharacterData>& source) : Source(source.get()) {}

    // An event of a skill: its types (or the source's character element when the skill is overwritten by the
    // character) and its id.
    static BonusSkillInfo CreateBySkill(const std::shared_ptr<CharacterData>& source, const SkillStaticData& skill,
                                        BonusSkillStaticData::ConditionSet conditions);
    // An event of a status: its types, no skill id.
    static BonusSkillInfo CreateByStatus(const std::shared_ptr<CharacterData>& source, const StatusStaticData& status,
                                         BonusSkillStaticData::ConditionSet conditions);

    // The same event for another fighter (a hit's two sides roll against the same skill): its conditions, and
    // no statuses won yet.
    void SetSource(const std::shared_ptr<CharacterData>& source, BonusSkillStaticData::ConditionSet conditions) {
        Source = source.get();
        TriggerTypes = conditions;
        ResultStatusList.clear();
    }

    // The event's types (none until set), and the same read as numbers.
    std::span<const std::string> Types() const {
        if (rowTypes_) return *rowTypes_;
        if (hasOwnType_) return {&ownType_, 1};
        return {};
    }
    const TypeNumbers& TypeSet() const { return typeSet_; }
    // Sets the event's types to a list that outlives the roll.
    void SetTypes(const std::vector<std::string>& types);
    // The same with the list already read as numbers.
    void SetTypes(const std::vector<std::string>& types, const TypeNumbers& numbers);
    // Sets the event's types to one type the event keeps.
    void SetType(std::string type);

private:
    const std::vector<std::string>* rowTypes_ = nullptr;
    std::string ownType_;
    bool hasOwnType_ = false;
    TypeNumbers typeSet_;
};

} // namespace Game
