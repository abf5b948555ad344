/*
 * Sets up the shops for the client in one call: the screens first, then the managers, the table
 * parsers and finally the links.
 */
#include "shops/ShopsInstall.h"

#include "account/model/ManagerRegistry.h"
#include "shops/CustomStoreManager.h"
#include "shops/ShopTableRegistration.h"
#include "shops/StoreManager.h"

namespace Game {

void RegisterShopsManagers() {
    ManagerRegistry::RegisterEach<CustomStoreManager, StoreManager>();
}

void InstallShops(ClientServices& services) {
    RegisterShopsScreens(services);
    RegisterShopsManagers();
    ShopTableRegistration::RegisterParseEntries();
    InstallShopLinks(services);
}

} // namespace Game
