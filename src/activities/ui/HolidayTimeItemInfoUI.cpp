/*
 * Keeps the time left and the item count of one activity up to date. SetActivityStaticData stores
 * the row and refreshes at once; after that Update calls RefreshData whenever the time is due, and
 * other panels may call it directly. Until a row is set, both do nothing.
 */
#include "activities/ui/HolidayTimeItemInfoUI.h"

#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(HolidayTimeItemInfoUI, ENG_FIELD(EndTimeType), ENG_LISTED_FIELDS(GC_HOLIDAY_TIME_ITEM_INFO_UI_FIELDS))

void HolidayTimeItemInfoUI::SetActivityStaticData(std::shared_ptr<Game::ActivityStaticData> inRow) {
    _ActivityStaticData = std::move(inRow);
    if (LeftTime && _ActivityStaticData) LeftTime->gameObject().SetActive(!_ActivityStaticData->StoreEndTime.empty());
    RefreshData();
}

void HolidayTimeItemInfoUI::RefreshData() {
    if (!_ActivityStaticData) return;
    const Game::ActivityStaticData& row = *_ActivityStaticData;
    // Counted from this refresh, whoever asked for it: a refresh at second 100 sets the next to
    // 150, and a direct call at 130 moves it to 180.
    NextUpdateTime = eng::Time::time() + RefreshSeconds;
    if (LeftTime)
        LeftTime->text = EndTimeType == eEndTimeType::ActivityEndTime
                             ? LocalizationText::Get("UI_Activity_LeftTimeTitle") + row.LeftTime()
                             : LocalizationText::Get("UI_Activity_StoreLeftTimeTitle") + row.StoreLeftTime();
    if (!ItemUI) return;
    ItemManager* items = Manager<ItemManager>();
    std::shared_ptr<ItemData> item = items ? items->GetItemByID(row.DKPItemID) : nullptr;
    // An item the player does not own is built from its static data, so the icon still appears
    // with a count of 0. An unknown id leaves the icon as it was.
    if (!item) {
        const auto known = ItemStaticData::GetStaticData(row.DKPItemID);
        if (!known) return;
        item = std::make_shared<ItemData>(known, 0, 0);
        item->Count = 0;
    }
    ItemUI->SetItemData(item);
}

void HolidayTimeItemInfoUI::Update() {
    if (_ActivityStaticData && NextUpdateTime >= 0 && eng::Time::time() >= NextUpdateTime) RefreshData();
}

} // namespace Game
