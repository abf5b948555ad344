/*
 * Shows one rune set with its icon, name, bonus texts and the number of unworn runes of that set
 * in the account. SetData keeps the set id, and both a button click and a toggle switched on pass
 * that id to onClick.
 */
#include "runes/ui/RuneSetItem.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"

namespace Game {

void RuneSetItem::OnAwake() {
    Listen(Button, &RuneSetItem::OnClick);
    Listen(Toggle, &RuneSetItem::OnToggle);
}

void RuneSetItem::SetData(const std::string& setId) {
    const auto row = RuneSetStaticData::GetStaticData(setId);
    // An unknown set id leaves the widget and the kept id as they were.
    if (!row) return;
    setId_ = setId;
    if (Icon) ItemIconControl::GetIconSrpite(row->IconFullName(), Icon.Get());
    if (Name) Name->text = row->SetName();
    if (SetInfo)
        SetInfo->text = LocalizationText::GetFormat("UI_Rune_Set2", LocalizationText::Get(row->SetInfo_2)) + "\n" +
                        LocalizationText::GetFormat("UI_Rune_Set4", LocalizationText::Get(row->SetInfo_4));
    if (!CountObject || !Count) return;
    int free = 0;
    AccountManager* account = ItemAccountModel::Current();
    if (const AccountData* data = account ? account->AccountData.get() : nullptr) {
        for (const auto& item : data->Items) {
            const auto itemRow = item && item->RuneData ? item->ItemStaticData() : nullptr;
            const auto basic = itemRow && itemRow->IsRune() ? item->RuneData->RuneStaticData() : nullptr;
            // Only runes no role wears count; locked ones are included. With five runes of the set
            // and two of them worn, the count is 3.
            if (basic && basic->SetID == setId && item->EquipRoleID.empty()) ++free;
        }
    }
    Count->text = std::to_string(free);
    // The counter is hidden at zero.
    CountObject->SetActive(free != 0);
}

void RuneSetItem::OnToggle(bool isOn) {
    // Switching off is ignored, so moving from one set to another reports only the newly chosen
    // one.
    if (isOn) OnClick();
}

void RuneSetItem::OnClick() {
    if (auto click = onClick) click(setId_);
}

ENG_RECORD_DEFINE(RuneSetItem, ENG_LISTED_FIELDS(GC_RUNE_SET_ITEM_FIELDS))

} // namespace Game
