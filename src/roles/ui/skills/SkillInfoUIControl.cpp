/*
 * Shows one skill of one role: its texts, its damage rate and the price of the next level. SetData
 * stores the pair and fills the widgets, and OnEnable checks again whether the upgrade is
 * affordable, as money and materials can change while the panel is hidden. The panel carries out
 * no upgrade itself: its buttons hand the stored skill to onLevelUp and onSkillView, and onDisable
 * tells the owner that it was hidden. Widgets are tested before use, so a layout may leave some of
 * them out.
 */
#include "roles/ui/skills/SkillInfoUIControl.h"

#include <cmath>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "core/TextFormat.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "roles/SkillManager.h"
#include "roles/data/SkillUpgradeStaticData.h"

namespace Game {

namespace {
// Without an account or its Info the balance counts as 0, so costs show as not covered instead of
// failing.
int AccountMoney() {
    const AccountData* account = SkillInfoUIControl::AccountRecord();
    return account && account->Info ? account->Info->Money : 0;
}
// The skill manager while an account is held (a page drawn without one asks for none).
SkillManager* HeldSkills() {
    return SkillInfoUIControl::AccountRecord() ? SkillInfoUIControl::Manager<SkillManager>() : nullptr;
}
template <class C> void ShowControl(const eng::Ref<C>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}
eng::GameObject* MakeFromTemplate(const std::string& path, eng::GameObject* parent) {
    const auto source = UiAssetLoader::LoadTemplate(path);
    return source ? UiAssetLoader::InstantiateObject(*source, parent) : nullptr;
}
void DestroyChildren(eng::GameObject* parent) {
    if (!parent) return;
    for (eng::GameObject* child : parent->Children())
        eng::Destroy(child);
}
} // namespace

void SkillInfoUIControl::OnAwake() {
    Listen(LevelUpButton, &SkillInfoUIControl::OnLevelUp);
    Listen(SkillViewButton, &SkillInfoUIControl::OnSkillView);
    Listen(CloseButton, &SkillInfoUIControl::OnClose);
}

void SkillInfoUIControl::OnEnable() {
    // Removes an effect left from an earlier level-up. ShowLevelUpEffect therefore has to be
    // called after the panel is activated, or its effect is lost here.
    ClearEffect();
    const SkillManager* skills = HeldSkills();
    const bool can = skills && SkillManager::CanUpgradeSkill(_RoleData.get(), _SkillData.get(), AccountMoney(),
                                                             skills->MaterialItemMap);
    Show(LevelUpOff, !can);
}

void SkillInfoUIControl::OnDisable() {
    // Runs however the panel gets disabled, including through SetData. An owner that hides it
    // without wanting the reaction must empty onDisable first.
    if (onDisable) onDisable();
}

std::string SkillInfoUIControl::DamageRateText(const Game::SkillData& skill) {
    const auto row = skill.StaticData();
    // The result is rounded down: 1.5 * 100 with a level rate of 1.25 is 187.5 and shows 187%. A
    // skill without a row shows 0%.
    const float rate =
        row ? row->HurtRateOnUI * 100.0f * SkillLevelGroupStaticData::GetRate(row->LevelGroup, skill.Level) : 0.0f;
    return std::to_string(MathHelper::FloorToInt(rate)) + "% " + LocalizationText::Get("UI_Attribute_ATK_RATE");
}

std::string SkillInfoUIControl::Description(const Game::SkillData& skill, RoleData& role) {
    const auto row = skill.StaticData();
    if (!row) return {};
    std::vector<FormatArg> values;
    const AccountData* account = AccountRecord();
    const auto battle = account ? role.CreateCharacterData(*account) : nullptr;
    if (battle) {
        const float attack = battle->Attr ? static_cast<float>(battle->Attr->ATTACK()) : 0.0f;
        for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(row->ID)) {
            // The values fill the tip's placeholders by position. A trigger without a damage rate
            // takes no place, so the next one that has a rate moves up.
            if (trigger->DMG_RATE == 0 || values.size() >= MaxTipValues) continue;
            const auto triggerSkill = trigger->SkillStaticData();
            int level = 0;
            // The rate is that of the trigger's own skill, or of the described skill when the
            // trigger names none.
            const float rate = battle->GetSkillRate(triggerSkill ? triggerSkill.get() : row.get(), level);
            // Attack and constant are both scaled by the skill rate, then rounded down together.
            // Rate 1.25, DMG_RATE 2, attack 101 and constant 11 give 252.5 + 13.75 = 266.25, shown
            // as 266.
            values.emplace_back(static_cast<long long>(
                std::floor(rate * trigger->DMG_RATE * attack + rate * static_cast<float>(trigger->DMG_CONSTANT))));
        }
    }
    // With no account, no battle data or no damaging trigger there is nothing to insert, and the
    // row's plain tip is used.
    if (values.empty()) return row->TIP();
    return LocalizationText::GetFormatList(row->SKILL_TIP, values);
}

void SkillInfoUIControl::SetData(const std::string& roleIconSprite, std::shared_ptr<Game::SkillData> skill,
                                 std::shared_ptr<RoleData> role) {
    // Stored before the checks, because OnEnable and the button handlers work from these fields.
    // After a null or unknown skill the previous one is no longer held.
    _RoleData = std::move(role);
    _SkillData = std::move(skill);
    const auto row = _SkillData ? _SkillData->StaticData() : nullptr;
    if (!_SkillData || !row) {
        Hide();
        return;
    }
    const Game::SkillData& skillData = *_SkillData;
    if (TitleNameText) TitleNameText->text = row->NAME();
    if (RoleIcon) RoleIcon->sprite = roleIconSprite;
    ItemIconControl::GetIconSrpite(row->IconFullName(), Icon.Get());
    const SkillManager* skills = HeldSkills();
    const int money = AccountMoney();
    // The same test as in OnEnable; one result turns the reminder on and the LevelUpOff object
    // off, so the two cannot disagree here.
    const bool can =
        skills && SkillManager::CanUpgradeSkill(_RoleData.get(), &skillData, money, skills->MaterialItemMap);
    Show(Remind, can);
    const int maxLevel = SkillUpgradeStaticData::GetMaxLevel(skillData.Genre);
    if (LevelText)
        LevelText->text = LocalizationText::GetFormat("UI_Skill_Level",
                                                      std::to_string(skillData.Level) + "/" + std::to_string(maxLevel));
    if (DamageText) DamageText->text = DamageRateText(skillData);
    for (std::size_t i = 0; i < AttrIconList.size(); ++i) {
        eng::ui::Image* image = AttrIconList[i].Get();
        if (!image) continue;
        // A skill has one element, so the first image carries it and the others are hidden.
        image->gameObject().SetActive(i == 0);
        if (i == 0) image->sprite = ItemIconControl::GetIconElementSprites(static_cast<int>(row->Type()));
    }
    if (SpText) SpText->text = row->SPRateTip();
    if (SkillDesc) SkillDesc->text = _RoleData ? Description(skillData, *_RoleData) : row->TIP();
    Show(LevelUpOff, !can);

    const auto next = skillData.UpgradeStaticData();
    // The upgrade block needs a skill above level 0, an upgrade row and a level other than the
    // highest: 9 of 10 shows it, 10 of 10 hides it.
    if (skillData.Level != 0 && next && skillData.Level != maxLevel) {
        Show(LevelUpObj, true);
        ShowControl(LevelUpButton, true);
        const bool roleLow = _RoleData && _RoleData->Level < next->RoleLevel;
        Show(LimitLvObj, roleLow);
        if (roleLow && LimitLvText) LimitLvText->text = LocalizationText::GetFormat("UI_Hero_Level", next->RoleLevel);
        if (CostMoneyText) {
            CostMoneyText->text = std::to_string(next->CostMoney);
            CostMoneyText->color = money < next->CostMoney ? NoColor : OkColor;
        }
        // The icons are made once and reused by later calls. A missing anchor or failed template
        // still adds a null entry, which keeps indexes and cells in step: with the second anchor
        // missing, cell 2 still finds the third icon.
        if (MatIconList.empty()) {
            for (const auto& anchor : MatIconParentList) {
                ItemIconControl* icon = nullptr;
                if (anchor && !ItemIconPrefab.empty()) {
                    DestroyChildren(anchor.Get());
                    eng::GameObject* made = MakeFromTemplate(ItemIconPrefab, anchor.Get());
                    icon = made ? made->GetComponent<ItemIconControl>() : nullptr;
                }
                MatIconList.push_back(icon);
            }
        }
        ShowMaterial(0, next->mat1, next->cost1);
        ShowMaterial(1, next->mat2, next->cost2);
        ShowMaterial(2, next->mat3, next->cost3);
    } else {
        Show(LevelUpObj, false);
        ShowControl(LevelUpButton, false);
        Show(LimitLvObj, false);
    }
    AssetBundleControl::ResetFont(&gameObject());
}

// Fills one material cell. The three widget lists may differ in length, so each is checked against
// the index by itself and a missing part is skipped.
void SkillInfoUIControl::ShowMaterial(std::size_t cell, const std::string& itemId, int cost) {
    eng::GameObject* cover = cell < MatMaskList.size() ? MatMaskList[cell].Get() : nullptr;
    ItemIconControl* icon = cell < MatIconList.size() ? MatIconList[cell] : nullptr;
    eng::ui::Text* count = cell < MatCountList.size() ? MatCountList[cell].Get() : nullptr;
    const auto row = ItemStaticData::GetStaticData(itemId);
    // An unknown item or a cost below 1 marks an unused cell: covered, with icon and count hidden.
    if (!row || cost < 1) {
        if (cover) cover->SetActive(true);
        if (icon) icon->gameObject().SetActive(false);
        if (count) count->gameObject().SetActive(false);
        return;
    }
    ItemManager* items = AccountRecord() ? Manager<ItemManager>() : nullptr;
    const auto item = items ? items->GetItemByID(itemId) : nullptr;
    const int owned = item ? item->Count : 0;
    // The cover also marks a shortage. Owning 3 of 5 shows the cover and 3/5 in NoColor; owning 5
    // of 5 removes it and uses OkColor.
    if (cover) cover->SetActive(owned < cost);
    if (icon) {
        icon->gameObject().SetActive(true);
        // A fresh item made for display, so the account's own record is not altered. The icon's
        // count is switched off because the separate text shows owned and needed.
        auto shown = std::make_shared<ItemData>();
        shown->_StaticID = itemId;
        shown->Count = 0;
        icon->SetItemData(shown);
        icon->ShowHideItemCount(false);
    }
    if (count) {
        count->gameObject().SetActive(true);
        count->text = std::to_string(owned) + "/" + std::to_string(cost);
        count->color = owned < cost ? NoColor : OkColor;
    }
}

void SkillInfoUIControl::OnLevelUp() {
    if (onLevelUp) onLevelUp(_SkillData);
}

void SkillInfoUIControl::OnSkillView() {
    if (onSkillView) onSkillView(_SkillData);
}

void SkillInfoUIControl::ClearEffect() {
    DestroyChildren(LevelUpEffectParent.Get());
}

void SkillInfoUIControl::ShowLevelUpEffect() {
    if (LevelUpEffectPrefab.empty()) return;
    // Clears first, so repeated level-ups show one effect instead of piling them up.
    ClearEffect();
    MakeFromTemplate(LevelUpEffectPrefab, LevelUpEffectParent.Get());
}

ENG_RECORD_DEFINE(SkillInfoUIControl, ENG_FIELD(OkColor), ENG_FIELD(NoColor), ENG_FIELD(LevelUpEffectPrefab),
                  ENG_FIELD(LevelUpEffectParent), ENG_LISTED_FIELDS(GC_SKILL_INFO_UI_CONTROL_FIELDS))

} // namespace Game
