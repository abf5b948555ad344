/*
 * Connects the shop panels and managers to code in other folders, which sees just the ShopScreens
 * and ShopLinks interfaces. ShopPanels forwards to panel functions, while ShopManagerLinks looks
 * up a manager in the account or a component on the object it is handed, and then passes the call
 * on. Two install functions put these objects into the client services; RegisterShopsComponents
 * also registers the shop component types.
 */
#include "shops/ShopsInstall.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "items/ItemScreenServices.h"
#include "shops/CustomStoreManager.h"
#include "shops/StoreManager.h"
#include "shops/data/ShopLinks.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "shops/ui/BuySummonTicketPopupUIControl.h"
#include "shops/ui/ChangeItemIcon.h"
#include "shops/ui/ChangePetPic.h"
#include "shops/ui/CommentUIControl.h"
#include "shops/ui/CustomStoreBuyUIControl.h"
#include "shops/ui/CustomStoreGridListUIControl.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/CustomStoreRowControl.h"
#include "shops/ui/DropListPanel.h"
#include "shops/ui/GetNewRoleShow.h"
#include "shops/ui/GetNewRoleShowPanel.h"
#include "shops/ui/LeftBtnUIControl.h"
#include "shops/ui/NewStoreDropInfoUIControl.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/ShopUIControl.h"
#include "shops/ui/StoreActivityButtonUI.h"
#include "shops/ui/StoreProductItemControl.h"
#include "shops/ui/StoreUIControl.h"
#include "shops/ui/SummonItmQuality.h"
#include "shops/ui/TreasureBoxPanel.h"

namespace Game {

namespace {

// The shop screens the item screens open or close.
class ShopPanels final : public ShopScreens {
public:
    void ShowTreasureBox(const std::string& dropId, const std::string& title) override {
        TreasureBoxPanel::ShowBox(dropId, title);
    }
    void CloseOpenBox() override { OpenBoxUIControl::CloseShownAsConfirmed(); }
    void ShowStore() override {
        // The callback is empty because nothing has to be done with the store once it is open.
        NewStoreUIControl::ShowPanel([](NewStoreUIControl*) {});
    }
};

// The shop managers, the product cell, the gift purchase box and the summon show for the other folders.
class ShopManagerLinks final : public ShopLinks {
public:
    // Binds a row to a cell object owned by another screen. False means the object carries no
    // product cell and nothing was changed. Setting the row redraws the cell at once and may hide
    // it, so the caller should not assume it is visible afterwards. The purchase callback is
    // replaced even by an empty one, so a reused cell does not keep calling its former list.
    bool SetProductCell(eng::GameObject& cell, std::shared_ptr<NewStoreStaticData> row,
                        std::function<void()> onBuyEnd) override {
        StoreProductItemControl* product = cell.GetComponent<StoreProductItemControl>();
        if (!product) return false;
        product->SetStoreStaticData(std::move(row));
        product->onBuyEnd = std::move(onBuyEnd);
        return true;
    }
    // True says only that the reset was handed to the store manager; its outcome comes through
    // done. On false the account has no store manager and done is not called.
    bool ResetDrops(AccountManager& account, int storeType, std::function<void(bool)> done) override {
        StoreManager* store = account.Find<StoreManager>();
        if (!store) return false;
        store->ResetDropByType(storeType, std::move(done));
        return true;
    }
    void RefreshLuckyCatOffers(AccountManager& account, const std::string& luckyCatStep) override {
        // An account without the gift manager is passed over silently, as the caller gets no
        // result to act on.
        if (CustomStoreManager* gifts = account.Find<CustomStoreManager>())
            gifts->RefreshTriggerList("", "", luckyCatStep);
    }
    void HideGiftPurchase() override { CustomStoreBuyUIControl::HidePanel(); }
    // Looks for the summon show on the given object itself. False tells the caller that it was
    // something else and is still open.
    bool CloseSummonShow(eng::GameObject& object) override {
        OpenBoxUIControl* show = object.GetComponent<OpenBoxUIControl>();
        if (!show) return false;
        show->HidePanel();
        return true;
    }
};

} // namespace

void InstallShopLinks(ClientServices& services) {
    // The link object holds no state: accounts and cells arrive with each call, so one instance
    // can serve whichever account is current.
    services.Set<ShopLinks>(std::make_shared<ShopManagerLinks>());
}

void RegisterShopsComponents(ClientServices& services) {
    // The item screens' links to the treasure box, the summon result and the shop screen.
    services.Set<ShopScreens>(std::make_shared<ShopPanels>());
    TreasureBoxPanel::Register();
    OpenBoxUIControl::Register();
    NewStoreUIControl::Register();
    auto& components = eng::ComponentRegistry::Instance();
    components.Register<StoreUIControl>();
    components.Register<ShopUIControl>();
    components.Register<CustomStoreGridListUIControl>();
    components.Register<CustomStoreRowControl>();
    components.Register<CustomStoreProductObject>();
    components.Register<StoreActivityButtonUI>();
    components.Register<DropListPanel>();
    components.Register<BuyEnergyPopupUIControl>();
    components.Register<BuySummonTicketPopupUIControl>();
    components.Register<CommentUIControl>();
    components.Register<NewStoreDropInfoUIControl>();
    components.Register<LeftBtnUIControl>();
    components.Register<GetNewRoleShow>();
    components.Register<GetNewRoleShowPanel>();
    components.Register<SummonItmQuality>();
    components.Register<ChangeItemIcon>();
    components.Register<ChangePetPic>();
}

} // namespace Game
