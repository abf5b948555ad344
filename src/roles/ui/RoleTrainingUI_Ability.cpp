/*
 * Fills the ability tab for one role: identity, experience, fragments, button states, attributes,
 * passives and exclusive equipment. SetData does the work from top to bottom, recomputing the
 * role's attributes before the later steps read them. Passives go into a fixed set of slots, while
 * the equipment is kept in _ExclusiveEquips and drawn cell by cell through DisplayItem when the
 * recycling list asks.
 */
#include "roles/ui/RoleTrainingUI_Ability.h"

#include "account/data/AccountData.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/Panel.h"
#include "core/ui/ShowObject.h"
#include "engine/assets/BindByPath.h"
#include "equipment/data/EquipClassStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "roles/RoleAttrFormat.h"
#include "roles/RoleTrainingRules.h"
#include "roles/ui/RoleAttrRows.h"
#include "roles/ui/RoleScreenParts.h"
#include "roles/ui/widgets/ExclusiveItem.h"

namespace Game {

namespace {

using role_screen::Account;
using role_screen::SetFill;

// Stops at the first experience item. Null entries and items without a static row are passed over.
bool OwnsExpItem(const AccountData& account) {
    for (const auto& item : account.Items)
        if (item && item->ItemStaticData() && item->ItemStaticData()->IsRoleExpItem()) return true;
    return false;
}

} // namespace

void RoleTrainingUI_Ability::Awake() {
    eng::BindByPath(*this);
}

// An empty id gives null without a lookup, which covers a tab that has not been given a role yet.
std::shared_ptr<RoleData> RoleTrainingUI_Ability::_RoleData() const {
    const auto account = Account();
    return account && !_RoleID.empty() ? account->GetRoleDataByID(_RoleID) : nullptr;
}

void RoleTrainingUI_Ability::SetData(const std::string& inRoleID) {
    // Stored before the checks below, so the tab keeps the new id even when the role is not owned;
    // the widgets then still show their previous content.
    _RoleID = inRoleID;
    const auto role = _RoleData();
    const auto account = Account();
    if (!role || !account) return;
    // Must run before role->Attr and the fight value are read further down, or they would show the
    // state from before the latest change.
    role->ResetAttribute(*account);
    // The list is prepared once, on the first role that gets this far; later calls only change its
    // count and refill it. The cell callback holds a Ref and checks it, so a cell drawn after the
    // tab is gone does nothing.
    if (!listReady_) {
        listReady_ = true;
        panel_detail::PrepareList(ExclusiveList.Get(), ExclusiveCell.Get(),
                                  [self = eng::Ref<RoleTrainingUI_Ability>(this)](eng::GameObject& cell, int index) {
                                      if (RoleTrainingUI_Ability* tab = self.Get()) tab->DisplayItem(cell, index);
                                  });
    }

    const auto row = role->CharacterStaticData();
    const auto classRow = role->CharacterClassRefrenceStaticData();
    // Without a character row the old icon stays, while the name below is cleared and the star
    // limit becomes 0.
    if (ElementIcon && row) ElementIcon->sprite = MiscSetting::Instance().GetElementIcon(row->Element);
    EngineHelper::SetTextValue(NameText, row ? row->CHAR_NAME() : std::string());
    EngineHelper::SetTextValue(LevelText, std::to_string(role->Level));
    if (IconStarControl) IconStarControl->SetData(classRow ? classRow->NowStars : 0, row ? row->StarLimit : 0);
    if (RoleSpecialWeaponUI) RoleSpecialWeaponUI->SetData_Role(_RoleID);

    // The text and the bar share this one value, so they cannot disagree.
    const float fraction = role_training::LevelFraction(*role);
    EngineHelper::SetTextValue(ExpText, role_training::PercentText(fraction));
    SetFill(ExpBar, fraction);

    // A missing class row gives a default stock, so the count and both bars are still written
    // instead of keeping the previous role's values.
    const auto stock =
        classRow ? role_training::ReadFragments(*classRow, ModelAccess<RoleTrainingUI_Ability>::Manager<ItemManager>())
                 : role_training::FragmentStock{};
    EngineHelper::SetTextValue(FragmentCountText, stock.CountText());
    SetFill(FragmentBar, stock.OwnFill());
    SetFill(UniversalFragmentBar, stock.UniversalFill());

    const auto accountLevel = account->NowLevel();
    const bool atCap = role->IsMaxLevel(accountLevel.get());
    // Own and universal fragments are added together: 12 own and 8 universal meet a need of 20. At
    // the highest class the button stays hidden however many are held.
    Show(SummonButton, classRow && !classRow->IsMaxClass() && stock.own + stock.universal >= stock.need);
    Show(MaxStarButton, role->IsMaxClass());
    Show(MaxLevelMask, atCap);
    // The cap is tested first, so the items are not searched for a role that cannot take more
    // experience.
    Show(AddExpRemind, !atCap && OwnsExpItem(*account));

    // Stays at its defaults when the role has no attributes, and the alive value and both lists
    // are then filled from those. The attack figure does not come from this set but from the
    // role's own fight value.
    AttributeData set;
    if (role->Attr) set.CalculateAttr(role->Attr->AttributeStaticData(), 1);
    EngineHelper::SetTextValue(AttackValueText, RoleAttrFormat::DefaultNumber(role->FightValue(nullptr, false)));
    EngineHelper::SetTextValue(AliveValueText, RoleAttrFormat::Integer(set.AliveValue()));
    RoleAttrRows::FillAttackAndDefence(AttackList, DefenceList, set);
    ShowPassives(*role);

    // Replaced before the count is set, because DisplayItem indexes this vector while the list
    // draws. Refilling from 0 puts a newly shown role at the start of the strip.
    _ExclusiveEquips = EquipClassStaticData::GetExclusiveItems(_RoleID, true, -1);
    if (eng::ui::RecyclingList* list = ExclusiveList.Get()) {
        list->SetTotalCount(static_cast<int>(_ExclusiveEquips.size()));
        list->RefillCells(0);
    }
}

void RoleTrainingUI_Ability::ShowPassives(const RoleData& role) {
    // All slots are hidden first because the loop below skips some; otherwise texts from a
    // previous role with more passives would remain visible.
    for (const auto& item : PassiveInfoList)
        if (item) item->gameObject().SetActive(false);
    const std::size_t steps = CharacterClassRefrenceStaticData::CharacterClassDataMap(_RoleID).size();
    const eng::Color reached = EngineHelper::ColorFormat(ReachedPassiveColor);
    // Bounded by both slots and class steps: with 6 slots and 4 steps, slots 4 and 5 stay hidden.
    // The slot number also serves as the class number in the lookup.
    for (std::size_t c = 0; c < PassiveInfoList.size() && c < steps; ++c) {
        const auto row = CharacterClassRefrenceStaticData::GetStaticData(_RoleID, static_cast<int>(c));
        AttrItem* item = PassiveInfoList[c].Get();
        // A class without a passive leaves its own slot hidden; later passives do not move up, so
        // each slot stays tied to its class.
        if (!row || row->PassiveInfo.empty() || !item) continue;
        item->gameObject().SetActive(true);
        item->SetData(LocalizationText::Get(row->PassiveInfoTitle), LocalizationText::Get(row->PassiveInfo));
        // A role at class 2 shows the rows of class 2 and below in the reached colour and class 3
        // onwards in the unreached one.
        if (item->AttrValue_1) item->AttrValue_1->color = row->Class > role.Class ? UnreachedPassiveColor : reached;
    }
}

void RoleTrainingUI_Ability::DisplayItem(eng::GameObject& cell, int index) {
    // Guards the vector access against an index outside the current equipment, for instance from a
    // cell drawn while the list is still empty.
    if (index < 0 || index >= static_cast<int>(_ExclusiveEquips.size())) return;
    // The ExclusiveItem may sit on the cell itself or on one of its children; a cell with neither
    // is left as it is.
    ExclusiveItem* item = cell.GetComponent<ExclusiveItem>();
    if (!item) item = cell.GetComponentInChildren<ExclusiveItem>();
    if (item) item->SetData(_RoleID, _ExclusiveEquips[static_cast<std::size_t>(index)]);
}

// Lists the widget references only; the role id, the equipment vector and the list flag are
// runtime state and are left out.
ENG_RECORD_DEFINE(RoleTrainingUI_Ability, ENG_FIELD(ElementIcon), ENG_FIELD(NameText), ENG_FIELD(LevelText),
                  ENG_FIELD(IconStarControl), ENG_FIELD(ExpText), ENG_FIELD(ExpBar), ENG_FIELD(FragmentCountText),
                  ENG_FIELD(FragmentBar), ENG_FIELD(UniversalFragmentBar), ENG_FIELD(SummonButton),
                  ENG_FIELD(MaxStarButton), ENG_FIELD(MaxLevelMask), ENG_FIELD(AddExpRemind),
                  ENG_FIELD(RoleSpecialWeaponUI), ENG_FIELD(AttackValueText), ENG_FIELD(AliveValueText),
                  ENG_FIELD(AttackList), ENG_FIELD(DefenceList), ENG_FIELD(PassiveInfoList), ENG_FIELD(ExclusiveList),
                  ENG_FIELD(ExclusiveCell))

} // namespace Game
