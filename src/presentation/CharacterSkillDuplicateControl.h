#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class CharacterControl;
class MissileControl;

// A fighter's keeper of missiles that must not outlive a newer use of their skill: per duplicate type it holds
// the missiles of the latest use (tagged by the request's ticks) and finishes the older use's missiles, without
// their follow-ups, when a missile of a new use arrives. Main thread only.
class CharacterSkillDuplicateControl : public eng::Component {
public:
    struct DuplicateList {
        std::int64_t Ticks = 0;
        std::vector<eng::Ref<MissileControl>> Missiles;
    };
    std::map<std::string, DuplicateList, std::less<>> DuplicateMap;

    // The fighter's keeper, added to its object on first use.
    static CharacterSkillDuplicateControl& Of(CharacterControl& fighter);

    // Keeps a missile with a DuplicateType; missiles of that type from another use are finished first.
    void CreateMissile(MissileControl* missile, std::int64_t ticks);
    // Forgets a missile that has been put away (nothing for one without a duplicate type).
    void DestoryMissile(MissileControl* missile);

    std::string_view TypeName() const override { return "CharacterSkillDuplicateControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CharacterSkillDuplicateControl)

} // namespace Game
