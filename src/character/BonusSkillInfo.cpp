/*
 * Builds the event objects for bonus skill rolls, one factory for skills and one for statuses.
 * Both copy the source's held stack types at creation, so a status gained or lost afterwards does
 * not change the event.
 */
#include "character/BonusSkillInfo.h"

#include <utility>

#include "character/CharacterData.h"
#include "combat/SkillStaticData.h"
#include "combat/StatusData.h"
#include "combat/StatusStaticData.h"

namespace Game {

namespace {

// The stack types are the keys of StatusMap; a null source gives an empty list.
std::vector<std::string> HeldStackTypes(const CharacterData* source) {
    std::vector<std::string> types;
    if (source != nullptr) {
        for (const auto& [stackType, status] : source->StatusMap) {
            types.push_back(stackType);
        }
    }
    return types;
}

} // namespace

BonusSkillInfo::BonusSkillInfo(std::shared_ptr<CharacterData> source) : Source(std::move(source)) {}

BonusSkillInfo BonusSkillInfo::CreateBySkill(const std::shared_ptr<CharacterData>& source, const SkillStaticData& skill,
                                             std::set<std::string> conditions) {
    BonusSkillInfo info(source);
    info.TriggerTypes = std::move(conditions);
    info.StatusStackTypes = HeldStackTypes(source.get());
    const int element = source ? source->CharacterElement() : 0;
    // Element 0 means there is nothing to overwrite with, and a null source counts as 0; both fall
    // back to the skill's own types. With the flag set and element 3, the list is just "3".
    if (skill.IsOverwriteByCharacter && element != 0) {
        info.Types = {std::to_string(element)};
    } else {
        info.Types = skill.TYPEs();
    }
    info.GENRE = skill.ID;
    return info;
}

BonusSkillInfo BonusSkillInfo::CreateByStatus(const std::shared_ptr<CharacterData>& source,
                                              const StatusStaticData& status, std::set<std::string> conditions) {
    BonusSkillInfo info(source);
    info.TriggerTypes = std::move(conditions);
    info.StatusStackTypes = HeldStackTypes(source.get());
    info.Types = status.TYPEs();
    return info;
}

} // namespace Game
