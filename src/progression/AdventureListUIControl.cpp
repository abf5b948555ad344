/*
 * Supplies the jump from an item screen to a scene by opening two panels in turn, and installs it
 * as a service.
 */
#include "progression/AdventureListUIControl.h"

#include <memory>

#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "items/ItemScreenServices.h"
#include "progression/AdventureSubListUIControl.h"

namespace Game {

namespace {

// The adventure map, then its stage list at the scene.
class AdventureMapJump final : public AdventureJump {
public:
    void ShowAdventure(const std::shared_ptr<SceneStaticData>& scene) override {
        AdventureListUIControl::ShowPanel(scene, [scene](AdventureListUIControl* map) {
            // The stage list opens only after the map has arrived. Capturing scene by value keeps
            // it alive until then.
            if (map) AdventureSubListUIControl::ShowPanel(scene, [](AdventureSubListUIControl*) {});
        });
    }
};

} // namespace

void AdventureListUIControl::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<AdventureListUIControl>();
    registry.Register<AdventureSubListUIControl>();
    // Stored under the interface type, so users of the service need not know the panels.
    services.Set<AdventureJump>(std::make_shared<AdventureMapJump>());
}

} // namespace Game
