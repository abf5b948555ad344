#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

namespace Game {

// Where the toolkit's templates, copies and packaged files come from when the client has its generic asset loader:
// the asset packages of the running set before the built-in resources. A client service (ClientServices) that
// content installs; looked up unlogged, since without it the toolkit reads the built-in resources itself
// (UiAssetLoader). Main thread only.
class UiAssetSource {
public:
    static constexpr std::string_view ServiceName = "UiAssetSource";

    virtual ~UiAssetSource() = default;

    // Whether the panel registry reads the panel through the generic asset loader: in asset-package mode, when the
    // packaged set links the panel to a package (the others are built-in resources only).
    virtual bool PanelInPackages(std::string_view path) const = 0;
    // Any template through the generic asset loader: the packaged and patched sets first, then the built-in
    // resources. `out` holds the template, or none, when the routine ends.
    virtual eng::Routine CoLoadTemplate(std::string path, std::shared_ptr<const eng::Template>& out) = 0;
    // Loads a template through the generic asset loader and calls back once with a new copy of it, or none.
    virtual void InstantiateAsync(std::string path, std::function<void(eng::GameObject*)> done) = 0;
    // A copy of a live object as the loader makes copies (its materials' shaders set again).
    virtual eng::GameObject* Copy(eng::GameObject& original) = 0;
    // The path of a file that ships beside the packages (the packaged set's folder).
    virtual std::string PackagedFilePath(std::string_view name) = 0;
    // The name labels without a font are given: the loaded default font's, else its asset path.
    virtual std::string DefaultFontName() = 0;
};

} // namespace Game
