#include "shops/ShopsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "shops/CustomStoreManager.h"
#include "shops/StoreManager.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "shops/ui/BuySummonTicketPopupUIControl.h"
#include "shops/ui/CommentUIControl.h"
#include "shops/ui/StoreUIControl.h"

#include <memory>
#include <string>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "items/ItemScreenServices.h"
#include "shops/ShopTableRegistration.h"
#include "shops/data/ShopLinks.h"
#include "shops/ui/ChangeItemIcon.h"
#include "shops/ui/ChangePetPic.h"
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
        NewStoreUIControl::ShowPanel([](NewStoreUIControl*) {});
    }
};

// The shop managers and the product cell for the other folders.
class ShopManagerLinks final : public ShopLinks {
public:
    bool SetProductCell(eng::GameObject& cell, std::shared_ptr<NewStoreStaticData> row,
                        std::function<void()> onBuyEnd) override {
        StoreProductItemControl* product = cell.GetComponent<StoreProductItemControl>();
        if (!product) return false;
        product->SetStoreStaticData(std::move(row));
        product->onBuyEnd = std::move(onBuyEnd);
        return true;
    }
    bool ResetDrops(AccountManager& account, int storeType, std::function<void(bool)> done) override {
        StoreManager* store = account.Find<StoreManager>();
        if (!store) return false;
        store->ResetDropByType(storeType, std::move(done));
        return true;
    }
    void RefreshLuckyCatOffers(AccountManager& account, const std::string& luckyCatStep) override {
        if (CustomStoreManager* gifts = account.Find<CustomStoreManager>())
            gifts->RefreshTriggerList("", "", luckyCatStep);
    }
};

} // namespace

void InstallShopLinks(ClientServices& services) {
    services.Set<ShopLinks>(std::make_shared<ShopManagerLinks>());
}

void RegisterShopsManagers() {
    ManagerRegistry::RegisterEach<CustomStoreManager, StoreManager>();
}

void InstallShops(ClientServices& services) {
    RegisterShopsScreens(services);
    RegisterShopsManagers();
    ShopTableRegistration::RegisterParseEntries();
    TreasureBoxPanel::Register();
    OpenBoxUIControl::Register();
    NewStoreUIControl::Register();
    eng::ComponentRegistry::Instance().Register<StoreUIControl>();
    eng::ComponentRegistry::Instance().Register<ShopUIControl>();
    eng::ComponentRegistry::Instance().Register<CustomStoreGridListUIControl>();
    eng::ComponentRegistry::Instance().Register<CustomStoreRowControl>();
    eng::ComponentRegistry::Instance().Register<CustomStoreProductObject>();
    eng::ComponentRegistry::Instance().Register<StoreActivityButtonUI>();
    eng::ComponentRegistry::Instance().Register<DropListPanel>();
    eng::ComponentRegistry::Instance().Register<BuyEnergyPopupUIControl>();
    eng::ComponentRegistry::Instance().Register<BuySummonTicketPopupUIControl>();
    eng::ComponentRegistry::Instance().Register<CommentUIControl>();
    eng::ComponentRegistry::Instance().Register<NewStoreDropInfoUIControl>();
    eng::ComponentRegistry::Instance().Register<LeftBtnUIControl>();
    eng::ComponentRegistry::Instance().Register<GetNewRoleShow>();
    eng::ComponentRegistry::Instance().Register<GetNewRoleShowPanel>();
    eng::ComponentRegistry::Instance().Register<SummonItmQuality>();
    eng::ComponentRegistry::Instance().Register<ChangeItemIcon>();
    eng::ComponentRegistry::Instance().Register<ChangePetPic>();
    services.Set<ShopScreens>(std::make_shared<ShopPanels>());
    InstallShopLinks(services);
}

} // namespace Game
