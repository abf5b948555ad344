#include "equipment/EquipmentInfo.h"

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "equipment/BreakEquipUI.h"
#include "equipment/SellEquipUI.h"
#include "items/ItemData.h"
#include "items/ItemScreenLinks.h"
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
    if (SellButton) SellButton->SetActive(fromBackpack && item && !item->IsLock && item->EquipRoleID.empty());
}

void EquipmentInfo::SetDataReview(const std::shared_ptr<ItemStaticData>& row) {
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
    AccountManager* account = ItemScreenLinks::Account();
    const auto data = account ? account->AccountData : nullptr;
    if (data && row_) {
        for (const auto& owned : data->Items) {
            if (owned && owned->StaticID() == row_->ID) ++count;
        }
    }
    TotalCount->text = std::to_string(count);
}

void EquipmentInfo::InstallItemLinks() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<EquipmentInfo>();
    registry.Register<SellEquipUI>();
    registry.Register<BreakEquipUI>();
    auto& links = ItemScreenLinks::Current();
    links.ShowEquipmentView = [](eng::GameObject& viewObject, const ItemScreenLinks::ItemPtr& item,
                                 const ItemScreenLinks::ItemPtr& compare, bool upgrade, bool fromBackpack,
                                 ItemScreenLinks::Action onCancel, ItemScreenLinks::Action onSetReview,
                                 ItemScreenLinks::Action onSell) {
        auto* view = viewObject.GetComponent<EquipmentInfo>();
        if (!view) {
            eng::log::Error("the equipment view object '{}' has no EquipmentInfo", viewObject.name());
            return;
        }
        view->onCancel = std::move(onCancel);
        view->onSetReview = std::move(onSetReview);
        view->onSell = std::move(onSell);
        if (item && item->EquipData) {
            view->SetDataReview(item, compare, upgrade, fromBackpack);
        } else {
            view->SetDataReview(item ? item->ItemStaticData() : nullptr);
        }
        view->SetTotalCount();
    };
    links.ShowSellEquipPanel = [](ItemScreenLinks::Action done) { SellEquipUI::ShowPanel(std::move(done)); };
    links.ShowBreakEquipPanel = [](ItemScreenLinks::Action done) { BreakEquipUI::ShowPanel(std::move(done)); };
}

} // namespace Game
