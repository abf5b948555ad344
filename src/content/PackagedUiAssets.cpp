/*
 * Answers the toolkit's asset requests through the FileSystem loader, the bundle links and the
 * patch paths, keeping no state of its own. The two loading methods look the loader up on each
 * call and log an error without one.
 */
#include "content/PackagedUiAssets.h"

#include <utility>

#include "content/AssetBundleFileLink.h"
#include "content/ContentServices.h"
#include "content/FileSystem.h"
#include "content/FontAsset.h"
#include "content/GamePatchControl.h"
#include "engine/base/Log.h"

namespace Game {

bool PackagedUiAssets::PanelInPackages(std::string_view path) const {
    return ContentServices::Current().Mode().AssetBundleMode() && AssetBundleFileLink::Links(path);
}

// `out` is captured by reference and written when the loader delivers, so it must outlive the
// load. Without a loader it keeps its old value.
eng::Routine PackagedUiAssets::CoLoadTemplate(std::string path, std::shared_ptr<const eng::Template>& out) {
    FileSystem* loader = FileSystem::Instance();
    if (loader == nullptr) {
        eng::log::Error("no asset loader for the template {}", path);
        co_return;
    }
    // Named first: the operand of a co_yield must not make temporaries with destructors (see Routine.h).
    eng::Routine load = loader->CoLoadGameObjectAsync(
        std::move(path), [&out](std::shared_ptr<const eng::Template> t) { out = std::move(t); });
    co_yield std::move(load);
}

// A non-empty callback still runs without a loader, with null and before this returns.
void PackagedUiAssets::InstantiateAsync(std::string path, std::function<void(eng::GameObject*)> done) {
    FileSystem* loader = FileSystem::Instance();
    if (loader == nullptr) {
        eng::log::Error("no asset loader to make a copy of {}", path);
        if (done) done(nullptr);
        return;
    }
    loader->InstantiateGameObjectAsync(std::move(path), std::move(done));
}

eng::GameObject* PackagedUiAssets::Copy(eng::GameObject& original) {
    return FileSystem::InstantiateObject(&original);
}

std::string PackagedUiAssets::PackagedFilePath(std::string_view name) {
    return GamePatchControl::GetPatchStreamingPath(name);
}

// Falls back to the default font path both when no font is present and when the font has an empty
// name.
std::string PackagedUiAssets::DefaultFontName() {
    const auto font = FileSystem::Font();
    return font && !font->name.empty() ? font->name : std::string(FileSystem::DefaultFontPath);
}

} // namespace Game
