#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace eng::mp {
class NetworkReader;
class NetworkTransport;
class NetworkWriter;
} // namespace eng::mp

namespace Game {

class NetCharacter;
class UseSkillInfo;

// A skill use on the older room layer, in wire order: direction, skill id, the user's position, the target's
// instance id (0 for none).
struct NetSkillUseInfo {
    eng::Vector3 Direction{};
    std::string SkillID;
    eng::Vector3 Position{};
    std::uint32_t NetworkID = 0;

    // From a use of the character's fighter: its direction and skill, the fighter's place, the target fighter's
    // object id (0 when the target is not on the layer).
    static NetSkillUseInfo CreateInfo(const NetCharacter& inCharacter, const UseSkillInfo& inUse);
    // Back to a use; a target id this process does not hold gives no target.
    std::shared_ptr<UseSkillInfo> CreateUseSkillInfo(const eng::mp::NetworkTransport* inTransport) const;

    void Write(eng::mp::NetworkWriter& inWriter) const;
    static NetSkillUseInfo Read(eng::mp::NetworkReader& inReader);
};

} // namespace Game
