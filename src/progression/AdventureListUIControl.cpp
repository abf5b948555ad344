#include "progression/AdventureListUIControl.h"

#include "engine/assets/ComponentRegistry.h"
#include "items/ItemScreenLinks.h"
#include "progression/AdventureSubListUIControl.h"

namespace Game {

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
