#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

class BattleHUDControl;
class CharacterControl;
class UseSkillInfo;
class WarriorsStyleControl;

// The skill-point display of the heads-up display: what the last skill use showed.
class BattleSkillPointUI {
public:
    struct Shown {
        std::string SkillID;
        int Index = -1;
        bool IsBButton = false;
        float ShowTime = -1;
    };
    // Shows the point of a skill use: the index in its list and whether the B button's list was used.
    void DisplaySkillPoint(const UseSkillInfo& info, int index, bool isBButton, float showTime = -1);
    const std::vector<Shown>& History() const { return history_; }

private:
    std::vector<Shown> history_;
};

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

// The button style control of the heads-up display: holds the active button policy, passes the A and B presses
// to it and builds skill requests for the main fighter.
class WarriorsStyleControl : public eng::Component {
public:
    // The A (normal attack) and B (skill) buttons: their pointer down is the button's press, their pointer up
    // its release.
    eng::Ref<eng::ui::Button> AButton;
    eng::Ref<eng::ui::Button> BButton;
    // The charge and change buttons of the group; the display shows them in king mode as the fighter allows.
    eng::Ref<eng::GameObject> ChargeButton;
    eng::Ref<eng::GameObject> ChangeButton;
    // The group of the transformed form (set on the display's king group).
    bool IsKingMode = false;
    BattleSkillPointUI SkillPointUI;
    // While A is held its press repeats every frame in which no skill is in use or a next one may be queued.
    bool IsAButtonHeld = false;

    // The fighter the buttons steer (the stage's main fighter unless set); a change makes a new policy.
    Game::CharacterControl* CharacterControl();
    void SetCharacterControl(Game::CharacterControl* fighter);
    IWarriorsStylePolicy* Policy();

    // A request with the fighter's attack direction and the camera's target, passed to the runner (with its
    // checks unless forced). A camera without a target first picks one, unless the skill cancels that.
    bool UseSkill(const std::string& skillId, bool forced);
    // The index after that skill in the fighter's normal-skill list, wrapping to 0; 0 when it is not in it.
    int GetNextNormalSkillStep(const std::string& skillId);
    BattleSkillPointUI& GetBattleSkillPointUI() { return SkillPointUI; }
    // The heads-up display this control belongs to (the stage's when it sits under none).
    Game::BattleHUDControl* BattleHUDControl();

    // A press of A passed to the policy (from the button, the auto-fight or a held A).
    void OnAButtonDown();
    // A's pointer down (a press that holds A) and up (the end of the hold).
    void OnAButtonPress();
    void OnAButtonUp() { IsAButtonHeld = false; }
    void OnBButtonDown();
    void OnBButtonUp();
    // One press and release of A, respectively of B.
    void OnAButtonClick();
    void OnBButtonClick();
    // Every skill the main fighter starts.
    void OnUseSkill(const UseSkillInfo& info);

    std::string_view TypeName() const override { return "WarriorsStyleControl"; }
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void MakePolicy();

    eng::Ref<Game::CharacterControl> fighter_;
    bool fighterSet_ = false;
    eng::Ref<Game::CharacterControl> policyFighter_;
    std::unique_ptr<IWarriorsStylePolicy> policy_;
};
ENG_RECORD(WarriorsStyleControl, ENG_FIELD(AButton), ENG_FIELD(BButton), ENG_FIELD(ChargeButton),
           ENG_FIELD(ChangeButton), ENG_FIELD(IsKingMode))
ENG_REGISTER_COMPONENT(WarriorsStyleControl)

} // namespace Game
