/*
 * Fills one cell of the head-picture list and answers the taps on it. SetData stores the row,
 * draws its name and picture, and lays the lock cover over it when CheckEnable says no. A tap on
 * the button goes to the owner through OnItemClick, while a tap on the cover opens message boxes
 * built from the stored row's conditions, so the cover does nothing before a row is set.
 */
#include "social/ui/HeadPicItem.h"

#include <charconv>
#include <string>
#include <utility>

#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/ui/Button.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/data/QuestStaticData.h"
#include "social/HeadPicUnlock.h"
#include "social/data/HeadPicStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(HeadPicItem, ENG_LISTED_FIELDS(GC_HEAD_PIC_ITEM_FIELDS))

namespace {

// The whole string must be a decimal int: "12" looks up quest 12, while "12a", an empty string or
// a number too large for int gives null without a lookup.
std::shared_ptr<QuestStaticData> QuestRow(const std::string& number) {
    int id = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
    if (error != std::errc() || end != number.data() + number.size()) return nullptr;
    return QuestStaticData::GetQuestStaticData(id);
}

void ShowUnlockBox(const char* key, const std::string& name) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::GetFormat(key, name));
}

} // namespace

void HeadPicItem::OnAwake() {
    Listen(ItemButton, &HeadPicItem::OnClick);
    // The cover is a plain game object, so its button is looked up on it; a cover without one
    // still hides the picture but explains nothing.
    if (Disable) {
        if (auto* cover = Disable->GetComponent<eng::ui::Button>())
            cover->onClick.AddListener(Bind(&HeadPicItem::OnClickDisable));
    }
}

void HeadPicItem::SetData(std::shared_ptr<HeadPicStaticData> inRow) {
    if (!inRow) return;
    NowHeadPicStaticData = std::move(inRow);
    if (Name) Name->text = LocalizationText::Get(NowHeadPicStaticData->Name);
    ItemIconControl::GetIconSrpite(NowHeadPicStaticData->IconFullName(), HeadPic.Get());
    // CheckEnable reads the stored row, so this has to follow the assignment above. The cover is
    // set both ways because a reused cell may still carry the state of its previous row.
    if (Disable) Disable->SetActive(!CheckEnable());
}

bool HeadPicItem::CheckEnable() const {
    // No row or no account model counts as locked.
    const AccountManager* model = NowHeadPicStaticData ? AccountModel() : nullptr;
    return model && HeadPicUnlock::IsUnlocked(*NowHeadPicStaticData, *model);
}

void HeadPicItem::ShowSelect(bool on) {
    if (Select) Select->SetActive(on);
}

void HeadPicItem::OnClick() {
    // The owner goes first: its handler may clear the mark on all cells, as HeadPicPanel's does,
    // and this cell is marked after that.
    if (OnItemClick) OnItemClick(*this);
    ShowSelect(true);
}

void HeadPicItem::OnClickDisable() {
    if (!NowHeadPicStaticData) return;
    const HeadPicStaticData& row = *NowHeadPicStaticData;
    // A condition naming a missing quest, scene or item stops the boxes there.
    if (!row.QuestCondition.empty()) {
        // The condition is text, so one that is not a number ends the method just like an unknown
        // quest.
        const auto quest = QuestRow(row.QuestCondition);
        if (!quest) return;
        ShowUnlockBox("UI_HeadPic_UnlockByQuest", quest->TitleName());
    }
    if (!row.StageCondition.empty()) {
        const auto scene = SceneStaticData::GetStaticData(row.StageCondition);
        if (!scene) return;
        ShowUnlockBox("UI_HeadPic_UnlockByStage", scene->SceneName());
    }
    if (!row.ItemCondition.empty()) {
        const auto item = ItemStaticData::GetStaticData(row.ItemCondition);
        if (!item) return;
        ShowUnlockBox("UI_HeadPic_UnlockByItem", item->ItemName());
    }
    if (!row.RoleCondition.empty()) {
        // The last condition, so a missing character skips only its own box.
        if (const auto character = CharacterStaticData::GetStaticData(row.RoleCondition))
            ShowUnlockBox("UI_HeadPic_UnlockByRole", character->CHAR_NAME());
    }
}

} // namespace Game
