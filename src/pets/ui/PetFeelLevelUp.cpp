/*
 * Shows the picture of a pet and, on the button, points the stage entry at its story scene.
 * Refresh reads PetStaticID and the click reads both ids, so they have to be set first.
 */
#include "pets/ui/PetFeelLevelUp.h"

#include <memory>

#include "content/SpriteAsset.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "pets/ui/widgets/PetIconControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

void PetFeelLevelUp::OnAwake() {
    Listen(OKButton, &PetFeelLevelUp::OnClick);
}

void PetFeelLevelUp::Refresh(bool isLobby) {
    IsLobby = isLobby;
    const auto show = PetShowStaticData::GetPetStaticData(PetStaticID);
    if (!show) return;
    // Hidden before the load starts, so a picture from an earlier Refresh is not seen while the
    // new one is on its way or when none arrives.
    EngineHelper::SetActivity(PetImage.Get(), false);
    PetIconControl::GetBigImage(show->TwoDImageNames, [self = Self()](std::shared_ptr<const SpriteAsset> sprite) {
        PetFeelLevelUp* popup = self.Get();
        if (!popup || !popup->PetImage || !sprite) return;
        popup->PetImage->sprite = sprite->name;
        EngineHelper::SetActivity(popup->PetImage.Get(), true);
    });
}

void PetFeelLevelUp::OnClick() {
    if (PetStaticData::GetPetStaticData(PetStaticID)) {
        StageEntry& entry = ClientServices::Current().Get<StageEntry>();
        entry.SetCurrentLevel(std::make_shared<LoadLevelInfo>(PetStorySceneID, true));
        entry.SetOpenUIFunction(OpenUIPrefix + PetStorySceneID);
    }
    // Outside the check, so the button closes the popup even when the id has no pet row.
    gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(PetFeelLevelUp, ENG_FIELD(IsLobby), ENG_LISTED_FIELDS(GC_PET_FEEL_LEVEL_UP_FIELDS))

} // namespace Game
