/*
 * Fills the gift store from a catalogue that arrives by callback. Show asks the manager for it,
 * OnCatalogue sorts the products into groups, and the two refresh methods push the result to the
 * button column and the grid. StoreList, _ActiveGroupList and _NowGroup are the shared state, so
 * they must be set before either refresh runs.
 */
#include "shops/ui/CustomStoreUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "core/ui/ConnectionUI.h"
#include "engine/storage/StoredSettings.h"
#include "shops/CustomStoreManager.h"
#include "shops/HeldCustomStore.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreGroup.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/ui/CustomStoreGroupItem.h"

namespace Game {

namespace {

constexpr const char* kConnectingFlag = "CustomStoreUIControl";

} // namespace

void CustomStoreUIControl::OnAwake() {
    ListCells(LoopScrollRect_Buttons.Get(), GroupTemplate.Get(), &CustomStoreUIControl::DisplayGroupItem);
}

void CustomStoreUIControl::Show() {
    if (!AccountRecord()) return;
    // Stamped only with an account record present, and before the catalogue is asked for, so a
    // failed query still counts as a showing.
    eng::StoredSettings::Instance().SetInt(OpenUIDate, TimeHelper::NowTime().DayOfYear());
    gameObject().SetActive(true);
    CustomStoreManager* manager = HeldCustomStoreManager();
    if (!manager) return;
    ConnectionUI::Show(kConnectingFlag);
    manager->QueryShowData(false, [self = Self()](std::shared_ptr<NetCustomStore> inStore) {
        // Hidden before the panel is looked up, because the panel may be gone by the time the
        // answer comes and the connection sign must not stay up.
        ConnectionUI::Hide(kConnectingFlag);
        if (CustomStoreUIControl* panel = self.Get()) panel->OnCatalogue(inStore);
    });
}

void CustomStoreUIControl::OnCatalogue(const std::shared_ptr<NetCustomStore>& inStore) {
    StoreList.clear();
    _ActiveGroupList.clear();
    // Without a catalogue the screen lists no group.
    const auto data = inStore ? inStore->CustomStoreData : nullptr;
    if (data) {
        const AccountData* held = AccountRecord();
        // Without account info the products are chosen as for level 1.
        const int level = held && held->Info ? held->Info->Level : 1;
        for (const auto& product : data->GetShowStoreList(level)) {
            if (!product || product->IsLimitProduct()) continue;
            const auto group = std::find_if(data->GroupList.begin(), data->GroupList.end(),
                                            [&](const auto& g) { return g && g->GroupID == product->GroupID; });
            if (group == data->GroupList.end()) continue;
            // The lookup creates the group's entry, so an empty list means this is its first
            // product. Products of groups B, A, B push B and A once each, which keeps both
            // containers the same size.
            auto& listed = StoreList[product->GroupID];
            if (listed.empty()) _ActiveGroupList.push_back(*group);
            listed.push_back(product);
        }
    }
    // Stable, so groups with an equal ShowIndex stay in the order their first products came.
    std::stable_sort(_ActiveGroupList.begin(), _ActiveGroupList.end(),
                     [](const auto& a, const auto& b) { return a->ShowIndex < b->ShowIndex; });
    // Only an empty choice is filled in; a group picked earlier is kept.
    if (_NowGroup.empty() && !_ActiveGroupList.empty()) _NowGroup = _ActiveGroupList.front()->GroupID;
    RefreshGroupItems();
    RefreshProducts();
}

void CustomStoreUIControl::DisplayGroupItem(eng::GameObject& button, int index) {
    auto* item = button.GetComponent<CustomStoreGroupItem>();
    if (!item || index < 0 || index >= static_cast<int>(_ActiveGroupList.size())) return;
    item->SetData(_ActiveGroupList[static_cast<std::size_t>(index)]);
    item->onClick = Bind(&CustomStoreUIControl::OnGroupClick);
}

void CustomStoreUIControl::OnGroupClick(CustomStoreGroupItem& button) {
    if (!button.CustomStoreGroup()) return;
    // Set first, since RefreshProducts reads the chosen group from here.
    _NowGroup = button.CustomStoreGroup()->GroupID;
    RefreshGroupItems();
    RefreshProducts();
}

void CustomStoreUIControl::RefreshGroupItems() {
    if (!LoopScrollRect_Buttons) return;
    // Cells index _ActiveGroupList, which has one entry for each key of StoreList.
    LoopScrollRect_Buttons->SetTotalCount(static_cast<int>(StoreList.size()));
    LoopScrollRect_Buttons->RefillCells();
}

void CustomStoreUIControl::RefreshProducts() {
    const auto listed = StoreList.find(_NowGroup);
    if (!NowCustomStoreGroup() || listed == StoreList.end() || !CustomStoreGridListUIControl) return;
    CustomStoreGridListUIControl->SetItems(listed->second);
}

std::shared_ptr<CustomStoreGroup> CustomStoreUIControl::NowCustomStoreGroup() const {
    // Searches the catalogue the manager holds now, not the one last passed to OnCatalogue.
    CustomStoreManager* manager = HeldCustomStoreManager();
    const auto data = manager ? manager->GetCustomStoreData() : nullptr;
    if (!data) return nullptr;
    for (const auto& group : data->GroupList)
        if (group && group->GroupID == _NowGroup) return group;
    return nullptr;
}

ENG_RECORD_DEFINE(CustomStoreUIControl, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_UI_FIELDS))

} // namespace Game
