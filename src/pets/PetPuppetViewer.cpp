/*
 * Answers the pet's viewer calls from an installed service or, without one, from the lobby's own
 * viewer. The lobby version keeps no state and looks the viewer up on each call, so a reference to
 * it stays usable while the lobby comes and goes. Without a viewer, queries give false or an empty
 * id, and figure commands do nothing.
 */
#include "pets/PetPuppetViewer.h"

#include <utility>

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "presentation/LobbyPetPuppetControl.h"
#include "presentation/RenderToTexturePuppetModel.h"

namespace Game {

namespace {
LobbyPetPuppetControl* Viewer() {
    return ClientServices::Current().Get<LobbyLinks>().PetPuppetViewer();
}
// Null both when there is no viewer and when the viewer has no model.
RenderToTexturePuppetModel* Model() {
    LobbyPetPuppetControl* viewer = Viewer();
    return viewer ? viewer->Model() : nullptr;
}
} // namespace

PetPuppetViewer& PetPuppetViewer::Current() {
    if (PetPuppetViewer* installed = ClientServices::Current().Find<PetPuppetViewer>()) return *installed;
    static Lobby lobby;
    return lobby;
}

bool PetPuppetViewer::Lobby::Exists() const {
    return Viewer() != nullptr;
}

void PetPuppetViewer::Lobby::SetPetID(const std::string& petId, eng::ui::RawImage* image) {
    if (LobbyPetPuppetControl* viewer = Viewer()) viewer->SetPetID(petId, image);
}

std::string PetPuppetViewer::Lobby::NowPetID() const {
    LobbyPetPuppetControl* viewer = Viewer();
    return viewer ? viewer->NowPetID() : std::string();
}

bool PetPuppetViewer::Lobby::HasModel() const {
    return Model() != nullptr;
}

bool PetPuppetViewer::Lobby::IsModelReady() const {
    RenderToTexturePuppetModel* model = Model();
    // A model can exist before it is initialised, so HasModel may be true while this is still
    // false.
    return model && model->IsInit;
}

void PetPuppetViewer::Lobby::SetMotion(const std::string& motion, bool isFace) {
    if (RenderToTexturePuppetModel* model = Model()) model->SetMotion(std::nullopt, motion, isFace);
}

void PetPuppetViewer::Lobby::SetChronopherHook(ChronopherHook hook) {
    ClientServices::Current().Get<LobbyLinks>().SetChronopherHook(std::move(hook));
}

} // namespace Game
