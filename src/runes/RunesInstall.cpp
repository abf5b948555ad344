#include "runes/RunesInstall.h"

#include "runes/RuneInfoUI.h"

namespace Game {

void InstallRunes(ClientServices& /*services*/) {
    RuneInfoUI::InstallItemLinks();
}

} // namespace Game
