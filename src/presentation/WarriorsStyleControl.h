#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "presentation/BattleSkillPointUI.h"

namespace Game {

class BattleHUDControl;
class CharacterControl;
class UseSkillInfo;
class WarriorsStyleControl;

// What the A (normal attack) and B (skill) buttons do; a derived policy may replace any slot.
class IWarriorsStylePolicy {
public:
    virtual ~IWarriorsStylePolicy() = default;
    virtual Game::WarriorsStyleControl* GetWarriorsStyleControl() const = 0;
    virtual void SetWarriorsStyleControl(Game::WarriorsStyleControl* control) = 0;
    virtual void Update() = 0;
    virtual void OnAButtonDown() = 0;
    virtual void OnBButtonDown() = 0;
    virtual void OnBButtonUp() = 0;
    virtual void OnUseSkill(const UseSkillInfo& info) = 0;
    virtual void OnClose() = 0;
    virtual void OnAIAttackUpdate() = 0;
    virtual void OnAIStartMove() = 0;
};

// One attack-button group of the heads-up display (the normal one, or the king group of a transformed form):
// it hands every press of its A and B buttons to a style policy, the collect-skill policy for a fighter whose
// character row names a collect skill (outside king mode), else the normal one, and builds skill requests for
// its fighter.
class WarriorsStyleControl : public eng::Component {
public:
    // The A (normal attack) and B (skill) buttons: their pointer down is the button's press, their pointer up
    // its release.
    eng::Ref<eng::ui::Button> AButton;
    eng::Ref<eng::ui::Button> BButton;
    // The group's charge and change buttons, shown or hidden by the display in king mode.
    eng::Ref<eng::GameObject> ChargeButton;
    eng::Ref<eng::GameObject> ChangeButton;
    // Set on the king group: it always drives its fighter with the normal policy.
    bool IsKingMode = false;
    // While A is held its press repeats every frame in which no skill is in use or a next one may be queued.
    bool IsAButtonHeld = false;

    // The fighter the buttons steer (the stage's main fighter unless set); a change closes the policy and makes
    // a new one.
    Game::CharacterControl* CharacterControl();
    void SetCharacterControl(Game::CharacterControl* fighter);
    IWarriorsStylePolicy* Policy();
    bool IsAPress() const { return IsAButtonHeld; }
    bool IsBPress() const { return BButton && BButton->IsHeld(); }
    // The display's pips (its template's, else the first under the display, else under this group); none without.
    Game::BattleSkillPointUI* BattleSkillPointUI();

    // Binds the buttons' press and release events (once).
    void Init();
    // A request with the fighter's attack direction and the camera's target, passed to the runner (with its
    // checks unless forced). A camera without a target first picks one, unless the skill cancels that.
    bool UseSkill(const std::string& skillId, bool forced);
    // The index of the skill in the fighter's normal-attack list; -1 when it is not in it.
    int GetNormalSkillStep(const std::string& skillId);
    // The index after that skill in the fighter's normal-skill list, wrapping to 0; 0 when it is not in it.
    int GetNextNormalSkillStep(const std::string& skillId);
    // The heads-up display this control belongs to (the stage's when it sits under none).
    Game::BattleHUDControl* BattleHUDControl();

    // A press of A passed to the policy (from the button, the auto-fight or a held A).
    void OnAButtonDown();
    // A's pointer down (a press that holds A) and up (the end of the hold).
    void OnAButtonPress();
    void OnAButtonUp() { IsAButtonHeld = false; }
    void OnBButtonDown();
    void OnBButtonUp();
    // A scripted press and release of A (through the stage's player input), respectively of B.
    void OnAButtonClick();
    void OnBButtonClick();
    // Every skill the main fighter starts; passed on only while the group is shown.
    void OnUseSkill(const UseSkillInfo& info);

    std::string_view TypeName() const override { return "WarriorsStyleControl"; }
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void MakePolicy();

    eng::Ref<Game::CharacterControl> fighter_;
    bool fighterSet_ = false;
    bool bound_ = false;
    eng::Ref<Game::CharacterControl> policyFighter_;
    bool policyKingMode_ = false;
    std::unique_ptr<IWarriorsStylePolicy> policy_;
    eng::Ref<Game::BattleSkillPointUI> points_;
};
ENG_RECORD_DECLARE(WarriorsStyleControl)
ENG_REGISTER_COMPONENT(WarriorsStyleControl)

} // namespace Game
