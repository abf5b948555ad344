#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/IconStarControl.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace Game {

class RoleData;
class SimpleSkillIconControl;

// The role menu's short profile: element, title, name, stars and the strip of skills a new role starts with.
class RoleSimpleInfoPanel final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> ElementIcon_Simple;
    eng::Ref<eng::ui::Text> Title_Simple;
    eng::Ref<eng::ui::Text> Name_Simple;
    eng::Ref<IconStarControl> IconStarControl_Simple;
    // The starting-skill strip and its hidden cell (a SimpleSkillIconControl).
    eng::Ref<eng::ui::RecyclingList> SkillList;
    eng::Ref<eng::GameObject> SkillCell;

    std::string RoleID;
    std::vector<std::string> DefaultSkillList;

    std::string_view TypeName() const override { return "RoleSimpleInfoPanel"; }
    bool WantsUpdate() const override { return false; }
    // References the template leaves unset bind to the children named as the fields.
    void Awake() override { eng::BindByPath(*this); }
    void Start() override { PrepareStrip(); }

    // Shows a role: an empty id keeps the one shown (the account's first role on a fresh panel). Stops after the
    // id while the panel is not active. With `isUseOwned` an owned role shows its current class's stars, any other
    // the stars of its character row's initial class.
    void SetData(const std::string& inRoleID, std::function<void(SimpleSkillIconControl*)> inClick, bool isUseOwned);

    // The owned record of RoleID (null when not owned); setting it shows nothing, it only takes the record's id.
    std::shared_ptr<Game::RoleData> RoleData() const;
    void SetRoleData(const std::shared_ptr<Game::RoleData>& inRole);

private:
    void PrepareStrip();
    void FillSkill(eng::GameObject& cell, int index);

    std::function<void(SimpleSkillIconControl*)> onSkillClick_;
    bool stripReady_ = false;
};
ENG_RECORD_DECLARE(RoleSimpleInfoPanel)
ENG_REGISTER_COMPONENT(RoleSimpleInfoPanel)

} // namespace Game
