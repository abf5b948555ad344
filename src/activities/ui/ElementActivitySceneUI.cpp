/*
 * Fills one stage card and tells whether its stage can be played; SetData stores the stage and the
 * activity before drawing the lock, because CanPlay reads both.
 */
#include "activities/ui/ElementActivitySceneUI.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/data/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "engine/assets/BindByPath.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ElementActivitySceneUI, ENG_LISTED_FIELDS(GC_ELEMENT_ACTIVITY_SCENE_UI_FIELDS))

void ElementActivitySceneUI::SetData(std::shared_ptr<SceneStaticData> inScene,
                                     std::shared_ptr<ActivityStaticData> inActivity) {
    // A card made while its page awakes is filled before its own Awake has bound its parts.
    eng::BindByPath(*this);
    Scene = std::move(inScene);
    Activity = std::move(inActivity);
    if (Description) Description->text = Scene ? LocalizationText::Get(Scene->Name) : std::string();
    // The lock is drawn for this moment only and changes with the next SetData, while CanPlay
    // works its answer out anew at each call.
    if (Lock) Lock->SetActive(!CanPlay());
}

bool ElementActivitySceneUI::CanPlay() const {
    if (!Scene || !Activity) return false;
    const auto account = GameControl::Existing() ? GameControl::Existing()->AccountData() : nullptr;
    // Without account info the fight value counts as 0, so a stage asking for 1 or more is
    // refused.
    const int fight = account && account->Info ? account->Info->FightValue : 0;
    if (fight < Scene->MinFightValue) return false;
    return Activity->IsInTime();
}

} // namespace Game
