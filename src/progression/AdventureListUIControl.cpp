#include "progression/AdventureListUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "items/ItemScreenLinks.h"
#include "progression/AdventureSubListUIControl.h"

namespace Game {

void AdventureListUIControl::ShowPanel(const std::shared_ptr<SceneStaticData>& scene,
                                       std::function<void(AdventureListUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("{} needs the main canvas", Name);
        if (callback) callback(nullptr);
        return;
    }
    auto deliver = [scene, callback = std::move(callback)](AdventureListUIControl* panel) {
        if (panel) panel->scene_ = scene;
        if (callback) callback(panel);
    };
    canvas->ShowPanelAsync<AdventureListUIControl>(Name, std::move(deliver));
}

void AdventureListUIControl::InstallItemLinks() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<AdventureListUIControl>();
    registry.Register<AdventureSubListUIControl>();
    ItemScreenLinks::Current().ShowAdventure = [](const std::shared_ptr<SceneStaticData>& scene) {
        ShowPanel(scene, [scene](AdventureListUIControl* map) {
            if (map) AdventureSubListUIControl::ShowPanel(scene, [](AdventureSubListUIControl*) {});
        });
    };
}

} // namespace Game
