#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

class WarriorsStyleControl;

// A skill button's cooldown display: cooling down while the game time is before its end time.
class CDTimeControl : public eng::Component {
public:
    // Game time at which the display's cooldown ends.
    float EndTime = 0;
    // The length OnStartCoolDown runs.
    float CDTime = 0;

    bool InCoolDown() const;
    // Starts a cooldown of CDTime seconds unless one runs; a length of 0 or less leaves it ready.
    void OnStartCoolDown();
    // Shows a cooldown of that many seconds from now; 0 or less ends it.
    void StartCoolDown(float seconds);
    // Seconds left, never below 0.
    float RemainingTime() const;

    std::string_view TypeName() const override { return "CDTimeControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CDTimeControl)

// One of the heads-up display's skill buttons: it holds one skill of the main fighter and uses it when clicked.
class CharacterSkillButton : public eng::Component {
public:
    // The skill it holds; empty when the fighter has none for this button.
    std::string SkillID;
    eng::Ref<eng::ui::Button> Button;
    eng::Ref<Game::CDTimeControl> CDTimeControl;

    // Uses the skill through the display's button style unless the display is cooling down or another skill is
    // starting or in use; a used skill starts the display with the skill's cooldown. True when it was used.
    bool OnClick();
    // Sets the skill it holds; a button without a skill is hidden.
    void SetSkill(const std::string& skillId);
    // Shows the fighter's running cooldown of its skill (after any use of it, by this button or another).
    void ShowCooldown();

    std::string_view TypeName() const override { return "CharacterSkillButton"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;

private:
    void OnButtonClick() { OnClick(); }
    Game::WarriorsStyleControl* Style();
};
ENG_RECORD(CharacterSkillButton, ENG_FIELD(SkillID), ENG_FIELD(Button), ENG_FIELD(CDTimeControl))
ENG_REGISTER_COMPONENT(CharacterSkillButton)

} // namespace Game
