/*
 * Shows the products one activity sells. ShowPanel switches the object on and starts a coroutine,
 * which hands the activity to SetData once the object is active in the hierarchy. SetData filters
 * the activity's rows into _StoreStaticDatas, and the list then asks DisplayItem for cells by
 * their index in that vector. A purchase comes back through OnBuyEnd, which redraws the strip but
 * leaves the product cells alone.
 */
#include "activities/ui/FestivalStorePanel.h"

#include <span>

#include "account/data/AccountData.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/HolidayTimeItemInfoUI.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "content/AssetBundleControl.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopLinks.h"

namespace Game {

ENG_RECORD_DEFINE(FestivalStorePanel, ENG_LISTED_FIELDS(GC_FESTIVAL_STORE_PANEL_FIELDS))

void FestivalStorePanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity) {
    gameObject().SetActive(true);
    if (GameControl* control = GameControl::Existing())
        control->StartCoroutine(FillWhenActive(Self(), std::move(inActivity)));
}

// Runs on GameControl and not on the panel, so it can outlive the store; the Ref is therefore
// tested again after each wait.
eng::Routine FestivalStorePanel::FillWhenActive(eng::Ref<FestivalStorePanel> store,
                                                std::shared_ptr<ActivityStaticData> activity) {
    co_yield nullptr;
    while (store && !store->gameObject().activeInHierarchy())
        co_yield nullptr;
    if (store) store->SetData(std::move(activity));
}

void FestivalStorePanel::SetData(std::shared_ptr<ActivityStaticData> inActivity) {
    if (!inActivity) return;
    // SetData runs on each showing, but the cell callback is registered once; bound_ stays false
    // until a list is there to bind.
    if (!bound_ && StoreLoopScrollRect) {
        ListCells(StoreLoopScrollRect.Get(), StoreCell.Get(), &FestivalStorePanel::DisplayItem);
        bound_ = true;
    }
    if (HolidayTimeItemInfoUI) HolidayTimeItemInfoUI->SetActivityStaticData(inActivity);
    const auto account = DayActivitySceneUI::GetAccountData();
    const std::string versions = account ? account->VersionControlInfo : std::string();
    _StoreStaticDatas.clear();
    for (auto& row : NewStoreStaticData::GetActivityStaticDatas(inActivity->ID))
        if (row && VersionControlManager::IsVersionActive(versions, std::span(row->VersionControlList())))
            _StoreStaticDatas.push_back(std::move(row));
    if (!StoreLoopScrollRect) return;
    // The count goes in before the refill, so the cells are drawn against the new rows.
    StoreLoopScrollRect->SetTotalCount(static_cast<int>(_StoreStaticDatas.size()));
    StoreLoopScrollRect->RefillCells(0);
}

void FestivalStorePanel::DisplayItem(eng::GameObject& cell, int index) {
    // With 3 rows only the indexes 0 to 2 pass; -1 or 3 leaves the cell as it was.
    if (index < 0 || index >= static_cast<int>(_StoreStaticDatas.size())) return;
    ClientServices::Current().Get<ShopLinks>().SetProductCell(cell, _StoreStaticDatas[static_cast<std::size_t>(index)],
                                                              Bind(&FestivalStorePanel::OnBuyEnd));
    AssetBundleControl::ResetFont(&cell);
}

void FestivalStorePanel::OnBuyEnd() {
    if (HolidayTimeItemInfoUI) HolidayTimeItemInfoUI->RefreshData();
}

} // namespace Game
