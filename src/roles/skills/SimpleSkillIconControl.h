#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A small skill icon of a role's starting-skill strip. The least form the role menu reads: the skill it shows.
class SimpleSkillIconControl final : public eng::Component {
public:
    std::string SkillID;

    std::string_view TypeName() const override { return "SimpleSkillIconControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(SimpleSkillIconControl, ENG_FIELD(SkillID))
ENG_REGISTER_COMPONENT(SimpleSkillIconControl)

} // namespace Game
