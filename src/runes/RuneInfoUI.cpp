/*
 * Fills the rune view with an item, its owned count and its buttons, and offers it to other
 * screens through the RuneScreens service, together with the bulk sale and the set buttons.
 * InstallItemLinks registers the components and then that service. ShowView stores the item first,
 * because SetTotalCount counts by the stored item, and turns on the decompose button last, after
 * all three buttons were hidden.
 */
#include "runes/RuneInfoUI.h"

#include <memory>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"
#include "items/ItemData.h"
#include "items/ItemScreenServices.h"
#include "runes/RuneSellPanel.h"
#include "runes/RuneSetItem.h"

namespace Game {

void RuneInfoUI::OnAwake() {
    // Closing only deactivates the object, so the cancel handler is reached through OnDisable,
    // just as when other code hides the view.
    eng::ui::Listen(CloseButton, gameObject(), &eng::GameObject::SetActive, false);
}

void RuneInfoUI::OnDisable() {
    // Called through a copy, so the running handler stays alive even if it replaces or clears
    // onCancel.
    if (auto cancel = onCancel) cancel();
}

void RuneInfoUI::SetData(const std::shared_ptr<ItemData>& item, const std::string& roleGenre, eOperationMode,
                         const std::shared_ptr<ItemData>& compare) {
    item_ = item;
    compare_ = compare;
    roleGenre_ = roleGenre;
    if (ItemNameText) ItemNameText->text = item ? item->Name() : std::string();
}

void RuneInfoUI::HideAllButton() {
    for (const auto* button : {&Button_Decompose, &Button_Equip, &Button_Upgrade}) {
        if (*button) (*button)->SetActive(false);
    }
}

void RuneInfoUI::SetTotalCount() {
    if (!TotalCount) return;
    // The count stays 0, and is still displayed, when there is no account data or no item has been
    // set.
    int count = 0;
    AccountManager* account = ItemAccountModel::Current();
    const auto data = account ? account->AccountData : nullptr;
    if (data && item_) {
        for (const auto& owned : data->Items) {
            if (owned && owned->StaticID() == item_->StaticID()) ++count;
        }
    }
    TotalCount->text = std::to_string(count);
}

namespace {

// The rune view on a copied view object, the bulk rune sale and the rune set buttons.
class RunePanels final : public RuneScreens {
public:
    void ShowView(eng::GameObject& viewObject, const ItemPtr& item, const std::string& roleGenre,
                  const ItemPtr& compare, bool fromBackpack, Action onCancel) override {
        auto* view = viewObject.GetComponent<RuneInfoUI>();
        if (!view) {
            eng::log::Error("the rune view object '{}' has no RuneInfoUI", viewObject.name());
            return;
        }
        view->SetData(item, roleGenre, RuneInfoUI::eOperationMode::Normal, compare);
        // Hides buttons left visible by an earlier showing of the same object.
        view->HideAllButton();
        view->onCancel = std::move(onCancel);
        view->SetTotalCount();
        if (fromBackpack && view->Button_Decompose) view->Button_Decompose->SetActive(true);
    }
    void ShowSellPanel(Action done) override { RuneSellPanel::ShowPanel(std::move(done)); }
    void BindSetButton(eng::GameObject& buttonObject, const std::string& setId,
                       std::function<void(const std::string&)> onClick) override {
        auto* button = buttonObject.GetComponent<RuneSetItem>();
        if (!button) {
            eng::log::Error("the rune set button '{}' has no RuneSetItem", buttonObject.name());
            return;
        }
        button->SetData(setId);
        // Replaces the handler of an earlier binding, so a button that is bound again reports only
        // to the newest caller.
        button->onClick = std::move(onClick);
    }
};

} // namespace

void RuneInfoUI::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<RuneInfoUI>();
    registry.Register<RuneSetItem>();
    registry.Register<RuneSellPanel>();
    services.Set<RuneScreens>(std::make_shared<RunePanels>());
}

} // namespace Game
