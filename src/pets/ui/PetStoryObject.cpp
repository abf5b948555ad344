/*
 * Fills one story entry and decides whether it can be opened. SetData compares the pet's affection
 * level with the one the scene asks for and shows either Hide or Look. OnClick then reads the lock
 * back from the Hide object, so what the player sees and what a click does can't drift apart.
 */
#include "pets/ui/PetStoryObject.h"

#include <utility>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "items/data/ItemData.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

namespace {

// Needs exactly three stars; two stars, no scene record or no account data all count as not
// cleared.
bool IsClearedWithAllStars(const std::string& sceneId) {
    AccountData* data = pet_screen::Data();
    const auto record = data ? data->GetSceneData(sceneId) : nullptr;
    return record && record->Star() == PetStoryObject::ClearStars;
}

} // namespace

void PetStoryObject::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(&gameObject(), *this, &PetStoryObject::OnClick);
}

void PetStoryObject::SetData(std::shared_ptr<ItemData> inPetItem, std::shared_ptr<SceneStaticData> inStoryScene,
                             bool isDisable) {
    _PetItem = std::move(inPetItem);
    _StoryScene = std::move(inStoryScene);
    // Without a scene the widgets keep their earlier state.
    if (!_StoryScene) return;
    EngineHelper::SetTextValue(LimitLevel.Get(),
                               LocalizationText::GetFormat("UI_Pet_FeelLvLookStory", _StoryScene->PetLevel));
    if (isDisable) {
        EngineHelper::SetActivity(Hide.Get(), true);
        EngineHelper::SetActivity(Look.Get(), false);
        return;
    }
    EngineHelper::SetTextValue(Name.Get(), _StoryScene->SceneName());
    // A missing pet or pet data counts as level 0. For a scene asking level 5, level 4 stays
    // locked and level 5 opens.
    const int feelLevel = _PetItem && _PetItem->PetData ? _PetItem->PetData->FeelLevel : 0;
    const bool locked = feelLevel < _StoryScene->PetLevel;
    EngineHelper::SetActivity(Hide.Get(), locked);
    EngineHelper::SetActivity(Look.Get(), !locked);
    EngineHelper::SetActivity(IsClear.Get(), IsClearedWithAllStars(_StoryScene->ID));
}

void PetStoryObject::OnClick() {
    if (Hide && Hide->activeSelf()) return;
    if (onClick) onClick(_StoryScene);
}

ENG_RECORD_DEFINE(PetStoryObject, ENG_FIELD(Name), ENG_FIELD(IsClear), ENG_FIELD(Look), ENG_FIELD(Hide),
                  ENG_FIELD(LimitLevel))

} // namespace Game
