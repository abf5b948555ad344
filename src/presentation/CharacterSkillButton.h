#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/CDTimeControl.h"
#include "presentation/WarriorsStyleControl.h"

namespace Game {

class CharacterControl;
class SkillStaticData;

// A heads-up display button for one fixed skill of the controlled character, with its cool-down widget.
class CharacterSkillButton : public eng::Component {
public:
    eng::Ref<Game::CDTimeControl> CDTimeControl;
    // The attack-button group that fires the skill; when unset, the group the button sits under, else the
    // display's normal group.
    eng::Ref<Game::WarriorsStyleControl> WarriorsStyleControl;
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::ui::Button> Button;
    // Negative: the first normal-attack step; else an index into the hot-key skill list.
    int SkillIndex = 0;
    // The skill the button holds (set by Init); none when the character has no skill there.
    std::shared_ptr<Game::SkillStaticData> SkillStaticData;
    // The held skill's id; empty without one.
    std::string SkillID;

    // The stage's controlled character.
    Game::CharacterControl* CharacterControl();
    // Takes the controlled character's skill at SkillIndex: its cool-down length goes to the widget and its icon
    // is loaded into Icon, which is shown once the sprite arrives.
    void Init();
    // Fires the skill through the group unless the widget is missing or cooling, the requested skill has not
    // started yet, or a skill is in use; a skill that starts starts the cool-down. True when it was used.
    bool OnClick();
    // Holds that skill instead (any cool-down shown ends); a button without a skill is hidden.
    void SetSkill(const std::string& skillId);
    // Shows the character's running cool-down of the held skill (after a use by another button).
    void ShowCooldown();

    std::string_view TypeName() const override { return "CharacterSkillButton"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;

private:
    void OnButtonClick() { OnClick(); }
    void Hold(std::shared_ptr<Game::SkillStaticData> skill);
    Game::WarriorsStyleControl* Style();
};
ENG_RECORD_DECLARE(CharacterSkillButton)
ENG_REGISTER_COMPONENT(CharacterSkillButton)

} // namespace Game
