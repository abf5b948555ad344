#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"

namespace eng {
class Component;
class GameObject;
class ResourceRequest;
class Template;
} // namespace eng

namespace Game {

// How the user-interface toolkit loads and instantiates its object templates. The registry's panels come through
// the generic asset loader in asset-package mode when the packaged set links them to a package (the patched and
// packaged templates before the built-in ones), else from the built-in resources. The generic asset loader is
// content's, installed as the UiAssetSource service; without it every template is a built-in one. Before any
// template is parsed, the engine's component types (UI controls and the rest) are registered, so that templates can
// name them. Main thread only.
class UiAssetLoader {
public:
    UiAssetLoader() = delete;

    // The template at the asset path, or none (logged by the loader).
    static std::shared_ptr<const eng::Template> LoadTemplate(std::string_view path);
    // An asynchronous template load: completes on a later frame; read it with Get<eng::Template>().
    static std::shared_ptr<eng::ResourceRequest> LoadTemplateAsync(std::string_view path);
    // A panel template, read as the registry reads it: through the generic asset loader in asset-package mode,
    // else from the built-in resources. `out` holds the template, or none, when the routine ends.
    static eng::Routine CoLoadPanelTemplate(std::string path, std::shared_ptr<const eng::Template>& out);
    // Any template through the generic asset loader (the packaged and patched sets, then the built-in resources).
    // `out` holds the template, or none, when the routine ends.
    static eng::Routine CoLoadTemplate(std::string path, std::shared_ptr<const eng::Template>& out);
    // Loads a template through the generic asset loader (the built-in one without it) and calls back once, in a
    // later frame, with a new copy of it, or none.
    static void InstantiateAsync(std::string path, std::function<void(eng::GameObject*)> done);
    // A copy of a live object as the generic asset loader makes copies (a plain copy without it).
    static eng::GameObject* CopyObject(eng::GameObject& original);
    // The path of a file shipped beside the packages; without the generic asset loader, the name itself.
    static std::string PackagedFilePath(std::string_view name);
    // The name labels without a font are given: the loaded default font's, else its asset path.
    static std::string DefaultFontName();
    // A copy of the template under `parent` (a scene root when null) at the template's local placement, moved
    // to the front of its siblings, with missing fonts filled in.
    static eng::GameObject* InstantiateObject(const eng::Template& source, eng::GameObject* parent);
    // LoadTemplate and InstantiateObject together; none (logged) when the template is missing.
    static eng::GameObject* InstantiateUnder(std::string_view path, eng::GameObject* parent);
    // Gives every label under the object (inactive ones included) that has no font the default font.
    static void ResetFont(eng::GameObject* object);
    // Whether the template's root object carries a component for which `isA` holds.
    static bool RootHas(const eng::Template& source, bool (*isA)(const eng::Component*));

    // Makes the engine's component types known to templates by name (idempotent).
    static void RegisterControlTypes();
};

} // namespace Game
