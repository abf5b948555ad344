#include "shops/ShopsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "shops/BuyEnergyPopupUIControl.h"
#include "shops/BuySummonTicketPopupUIControl.h"
#include "shops/CommentUIControl.h"
#include "shops/CustomStoreManager.h"
#include "shops/StoreManager.h"
#include "shops/StoreUIControl.h"

#include <memory>
#include <string>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/core/GameObject.h"
#include "items/ItemScreenServices.h"
#include "shops/ChangeItemIcon.h"
#include "shops/ChangePetPic.h"
#include "shops/CustomStoreGridListUIControl.h"
#include "shops/CustomStoreProductObject.h"
#include "shops/CustomStoreRowControl.h"
#include "shops/DropListPanel.h"
#include "shops/GetNewRoleShow.h"
#include "shops/GetNewRoleShowPanel.h"
#include "shops/LeftBtnUIControl.h"
#include "shops/NewStoreDropInfoUIControl.h"
#include "shops/NewStoreUIControl.h"
#include "shops/OpenBoxUIControl.h"
#include "shops/ShopTableRegistration.h"
#include "shops/ShopUIControl.h"
#include "shops/StoreActivityButtonUI.h"
#include "shops/StoreProductItemControl.h"
#include "shops/SummonItmQuality.h"
#include "shops/TreasureBoxPanel.h"
#include "shops/data/ShopLinks.h"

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
