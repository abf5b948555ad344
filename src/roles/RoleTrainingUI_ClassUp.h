#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The training page's tab of the class-up step: preview at the next class, fragment bars, money and passives. Its least
// form: the role it is given.
class RoleTrainingUI_ClassUp final : public eng::Component {
public:
    std::string _RoleID;

    std::string_view TypeName() const override { return "RoleTrainingUI_ClassUp"; }
    bool WantsUpdate() const override { return false; }

    // Shows the role of that static id.
    void SetData(const std::string& inRoleID) { _RoleID = inRoleID; }
};
ENG_RECORD(RoleTrainingUI_ClassUp)
ENG_REGISTER_COMPONENT(RoleTrainingUI_ClassUp)

} // namespace Game
