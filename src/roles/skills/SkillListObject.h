#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "roles/SkillManager.h"
#include "roles/skills/SkillIconControl.h"

namespace Game {

class RoleData;
class SkillData;
class UISkillData;

// A line of three skill icons (left, center, right), each a copy of the icon template made under its anchor on first
// use and shown in list mode, with the swap marks for a skill waiting to be placed.
class SkillListObject : public eng::Component {
public:
    // The icon template (kept inactive; never destroyed with an anchor's children).
    eng::Ref<SkillIconControl> SkillIconPrefab;
    eng::Ref<eng::GameObject> Left;
    eng::Ref<eng::GameObject> Center;
    eng::Ref<eng::GameObject> Right;
    eng::Ref<SkillIconControl> LeftIcon;
    eng::Ref<SkillIconControl> CenterIcon;
    eng::Ref<SkillIconControl> RightIcon;

    using Click = std::function<void(std::shared_ptr<Game::SkillData>)>;

    // The line's three skills.
    void SetData(std::shared_ptr<RoleData> role, const UISkillData& line, const std::set<std::string>* endGenres,
                 const std::set<std::string>* equipped, const SkillManager::MaterialMap& materials, Click click);
    // Makes any missing icon, then fills the three in list mode; an icon without a skill is hidden.
    void SetData(std::shared_ptr<RoleData> role, std::shared_ptr<Game::SkillData> left,
                 std::shared_ptr<Game::SkillData> center, std::shared_ptr<Game::SkillData> right,
                 const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                 const SkillManager::MaterialMap& materials, Click click);
    // For each icon with a learned skill: "can change" when its genre differs from the waiting skill's, "no change"
    // when it is the same. Nothing without a waiting skill.
    void ProcessChange(const std::shared_ptr<Game::SkillData>& waiting);
    // Hides both swap marks of every icon.
    void HideChange();

    std::string_view TypeName() const override { return "SkillListObject"; }
    bool WantsUpdate() const override { return false; }

private:
    // The anchor's icon, made from the template when it has none yet; null (logged) without a template or anchor.
    SkillIconControl* EnsureIcon(eng::Ref<SkillIconControl>& icon, const eng::Ref<eng::GameObject>& anchor,
                                 std::string_view slot);
};
ENG_RECORD_DECLARE(SkillListObject)
ENG_REGISTER_COMPONENT(SkillListObject)

} // namespace Game
