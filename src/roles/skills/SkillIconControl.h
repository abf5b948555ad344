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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roles/SkillManager.h"

namespace Game {

class RoleData;
class SkillData;

// A skill icon with its level, its list number, the upgrade dot and, in list mode, the end-of-row, equipped, level
// and locked marks.
class SkillIconControl : public eng::Component {
public:
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::ui::Text> SkillNameText;
    eng::Ref<eng::ui::Text> LevelText;
    eng::Ref<eng::ui::Text> EquipSkillNumText;
    eng::Ref<eng::GameObject> LevelObj;
    eng::Ref<eng::GameObject> LockObj;
    eng::Ref<eng::GameObject> LineObj;
    eng::Ref<eng::GameObject> EquipObjRoot;
    eng::Ref<eng::GameObject> SelectObj;
    eng::Ref<eng::GameObject> Remind;
    eng::Ref<eng::GameObject> CanChange;
    eng::Ref<eng::GameObject> NoChange;
    eng::Ref<eng::ui::Button> Button;

    std::function<void(std::shared_ptr<Game::SkillData>)> onClick;

    // Hidden when the role, the skill or its row is missing.
    void SetData(std::shared_ptr<RoleData> role, std::shared_ptr<Game::SkillData> skill,
                 const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                 const SkillManager::MaterialMap& materials,
                 std::function<void(std::shared_ptr<Game::SkillData>)> click, bool listMode);
    void OnClick();

    const std::shared_ptr<Game::SkillData>& SkillData() const { return _SkillData; }
    std::string Genre() const;
    bool Selected() const { return SelectObj && SelectObj->activeSelf(); }
    void SetSelected(bool selected) {
        if (SelectObj) SelectObj->SetActive(selected);
    }

    std::string_view TypeName() const override { return "SkillIconControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    std::shared_ptr<RoleData> _RoleData;
    std::shared_ptr<Game::SkillData> _SkillData;
};
ENG_RECORD_DECLARE(SkillIconControl)
ENG_REGISTER_COMPONENT(SkillIconControl)

// One skill row of the skill setup screen: the icon, the name and the lock.
class SkillSetupInfoUI : public eng::Component {
public:
    eng::Ref<SkillIconControl> SkillItemIconControl;
    eng::Ref<eng::ui::Text> SkillNameText;
    eng::Ref<eng::GameObject> SkillAttackUpObj;
    eng::Ref<eng::ui::Text> SkillAttackUpText;
    eng::Ref<eng::GameObject> LockObj;
    // The row's information and view buttons.
    eng::Ref<eng::ui::Button> InfoButton;
    eng::Ref<eng::ui::Button> ViewButton;

    // Nothing without a skill. The plus rate is not used by the row.
    void SetData(std::shared_ptr<RoleData> role, std::shared_ptr<Game::SkillData> skill,
                 const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                 const SkillManager::MaterialMap& materials, float plusRate);
    // A locked row showing the message.
    void Lock(const std::string& message);
    const std::shared_ptr<Game::SkillData>& SkillData() const { return _SkillData; }

    std::string_view TypeName() const override { return "SkillSetupInfoUI"; }
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<Game::SkillData> _SkillData;
};
ENG_RECORD_DECLARE(SkillSetupInfoUI)
ENG_REGISTER_COMPONENT(SkillSetupInfoUI)

} // namespace Game
