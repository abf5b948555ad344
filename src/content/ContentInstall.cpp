#include "content/ContentInstall.h"

#include "content/GamePatchCheck.h"

namespace Game {

void InstallContent(ClientServices& services) {
    // The patch list, the running version, the pipeline and the patch download.
    GamePatchCheck::Install(services);
}

} // namespace Game
