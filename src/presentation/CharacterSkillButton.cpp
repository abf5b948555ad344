#include "presentation/CharacterSkillButton.h"

#include <algorithm>

#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/WarriorsStyleControl.h"

namespace Game {

namespace {

float GameNow() {
    return static_cast<float>(eng::Time::time());
}

} // namespace

bool CDTimeControl::InCoolDown() const {
    return GameNow() < EndTime;
}

void CDTimeControl::StartCoolDown(float seconds) {
    EndTime = GameNow() + std::max(0.0f, seconds);
}

void CDTimeControl::OnStartCoolDown() {
    if (!InCoolDown()) EndTime = GameNow() + CDTime;
}

float CDTimeControl::RemainingTime() const {
    return std::max(0.0f, EndTime - GameNow());
}

void CharacterSkillButton::Awake() {
    if (!Button) Button.Reset(gameObject().GetComponent<eng::ui::Button>());
    if (!CDTimeControl) CDTimeControl.Reset(gameObject().GetComponent<Game::CDTimeControl>());
}

void CharacterSkillButton::Start() {
    eng::ui::Listen(Button, *this, &CharacterSkillButton::OnButtonClick);
}

Game::WarriorsStyleControl* CharacterSkillButton::Style() {
    if (auto* style = gameObject().GetComponentInParent<WarriorsStyleControl>()) return style;
    // A button placed beside the button style rather than under it uses the display's.
    auto* hud = gameObject().GetComponentInParent<BattleHUDControl>();
    return hud ? hud->WarriorsButtonStyle.Get() : nullptr;
}

bool CharacterSkillButton::OnClick() {
    if (SkillID.empty() || (CDTimeControl && CDTimeControl->InCoolDown())) return false;
    WarriorsStyleControl* style = Style();
    Game::CharacterControl* fighter = style ? style->CharacterControl() : nullptr;
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!runner || runner->IsSkillStarting() || runner->IsSkillUsing()) return false;
    if (!style->UseSkill(SkillID, false)) return false;
    ShowCooldown();
    return true;
}

void CharacterSkillButton::SetSkill(const std::string& skillId) {
    SkillID = skillId;
    gameObject().SetActive(!skillId.empty());
    if (CDTimeControl) CDTimeControl->StartCoolDown(0);
}

void CharacterSkillButton::ShowCooldown() {
    WarriorsStyleControl* style = Style();
    Game::CharacterControl* fighter = style ? style->CharacterControl() : nullptr;
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!CDTimeControl || !runner) return;
    CDTimeControl->StartCoolDown(runner->GetCooldownTime(CharacterSkillControl::CooldownTimeType::Skill, SkillID));
}

} // namespace Game
