/*
 * Fetches the picker through the canvas, answering null at once while there is no canvas, and
 * keeps the shown pet id in step with the embedded list when one is bound.
 */
#include "pets/PetSelectUIControl.h"

#include "core/ui/CanvasControl.h"

namespace Game {

void PetSelectUIControl::GetPanel(std::function<void(PetSelectUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<PetSelectUIControl>(Name, std::move(callback));
}

void PetSelectUIControl::SetData(const std::string& inPetID) {
    NowPetID = inPetID;
    if (PetSelectListControl) PetSelectListControl->SetSelect(inPetID);
}

} // namespace Game
