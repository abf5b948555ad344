#include "pets/PetPuppetControl.h"

#include "core/EngineHelper.h"
#include "engine/base/Log.h"
#include "pets/PetBehaviorStaticData.h"

namespace Game {

eng::Routine PetPuppetControl::ShowPetDialog(std::string inDialog, float inSec) {
    const int mine = ++dialogCount_;
    EngineHelper::SetTextValue(DialogText.Get(), inDialog);
    EngineHelper::SetActivity(DialogObject.Get(), true);
    co_yield eng::WaitSeconds{inSec};
    if (mine == dialogCount_) EngineHelper::SetActivity(DialogObject.Get(), false);
}

void PetPuppetControl::StartPetDialog(const std::string& inDialog, float inSec) {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(ShowPetDialog(inDialog, inSec));
}

void PetPuppetControl::OnPlayPetChronopher(std::shared_ptr<PetBehaviorStaticData> inRow, float inWaitSec) {
    if (!inRow || !gameObject().activeInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(ShowPetDialog(inRow->DialogText(), inWaitSec));
}

void PetPuppetControl::OnResetPetTouchHead() {
    eng::log::Info("PetPuppetControl: the touch-head reset lands with the pet's touches");
}

} // namespace Game
