#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ClientServices;

class SceneStaticData;

// The adventure map panel. The least form the item sources open; its lists land with stage progression.
class AdventureListUIControl final : public Panel<AdventureListUIControl> {
public:
    static constexpr const char* Name = "UI/Adventure/AdventureListUIControl";

    // Opens the panel on the main canvas at the scene and calls back with it (null when it could not be shown).
    static void ShowPanel(const std::shared_ptr<SceneStaticData>& scene,
                          std::function<void(AdventureListUIControl*)> callback) {
        OpenOrNull(PanelCanvas::Main, [scene, callback = std::move(callback)](AdventureListUIControl* panel) {
            if (panel) panel->scene_ = scene;
            if (callback) callback(panel);
        });
    }
    const std::shared_ptr<SceneStaticData>& Scene() const { return scene_; }
    // Installs the adventure map (then its stage list) as the item screens' AdventureJump service.
    static void InstallItemLinks(ClientServices& services);

private:
    std::shared_ptr<SceneStaticData> scene_;
};
ENG_RECORD(AdventureListUIControl)
ENG_REGISTER_COMPONENT(AdventureListUIControl)

} // namespace Game
