/*
 * Shows an owned item or a bare table row in the equipment view and connects the item screens to
 * it. A request to show finds the view on the given object, installs the caller's handlers, fills
 * in the item or row, and then counts the owned entries, which needs the row set just before.
 * Selling and breaking in bulk go to their own panels.
 */
#include "equipment/EquipmentInfo.h"

#include <memory>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "equipment/BreakEquipUI.h"
#include "equipment/SellEquipUI.h"
#include "items/ItemData.h"
#include "items/ItemScreenServices.h"
#include "items/ItemStaticData.h"

namespace Game {

void EquipmentInfo::OnAwake() {
    Listen(CloseButton, &EquipmentInfo::Hide);
    Listen(ReviewButton, &EquipmentInfo::OnReview);
}

void EquipmentInfo::OnReview() {
    if (onSetReview) onSetReview();
}

void EquipmentInfo::OnDisable() {
    // Runs a copy, because the handler may show this view again and so replace onCancel while it
    // is still running.
    if (auto cancel = onCancel) cancel();
}

void EquipmentInfo::SetDataReview(const std::shared_ptr<ItemData>& item, const std::shared_ptr<ItemData>& compare,
                                  bool upgrade, bool fromBackpack) {
    item_ = item;
    compare_ = compare;
    row_ = item ? item->ItemStaticData() : nullptr;
    upgrade_ = upgrade;
    fromBackpack_ = fromBackpack;
    if (ItemNameText) ItemNameText->text = row_ ? row_->ItemName() : std::string();
    // Hidden for a locked item and for one that a role has equipped, even when opened from the
    // backpack.
    if (SellButton) SellButton->SetActive(fromBackpack && item && !item->IsLock && item->EquipRoleID.empty());
}

void EquipmentInfo::SetDataReview(const std::shared_ptr<ItemStaticData>& row) {
    // The view object can be shown repeatedly, so the item state of an earlier showing is cleared.
    item_.reset();
    compare_.reset();
    row_ = row;
    upgrade_ = false;
    fromBackpack_ = false;
    if (ItemNameText) ItemNameText->text = row ? row->ItemName() : std::string();
    if (SellButton) SellButton->SetActive(false);
}

void EquipmentInfo::SetTotalCount() {
    if (!TotalCount) return;
    int count = 0;
    AccountManager* account = ItemAccountModel::Current();
    const auto data = account ? account->AccountData : nullptr;
    if (data && row_) {
        for (const auto& owned : data->Items) {
            // Counts entries, not units: a stack adds one whatever its Count. Without an account
            // or a row the text becomes 0.
            if (owned && owned->StaticID() == row_->ID) ++count;
        }
    }
    TotalCount->text = std::to_string(count);
}

namespace {

// The equipment view on a copied view object and the bulk sell and break panels.
class EquipmentPanels final : public EquipmentScreens {
public:
    void ShowView(eng::GameObject& viewObject, const ItemPtr& item, const ItemPtr& compare, bool upgrade,
                  bool fromBackpack, Action onCancel, Action onSetReview, Action onSell) override {
        auto* view = viewObject.GetComponent<EquipmentInfo>();
        if (!view) {
            // The handlers passed in are dropped on this path, so the caller gets no cancel call.
            eng::log::Error("the equipment view object '{}' has no EquipmentInfo", viewObject.name());
            return;
        }
        // All three are overwritten on each showing, so none from an earlier caller stays behind.
        view->onCancel = std::move(onCancel);
        view->onSetReview = std::move(onSetReview);
        view->onSell = std::move(onSell);
        // An item without an equipment record is shown by its row alone, which also hides the sell
        // button. A null item gives a null row and an empty name.
        if (item && item->EquipData) {
            view->SetDataReview(item, compare, upgrade, fromBackpack);
        } else {
            view->SetDataReview(item ? item->ItemStaticData() : nullptr);
        }
        view->SetTotalCount();
    }
    void ShowSellPanel(Action done) override { SellEquipUI::ShowPanel(std::move(done)); }
    void ShowBreakPanel(Action done) override { BreakEquipUI::ShowPanel(std::move(done)); }
};

} // namespace

void EquipmentInfo::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<EquipmentInfo>();
    registry.Register<SellEquipUI>();
    registry.Register<BreakEquipUI>();
    // The panels object has no state of its own, as each call names its view object or opens a
    // panel, so one shared instance is enough.
    services.Set<EquipmentScreens>(std::make_shared<EquipmentPanels>());
}

} // namespace Game
