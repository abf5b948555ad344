/*
 * Swaps which pet figure draws into an interface image, loading figures on demand. SetPetID
 * detaches what was shown and then either attaches a cached figure or starts CoLoadPuppet, which
 * fills the cache and attaches the new one. _NowPetID stays empty from the request until a figure
 * is attached, so Model returns null in between and after a failed load.
 */
#include "presentation/LobbyPetPuppetControl.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>

#include "content/FileSystem.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/RenderToTexturePuppetModel.h"

namespace Game {

namespace {

using TemplatePtr = std::shared_ptr<const eng::Template>;

// Checks the template before anything is instantiated. Only the root's own components count, and
// the type must match exactly, so a figure on a child or of a derived class is not found.
bool CarriesFigure(const eng::Template& figure) {
    const auto& components = figure.root().components;
    return std::any_of(components.begin(), components.end(), [](const eng::Template::Slot& slot) {
        return slot.type && slot.type->type && *slot.type->type == typeid(RenderToTexturePuppetModel);
    });
}

} // namespace

RenderToTexturePuppetModel* LobbyPetPuppetControl::Model() const {
    const auto it = _PetPuppetTextureMap.find(_NowPetID);
    return it == _PetPuppetTextureMap.end() ? nullptr : it->second.Get();
}

void LobbyPetPuppetControl::SetPetID(const std::string& inPetID, eng::ui::RawImage* inImage) {
    _NowPetID.clear();
    for (auto& [id, ref] : _PetPuppetTextureMap) {
        if (RenderToTexturePuppetModel* figure = ref.Get()) {
            figure->NowMotion.reset();
            figure->image.Reset();
        }
    }
    // An entry whose reference no longer yields a figure counts as a miss and is loaded again.
    const auto it = _PetPuppetTextureMap.find(inPetID);
    if (RenderToTexturePuppetModel* figure = it == _PetPuppetTextureMap.end() ? nullptr : it->second.Get()) {
        figure->image.Reset(inImage);
        figure->SetTextureToRawImage();
        _NowPetID = inPetID;
        return;
    }
    StartCoroutine(CoLoadPuppet(inPetID, eng::Ref<eng::ui::RawImage>(inImage)));
}

std::string LobbyPetPuppetControl::GetPuppetPath(const std::string& inID) {
    const auto row = PetShowStaticData::GetPetStaticData(inID);
    return row ? "Show/" + row->PuppetPartNames : std::string();
}

eng::Routine LobbyPetPuppetControl::CoLoadPuppet(std::string inPetID, eng::Ref<eng::ui::RawImage> inImage) {
    auto loaded = std::make_shared<TemplatePtr>();
    // The holder is shared with the callback, so a result that arrives after this routine has gone
    // still has valid storage to land in.
    const auto keep = [loaded](TemplatePtr figure) { *loaded = std::move(figure); };
    std::string path = GetPuppetPath(inPetID);
    eng::Routine own = FileSystem::Instance()->CoLoadGameObjectAsync(path, keep, false, false);
    co_yield std::move(own);
    if (!*loaded) {
        path = FallbackPuppetPath;
        eng::Routine fallback = FileSystem::Instance()->CoLoadGameObjectAsync(path, keep, false, false);
        co_yield std::move(fallback);
    }
    // The fallback replaces only a template that did not load; one that loads without a figure on
    // its root fails here. The message names the last path tried.
    if (!*loaded || !CarriesFigure(**loaded)) {
        MessageBoxControl::ShowMessage("Pet Puppet", "Load Pet Puppet [" + path + "] Failed.");
        co_return;
    }
    eng::GameObject* copy = FileSystem::InstantiateObject(loaded->get());
    RenderToTexturePuppetModel* figure = copy ? copy->GetComponent<RenderToTexturePuppetModel>() : nullptr;
    if (!figure) {
        if (copy) eng::Destroy(copy);
        MessageBoxControl::ShowMessage("Pet Puppet", "Load Pet Puppet [" + path + "] Failed.");
        co_return;
    }
    // Indexing creates the entry, so it has to come after the failure exits for a failed load to
    // leave nothing cached.
    auto& cached = _PetPuppetTextureMap[inPetID];
    if (RenderToTexturePuppetModel* first = cached.Get()) {
        // A parallel load of the same pet cached its figure first: that one is used.
        eng::Destroy(copy);
        figure = first;
    } else {
        cached.Reset(figure);
    }
    figure->image = inImage;
    // A figure that has started already puts its texture on the image now; a new one does so when it starts.
    figure->SetTextureToRawImage();
    _NowPetID = inPetID;
}

ENG_RECORD_DEFINE(LobbyPetPuppetControl)

} // namespace Game
