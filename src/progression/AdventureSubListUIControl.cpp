/*
 * Opens the stage list through the main canvas and reports the outcome to the caller in either
 * case.
 */
#include "progression/AdventureSubListUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"

namespace Game {

void AdventureSubListUIControl::ShowPanel(const std::shared_ptr<SceneStaticData>& scene,
                                          std::function<void(AdventureSubListUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("{} needs the main canvas", Name);
        // The caller still gets its answer without a canvas, so it is not left waiting.
        if (callback) callback(nullptr);
        return;
    }
    auto deliver = [scene, callback = std::move(callback)](AdventureSubListUIControl* panel) {
        // The scene is set before the callback runs, so the callback can already read Scene().
        if (panel) panel->scene_ = scene;
        if (callback) callback(panel);
    };
    canvas->ShowPanelAsync<AdventureSubListUIControl>(Name, std::move(deliver));
}

} // namespace Game
