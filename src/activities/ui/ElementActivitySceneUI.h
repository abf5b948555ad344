#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class SceneStaticData;

// A stage card of the element dungeons page: the stage's name, and the lock while it cannot be played today. Each
// card carries a toggle, which the page listens to.
class ElementActivitySceneUI final : public Panel<ElementActivitySceneUI> {
public:
    static constexpr const char* Name = "ElementActivitySceneUI";

#define GC_ELEMENT_ACTIVITY_SCENE_UI_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, Description)                                                                            \
    F(eng::Ref<eng::GameObject>, Lock)                                                                                 \
    F(eng::Ref<eng::ui::Image>, Image)
    ENG_DECLARE_FIELDS(GC_ELEMENT_ACTIVITY_SCENE_UI_FIELDS)
    std::shared_ptr<SceneStaticData> Scene;
    std::shared_ptr<ActivityStaticData> Activity;

    void SetData(std::shared_ptr<SceneStaticData> inScene, std::shared_ptr<ActivityStaticData> inActivity);
    // The account's fight value reaches the stage's lowest and the activity runs on today's weekday (whichever
    // weekday the card's tab shows).
    bool CanPlay() const;
    eng::ui::Toggle* Toggle() const {
        return gameObject().GetComponent<eng::ui::Toggle>();
    }
};
ENG_RECORD_DECLARE(ElementActivitySceneUI)
ENG_REGISTER_COMPONENT(ElementActivitySceneUI)

} // namespace Game
