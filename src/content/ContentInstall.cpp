#include "content/ContentInstall.h"

#include "content/GamePatchCheck.h"
#include "content/GamePatchDownload.h"
#include "core/StartupSteps.h"

namespace Game {

void InstallContent(ClientServices& /*services*/) {
    GamePatchCheck::Install(StartupSteps::Current());
    GamePatchDownload::Install(StartupSteps::Current());
}

} // namespace Game
