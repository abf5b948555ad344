#pragma once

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
// packaged templates before the built-in ones), else from the built-in resources. Before any template is parsed, the
// engine's component types (UI controls and the rest) are registered, so that templates can name them. Main thread
// only.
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
