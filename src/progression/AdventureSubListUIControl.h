#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class SceneStaticData;

// The stage list panel of the adventure map. The least form the item sources open; its lists land with stage
// progression.
class AdventureSubListUIControl final : public Panel<AdventureSubListUIControl> {
public:
    static constexpr const char* Name = "UI/Adventure/AdventureSubListUIControl";

    // Opens the panel on the main canvas at the scene and calls back with it (null when it could not be shown).
    static void ShowPanel(const std::shared_ptr<SceneStaticData>& scene,
                          std::function<void(AdventureSubListUIControl*)> callback) {
        OpenOrNull(PanelCanvas::Main, [scene, callback = std::move(callback)](AdventureSubListUIControl* panel) {
            if (panel) panel->scene_ = scene;
            if (callback) callback(panel);
        });
    }
    const std::shared_ptr<SceneStaticData>& Scene() const { return scene_; }

private:
    std::shared_ptr<SceneStaticData> scene_;
};
ENG_RECORD(AdventureSubListUIControl)
ENG_REGISTER_COMPONENT(AdventureSubListUIControl)

} // namespace Game
