/*
 * Fills a preview panel for a role from the character table, whether or not the player owns it.
 * SetData makes a throwaway record from the table row, raises it to its last class and the top
 * level, and derives the attributes from that record; texts, attribute rows, passive rows and the
 * exclusive list follow in turn. The list asks for its cells through DisplayItem, which reads
 * _RoleID and _ExclusiveEquips, so both must be set before the list is refilled.
 */
#include "roles/ui/RolePreviewUI.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/Panel.h"
#include "core/widgets/IconAsyncControl.h"
#include "equipment/data/EquipClassStaticData.h"
#include "roles/RoleAttrFormat.h"
#include "roles/ui/RoleAttrRows.h"
#include "roles/ui/widgets/ExclusiveItem.h"

namespace Game {

namespace {

// The game's top role level: the highest reachable account level row under the account's switches (level 1's
// walk without an account).
int TopRoleLevel() {
    const AccountData* account = ModelAccess<RolePreviewUI>::AccountRecord();
    const auto top = account && account->Info ? account->Info->MaxLevel(account->VersionControlInfo)
                                              : LevelEventStaticData::GetMaxStaticData(1, "");
    return top ? top->RoleLvRestric : 1;
}

} // namespace

void RolePreviewUI::SetData(const std::string& inRoleID) {
    _RoleID = inRoleID;
    // These early returns come before any widget is touched, so the panel keeps its former content
    // while RoleID() already gives the new id.
    if (_RoleID.empty()) return;
    const auto row = CharacterStaticData::GetStaticData(_RoleID);
    if (!row) return;
    const Game::RoleData preview(row);
    if (preview.IsMaxClass()) return;

    Game::RoleData top(preview);
    // Classes count from 0: a StarLimit of 5 gives class 4.
    top.Class = row->StarLimit - 1;
    top.Level = TopRoleLevel();
    // Class and Level are set before this and the attributes are computed last, so each step works
    // from finished values.
    top.ResetStaticData();
    const AccountData emptyAccount;
    top.ResetAttribute(emptyAccount);

    EngineHelper::SetTextValue(CharacterDescription.Get(), row->DESC());
    // The list is prepared once per panel. The callback holds a Ref and not a plain this, so a
    // cell request that comes after the panel is gone does nothing.
    if (!listReady_) {
        listReady_ = true;
        panel_detail::PrepareList(ExclusiveList.Get(), ExclusiveCell.Get(),
                                  [self = eng::Ref<RolePreviewUI>(this)](eng::GameObject& cell, int index) {
                                      if (RolePreviewUI* ui = self.Get()) ui->DisplayItem(cell, index);
                                  });
    }
    IconAsyncControl::LoadIcon(MiscSetting::Instance().GetElementIcon(row->Element), ElementIcon.Get());
    EngineHelper::SetTextValue(NameText.Get(), row->CHAR_NAME());
    EngineHelper::SetTextValue(LevelText.Get(), std::to_string(top.Level));
    if (Game::IconStarControl* stars = IconStarControl.Get()) stars->SetData(row->StarLimit, row->StarLimit);

    AttributeData set;
    // Without computed attributes, set stays as constructed and the rows below are filled from
    // that.
    if (const auto& total = top.CharacterAttribute()) set.CalculateAttr(total->AttributeStaticData(), 1);
    EngineHelper::SetTextValue(AttackValueText.Get(),
                               RoleAttrFormat::DefaultNumber(top.FightValue(&emptyAccount, false)));
    EngineHelper::SetTextValue(AliveValueText.Get(), RoleAttrFormat::Integer(set.AliveValue()));
    RoleAttrRows::FillAttackAndDefence(AttackList, DefenceList, set);

    ShowPassives(top);

    _ExclusiveEquips = EquipClassStaticData::GetExclusiveItems(_RoleID, true, -1);
    if (eng::ui::RecyclingList* list = ExclusiveList.Get()) {
        list->SetTotalCount(static_cast<int>(_ExclusiveEquips.size()));
        list->RefillCells(0);
    }
}

void RolePreviewUI::ShowPassives(const Game::RoleData& top) {
    // The rows are hidden first, so that a role with fewer classes does not keep rows of the one
    // before.
    for (const auto& row : PassiveInfoList)
        if (row) row->gameObject().SetActive(false);
    const auto classes = CharacterClassRefrenceStaticData::CharacterClassDataMap(_RoleID);
    const eng::Color reached = EngineHelper::ColorFormat(ReachedPassiveColor);
    const eng::Color unreached = EngineHelper::ColorFormat(UnreachedPassiveColor);
    // The shorter list ends the loop: with 6 rows and 4 classes, rows 4 and 5 stay hidden.
    for (std::size_t i = 0; i < PassiveInfoList.size() && i < classes.size(); ++i) {
        const auto classRow = CharacterClassRefrenceStaticData::GetStaticData(_RoleID, static_cast<int>(i));
        AttrItem* item = PassiveInfoList[i].Get();
        if (!classRow || classRow->PassiveInfo.empty() || !item) continue;
        item->gameObject().SetActive(true);
        const std::string text = LocalizationText::Get(classRow->PassiveInfo);
        // With top.Class at 4, a row of class 4 gets the reached colour (4 >= 4) and one of class
        // 5 the other.
        item->SetData(LocalizationText::Get(classRow->PassiveInfoTitle),
                      EngineHelper::AddColorTag(text, top.Class >= classRow->Class ? reached : unreached));
    }
}

void RolePreviewUI::DisplayItem(eng::GameObject& item, int inIndex) {
    if (inIndex < 0 || inIndex >= static_cast<int>(_ExclusiveEquips.size())) return;
    ExclusiveItem* cell = item.GetComponent<ExclusiveItem>();
    // The component may sit on the cell itself or on one of its children.
    if (!cell) cell = item.GetComponentInChildren<ExclusiveItem>();
    if (cell) cell->SetData(_RoleID, _ExclusiveEquips[static_cast<std::size_t>(inIndex)]);
}

ENG_RECORD_DEFINE(RolePreviewUI, ENG_FIELD(ElementIcon), ENG_FIELD(NameText), ENG_FIELD(LevelText),
                  ENG_FIELD(IconStarControl), ENG_FIELD(CharacterDescription), ENG_FIELD(AttackValueText),
                  ENG_FIELD(AliveValueText), ENG_FIELD(AttackList), ENG_FIELD(DefenceList), ENG_FIELD(PassiveInfoList),
                  ENG_FIELD(ExclusiveList), ENG_FIELD(ExclusiveCell))

} // namespace Game
