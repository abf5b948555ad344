#pragma once

#include "core/ui/UiAssetSource.h"

namespace Game {

// The toolkit's templates, copies and packaged files through the generic asset loader (FileSystem): the packaged
// and patched sets before the built-in resources. Installed by content (InstallContent).
class PackagedUiAssets final : public UiAssetSource {
public:
    bool PanelInPackages(std::string_view path) const override;
    eng::Routine CoLoadTemplate(std::string path, std::shared_ptr<const eng::Template>& out) override;
    void InstantiateAsync(std::string path, std::function<void(eng::GameObject*)> done) override;
    eng::GameObject* Copy(eng::GameObject& original) override;
    std::string PackagedFilePath(std::string_view name) override;
    std::string DefaultFontName() override;
};

} // namespace Game
