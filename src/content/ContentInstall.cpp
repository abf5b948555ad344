#include "content/ContentInstall.h"

#include <memory>

#include "content/GamePatchCheck.h"
#include "content/LocalizationText.h"
#include "content/PackagedSpriteLoader.h"
#include "content/PackagedUiAssets.h"
#include "core/ClientServices.h"

namespace Game {

void InstallContent(ClientServices& services) {
    // The patch list, the running version, the pipeline and the patch download.
    GamePatchCheck::Install(services);
    // The toolkit's and the requests' texts and language over the text tables.
    LocalizationText::Install(services);
    // The toolkit's templates and the widgets' pictures through the generic asset loader.
    services.Set<UiAssetSource>(std::make_shared<PackagedUiAssets>());
    services.Set<SpriteLoader>(std::make_shared<PackagedSpriteLoader>());
}

} // namespace Game
