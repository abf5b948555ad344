/*
 * Fills skill icons and the setup rows that hold one. An icon takes its texts from the skill's
 * table row and the account record, asks SkillManager whether the upgrade dot is due, and hands
 * its skill to the stored callback when clicked. A setup row passes its data on to its inner icon
 * with list mode off, and switches between a filled and a locked look.
 */
#include "roles/skills/SkillIconControl.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "combat/data/SkillStaticData.h"
#include "content/AssetBundleControl.h"
#include "core/ui/Panel.h"
#include "core/ui/ShowObject.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"

namespace Game {

void SkillIconControl::Awake() {
    // A button already wired in the fields wins; otherwise the one on this object is used.
    if (!Button) Button.Reset(gameObject().GetComponent<eng::ui::Button>());
    if (Button)
        Button->onClick.AddListener([self = eng::Ref<SkillIconControl>(this)] {
            // The listener holds a Ref, not a bare pointer, so a click that finds the icon gone
            // does nothing.
            if (SkillIconControl* icon = self.Get()) icon->OnClick();
        });
}

std::string SkillIconControl::Genre() const {
    return _SkillData ? _SkillData->Genre : std::string();
}

void SkillIconControl::SetData(std::shared_ptr<RoleData> role, std::shared_ptr<Game::SkillData> skill,
                               const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                               const SkillManager::MaterialMap& materials,
                               std::function<void(std::shared_ptr<Game::SkillData>)> click, bool listMode) {
    // Read before the skill is moved into the member below; from there on only _SkillData may be
    // used.
    const auto row = skill ? skill->StaticData() : nullptr;
    if (!role || !row) {
        gameObject().SetActive(false);
        return;
    }
    _RoleData = std::move(role);
    _SkillData = std::move(skill);
    onClick = std::move(click);
    const AccountData* data = ModelAccess<SkillIconControl>::AccountRecord();
    if (SkillNameText) SkillNameText->text = row->NAME();
    if (LevelText) LevelText->text = std::to_string(_SkillData->Level);
    if (EquipSkillNumText)
        EquipSkillNumText->text = data && data->Skills ? data->Skills->RomanNumText(_SkillData.get()) : std::string();
    ItemIconControl::GetIconSrpite(row->IconFullName(), Icon.Get());
    // Without an account record the upgrade test runs with no money.
    const int money = data && data->Info ? data->Info->Money : 0;
    Show(Remind, SkillManager::CanUpgradeSkill(_RoleData.get(), _SkillData.get(), money, materials));
    // The selection and swap marks belong to the previous fill, so each refill starts with them
    // off; SetSelected and SkillListObject::ProcessChange turn them on later.
    Show(SelectObj, false);
    Show(CanChange, false);
    Show(NoChange, false);
    // These marks are touched in list mode only, so otherwise they stay as they were. A genre
    // outside endGenres shows the line, and a null set shows neither line nor equipped mark. Level
    // 0 swaps the level for the lock.
    if (listMode) {
        if (SkillNameText) SkillNameText->gameObject().SetActive(true);
        Show(LineObj, endGenres && !endGenres->count(_SkillData->Genre));
        Show(EquipObjRoot, equipped && equipped->count(_SkillData->Genre));
        Show(LevelObj, _SkillData->Level > 0);
        Show(LockObj, _SkillData->Level == 0);
    }
    gameObject().SetActive(true);
}

void SkillIconControl::OnClick() {
    if (onClick && _SkillData) onClick(_SkillData);
}

void SkillSetupInfoUI::SetData(std::shared_ptr<RoleData> role, std::shared_ptr<Game::SkillData> skill,
                               const std::set<std::string>* endGenres, const std::set<std::string>* equipped,
                               const SkillManager::MaterialMap& materials, float) {
    if (!skill) return;
    _SkillData = skill;
    const auto row = skill->StaticData();
    if (SkillNameText) SkillNameText->text = row ? row->NAME() : std::string();
    // Undoes an earlier Lock, which also switched the icon off.
    Show(SkillAttackUpObj, false);
    Show(LockObj, false);
    if (SkillItemIconControl) {
        SkillItemIconControl->gameObject().SetActive(true);
        // The empty callback makes the inner icon's OnClick do nothing. Role and skill are moved
        // here because nothing after this uses them.
        SkillItemIconControl->SetData(std::move(role), std::move(skill), endGenres, equipped, materials, {}, false);
    }
    AssetBundleControl::ResetFont(&gameObject());
}

void SkillSetupInfoUI::Lock(const std::string& message) {
    // Dropping the skill makes SkillData() return null for as long as the row is locked.
    _SkillData.reset();
    if (SkillNameText) SkillNameText->text = message;
    Show(SkillAttackUpObj, false);
    Show(LockObj, true);
    if (SkillItemIconControl) SkillItemIconControl->gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(SkillIconControl, ENG_FIELD(Icon), ENG_FIELD(SkillNameText), ENG_FIELD(LevelText),
                  ENG_FIELD(EquipSkillNumText), ENG_FIELD(LevelObj), ENG_FIELD(LockObj), ENG_FIELD(LineObj),
                  ENG_FIELD(EquipObjRoot), ENG_FIELD(SelectObj), ENG_FIELD(Remind), ENG_FIELD(CanChange),
                  ENG_FIELD(NoChange), ENG_FIELD(Button))
ENG_RECORD_DEFINE(SkillSetupInfoUI, ENG_FIELD(SkillItemIconControl), ENG_FIELD(SkillNameText),
                  ENG_FIELD(SkillAttackUpObj), ENG_FIELD(SkillAttackUpText), ENG_FIELD(LockObj), ENG_FIELD(InfoButton),
                  ENG_FIELD(ViewButton))

} // namespace Game
