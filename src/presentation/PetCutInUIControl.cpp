/*
 * Runs a pet cut-in from request to removal, with the static IsShow flag as the lock that admits
 * one at a time. ShowPanel takes the flag and loads the template; the copy it places on the canvas
 * then times itself in Play and gives the flag back in End or OnDestroy. Any new exit on this path
 * must clear the flag too, or later cut-ins would be refused.
 */
#include "presentation/PetCutInUIControl.h"

#include <memory>

#include "content/FileSystem.h"
#include "core/ui/CanvasControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/SoundControl.h"

namespace Game {

void PetCutInUIControl::ShowPanel(const std::string& inPetID) {
    const auto row = PetShowStaticData::GetPetStaticData(inPetID);
    if (!row || IsShow || row->EffectUI.empty()) return;
    FileSystem* files = FileSystem::Instance();
    if (!files) return;
    // Taken before the load is requested, so a second request is refused while loading and a
    // callback that fails can still release it.
    IsShow = true;
    files->LoadGameObjectAsync(Folder + row->EffectUI, [row](std::shared_ptr<const eng::Template> found) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!found || !canvas) {
            IsShow = false;
            return;
        }
        SoundControl::PlaySound(row->Voice(), nullptr);
        eng::GameObject* copy = FileSystem::InstantiateObject(found.get());
        if (!copy) {
            IsShow = false;
            return;
        }
        copy->SetParent(&canvas->gameObject(), false);
        copy->SetAsLastSibling();
        // The copy ends the cut-in itself, also when its template left the component out.
        copy->GetOrAddComponent<PetCutInUIControl>();
        copy->SetActive(true);
    });
}

void PetCutInUIControl::PreloadPrefab(const std::string& inPetID) {
    const auto row = PetShowStaticData::GetPetStaticData(inPetID);
    if (!row || row->EffectUI.empty()) return;
    if (FileSystem* files = FileSystem::Instance()) files->LoadGameObjectAsync(Folder + row->EffectUI, nullptr);
}

void PetCutInUIControl::Start() {
    // Only the copy's root is searched for an animator; Play handles finding none.
    animator_.Reset(gameObject().GetComponent<eng::Animator>());
    StartCoroutine(Play());
}

eng::Routine PetCutInUIControl::Play() {
    co_yield eng::WaitSeconds{ShowTime};
    if (!animator_) {
        End();
        co_return;
    }
    animator_->SetTrigger("Hide");
    for (;;) {
        eng::Animator* animator = animator_.Get();
        // Polled once a frame until the hide state is reached. Losing the animator also leaves the
        // loop, so the cut-in still ends.
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(HideState)) break;
        co_yield eng::WaitEndOfFrame{};
    }
    End();
}

void PetCutInUIControl::End() {
    // Destroying the object leads to OnDestroy as well; ended_ keeps that second pass from
    // clearing a flag that a newer cut-in may have taken by then.
    if (ended_) return;
    ended_ = true;
    IsShow = false;
    gameObject().SetActive(false);
    eng::Destroy(&gameObject());
}

void PetCutInUIControl::OnDestroy() {
    // A cut-in destroyed while it plays (a scene change) ends too, so that the next pet skill shows its own.
    if (ended_) return;
    ended_ = true;
    IsShow = false;
}

ENG_RECORD_DEFINE(PetCutInUIControl, ENG_FIELD(ShowTime))

} // namespace Game
