#include "presentation/LobbyPet3DModelControl.h"

#include <memory>
#include <utility>

#include "content/FileSystem.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/EffectControl.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyViewerOverlay.h"

namespace Game {

void LobbyPet3DModelControl::Init() {
    if (ModelParent) return;
    eng::GameObject* parent = eng::GameObject::Create("Pet3DModel");
    parent->transform().localPosition = {};
    ModelParent.Reset(parent);
}

void LobbyPet3DModelControl::HidePet() {
    if (eng::GameObject* parent = ModelParent.Get()) parent->SetActive(false);
}

LobbyCameraControl* LobbyPet3DModelControl::LobbyCamera() const {
    return ClientServices::Current().Get<LobbyLinks>().Camera();
}

void LobbyPet3DModelControl::ShowOnly(const std::string& inPetID) {
    for (auto& [id, model] : _Pet3DModelMap)
        if (eng::GameObject* each = model.Get()) EngineHelper::SetActivity(each, id == inPetID);
}

void LobbyPet3DModelControl::ChangePet(const std::string& inPetID, ECameraMode inMode, bool ResetPart) {
    Init();
    ModelParent->SetActive(true);
    auto cached = _Pet3DModelMap.find(inPetID);
    if (cached == _Pet3DModelMap.end() || !cached->second) {
        if (!NowLoadingPetID.empty() && NowLoadingPetID == inPetID) return;
        GameControl* client = GameControl::Instance();
        if (!client) return;
        NowLoadingPetID = inPetID;
        const eng::Ref<LobbyPet3DModelControl> self(this);
        client->StartCoroutine(Load(self, inPetID, true, [self, inPetID, inMode, ResetPart] {
            if (LobbyPet3DModelControl* viewer = self.Get()) viewer->OnLoaded(inPetID, inMode, ResetPart);
        }));
        return;
    }
    // Shown from the cache: a load still pending for an older request stays cached, hidden, when it lands.
    NowLoadingPetID.clear();
    ModelParent->transform().localRotation = eng::Quaternion::identity;
    TargetPetModel = cached->second;
    if (LobbyCameraControl* camera = LobbyCamera()) camera->ChangeMode(inMode, "", inPetID);
    ShowOnly(inPetID);
}

void LobbyPet3DModelControl::OnLoaded(const std::string& inPetID, ECameraMode inMode, bool ResetPart) {
    // Every request since this one was asked for has been shown already (a later request for a pet that had
    // arrived meanwhile): this arrival stays cached, hidden, rather than replacing the pet asked for last.
    if (NowLoadingPetID.empty()) {
        if (auto loaded = _Pet3DModelMap.find(inPetID); loaded != _Pet3DModelMap.end() && loaded->second)
            EngineHelper::SetActivity(loaded->second.Get(), loaded->second.Get() == TargetPetModel.Get());
        return;
    }
    ShowOnly(inPetID);
    if (NowLoadingPetID == inPetID) {
        ChangePet(inPetID, inMode, ResetPart);
        NowLoadingPetID.clear();
        return;
    }
    // Another pet was asked for meanwhile: this one shows until that one's load replaces it.
    if (eng::GameObject* parent = ModelParent.Get()) parent->transform().localRotation = eng::Quaternion::identity;
    auto loaded = _Pet3DModelMap.find(inPetID);
    if (loaded != _Pet3DModelMap.end()) TargetPetModel = loaded->second;
    if (LobbyCameraControl* camera = LobbyCamera()) camera->ChangeMode(inMode, "", inPetID);
}

eng::Routine LobbyPet3DModelControl::CoLoad3DModel(std::string inPetID, bool IsShowLoading,
                                                   std::function<void()> inCallback) {
    return Load(eng::Ref<LobbyPet3DModelControl>(this), std::move(inPetID), IsShowLoading, std::move(inCallback));
}

eng::Routine LobbyPet3DModelControl::Load(eng::Ref<LobbyPet3DModelControl> self, std::string inPetID,
                                          bool IsShowLoading, std::function<void()> inCallback) {
    LobbyPet3DModelControl* viewer = self.Get();
    if (!viewer || viewer->_Pet3DModelMap.count(inPetID)) co_return;
    LobbyViewerOverlay overlay(LoadFlag);
    // Ends without a model: the overlay comes down and the pending request, when still this pet, is cleared.
    auto fail = [&self, &inPetID, &overlay] {
        overlay.Hide();
        LobbyPet3DModelControl* owner = self.Get();
        if (owner && owner->NowLoadingPetID == inPetID) owner->NowLoadingPetID.clear();
    };
    viewer->Init();
    if (IsShowLoading) overlay.Show();
    const auto row = PetShowStaticData::GetPetStaticData(inPetID);
    FileSystem* files = FileSystem::Instance();
    if (!row || !files) {
        if (!row) eng::log::Error("lobby pet {}: no PetShow row; not shown", inPetID);
        fail();
        co_return;
    }
    auto prefab = std::make_shared<std::shared_ptr<const eng::Template>>();
    {
        eng::Routine first = files->CoLoadGameObjectAsync(
            "Pet/" + row->ModelNames_Awake,
            [prefab](std::shared_ptr<const eng::Template> found) { *prefab = std::move(found); }, false, false);
        co_yield std::move(first);
    }
    if (!*prefab) {
        eng::Routine fallback = files->CoLoadGameObjectAsync(
            DefaultModel, [prefab](std::shared_ptr<const eng::Template> found) { *prefab = std::move(found); }, false,
            false);
        co_yield std::move(fallback);
    }
    viewer = self.Get();
    if (!*prefab || !viewer) {
        if (!*prefab)
            eng::log::Error("lobby pet {}: neither Pet/{} nor {} found", inPetID, row->ModelNames_Awake, DefaultModel);
        fail();
        co_return;
    }
    eng::GameObject* model = FileSystem::InstantiateObject(prefab->get());
    if (!model) {
        fail();
        co_return;
    }
    viewer->Init();
    model->SetParent(viewer->ModelParent.Get(), false);
    // The effect anchor is the model's first child (the model itself when it has none).
    eng::GameObject* anchor = model->ChildCount() > 0 ? model->Child(0) : model;
    EffectControl::ProcessEffect(row->LobbyEffect, anchor, true);
    auto& stored = viewer->_Pet3DModelMap[inPetID];
    if (!stored)
        stored.Reset(model);
    else
        eng::Destroy(model);
    // A pet superseded by a request already on show does not become the target (see OnLoaded).
    if (!viewer->NowLoadingPetID.empty() || !viewer->TargetPetModel) viewer->TargetPetModel = stored;
    overlay.Hide();
    if (inCallback) inCallback();
}

ENG_RECORD_DEFINE(LobbyPet3DModelControl)

} // namespace Game
