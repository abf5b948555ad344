#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class RoleData;

// The role information popup of the role screen. The least form the screen calls: the role it is given; the
// attribute rows land with the role information panels.
class RoleInfoUI final : public eng::Component {
public:
    std::shared_ptr<RoleData> _RoleData;

    void SetData(std::shared_ptr<RoleData> inRoleData) { _RoleData = std::move(inRoleData); }

    std::string_view TypeName() const override { return "RoleInfoUI"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(RoleInfoUI)
ENG_REGISTER_COMPONENT(RoleInfoUI)

} // namespace Game
