#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class GNetCharacter;
class UseSkillInfo;

// One skill cast on the room link (by field name, short keys applied): where the caster stood, the direction and
// skill, the networked target and statuses the receivers put on the caster first (always empty from this client).
class GNetSkillUseInfo {
public:
    eng::Vector3 Direction{};
    std::string SkillID;
    eng::Vector3 Position{};
    std::string NetworkID;
    std::vector<std::string> Buffs;

    // The record of a cast of the networked fighter: its position, the use's skill and direction, and the target's
    // object id when the target is networked.
    static GNetSkillUseInfo CreateInfo(GNetCharacter& inCaster, const UseSkillInfo& inUse);
    // The use of this record: the skill and direction, aimed at the fighter of the object NetworkID names in the
    // live room (none when there is none).
    std::shared_ptr<UseSkillInfo> CreateUseSkillInfo() const;
};
ENG_RECORD_DECLARE(GNetSkillUseInfo)

} // namespace Game
