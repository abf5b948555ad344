#include "pets/PetPuppetViewer.h"

#include <utility>

#include "core/ClientServices.h"
#include "lobby/LobbyControl.h"
#include "lobby/LobbyPetPuppetControl.h"
#include "lobby/RenderToTexturePuppetModel.h"

namespace Game {

namespace {
LobbyPetPuppetControl* Viewer() {
    LobbyControl* lobby = LobbyControl::Instance();
    return lobby ? lobby->LobbyPetPuppetControl.Get() : nullptr;
}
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
    return model && model->IsInit;
}

void PetPuppetViewer::Lobby::SetMotion(const std::string& motion, bool isFace) {
    if (RenderToTexturePuppetModel* model = Model()) model->SetMotion(std::nullopt, motion, isFace);
}

void PetPuppetViewer::Lobby::SetChronopherHook(ChronopherHook hook) {
    if (LobbyControl* lobby = LobbyControl::Instance()) lobby->OnPlayPetChronopher = std::move(hook);
}

} // namespace Game
