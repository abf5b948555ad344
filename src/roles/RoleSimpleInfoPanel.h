#pragma once

#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class SimpleSkillIconControl;

// The short profile block of the role menu. The least form the menu calls: the role it is given and the skill
// click callback; the profile lands with the role information panels.
class RoleSimpleInfoPanel final : public eng::Component {
public:
    using SkillClick = std::function<void(SimpleSkillIconControl*)>;

    std::string RoleID;
    SkillClick _OnSkillClick;
    bool _UseOwnedRecord = false;

    void SetData(const std::string& inRoleID, SkillClick inOnClick, bool inUseOwnedRecord) {
        if (!inRoleID.empty()) RoleID = inRoleID;
        _OnSkillClick = std::move(inOnClick);
        _UseOwnedRecord = inUseOwnedRecord;
    }

    std::string_view TypeName() const override { return "RoleSimpleInfoPanel"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(RoleSimpleInfoPanel)
ENG_REGISTER_COMPONENT(RoleSimpleInfoPanel)

} // namespace Game
