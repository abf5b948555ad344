#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The training page's tab of the abilities: marks, values, passives and the exclusive list. Its least form: the role it
// is given.
class RoleTrainingUI_Ability final : public eng::Component {
public:
    std::string _RoleID;

    std::string_view TypeName() const override { return "RoleTrainingUI_Ability"; }
    bool WantsUpdate() const override { return false; }

    // Shows the role of that static id.
    void SetData(const std::string& inRoleID) { _RoleID = inRoleID; }
};
ENG_RECORD(RoleTrainingUI_Ability)
ENG_REGISTER_COMPONENT(RoleTrainingUI_Ability)

} // namespace Game
