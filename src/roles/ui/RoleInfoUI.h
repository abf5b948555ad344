#pragma once

#include <memory>

#include "core/widgets/AttrItem.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class RoleData;

// The role screen's information popup: attack and defence rows from the role's attribute set, five element
// mastery and five element resistance rows from its attribute row (thunder is not shown), fight value, alive
// value, portrait, name and element.
class RoleInfoUI final : public eng::Component {
public:
    std::vector<eng::Ref<AttrItem>> AttackList;
    std::vector<eng::Ref<AttrItem>> DefenceList;
    std::vector<eng::Ref<AttrItem>> AttackMagicList;
    std::vector<eng::Ref<AttrItem>> DefenceAttackList;
    eng::Ref<eng::ui::Text> AttackValueText;
    eng::Ref<eng::ui::Text> AliveValueText;
    eng::Ref<eng::ui::Text> RoleName;
    eng::Ref<eng::ui::Image> RoleImage;
    eng::Ref<eng::ui::Image> Element;

    std::string_view TypeName() const override { return "RoleInfoUI"; }
    bool WantsUpdate() const override { return false; }
    // References the template leaves unset bind to the children named as the fields.
    void Awake() override { eng::BindByPath(*this); }

    // Nothing for no role.
    void SetData(const std::shared_ptr<RoleData>& inRoleData);
};
ENG_RECORD_DECLARE(RoleInfoUI)
ENG_REGISTER_COMPONENT(RoleInfoUI)

} // namespace Game
