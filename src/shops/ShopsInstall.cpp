#include "shops/ShopsInstall.h"

#include "shops/NewStoreUIControl.h"
#include "shops/OpenBoxUIControl.h"
#include "shops/ShopTableRegistration.h"
#include "shops/TreasureBoxPanel.h"

namespace Game {

void InstallShops(ClientServices& /*services*/) {
    ShopTableRegistration::RegisterParseEntries();
    TreasureBoxPanel::InstallItemLinks();
    OpenBoxUIControl::InstallItemLinks();
    NewStoreUIControl::InstallItemLinks();
}

} // namespace Game
