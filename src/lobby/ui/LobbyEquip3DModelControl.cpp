/*
 * Shows one character's weapon at a time and keeps each loaded model for reuse. ChangeEquip is the
 * entry point: a cached model is shown at once, otherwise the row is noted in NowLoadingStaticData
 * and Load is started on GameControl. When the model is stored in _3DModelMap, the callback enters
 * ChangeEquip again, which now finds it there. The wait for the asset may outlast the component,
 * so Load works through a Ref and looks the viewer up again afterwards.
 */
#include "lobby/ui/LobbyEquip3DModelControl.h"

#include <utility>

#include "character/data/CharacterStaticData.h"
#include "content/FileSystem.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lobby/ui/LobbyControl.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyViewerOverlay.h"

namespace Game {

namespace {
eng::GameObject* OriginObject(const char* name) {
    eng::GameObject* object = eng::GameObject::Create(name);
    object->transform().localPosition = {};
    return object;
}
} // namespace

void LobbyEquip3DModelControl::Init() {
    if (!ModelParent) ModelParent.Reset(OriginObject("Equip3DModel"));
    // EffectParent doubles as the mark that the backdrop was already requested, so Init can be
    // called before each use without loading a second one.
    if (EffectParent) return;
    EffectParent.Reset(OriginObject("Equip3DModel_Effect"));
    FileSystem* files = FileSystem::Instance();
    if (!files) return;
    // The callback keeps a Ref to the parent instead of using this, because the answer may come
    // after the parent is gone; the test inside then drops the backdrop.
    const eng::Ref<eng::GameObject> parent = EffectParent;
    files->LoadGameObjectAsync(
        BackdropEffect,
        [parent](std::shared_ptr<const eng::Template> prefab) {
            if (!prefab || !parent) return;
            if (eng::GameObject* backdrop = FileSystem::InstantiateObject(prefab.get()))
                backdrop->SetParent(parent.Get(), false);
        },
        false);
}

void LobbyEquip3DModelControl::HideEquip() {
    if (eng::GameObject* parent = ModelParent.Get()) parent->SetActive(false);
    if (eng::GameObject* parent = EffectParent.Get()) parent->SetActive(false);
}

LobbyCameraControl* LobbyEquip3DModelControl::LobbyCamera() const {
    LobbyControl* lobby = LobbyControl::Instance();
    return lobby ? lobby->LobbyCameraControl() : nullptr;
}

void LobbyEquip3DModelControl::ChangeEquip(std::shared_ptr<CharacterStaticData> inCharacterStaticData,
                                           ECameraMode inMode, bool ResetPart) {
    if (!inCharacterStaticData || inCharacterStaticData->ID.empty()) return;
    const std::string id = inCharacterStaticData->ID;
    auto cached = _3DModelMap.find(id);
    if (cached == _3DModelMap.end() || !cached->second) {
        // A repeated request for the id already loading starts nothing new, and the mode of the
        // first request stays in force.
        if (NowLoadingStaticData && NowLoadingStaticData->ID == id) return;
        // Checked before the request is noted, so that no pending row is left behind with no
        // routine to finish it.
        GameControl* client = GameControl::Instance();
        if (!client) return;
        NowLoadingStaticData = inCharacterStaticData;
        const eng::Ref<LobbyEquip3DModelControl> self(this);
        // A separate copy for the callback: the parameter is moved from in the same call, and the
        // order in which arguments are evaluated is not fixed.
        auto row = inCharacterStaticData;
        client->StartCoroutine(Load(self, std::move(inCharacterStaticData), true, [self, row, inMode, ResetPart] {
            LobbyEquip3DModelControl* viewer = self.Get();
            // Only the latest request may change the display. If A is requested and then B, A's
            // callback finds B's row here and returns, while A's model stays in the cache.
            if (!viewer || viewer->NowLoadingStaticData != row) return;
            viewer->ChangeEquip(row, inMode, ResetPart);
            viewer->NowLoadingStaticData.reset();
        }));
        return;
    }
    // Shown from the cache: a load still pending for an older request only caches its model when it lands.
    NowLoadingStaticData.reset();
    // Restores a parent that has gone missing, since the lines below dereference both.
    Init();
    ModelParent->SetActive(true);
    EffectParent->SetActive(true);
    // The parent is shared by all the models, so a rotation left from the previous weapon would
    // carry over to this one.
    ModelParent->transform().localRotation = eng::Quaternion::identity;
    TargetModel = cached->second;
    if (LobbyCameraControl* camera = LobbyCamera()) camera->ChangeMode(inMode, id, "");
    // With A and B cached and B requested, A is switched off and B on.
    for (auto& [key, model] : _3DModelMap)
        if (eng::GameObject* each = model.Get()) EngineHelper::SetActivity(each, key == id);
}

eng::Routine LobbyEquip3DModelControl::CoLoad3DModel(std::shared_ptr<CharacterStaticData> inCharacterStaticData,
                                                     bool IsShowLoading, std::function<void()> inCallback) {
    return Load(eng::Ref<LobbyEquip3DModelControl>(this), std::move(inCharacterStaticData), IsShowLoading,
                std::move(inCallback));
}

eng::Routine LobbyEquip3DModelControl::Load(eng::Ref<LobbyEquip3DModelControl> self,
                                            std::shared_ptr<CharacterStaticData> inCharacterStaticData,
                                            bool IsShowLoading, std::function<void()> inCallback) {
    LobbyEquip3DModelControl* viewer = self.Get();
    // An id that already has a cache entry ends the routine here, without running the callback.
    if (!viewer || !inCharacterStaticData || viewer->_3DModelMap.count(inCharacterStaticData->ID)) co_return;
    LobbyViewerOverlay overlay(LoadFlag);
    // Ends without a model: the overlay comes down and the pending request, when still this one, is cleared.
    auto fail = [&self, &inCharacterStaticData, &overlay] {
        overlay.Hide();
        LobbyEquip3DModelControl* owner = self.Get();
        if (owner && owner->NowLoadingStaticData == inCharacterStaticData) owner->NowLoadingStaticData.reset();
    };
    viewer->Init();
    if (IsShowLoading) overlay.Show();
    const std::string path = inCharacterStaticData->FullModelName() + "_wp";
    // Holds "answered" and the template. It is shared because the file callback may run after this
    // routine has gone. Without a FileSystem it is marked answered with no template, so the wait
    // ends and the not-found path is taken.
    auto answer = std::make_shared<std::pair<bool, std::shared_ptr<const eng::Template>>>(false, nullptr);
    if (FileSystem* files = FileSystem::Instance())
        files->LoadGameObjectAsync(
            path,
            [answer](std::shared_ptr<const eng::Template> found) {
                *answer = {true, std::move(found)};
            },
            false);
    else
        answer->first = true;
    while (!answer->first)
        co_yield nullptr;
    // The pointer taken before the wait may be stale by now, so it is fetched again.
    viewer = self.Get();
    if (!answer->second || !viewer) {
        if (!answer->second)
            eng::log::Error("{}_wp not found! Create 3D weapon failed.", inCharacterStaticData->FullModelName());
        fail();
        co_return;
    }
    eng::GameObject* model = FileSystem::InstantiateObject(answer->second.get());
    if (!model) {
        fail();
        co_return;
    }
    viewer->Init();
    model->SetParent(viewer->ModelParent.Get(), false);
    // The same id can be loading twice: request A, then B, then A again before the first A lands.
    // Both loads passed the cache check, so the first model to arrive is kept and the later one
    // destroyed.
    auto& stored = viewer->_3DModelMap[inCharacterStaticData->ID];
    if (!stored)
        stored.Reset(model);
    else
        eng::Destroy(model);
    overlay.Hide();
    // Runs last because ChangeEquip's callback expects to find the model in the map.
    if (inCallback) inCallback();
}

ENG_RECORD_DEFINE(LobbyEquip3DModelControl)

} // namespace Game
