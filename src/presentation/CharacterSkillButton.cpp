/*
 * Ties one skill to a button and passes a press on to the attack-button group. Init or SetSkill
 * chooses the skill through Hold, which keeps the record, its id and the widget's cool-down length
 * in step. A press then runs OnClick, which asks the fighter's skill runner and the group before
 * the cool-down starts. The fighter and the group are resolved on each call and may be null, so
 * every user checks them.
 */
#include "presentation/CharacterSkillButton.h"

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void CharacterSkillButton::Awake() {
    if (!Button) Button.Reset(gameObject().GetComponent<eng::ui::Button>());
    if (!CDTimeControl) CDTimeControl.Reset(gameObject().GetComponent<Game::CDTimeControl>());
}

void CharacterSkillButton::Start() {
    eng::ui::Listen(Button, *this, &CharacterSkillButton::OnButtonClick);
}

Game::CharacterControl* CharacterSkillButton::CharacterControl() {
    // When a stage exists its main player is the answer, even a null one; the group's fighter is
    // asked only without a stage.
    if (BattleStageControl* stage = BattleStageControl::Instance()) return stage->MainPlayerControl.Get();
    Game::WarriorsStyleControl* style = Style();
    return style ? style->CharacterControl() : nullptr;
}

Game::WarriorsStyleControl* CharacterSkillButton::Style() {
    if (WarriorsStyleControl) return WarriorsStyleControl.Get();
    if (auto* style = gameObject().GetComponentInParent<Game::WarriorsStyleControl>()) return style;
    auto* hud = gameObject().GetComponentInParent<BattleHUDControl>();
    return hud ? hud->WarriorsButtonStyle.Get() : nullptr;
}

// With a null skill the record and id are cleared, but the widget keeps its previous cool-down
// length.
void CharacterSkillButton::Hold(std::shared_ptr<Game::SkillStaticData> skill) {
    SkillStaticData = std::move(skill);
    SkillID = SkillStaticData ? SkillStaticData->ID : std::string();
    if (CDTimeControl && SkillStaticData) CDTimeControl->CDTime = SkillStaticData->CD_TIME;
}

void CharacterSkillButton::Init() {
    Game::CharacterControl* fighter = CharacterControl();
    std::shared_ptr<Game::SkillStaticData> skill;
    if (fighter && fighter->CharacterData) {
        // SkillIndex -1 reads entry 0 of the normal attacks, while SkillIndex 2 reads the third
        // hot key. An index at or past the end of the list leaves the skill null, and Hold then
        // empties the button.
        const auto& list =
            SkillIndex < 0 ? fighter->CharacterData->NormalSkillList() : fighter->CharacterData->SkillHotKeyList();
        const auto index = static_cast<std::size_t>(SkillIndex < 0 ? 0 : SkillIndex);
        if (index < list.size()) skill = Game::SkillStaticData::GetStaticData(list[index]);
    }
    Hold(skill);
    if (!skill || !Icon) return;
    FileSystem* loader = FileSystem::Instance();
    if (!loader) return;
    // The callback captures this reference and not the button, so a sprite that arrives after the
    // button is gone touches nothing of it; a destroyed image is caught by the check inside.
    eng::Ref<eng::ui::Image> icon = Icon;
    loader->LoadSpriteAsync(skill->IconFullName(), [icon](std::shared_ptr<const SpriteAsset> sprite) {
        if (!icon || !sprite) return;
        icon->sprite = sprite->name;
        icon->gameObject().SetActive(true);
    });
}

bool CharacterSkillButton::OnClick() {
    if (!CDTimeControl || CDTimeControl->InCoolDown() || !SkillStaticData) return false;
    Game::CharacterControl* fighter = CharacterControl();
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    Game::WarriorsStyleControl* style = Style();
    if (!runner || !style || runner->IsSkillStarting() || runner->IsSkillUsing()) return false;
    // The cool-down starts only once the group has accepted the skill, so a refused press does not
    // lock the button.
    if (!style->UseSkill(SkillStaticData->ID, false)) return false;
    CDTimeControl->OnStartCoolDown();
    return true;
}

void CharacterSkillButton::SetSkill(const std::string& skillId) {
    Hold(skillId.empty() ? nullptr : Game::SkillStaticData::GetStaticData(skillId));
    // Written after Hold, which empties the id when no record is found. The requested id then
    // still serves ShowCooldown, while OnClick refuses because the record is null.
    SkillID = skillId;
    gameObject().SetActive(!skillId.empty());
    if (CDTimeControl) CDTimeControl->StartCoolDown(0);
}

void CharacterSkillButton::ShowCooldown() {
    Game::CharacterControl* fighter = CharacterControl();
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!CDTimeControl || !runner || SkillID.empty()) return;
    CDTimeControl->StartCoolDown(runner->GetCooldownTime(CharacterSkillControl::CooldownTimeType::Skill, SkillID));
}

ENG_RECORD_DEFINE(CharacterSkillButton, ENG_FIELD(SkillIndex), ENG_FIELD(Button), ENG_FIELD(CDTimeControl),
                  ENG_FIELD(WarriorsStyleControl), ENG_FIELD(Icon))

} // namespace Game
