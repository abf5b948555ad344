#include "items/ItemsInstall.h"

#include "items/ItemInfo_FullScreen.h"
#include "items/ItemTableRegistration.h"

namespace Game {

void InstallItems(ClientServices& /*services*/) {
    ItemTableRegistration::RegisterParseEntries();
    ItemInfo_FullScreen::Install();
}

} // namespace Game
