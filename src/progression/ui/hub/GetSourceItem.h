#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class SceneData;

// One row of the item-source panel: a stage that drops the item, its name and the stars earned on it; its go
// button takes the player to the stage through the adventure map and the chapter panel.
class GetSourceItem final : public Panel<GetSourceItem> {
public:
    static constexpr const char* Name = "UI/Item/NewEquip/GetSourceItem";

    // Star i is shown for the i-th earned star.
#define GC_GET_SOURCE_ITEM_FIELDS(F)                                                                                   \
    F(std::vector<eng::Ref<eng::GameObject>>, Stars)                                                                   \
    F(eng::Ref<eng::ui::Text>, SceneName)                                                                              \
    F(eng::Ref<eng::ui::Button>, GoButton)
    ENG_DECLARE_FIELDS(GC_GET_SOURCE_ITEM_FIELDS)
    // The record shown: the account's, or a blank one for a stage that is not open.
    std::shared_ptr<SceneData> _SceneData;

    void SetData(std::shared_ptr<SceneData> inSceneData);
    // Opens the adventure map on the stage, then the chapter panel on it (open or not).
    void GoToStage();

protected:
    void OnAwake() override {
        Listen(GoButton, &GetSourceItem::GoToStage);
    }
};
ENG_RECORD_DECLARE(GetSourceItem)
ENG_REGISTER_COMPONENT(GetSourceItem)

} // namespace Game
