#include "core/ui/UiAssetLoader.h"

#include "content/AssetBundleFileLink.h"
#include "content/ContentServices.h"
#include "content/FileSystem.h"
#include "core/EngineHelper.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

void UiAssetLoader::RegisterControlTypes() {
    eng::RegisterEngineComponents();
}

std::shared_ptr<const eng::Template> UiAssetLoader::LoadTemplate(std::string_view path) {
    RegisterControlTypes();
    return eng::Resources::LoadTemplate(path);
}

std::shared_ptr<eng::ResourceRequest> UiAssetLoader::LoadTemplateAsync(std::string_view path) {
    RegisterControlTypes();
    return eng::Resources::LoadAsync(path, eng::AssetType::Template);
}

eng::Routine UiAssetLoader::CoLoadPanelTemplate(std::string path, std::shared_ptr<const eng::Template>& out) {
    RegisterControlTypes();
    // Only a panel that the packaged set links to a package is looked for there: the packaged set of this build
    // carries some of the panels, and the others are built-in resources only.
    FileSystem* loader = ContentServices::Current().Mode().AssetBundleMode() && AssetBundleFileLink::Links(path)
                             ? FileSystem::Instance()
                             : nullptr;
    if (loader != nullptr) {
        // Named first: the operand of a co_yield must not make temporaries with destructors (see Routine.h).
        eng::Routine load =
            loader->CoLoadGameObjectAsync(path, [&out](std::shared_ptr<const eng::Template> t) { out = std::move(t); });
        co_yield std::move(load);
        co_return;
    }
    auto request = eng::Resources::LoadAsync(path, eng::AssetType::Template);
    co_yield request;
    out = request->Get<eng::Template>();
}

eng::GameObject* UiAssetLoader::InstantiateObject(const eng::Template& source, eng::GameObject* parent) {
    eng::GameObject* copy = eng::Instantiate(source, parent);
    if (!copy) {
        return nullptr;
    }
    copy->SetAsLastSibling();
    ResetFont(copy);
    return copy;
}

eng::GameObject* UiAssetLoader::InstantiateUnder(std::string_view path, eng::GameObject* parent) {
    auto source = LoadTemplate(path);
    if (!source) {
        eng::log::Error("UI template {} could not be loaded", path);
        return nullptr;
    }
    return InstantiateObject(*source, parent);
}

void UiAssetLoader::ResetFont(eng::GameObject* object) {
    if (!object) {
        return;
    }
    for (auto* label : object->GetComponentsInChildren<eng::ui::Text>(true)) {
        if (!label->HasFont()) {
            label->font = EngineHelper::DefaultFont;
        }
    }
}

bool UiAssetLoader::RootHas(const eng::Template& source, bool (*isA)(const eng::Component*)) {
    for (const auto& slot : source.root().components) {
        if (!slot.type || !slot.type->create) {
            continue;
        }
        // A detached probe of the slot's type answers "is it a T" for derived panel classes too.
        auto probe = slot.type->create();
        if (probe && isA(probe.get())) {
            return true;
        }
    }
    return false;
}

} // namespace Game
