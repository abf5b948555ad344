#include "runes/RunesInstall.h"

#include "runes/RuneInfoUI.h"
#include "runes/RunesTableRegistration.h"

namespace Game {

void InstallRunes(ClientServices& services) {
    RunesTableRegistration::RegisterParseEntries();
    RuneInfoUI::InstallItemLinks(services);
}

} // namespace Game
