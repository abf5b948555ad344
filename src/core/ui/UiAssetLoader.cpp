/*
 * Loads UI templates and makes objects from them. The routine, callback, copy, path and font-name
 * calls look for a UiAssetSource first and fall back to the engine's built-in resources, while
 * LoadTemplate and LoadTemplateAsync go straight to the built-in ones. Template loads register the
 * component types before anything else. InstantiateUnder chains LoadTemplate, InstantiateObject
 * and, through it, ResetFont.
 */
#include "core/ui/UiAssetLoader.h"

#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/UiAssetSource.h"
#include "core/ui/UiRoutineHost.h"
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

namespace {
// Looked up at each call and not cached, so a source installed later serves the next call; null
// sends the caller to the built-in path.
UiAssetSource* Source() {
    return ClientServices::Current().Find<UiAssetSource>();
}

// The path is held by value because the routine runs on after the call returns; `out` is a
// reference, so its target must live until the routine ends.
eng::Routine CoLoadBuiltIn(std::string path, std::shared_ptr<const eng::Template>& out) {
    auto request = eng::Resources::LoadAsync(path, eng::AssetType::Template);
    co_yield request;
    out = request->Get<eng::Template>();
}
} // namespace

eng::Routine UiAssetLoader::CoLoadPanelTemplate(std::string path, std::shared_ptr<const eng::Template>& out) {
    RegisterControlTypes();
    UiAssetSource* source = Source();
    // Even with a source installed, a panel that it does not place in a package is read from the
    // built-in resources.
    if (source && source->PanelInPackages(path)) return source->CoLoadTemplate(std::move(path), out);
    return CoLoadBuiltIn(std::move(path), out);
}

eng::Routine UiAssetLoader::CoLoadTemplate(std::string path, std::shared_ptr<const eng::Template>& out) {
    RegisterControlTypes();
    if (UiAssetSource* source = Source()) return source->CoLoadTemplate(std::move(path), out);
    return CoLoadBuiltIn(std::move(path), out);
}

namespace {
eng::Routine CoInstantiateBuiltIn(std::string path, std::function<void(eng::GameObject*)> done) {
    // This local lives in the routine's own frame, so the reference given to the nested load stays
    // valid while this routine waits.
    std::shared_ptr<const eng::Template> source;
    eng::Routine load = CoLoadBuiltIn(std::move(path), source);
    co_yield std::move(load);
    // A failed load still reaches the callback, with null, so a waiting caller always hears back.
    eng::GameObject* copy = source ? eng::Instantiate(*source) : nullptr;
    if (done) done(copy);
}
} // namespace

void UiAssetLoader::InstantiateAsync(std::string path, std::function<void(eng::GameObject*)> done) {
    RegisterControlTypes();
    if (UiAssetSource* source = Source()) {
        source->InstantiateAsync(std::move(path), std::move(done));
        return;
    }
    // Runs on the persistent host, so a scene change during the load does not lose the callback.
    UiRoutineHost::Start(CoInstantiateBuiltIn(std::move(path), std::move(done)));
}

eng::GameObject* UiAssetLoader::CopyObject(eng::GameObject& original) {
    if (UiAssetSource* source = Source()) return source->Copy(original);
    return eng::Instantiate(original);
}

std::string UiAssetLoader::PackagedFilePath(std::string_view name) {
    if (UiAssetSource* source = Source()) return source->PackagedFilePath(name);
    return std::string(name);
}

std::string UiAssetLoader::DefaultFontName() {
    if (UiAssetSource* source = Source()) return source->DefaultFontName();
    return EngineHelper::DefaultFont;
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
    // The argument true takes in inactive labels, which would otherwise lack a font when shown
    // later.
    for (auto* label : object->GetComponentsInChildren<eng::ui::Text>(true)) {
        if (!label->HasFont()) {
            label->font = EngineHelper::DefaultFont;
        }
    }
}

// Looks only at the root's own component slots, not at children, and makes no copy of the
// template. Slots without a type or a factory are passed over.
bool UiAssetLoader::RootHas(const eng::Template& source, bool (*isA)(const eng::Component*)) {
    for (const auto& slot : source.root().components) {
        if (!slot.type || !slot.type->create) {
            continue;
        }
        // A detached probe of the slot's type answers "is it a T" for derived panel classes too.
        auto probe = slot.type->create();
        // The probe lasts for this pass of the loop only, so `isA` must not keep the pointer.
        if (probe && isA(probe.get())) {
            return true;
        }
    }
    return false;
}

} // namespace Game
