#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A cell of a role's exclusive equipment. So far it keeps the role and the equipment class it shows; the icon
// and its owned and worn marks land with the equipment screens.
class ExclusiveItem final : public eng::Component {
public:
    std::string_view TypeName() const override { return "ExclusiveItem"; }
    bool WantsUpdate() const override { return false; }

    void SetData(const std::string& inRoleID, const std::string& inClassID) {
        RoleID = inRoleID;
        ClassID = inClassID;
    }

    std::string RoleID;
    std::string ClassID;
};
ENG_RECORD(ExclusiveItem)
ENG_REGISTER_COMPONENT(ExclusiveItem)

} // namespace Game
