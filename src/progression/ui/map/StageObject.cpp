/*
 * Fills two kinds of stage widget from a static stage row: a full node and a simple link. The node
 * combines the row with the account's record, whose absence means locked and without stars. Both
 * pass clicks to a callback set by their owner, the node only while its lock is hidden.
 */
#include "progression/ui/map/StageObject.h"

#include "account/data/AccountData.h"
#include "engine/math/Color.h"
#include "items/ItemIconControl.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

void StageObject::SetData(std::shared_ptr<Game::SceneStaticData> inSceneStaticData) {
    // Refresh passes in this very member. The parameter is taken by value, so it holds its own
    // reference and the move back is harmless.
    SceneStaticData = std::move(inSceneStaticData);
    // All element images are hidden first, so a stage with fewer elements, a story or a null stage
    // shows none left from before.
    for (const auto& image : TypeList)
        if (image) image->gameObject().SetActive(false);
    if (!SceneStaticData) return;
    Game::SceneStaticData& scene = *SceneStaticData;
    const bool story = scene.Type() == Game::SceneStaticData::eType::Story;
    if (TypeText) TypeText->text = story ? "STORY" : "BATTLE";
    if (!story) {
        const auto& elements = scene.BossTypeList();
        // The shortest of three limits wins: the stage's elements, MaxElements and the images in
        // the template. Five elements with three images show the first three.
        for (std::size_t i = 0; i < elements.size() && i < MaxElements && i < TypeList.size(); ++i) {
            eng::ui::Image* image = TypeList[i].Get();
            if (!image) continue;
            ItemIconControl::GetIconElementSprites(static_cast<int>(elements[i]), image, nullptr);
            image->gameObject().SetActive(true);
        }
    }
    if (TitleImage) TitleImage->color = story ? eng::Color{0, 0, 1, 0.5f} : eng::Color{1, 0, 0, 0.5f};
    if (NameText) NameText->text = scene.SceneName();

    const AccountData* account = AccountRecord();
    const auto record = account ? account->GetSceneData(scene.ID) : nullptr;
    const int stars = record ? record->Star() : 0;
    if (Star) Star->SetActive(record && !story);
    // With 2 stars the objects at index 0 and 1 are shown and index 2 is hidden.
    for (std::size_t i = 0; i < GetStar.size(); ++i)
        if (GetStar[i]) GetStar[i]->SetActive(record && static_cast<int>(i) < stars);
    if (Clear) Clear->SetActive(record && stars == 3 && story);
    if (Lock) Lock->SetActive(!record);
    if (Select) Select->SetActive(false);
    if (LevelValue) LevelValue->text = std::to_string(scene.MinLevel);
    if (Energy) Energy->text = std::to_string(scene.GetEnergy(record.get(), 1));
}

void StageObject::OnClick() {
    if (Lock && Lock->activeSelf()) return;
    if (onClick) onClick(*this);
}

void StageLinkObject::SetData(std::shared_ptr<Game::SceneStaticData> inScene) {
    // Compares the pointers, not the stage IDs, so another object for the same stage is taken as
    // new.
    if (inScene && SceneStaticData == inScene) return;
    SceneStaticData = std::move(inScene);
    if (NameText && SceneStaticData) NameText->text = SceneStaticData->SceneName();
}

ENG_RECORD_DEFINE(StageObject, ENG_LISTED_FIELDS(GC_STAGE_OBJECT_FIELDS))
ENG_RECORD_DEFINE(StageLinkObject, ENG_FIELD(NameText), ENG_FIELD(ClickButton))

} // namespace Game
