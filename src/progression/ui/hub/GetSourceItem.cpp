/*
 * Fills one row of the item-source panel with a stage's name and earned stars, and leads from that
 * row to the stage on the adventure map.
 */
#include "progression/ui/hub/GetSourceItem.h"

#include "core/ui/UiAssetLoader.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"

namespace Game {

// Null data is allowed and gives an empty name and no stars, so no earlier stage's values remain.
void GetSourceItem::SetData(std::shared_ptr<SceneData> inSceneData) {
    _SceneData = std::move(inSceneData);
    const auto stage = _SceneData ? _SceneData->StaticData() : nullptr;
    if (SceneName) SceneName->text = stage ? stage->SceneName() : std::string();
    const int stars = _SceneData ? _SceneData->Star() : 0;
    // Star i lights when i is below the count: 2 stars light entries 0 and 1 and switch entry 2
    // off.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->SetActive(static_cast<int>(i) < stars);
    UiAssetLoader::ResetFont(&gameObject());
}

void GetSourceItem::GoToStage() {
    if (!_SceneData) return;
    const auto stage = _SceneData->StaticData();
    if (!stage) return;
    // The callback holds the stage and not this row, so it still works if the row is gone once the
    // map opens.
    AdventureListUIControl::ShowPanel(stage, [stage](AdventureListUIControl* map) {
        if (map) AdventureSubListUIControl::ShowPanel(stage, [](AdventureSubListUIControl*) {});
    });
}

ENG_RECORD_DEFINE(GetSourceItem, ENG_LISTED_FIELDS(GC_GET_SOURCE_ITEM_FIELDS))

} // namespace Game
